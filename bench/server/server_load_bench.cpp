// Load benchmark of slots-server on loopback: seeds accounts straight into
// the storage, serves them over HTTP from this process, then measures
// statistic updates per second and the latency of the top-100 read. Bounded
// in count and time. The database: --db URL, else SLOTS_TEST_DB, else a
// SQLite file in a temporary folder. The server's request log goes to
// standard error, as in service: send it to a file.
#include <httplib.h>
#include <stdlib.h>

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
};

std::int64_t NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    auto index = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[index];
}

bool ParseArguments(int argc, char** argv, Settings& settings) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        int* number = arg == "--accounts" ? &settings.accounts
                      : arg == "--updates" ? &settings.updates
                      : arg == "--reads"   ? &settings.reads
                      : arg == "--clients" ? &settings.clients
                      : arg == "--seconds" ? &settings.seconds
                      : arg == "--sessions" ? &settings.sessions
                                            : nullptr;
        if (arg == "--db" && (value = next())) {
            settings.db = value;
        } else if (number && (value = next()) && std::atoi(value) > 0) {
            *number = std::atoi(value);
        } else {
            std::cerr << "usage: slots_server_bench [--db URL] [--accounts N] [--sessions N] [--updates N] "
                         "[--reads N] [--clients N] [--seconds N]\n";
            return false;
        }
    }
    settings.sessions = std::min(settings.sessions, settings.accounts);
    return true;
}

// Accounts with a statistic each; the first `sessions` of them get a live
// session token for the update phase.
std::vector<std::string> Seed(server::Storage& storage, const Settings& settings) {
    std::vector<std::string> tokens;
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> coins(0, 50'000'000);
    auto started = Clock::now();
    std::int64_t now = NowMicros();
    std::string run = std::to_string(now);
    static const char* kCountries[] = {"DE", "FR", "US", "JP", "BR", "IN"};
    for (int i = 0; i < settings.accounts; ++i) {
        std::string name = "player" + std::to_string(i);
        auto id = storage.CreateAccount({name + "." + run + "@bench.example", name, name,
                                         std::string(kCountries[i % 6]), "unused", now});
        if (!id) continue;
        storage.SetStatistic(*id, "CoinsRanking", coins(random), now + i);
        if (i < settings.sessions) {
            tokens.push_back(server::SecretToken::Generate());
            storage.CreateSession(server::SecretToken::Hash(tokens.back()), *id, now, now + 3'600'000'000LL);
        }
        if ((i + 1) % 10000 == 0) std::cerr << "  seeded " << (i + 1) << " accounts\r" << std::flush;
    }
    std::cerr << "  seeded " << settings.accounts << " accounts in "
              << std::chrono::duration<double>(Clock::now() - started).count() << " s\n";
    return tokens;
}

struct Phase {
    long count = 0;
    long failed = 0;
    double seconds = 0;
    std::vector<double> latenciesMs;
};

Phase Updates(int port, const std::vector<std::string>& tokens, const Settings& settings) {
    std::atomic<long> sent{0};
    std::atomic<long> failed{0};
    auto deadline = Clock::now() + std::chrono::seconds(settings.seconds);
    auto started = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < settings.clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            std::mt19937 random(static_cast<unsigned>(c));
            for (;;) {
                long n = sent.fetch_add(1);
                if (n >= settings.updates || Clock::now() > deadline) break;
                const std::string& token = tokens[static_cast<std::size_t>(n) % tokens.size()];
                std::string body = "{\"statistics\":[{\"name\":\"CoinsRanking\",\"value\":" +
                                   std::to_string(random() % 50'000'000) + "}]}";
                auto res = client.Post("/v1/statistics", {{"Authorization", "Bearer " + token}}, body,
                                       "application/json");
                if (!res || res->status != 200) failed++;
            }
        });
    }
    for (auto& t : threads) t.join();
    Phase phase;
    phase.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    phase.count = std::min<long>(sent.load(), settings.updates);
    phase.failed = failed;
    return phase;
}

Phase Reads(int port, const std::string& token, const Settings& settings, bool underLoad,
            const std::vector<std::string>& tokens) {
    std::atomic<bool> done{false};
    std::vector<std::thread> load;
    if (underLoad) {
        for (int c = 0; c < std::max(1, settings.clients / 2); ++c) {
            load.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                std::size_t n = static_cast<std::size_t>(c);
                while (!done) {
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
        if (!res || res->status != 200 || res->body.find("\"entries\"") == std::string::npos) {
            ++phase.failed;
            continue;
        }
        phase.latenciesMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    phase.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    phase.count = static_cast<long>(phase.latenciesMs.size());
    done = true;
    for (auto& t : load) t.join();
    return phase;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (const char* env = std::getenv("SLOTS_TEST_DB")) settings.db = env;
    if (!ParseArguments(argc, argv, settings)) return 2;
    char pattern[] = "/tmp/slots-server-bench.XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    std::filesystem::path dir = pattern;
    int status = 0;
    try {
        auto storage = server::SqlStorage::Open(settings.db, dir, static_cast<std::size_t>(settings.clients) + 2);
        std::cerr << "storage: " << storage->Kind() << "\n";
        auto tokens = Seed(*storage, settings);
        server::Mailer mailer({dir / "outbox", "", "", ""});
        server::Api::Settings apiSettings;
        apiSettings.requestsPerSecond = 0;
        apiSettings.threads = static_cast<std::size_t>(settings.clients) + 4;
        server::Api api(*storage, mailer, apiSettings);
        server::HttpServer http(server::HttpServer::Limits{}, apiSettings.threads, 2);
        api.Bind(http);
        int port = http.Listen("127.0.0.1", 0);
        std::thread serving([&] { http.Run(); });

        Phase updates = Updates(port, tokens, settings);
        Phase quiet = Reads(port, tokens.front(), settings, false, tokens);
        Phase loaded = Reads(port, tokens.front(), settings, true, tokens);
        api.Stop();
        http.stop();
        serving.join();

        std::printf("storage %s, %d accounts, %d client threads\n", storage->Kind().c_str(), settings.accounts,
                    settings.clients);
        std::printf("statistic updates: %ld in %.2f s = %.0f per second\n", updates.count, updates.seconds,
                    static_cast<double>(updates.count) / updates.seconds);
        std::printf("top-100 read, alone:        %ld reads, p50 %.2f ms, p99 %.2f ms\n", quiet.count,
                    Percentile(quiet.latenciesMs, 0.50), Percentile(quiet.latenciesMs, 0.99));
        std::printf("top-100 read, under updates: %ld reads, p50 %.2f ms, p99 %.2f ms\n", loaded.count,
                    Percentile(loaded.latenciesMs, 0.50), Percentile(loaded.latenciesMs, 0.99));
        long failed = updates.failed + quiet.failed + loaded.failed;
        if (failed > 0) {
            std::printf("%ld requests failed\n", failed);
            status = 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "slots_server_bench: " << error.what() << "\n";
        status = 1;
    }
    std::filesystem::remove_all(dir);
    return status;
}
