/*
 * Runs HTTP requests one after another on a thread of its own. Submit queues a job under the mutex
 * and wakes Run, which takes the front job, sends it through the one client with the lock
 * released, and hands the answer to the job's callbacks. Stop raises a flag that Submit and Run
 * check under the same mutex, so late submissions and late answers are dropped.
 */
#include "platform/services/http_worker.h"

#include <httplib.h>

namespace platform {
namespace {

template <class D>
void SetTimeout(httplib::Client& client, void (httplib::Client::*set)(time_t, time_t), D d) {
    // The client wants whole seconds and the microseconds left over: 2500 ms goes in as 2 and
    // 500000.
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(d).count();
    (client.*set)(static_cast<time_t>(us / 1000000), static_cast<time_t>(us % 1000000));
}

}  // namespace

HttpWorker::HttpWorker(std::string baseUrl, Timeouts timeouts)
    : baseUrl_(std::move(baseUrl)), timeouts_(timeouts), client_(std::make_unique<httplib::Client>(baseUrl_)) {
    SetTimeout(*client_, &httplib::Client::set_connection_timeout, timeouts_.connect);
    SetTimeout(*client_, &httplib::Client::set_read_timeout, timeouts_.read);
    SetTimeout(*client_, &httplib::Client::set_write_timeout, timeouts_.write);
    client_->set_keep_alive(true);
    thread_ = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() { Stop(); }

void HttpWorker::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    client_->stop();
    // A thread cannot join itself, so a Stop called from a callback skips the join; a repeated
    // Stop finds nothing left to join.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void HttpWorker::Submit(HttpCall call, Done done, std::string mergeKey) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        if (!mergeKey.empty()) {
            for (Job& waiting : jobs_) {
                if (waiting.mergeKey != mergeKey) continue;
                // The waiting job keeps its place in the queue but sends the newer call. A job Run
                // has already taken is no longer in the list, so the same key then queues a new
                // one.
                waiting.call = std::move(call);
                waiting.done.push_back(std::move(done));
                return;
            }
        }
        Job job{std::move(call), {}, std::move(mergeKey)};
        job.done.push_back(std::move(done));
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void HttpWorker::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpAnswer answer = Send(job.call);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Stopped during the send: the answer is discarded and no callback runs.
            if (stopping_) return;
        }
        for (auto& done : job.done) done(answer);
    }
}

HttpAnswer HttpWorker::Send(const HttpCall& call) {
    HttpAnswer answer;
    if (!client_->is_valid()) {
        answer.failure = "'" + baseUrl_ + "' is not a server address (http://HOST:PORT or https://HOST:PORT)";
        return answer;
    }
    httplib::Headers headers;
    if (!call.bearerToken.empty()) headers.emplace("Authorization", "Bearer " + call.bearerToken);
    // Set again for each request, because the client is reused and one call's longer timeout would
    // otherwise carry over to the next.
    SetTimeout(*client_, &httplib::Client::set_read_timeout,
               call.readTimeout.count() > 0 ? call.readTimeout : timeouts_.read);
    httplib::Result result{nullptr, httplib::Error::Unknown};
    if (call.method == HttpCall::Method::Get) {
        httplib::Params params(call.query.begin(), call.query.end());
        result = client_->Get(call.path, params, headers);
    } else {
        result = client_->Post(call.path, headers, call.body, "application/json");
    }
    if (!result) {
        const httplib::Error error = result.error();
        answer.timedOut = error == httplib::Error::Read || error == httplib::Error::ConnectionTimeout;
        answer.failure = httplib::to_string(error);
        return answer;
    }
    answer.answered = true;
    answer.status = result->status;
    answer.body = result->body;
    answer.retryAfter = result->get_header_value("Retry-After");
    return answer;
}

}  // namespace platform
