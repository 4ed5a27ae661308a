// Load benchmark of slots-server on loopback. A child process seeds
// accounts straight into the storage and serves them over HTTP; this process
// measures statistic updates per second, the latency of the top-100 read
// alone and during updates, requests on one kept-alive connection, health
// answers while thousands of idle connections are held open, and how much
// the server grows under an endless chunked body. Bounded in count and
// time. The database: --db URL, else SLOTS_TEST_DB, else a SQLite file in a
// temporary folder. The server's request log goes to standard error, as in
// service: send it to a file.
#include <httplib.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/api.h"
#include "server/http_server.h"
#include "server/mailer.h"
#include "server/process_memory.h"
#include "server/raw_connection.h"
#include "server/secret_token.h"
#include "server/sql_storage.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Settings {
    std::string db;
    int accounts = 100000;
    int sessions = 2000;
    int updates = 100000;
    int reads = 2000;
    int clients = 8;
    int seconds = 60;  // per phase
    int reused = 2000;     // requests on one kept-alive connection
    int idle = 10000;      // idle connections held open
    int floodMb = 300;     // size of the endless chunked body
};

// Wall-clock time in microseconds, for timestamps that go into the storage. Durations use the
// steady Clock instead, which a change of the system time cannot bend.
std::int64_t NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Nearest-rank percentile, for p from 0 to 1. It sorts its own copy, so the caller's samples keep
// their order. With 2000 samples and p = 0.99 the index is 0.99 * 1999 + 0.5 = 1979.51, cut to
// 1979; with p = 1 it is the last sample. An empty list gives 0.
double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    auto index = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[index];
}

// Overwrites the defaults in settings with the options given. An unknown option, a missing value
// or a number that is not above zero prints the usage and returns false, and main then exits with
// 2.
bool ParseArguments(int argc, char** argv, Settings& settings) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read a value as
        // an option. At the end of the list it returns null and i stays where it is.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        // Null for --db and for unknown names, so the second branch below handles known numeric
        // options only.
        int* number = arg == "--accounts" ? &settings.accounts
                      : arg == "--updates" ? &settings.updates
                      : arg == "--reads"   ? &settings.reads
                      : arg == "--clients" ? &settings.clients
                      : arg == "--seconds" ? &settings.seconds
                      : arg == "--sessions" ? &settings.sessions
                      : arg == "--reused"   ? &settings.reused
                      : arg == "--idle"     ? &settings.idle
                      : arg == "--flood-mb" ? &settings.floodMb
                                            : nullptr;
        if (arg == "--db" && (value = next())) {
            settings.db = value;
        } else if (number && (value = next()) && std::atoi(value) > 0) {
            *number = std::atoi(value);
        } else {
            std::cerr << "usage: slots_server_bench [--db URL] [--accounts N] [--sessions N] [--updates N] "
                         "[--reads N] [--clients N] [--seconds N] [--reused N] [--idle N] [--flood-mb N]\n";
            return false;
        }
    }
    // Only seeded accounts can have a session: with --accounts 500 the default of 2000 sessions
    // drops to 500.
    settings.sessions = std::min(settings.sessions, settings.accounts);
    return true;
}

