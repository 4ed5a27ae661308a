#include "platform/services/http_worker.h"

#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>

namespace platform {
namespace {

template <class D>
void SetTimeout(httplib::Client& client, void (httplib::Client::*set)(time_t, time_t), D d) {
    // The client wants whole seconds and the microseconds left over: 2500 ms goes in as 2 and
    // 500000.
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(d).count();
    (client.*set)(static_cast<time_t>(us / 1000000), static_cast<time_t>(us % 1000000));
}

/// A write to a connection the service has closed, or that the watchdog cut,
/// raises SIGPIPE in the writing thread; blocked here, the write fails instead.
void BlockBrokenPipeSignal() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

/// How often the watchdog closes a connection whose request is past its
/// deadline, until the request has ended (a close during the connect is missed).
constexpr std::chrono::milliseconds kCutAgain{100};

}  // namespace

HttpWorker::HttpWorker(std::string baseUrl, Timeouts timeouts, size_t connections)
    : baseUrl_(std::move(baseUrl)), timeouts_(timeouts) {
    for (size_t i = 0; i < std::max<size_t>(connections, 1); ++i) {
        auto c = std::make_unique<Connection>();
        c->client = std::make_unique<httplib::Client>(baseUrl_);
        SetTimeout(*c->client, &httplib::Client::set_connection_timeout, timeouts_.connect);
        SetTimeout(*c->client, &httplib::Client::set_read_timeout, timeouts_.read);
        SetTimeout(*c->client, &httplib::Client::set_write_timeout, timeouts_.write);
        c->client->set_keep_alive(true);
        connections_.push_back(std::move(c));
    }
    for (auto& c : connections_) c->thread = std::thread([this, c = c.get()] { Run(*c); });
    watchdog_ = std::thread([this] { Watch(); });
}

HttpWorker::~HttpWorker() { Stop(); }

void HttpWorker::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    watch_.notify_all();
    for (auto& c : connections_) c->client->stop();
    auto join = [](std::thread& t) {
        if (t.joinable() && t.get_id() != std::this_thread::get_id()) t.join();
    };
    for (auto& c : connections_) join(c->thread);
    join(watchdog_);
}

void HttpWorker::Submit(HttpCall call, Done done, std::string mergeKey) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        if (!mergeKey.empty()) {
            for (Job& waiting : jobs_) {
                if (waiting.mergeKey != mergeKey) continue;
                waiting.call = std::move(call);
                waiting.done.push_back(std::move(done));
                return;
            }
        }
        Job job{std::move(call), {}, std::move(mergeKey), Clock::now() + timeouts_.total};
        job.done.push_back(std::move(done));
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

std::deque<HttpWorker::Job>::iterator HttpWorker::NextJob() {
    return std::find_if(jobs_.begin(), jobs_.end(), [this](const Job& job) {
        if (job.mergeKey.empty()) return true;
        return std::none_of(connections_.begin(), connections_.end(),
                            [&](const auto& c) { return c->mergeKey == job.mergeKey; });
    });
}

void HttpWorker::Run(Connection& connection) {
    BlockBrokenPipeSignal();
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || (!connection.cutting && NextJob() != jobs_.end()); });
            if (stopping_) return;
            auto next = NextJob();
            job = std::move(*next);
            jobs_.erase(next);
            connection.deadline = job.deadline;
            connection.mergeKey = job.mergeKey;
            connection.expired = false;
        }
        watch_.notify_all();
        HttpAnswer answer;
        if (Clock::now() < job.deadline) {
            answer = Send(*connection.client, job.call);
        } else {
            answer.timedOut = true;
            answer.failure = "not sent: it waited past its deadline";
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (connection.expired && !answer.answered) {
                answer.timedOut = true;
                answer.failure = "no whole answer within " + std::to_string(timeouts_.total.count()) + " ms";
            }
            connection.deadline = Clock::time_point::max();
            connection.mergeKey.clear();
            connection.expired = false;
            if (stopping_) return;
        }
        wake_.notify_all();  // a job of the same merge key may go out now
        for (auto& done : job.done) done(answer);
    }
}

void HttpWorker::Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        const auto now = Clock::now();
        Connection* overdue = nullptr;
        auto next = Clock::time_point::max();
        for (auto& c : connections_) {
            if (c->deadline <= now && !overdue) overdue = c.get();
            next = std::min(next, c->deadline);
        }
        if (!overdue) {
            if (next == Clock::time_point::max())
                watch_.wait(lock);
            else
                watch_.wait_until(lock, next);
            continue;
        }
        // The connection's thread starts nothing new while it is being closed,
        // so the close can only end the request that passed its deadline.
        overdue->expired = true;
        overdue->cutting = true;
        overdue->deadline = now + kCutAgain;
        lock.unlock();
        overdue->client->stop();
        lock.lock();
        overdue->cutting = false;
        wake_.notify_all();
    }
}

HttpAnswer HttpWorker::Send(httplib::Client& client, const HttpCall& call) {
    HttpAnswer answer;
    if (!client.is_valid()) {
        answer.failure = "'" + baseUrl_ + "' is not a server address (http://HOST:PORT or https://HOST:PORT)";
        return answer;
    }
    httplib::Request req;
    if (call.method == HttpCall::Method::Get) {
        req.method = "GET";
        req.path = httplib::append_query_params(call.path, httplib::Params(call.query.begin(), call.query.end()));
    } else {
        req.method = "POST";
        req.path = call.path;
        req.body = call.body;
        req.set_header("Content-Type", "application/json");
    }
    if (!call.bearerToken.empty()) req.set_header("Authorization", "Bearer " + call.bearerToken);
    // The body is kept here, not by the library, so that a huge one is cut off
    // at the cap instead of being read into memory whole.
    std::string body;
    req.content_receiver = [&answer, &body](const char* data, size_t size, uint64_t, uint64_t) {
        if (body.size() + size > kMaxAnswerBytes) {
            answer.tooLarge = true;
            return false;
        }
        body.append(data, size);
        return true;
    };
    httplib::Result result = client.send(req);
    if (answer.tooLarge) {
        answer.failure = "the answer is larger than " + std::to_string(kMaxAnswerBytes) + " bytes";
        return answer;
    }
    if (!result) {
        const httplib::Error error = result.error();
        answer.timedOut = error == httplib::Error::Read || error == httplib::Error::ConnectionTimeout;
        answer.failure = httplib::to_string(error);
        return answer;
    }
    answer.answered = true;
    answer.status = result->status;
    answer.body = std::move(body);
    answer.retryAfter = result->get_header_value("Retry-After");
    return answer;
}

}  // namespace platform
