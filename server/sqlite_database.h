// The SQLite database: one file in WAL mode, created on first use. One
// connection serves the process; transactions take it in turn and start as
// writers so that two of them never deadlock on SQLite's lock.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "server/database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class SqliteDatabase final : public Database, private SqlConnection {
public:
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    std::string Kind() const override { return "sqlite"; }
    std::string IdentityColumn() const override { return "INTEGER PRIMARY KEY"; }
    void Transaction(const std::function<void(SqlConnection&)>& work) override;
    void Autocommit(const std::function<void(SqlConnection&)>& work) override;
    void MigrationTransaction(const std::function<void(SqlConnection&)>& work) override;

private:
    std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlParam>& params) override;
    sqlite3_stmt* Statement(std::string_view sql);
    void Execute(const char* sql);
    [[noreturn]] void Fail(const std::string& what) const;

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace server