// Accounts with a statistic each; the first `sessions` of them get a live
// session token for the update phase.
std::vector<std::string> Seed(server::Storage& storage, const Settings& settings) {
    std::vector<std::string> tokens;
    // The fixed seed gives the same sequence of coin values on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> coins(0, 50'000'000);
    auto started = Clock::now();
    std::int64_t now = NowMicros();
    // The start time becomes part of each e-mail address, so a second run on a database that is
    // kept does not repeat the addresses of the first.
    std::string run = std::to_string(now);
    static const char* kCountries[] = {"DE", "FR", "US", "JP", "BR", "IN"};
    for (int i = 0; i < settings.accounts; ++i) {
        std::string name = "player" + std::to_string(i);
        auto id = storage.CreateAccount({name + "." + run + "@bench.example", name, name,
                                         std::string(kCountries[i % 6]), "unused", now});
        // An account the storage did not create is skipped, so there can be fewer tokens than
        // settings.sessions.
        if (!id) continue;
        // The times lie one microsecond apart, so no two seeded statistics share one.
        storage.SetStatistic(*id, "CoinsRanking", coins(random), now + i);
        if (i < settings.sessions) {
            tokens.push_back(server::SecretToken::Generate());
            // The storage is given the hash only; the token itself goes back to the caller, for
            // the clients to send. The last time is 3,600,000,000 microseconds, one hour, after
            // now, and the phases have to fit into it.
            storage.CreateSession(server::SecretToken::Hash(tokens.back()), *id, now, now + 3'600'000'000LL);
        }
        if ((i + 1) % 10000 == 0) std::cerr << "  seeded " << (i + 1) << " accounts\r" << std::flush;
    }
    std::cerr << "  seeded " << settings.accounts << " accounts in "
              << std::chrono::duration<double>(Clock::now() - started).count() << " s\n";
    return tokens;
}

// What one phase measured. Not every phase fills every field: Updates keeps no latencies, and
// Reused sets neither count nor seconds.
struct Phase {
    long count = 0;
    long failed = 0;
    double seconds = 0;
    std::vector<double> latenciesMs;
};

// All client threads draw numbers from one shared counter until the updates are used up or the
// time is over, so a fast thread simply sends more. The tokens must not be empty, since the number
// is taken modulo their count.
Phase Updates(int port, const std::vector<std::string>& tokens, const Settings& settings) {
    std::atomic<long> sent{0};
    std::atomic<long> failed{0};
    auto deadline = Clock::now() + std::chrono::seconds(settings.seconds);
    auto started = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < settings.clients; ++c) {
        // c is captured by value because the loop goes on changing it while the thread runs. The
        // rest is captured by reference, which holds because the threads are joined before the
        // function returns.
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            // Without this, small requests could wait in the socket for more data, and the
            // benchmark would time that wait.
            client.set_tcp_nodelay(true);
            std::mt19937 random(static_cast<unsigned>(c));
            for (;;) {
                long n = sent.fetch_add(1);
                if (n >= settings.updates || Clock::now() > deadline) break;
                // Sessions take turns: with 2000 tokens, update 2000 uses token 0 again.
                const std::string& token = tokens[static_cast<std::size_t>(n) % tokens.size()];
                std::string body = "{\"statistics\":[{\"name\":\"CoinsRanking\",\"value\":" +
                                   std::to_string(random() % 50'000'000) + "}]}";
                auto res = client.Post("/v1/statistics", {{"Authorization", "Bearer " + token}}, body,
                                       "application/json");
                // An empty result means that no response came at all, so it has to be tested
                // before the status is read.
                if (!res || res->status != 200) failed++;
            }
        });
    }
    for (auto& t : threads) t.join();
    Phase phase;
    phase.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    // Each thread draws one number too many before it stops. With 100,000 updates and 8 threads
    // the counter ends at 100,008, and the minimum brings it back to 100,000.
    phase.count = std::min<long>(sent.load(), settings.updates);
    phase.failed = failed;
    return phase;
}

// Times top-100 reads one after another on a single connection, optionally while other threads
// post updates. Only good reads enter count and latenciesMs; the others are counted in failed.
Phase Reads(int port, const std::string& token, const Settings& settings, bool underLoad,
            const std::vector<std::string>& tokens) {
    std::atomic<bool> done{false};
    std::vector<std::thread> load;
    if (underLoad) {
        // Half as many writers as clients, but at least one: 8 clients give 4 writers, and 1
        // client gives 1 instead of 0.
        for (int c = 0; c < std::max(1, settings.clients / 2); ++c) {
            load.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                // Each writer starts at its own token and moves on by one per request, so the
                // writers do not all begin on the same account.
                std::size_t n = static_cast<std::size_t>(c);
                while (!done) {
                    // The value changes with n and stays below 50,000,000: n = 1 gives 7919 and n
                    // = 10,000 gives 29,190,000. n is raised only in the header below, so value
                    // and token come from the same n.
                    std::string body = "{\"statistics\":[{\"name\":\"CoinsRanking\",\"value\":" +
                                       std::to_string(n * 7919 % 50'000'000) + "}]}";
                    client.Post("/v1/statistics", {{"Authorization", "Bearer " + tokens[n++ % tokens.size()]}}, body,
                                "application/json");
                }
            });
        }
    }
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    Phase phase;
    auto deadline = Clock::now() + std::chrono::seconds(settings.seconds);
    auto started = Clock::now();
    for (int i = 0; i < settings.reads && Clock::now() < deadline; ++i) {
        auto t0 = Clock::now();
        auto res = client.Get("/v1/leaderboard?statistic=CoinsRanking&start=0&max=100",
                              {{"Authorization", "Bearer " + token}});
        auto t1 = Clock::now();
        // A 200 without the list of entries counts as a failure too, so an answer of another shape
        // cannot pass as a fast read.
        if (!res || res->status != 200 || res->body.find("\"entries\"") == std::string::npos) {
            ++phase.failed;
            continue;
        }
        phase.latenciesMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    phase.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    phase.count = static_cast<long>(phase.latenciesMs.size());
    // Set only after the last read, so the writers run through the whole measurement, and before
    // the joins, which would otherwise never return.
    done = true;
    for (auto& t : load) t.join();
    return phase;
}

