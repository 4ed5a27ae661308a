/*
 * Covers what an operator relies on: readiness, refusal of bad files and options at start, file
 * permissions, metrics and the log. Start and ServerProcess::Run serve the cases where the program
 * should exit by itself, and their exit code and output are compared. The other tests talk to a
 * running server and then look at what it leaves in its data folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/api_client.h"
#include "server/server_process.h"
#include "server/shared_server.h"
#include "server/test_database.h"

namespace {

using nlohmann::json;
using server_test::ApiClient;
using server_test::ServerProcess;
using server_test::SharedServer;
using server_test::TestDatabase;

// Keeps just the permission bits. A file that cannot be examined gives 0, which matches none of
// the expected modes, so a missing file fails the check too.
unsigned Mode(const std::filesystem::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// The server run once on the given data folder, as an operator would start it.
server_test::CommandResult Start(const std::filesystem::path& dataDir) {
    // Port 0 lets the system pick a free port, so a taken port cannot be the reason for a failed
    // start.
    return ServerProcess::Run({SLOTS_SERVER_BINARY, "--port", "0", "--data-dir", dataDir.string()});
}

TEST(OperationsTest, ReadinessQueriesTheDatabaseAndHealthOnlySaysTheProcessLives) {
    auto client = SharedServer::Client();
    auto ready = client.Get("/v1/ready");
    EXPECT_EQ(ready.status, 200) << ready.text;
    EXPECT_EQ(ready.body["status"], "ready");
    EXPECT_EQ(client.Get("/v1/health").body["status"], "ok");
}

TEST(OperationsTest, ADamagedOrEmptySqliteFileIsRefusedAtStart) {
    if (!TestDatabase::Url().empty()) GTEST_SKIP() << "a SQLite file";
    auto dir = ServerProcess::TempDir("damaged");
    {
        // The inner block closes the database before its file is overwritten by hand.
        auto storage = TestDatabase::Open(dir);
        for (int i = 0; i < 200; ++i) TestDatabase::Seed(*storage, "p" + std::to_string(i), i);
    }
    auto file = dir / "slots-server.db";
    // Makes sure that the overwrite below, bytes 12288 to 16383, falls inside the file and does
    // not merely extend it.
    ASSERT_GT(std::filesystem::file_size(file), 8u * 4096);
    {
        // Opening for both reading and writing keeps the content; an output stream alone would
        // truncate the file.
        std::fstream db(file, std::ios::in | std::ios::out | std::ios::binary);
        db.seekp(3 * 4096);
        std::string garbage(4096, '\x5a');
        db.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    auto damaged = Start(dir);
    EXPECT_EQ(damaged.exitCode, 1) << damaged.output;
    EXPECT_NE(damaged.output.find("is damaged"), std::string::npos) << damaged.output;
    EXPECT_EQ(damaged.output.find("listening"), std::string::npos) << damaged.output;

    std::filesystem::remove(file);
    // Leaves a file of zero bytes. SQLite itself takes such a file for a new database, so the
    // refusal has to come from the server.
    std::ofstream(file).close();
    auto empty = Start(dir);
    EXPECT_EQ(empty.exitCode, 1) << empty.output;
    EXPECT_NE(empty.output.find("is an empty file"), std::string::npos) << empty.output;
    EXPECT_EQ(std::filesystem::file_size(file), 0u) << "the empty file is left for the operator";
    std::filesystem::remove_all(dir);
}

TEST(OperationsTest, DataFilesAreForTheServersUserAlone) {
    if (!TestDatabase::Url().empty()) GTEST_SKIP() << "a SQLite file";
    auto parent = ServerProcess::TempDir("modes");
    auto fresh = parent / "data";
    {
        ServerProcess process({"--data-dir", fresh.string()}, {}, false);
        // A request that stores something makes sure there is data to write before the files are
        // examined.
        EXPECT_EQ(ApiClient(process.Host(), process.Port()).Post("/v1/push/register", json::object()).status, 200);
        EXPECT_EQ(Mode(fresh), 0700u);
        // The modes are read while the server runs, because SQLite normally removes the -wal and
        // -shm files when the last connection closes.
        for (const char* name : {"slots-server.db", "slots-server.db-wal", "slots-server.db-shm"})
            EXPECT_EQ(Mode(fresh / name), 0600u) << name;
    }
    // A file an older server left readable to all is closed to others.
    chmod((fresh / "slots-server.db").c_str(), 0644);
    // The mode was widened while no server was running, so this start has to narrow it again.
    ServerProcess again({"--data-dir", fresh.string()}, {}, false);
    EXPECT_EQ(Mode(fresh / "slots-server.db"), 0600u);
    std::filesystem::remove_all(parent);
}

TEST(OperationsTest, OptionValuesOfTheWrongFormExitWith2) {
    // A malformed option ends with 2, unlike a database that cannot be used, which ends with 1.
    // The list includes nan and inf because common number parsers accept them as valid
    // floating-point values.
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{"--rate", "nan"},
                                               {"--rate", "inf"},
                                               {"--burst", "nan"},
                                               {"--burst", "-1"},
                                               {"--listen", ""},
                                               {"--listen", "localhost"},
                                               {"--listen", "999.1.1.1"},
                                               {"--smtp-url", "ftp://x"},
                                               {"--smtp-url", "smtp://"},
                                               {"--trusted-proxy", "notanip"},
                                               {"--public-url", "javascript:alert(1)"},
                                               {"--mail-from", "a b@c.d"},
                                               {"--header-timeout", "nan"},
                                               {"--idle-timeout", "0"},
                                               {"--max-connections", "0"},
                                               {"--db-pool", ""}}) {
        // The temporary folder sits at index 4 and the tested option is appended after it, so the
        // clean-up below can find it by that index.
        std::vector<std::string> arguments = {SLOTS_SERVER_BINARY, "--port", "0", "--data-dir",
                                              ServerProcess::TempDir("options").string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        auto result = ServerProcess::Run(arguments);
        EXPECT_EQ(result.exitCode, 2) << options[0] << " '" << options[1] << "': " << result.output;
        EXPECT_NE(result.output.find(options[0]), std::string::npos) << "names the option: " << result.output;
        EXPECT_EQ(result.output.find("listening"), std::string::npos);
        std::filesystem::remove_all(arguments[4]);
    }
}

TEST(OperationsTest, MetricsAndTheLogDescribeEachRequest) {
    ServerProcess process({"--rate", "0"});
    ApiClient client(process.Host(), process.Port());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(client.Get("/v1/health").status, 200);
    EXPECT_EQ(client.Get("/v1/nothing/here").status, 404);
    // The same text serves as a query token and as a password, so one search of each log line
    // covers both.
    const std::string secret = "5ecre7-t0ken-in-a-query";
    EXPECT_EQ(client.Get("/v1/push/messages?pushToken=" + secret).status, 401);
    std::string email = TestDatabase::UniqueEmail("metrics");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(client.Post("/v1/login", {{"email", email}, {"password", secret}}).status, 401);

    auto metrics = client.Get("/metrics");
    ASSERT_EQ(metrics.status, 200);
    EXPECT_EQ(metrics.Header("Content-Type").rfind("text/plain; version=0.0.4", 0), 0u);
    const std::string& text = metrics.text;
    // The nine requests so far are 3 + 1 + 1 + 4. The one for the metrics is not yet in its own
    // figures, and an unknown path is counted under "other" instead of its own name.
    for (const std::string& line : {std::string("slots_http_requests_total{route=\"/v1/health\",status=\"200\"} 3\n"),
                                    std::string("slots_http_requests_total{route=\"other\",status=\"404\"} 1\n"),
                                    std::string("slots_http_requests_total{route=\"/v1/login\",status=\"401\"} 4\n"),
                                    std::string("slots_http_request_duration_seconds_count 9\n"),
                                    std::string("slots_http_request_duration_seconds_bucket{le=\"+Inf\"} 9\n")}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
    // The connection asking counts; one the client has just closed may not
    // have been seen to close yet.
    const auto open = text.find("\nslots_open_connections ");
    ASSERT_NE(open, std::string::npos) << text;
    // 24 is the length of the searched text, newline and trailing space included, so the number
    // starts right there; the 30 further down works the same way.
    EXPECT_GE(std::stoi(text.substr(open + 24)), 1) << text;
    EXPECT_NE(text.find("slots_db_pool_size "), std::string::npos);
    // The fourth failure is held back (more when the address failed before,
    // as on a database shared with other tests).
    auto throttled = text.find("\nslots_throttled_logins_total ");
    ASSERT_NE(throttled, std::string::npos);
    EXPECT_GE(std::stoi(text.substr(throttled + 30)), 1);
    EXPECT_NE(text.find("# TYPE slots_http_request_duration_seconds histogram"), std::string::npos);

    // The server is stopped first so that its log is complete when it is read.
    process.Stop();
    std::ifstream log(process.DataDir() / "server.log");
    std::string line;
    int requests = 0;
    while (std::getline(log, line)) {
        auto entry = json::parse(line, nullptr, false);
        ASSERT_TRUE(entry.is_object()) << "one JSON object a line: " << line;
        EXPECT_TRUE(entry.contains("time")) << line;
        EXPECT_EQ(line.find(secret), std::string::npos) << "no token or password: " << line;
        // Only entries with a status stand for requests; the others are still checked for valid
        // JSON, a time and the secret.
        if (entry.contains("status")) {
            ++requests;
            EXPECT_TRUE(entry["ms"].is_number()) << line;
            EXPECT_EQ(entry["client"], "127.0.0.1") << line;
            EXPECT_EQ(entry["path"].get<std::string>().find('?'), std::string::npos) << line;
        }
    }
    // The nine requests counted above plus the one for the metrics.
    EXPECT_EQ(requests, 10);
}

}  // namespace
