#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/server_process.h"
#include "server/sqlite_database.h"

namespace {

using server_test::ServerProcess;

class SqliteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = ServerProcess::TempDir("sqlite");
        file_ = dir_ / "test.db";
        database_ = std::make_unique<server::SqliteDatabase>(file_, 4);
    }
    void TearDown() override {
        database_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::int64_t Count(const std::string& sql) {
        std::int64_t count = 0;
        database_->Read([&](server::SqlConnection& db) { count = std::stoll(*db.Query(sql).at(0).at(0)); });
        return count;
    }

    std::filesystem::path dir_;
    std::filesystem::path file_;
    std::unique_ptr<server::SqliteDatabase> database_;
};

// Writes sent at once share a commit; one that fails takes back all of its
// own statements and nothing of the others, and its caller gets its error.
TEST_F(SqliteDatabaseTest, AWriteThatFailsAmongOthersIsUndoneAlone) {
    database_->Transaction([](server::SqlConnection& db) { db.Query("CREATE TABLE rows (writer BIGINT, n BIGINT)"); });
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int n = 0; n < 200; ++n) {
                try {
                    database_->Transaction([&](server::SqlConnection& db) {
                        db.Query("INSERT INTO rows VALUES ($1, $2)", {std::int64_t{t}, std::int64_t{n}});
                        db.Query("INSERT INTO rows VALUES ($1, $2)", {std::int64_t{t}, std::int64_t{-n}});
                        if (n % 10 == 3) throw std::runtime_error("refused " + std::to_string(n));
                    });
                } catch (const std::runtime_error& error) {
                    if (error.what() == "refused " + std::to_string(n)) ++refused;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(refused, 8 * 20);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM rows"), 8 * 180 * 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM rows WHERE n % 10 = 3 OR n % 10 = -3"), 0);
}

// Under writes that never pause, the write-ahead log is still copied back
// and starts over, so that it does not grow without end.
TEST_F(SqliteDatabaseTest, TheLogStaysBoundedUnderEndlessWrites) {
    constexpr int kRows = 20000;
    database_->Transaction([](server::SqlConnection& db) {
        db.Query("CREATE TABLE pages (id INTEGER PRIMARY KEY, filler BLOB)");
        for (int i = 0; i < kRows; ++i) db.Query("INSERT INTO pages VALUES ($1, zeroblob(3000))", {std::int64_t{i}});
    });
    std::atomic<std::uintmax_t> largest{0};
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    // Each write changes a page of its own: 60,000 pages, 240 MB of log if it were never copied back.
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int n; (n = next++) < 60000;) {
                database_->Transaction([&](server::SqlConnection& db) {
                    db.Query("UPDATE pages SET filler = zeroblob(3000 + $1 % 7) WHERE id = $2",
                             {std::int64_t{n}, std::int64_t{n * 7919 % kRows}});
                });
                if (n % 500 == 0) {
                    std::error_code ec;
                    auto size = std::filesystem::file_size(file_.string() + "-wal", ec);
                    if (!ec && size > largest) largest = size;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_GT(largest, 0u);
    EXPECT_LT(largest, 128u << 20) << "the log reached " << (largest >> 20) << " MB";
}

}  // namespace