// A kept-alive connection: the median and p99 of health checks and of
// statistic updates sent one after the other.
void Reused(int port, const std::string& token, const Settings& settings, Phase& health, Phase& update) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    for (int i = 0; i < settings.reused; ++i) {
        auto t0 = Clock::now();
        auto res = client.Get("/v1/health");
        // Ends the health sample and begins the update sample, so building the short body is part
        // of the update's time.
        auto t1 = Clock::now();
        std::string body = "{\"statistics\":[{\"name\":\"CoinsRanking\",\"value\":" + std::to_string(i) + "}]}";
        auto posted = client.Post("/v1/statistics", {{"Authorization", "Bearer " + token}}, body, "application/json");
        auto t2 = Clock::now();
        // Unlike in Reads, a failed request still leaves its latency in the samples.
        if (!res || res->status != 200) ++health.failed;
        if (!posted || posted->status != 200) ++update.failed;
        health.latenciesMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        update.latenciesMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
}

// Health checks from another address, each on a fresh connection, while
// count connections from 127.0.0.1 are held open and idle.
Phase WithIdleConnections(int port, const Settings& settings, int& held) {
    // The connections stay open as long as this vector lives, which is until the function returns,
    // so the health checks below run against all of them.
    std::vector<std::unique_ptr<server_test::RawConnection>> idle;
    auto deadline = Clock::now() + std::chrono::seconds(settings.seconds);
    while (static_cast<int>(idle.size()) < settings.idle && Clock::now() < deadline) {
        idle.push_back(std::make_unique<server_test::RawConnection>("127.0.0.1", port));
        // The first connection that fails ends the filling. It is dropped, so held reports only
        // those that connected.
        if (!idle.back()->Connected()) {
            idle.pop_back();
            break;
        }
    }
    held = static_cast<int>(idle.size());
    // Leaves the server half a second to take in the last connections before timing starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Phase phase;
    // The filling and the checks share this limit, counted from the start of the phase: with the
    // default 60 seconds the last check starts within 120.
    for (int i = 0; i < settings.reads && Clock::now() < deadline + std::chrono::seconds(settings.seconds); ++i) {
        // Taken before the connection is made, so each sample includes connecting as well as the
        // answer.
        auto t0 = Clock::now();
        server_test::RawConnection fresh("127.0.0.1", port, "127.0.0.2");
        fresh.Send("GET /v1/health HTTP/1.1\r\nHost: bench\r\n\r\n");
        std::string answer = fresh.ReadResponse(std::chrono::seconds(5));
        auto t1 = Clock::now();
        if (server_test::RawConnection::Status(answer) != 200) ++phase.failed;
        phase.latenciesMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    phase.count = static_cast<long>(phase.latenciesMs.size());
    return phase;
}

// Sends a chunked body of floodMb to /v1/register; returns the bytes sent
// (into the socket buffers) before the server closed, and its growth in kB.
std::pair<std::size_t, long> Flood(int port, pid_t server, const Settings& settings) {
    // The peak is reset before the body is sent, so that the peak read at the end belongs to this
    // phase and not to an earlier one.
    server_test::ProcessMemory::ResetPeak(server);
    long before = server_test::ProcessMemory::ResidentKb(server);
    server_test::RawConnection connection("127.0.0.1", port);
    connection.Send("POST /v1/register HTTP/1.1\r\nHost: bench\r\nContent-Type: application/json\r\n"
                    "Transfer-Encoding: chunked\r\n\r\n");
    // The chunk size is written in hexadecimal: 10000 is 65,536 bytes. The default 300 MB takes
    // 4800 such chunks. The closing chunk of size zero is never sent, so for the server the body
    // has no end.
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    std::size_t sent = 0;
    while (sent < static_cast<std::size_t>(settings.floodMb) * 1024 * 1024 && connection.Send(chunk)) sent += 0x10000;
    return {sent, server_test::ProcessMemory::PeakKb(server) - before};
}

// The server's process: seeds the storage, serves it, and tells the parent
// its port and the session tokens through out; stops on SIGTERM.
int ServeChild(const Settings& settings, const std::filesystem::path& dir, int out) {
    // SIGTERM is blocked before this function starts any thread, because new threads inherit the
    // mask. A SIGTERM that comes during seeding stays pending until the waiter thread below takes
    // it with sigwait.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    auto storage = server::SqlStorage::Open(settings.db, dir, static_cast<std::size_t>(settings.clients) + 2);
    std::cerr << "storage: " << storage->Kind() << "\n";
    // Seeding finishes before the server listens and before the parent is told anything, so no
    // phase meets a half-filled storage.
    auto tokens = Seed(*storage, settings);
    server::Mailer mailer({dir / "outbox", "", "", ""});
    server::Api::Settings apiSettings;
    apiSettings.requestsPerSecond = 0;
    apiSettings.threads = static_cast<std::size_t>(settings.clients) + 4;
    server::Api api(*storage, mailer, apiSettings);
    server::HttpServer::Limits limits;
    // Both limits leave 1000 connections beyond the idle ones. They have to be equal here, as the
    // idle connections all come from one address: 10,000 idle give a limit of 11,000.
    limits.maxConnections = limits.maxConnectionsPerAddress = static_cast<std::size_t>(settings.idle) + 1000;
    // Ten minutes is far more than the idle phase takes by default, so the server does not close
    // the held connections while they are being counted on.
    limits.headerTimeout = limits.idleTimeout = std::chrono::seconds(600);
    server::HttpServer http(limits, apiSettings.threads, 2);
    api.Bind(http);
    // Port 0 lets the system choose a free port. The message is one item per line: port, storage
    // kind, the tokens, then "end", by which the parent knows that it has everything.
    std::string message = std::to_string(http.Listen("127.0.0.1", 0)) + "\n" + storage->Kind() + "\n";
    for (const auto& token : tokens) message += token + "\n";
    message += "end\n";
    // The message can be larger than the pipe holds; the write then waits while the parent reads.
    // A short or failed write ends the child with code 1.
    if (write(out, message.data(), message.size()) != static_cast<ssize_t>(message.size())) return 1;
    close(out);
    // Run below keeps this thread busy, so another one waits for the signal and stops the API and
    // the server, which lets Run return.
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stop, &signal);
        api.Stop();
        http.Stop();
    });
    http.Run();
    // The waiter uses local objects by reference, so it must end before they are destroyed.
    waiter.join();
    return 0;
}

