// The SQLite database: one file in WAL mode, created on first use. Writes go
// through one connection on a thread of its own, which commits the writes
// that wait together; transactions start as writers so that two processes
// never deadlock on SQLite's lock. Reads use connections of their own, which
// WAL lets run beside a write, so a leaderboard read never waits for the
// updates.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/database.h"

namespace server {

class SqliteConnection;
class SqliteWriter;

class SqliteDatabase final : public Database {
public:
    SqliteDatabase(const std::filesystem::path& file, std::size_t readers);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    std::string Kind() const override { return "sqlite"; }
    std::string IdentityColumn() const override { return "INTEGER PRIMARY KEY"; }
    void Transaction(const std::function<void(SqlConnection&)>& work) override;
    void Autocommit(const std::function<void(SqlConnection&)>& work) override;
    // Queued for the writer; done comes on the writer's thread after the commit.
    void Write(std::function<void(SqlConnection&)> work, std::function<void(std::exception_ptr)> done) override;
    bool WritesInBackground() const override { return true; }
    void Read(const std::function<void(SqlConnection&)>& work) override;
    void MigrationTransaction(const std::function<void(SqlConnection&)>& work) override;
    // The read connections (writes take turns on one connection of their own).
    PoolUse Pool() const override;

private:
    std::filesystem::path file_;
    std::size_t maxReaders_;
    std::unique_ptr<SqliteWriter> writer_;
    mutable std::mutex readMutex_;
    std::condition_variable readerFree_;
    std::vector<std::unique_ptr<SqliteConnection>> idleReaders_;
    std::size_t openReaders_ = 0;
};

}  // namespace server