// Raises the soft limit on open files towards wanted, never above the hard limit and never below
// the present value. With soft 1024, hard 4096 and wanted 11,000 it becomes 4096. If the limit
// cannot be read, nothing changes.
void RaiseDescriptorLimit(int wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, std::max<rlim_t>(limit.rlim_cur, static_cast<rlim_t>(wanted)));
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    // Read before the arguments, so --db wins over the environment.
    if (const char* env = std::getenv("SLOTS_TEST_DB")) settings.db = env;
    if (!ParseArguments(argc, argv, settings)) return 2;
    char pattern[] = "/tmp/slots-server-bench.XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    std::filesystem::path dir = pattern;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return 1;
    // The fork comes before this process starts any client thread, as a child receives only the
    // thread that called fork.
    pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        int code = 1;
        try {
            code = ServeChild(settings, dir, pipeFds[1]);
        } catch (const std::exception& error) {
            std::cerr << "slots_server_bench server: " << error.what() << "\n";
        }
        // Leaves without running the exit handlers or flushing the stdio buffers that the child
        // copied from the parent.
        _exit(code);
    }
    // The parent must close its own copy of the write end. Otherwise a child that dies early would
    // never show up as end of file, and the loop below would wait for ever.
    close(pipeFds[1]);
    std::string told;
    char buffer[65536];
    // A read may return any part of the message, so the pieces are joined until the end marker is
    // there. End of file or an error stops the loop as well, and the missing marker then reports
    // the failed start.
    for (ssize_t n; told.find("end\n") == std::string::npos && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    if (told.find("end\n") == std::string::npos) {
        std::cerr << "slots_server_bench: the server did not start\n";
        status = 1;
    } else {
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = told.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(told.substr(at, end - at));
        int port = std::stoi(lines[0]);
        std::string kind = lines[1];
        // Drops port and kind at the front and "end" at the back: 2000 tokens arrive as 2003
        // lines. The phases below need at least one token.
        std::vector<std::string> tokens(lines.begin() + 2, lines.end() - 1);
        // Each held connection needs a descriptor in this process, so the limit goes up before the
        // phases start.
        RaiseDescriptorLimit(settings.idle + 1000);

        // The phases run one after the other against the same server, so none adds load to
        // another, but each finds the data the earlier ones left.
        Phase updates = Updates(port, tokens, settings);
        Phase quiet = Reads(port, tokens.front(), settings, false, tokens);
        Phase loaded = Reads(port, tokens.front(), settings, true, tokens);
        Phase health, update;
        Reused(port, tokens.back(), settings, health, update);
        int held = 0;
        Phase idle = WithIdleConnections(port, settings, held);
        // The child's process id is passed along because the growth is measured on the server, not
        // on this process.
        auto [flooded, growthKb] = Flood(port, child, settings);

        std::printf("storage %s, %d accounts, %d client threads\n", kind.c_str(), settings.accounts, settings.clients);
        std::printf("statistic updates: %ld in %.2f s = %.0f per second (target >= 20,000)\n", updates.count,
                    updates.seconds, static_cast<double>(updates.count) / updates.seconds);
        std::printf("top-100 read, alone:        %ld reads, p50 %.2f ms, p99 %.2f ms\n", quiet.count,
                    Percentile(quiet.latenciesMs, 0.50), Percentile(quiet.latenciesMs, 0.99));
        std::printf("top-100 read, under updates: %ld reads, p50 %.2f ms, p99 %.2f ms (target p99 < 5 ms)\n",
                    loaded.count, Percentile(loaded.latenciesMs, 0.50), Percentile(loaded.latenciesMs, 0.99));
        std::printf("kept-alive connection: health p50 %.3f ms p99 %.3f ms, update p50 %.3f ms p99 %.3f ms "
                    "(target median <= 1 ms)\n",
                    Percentile(health.latenciesMs, 0.50), Percentile(health.latenciesMs, 0.99),
                    Percentile(update.latenciesMs, 0.50), Percentile(update.latenciesMs, 0.99));
        std::printf("health with %d idle connections: %ld fresh connections, p50 %.2f ms, p99 %.2f ms "
                    "(target p99 < 50 ms)\n",
                    held, idle.count, Percentile(idle.latenciesMs, 0.50), Percentile(idle.latenciesMs, 0.99));
        std::printf("chunked body of %d MB: %.2f MB sent before the server closed, the server grew %.2f MB (target < 20 MB)\n",
                    settings.floodMb, static_cast<double>(flooded) / 1048576.0, static_cast<double>(growthKb) / 1024.0);
        // Only failed requests change the exit status. The targets above are printed for the
        // reader and not checked, and the flood is not part of this sum.
        long failed = updates.failed + quiet.failed + loaded.failed + health.failed + update.failed + idle.failed;
        if (failed > 0) {
            std::printf("%ld requests failed\n", failed);
            status = 1;
        }
    }
    // Reached after a failed start too, so the child is ended and collected either way.
    kill(child, SIGTERM);
    int childStatus = 0;
    waitpid(child, &childStatus, 0);
    // Only after the child has ended, because its outbox, and perhaps its database, lie in this
    // folder.
    std::filesystem::remove_all(dir);
    return status;
}
