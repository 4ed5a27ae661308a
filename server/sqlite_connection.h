// One connection to the SQLite file. Statements are prepared once per
// connection and kept; the shared queries' $1, $2, ... become SQLite's ?1,
// ?2, .... Used by one thread at a time.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "server/sql_connection.h"

namespace server {

class SqliteConnection final : public SqlConnection {
public:
    SqliteConnection(const std::filesystem::path& file, bool readOnly);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlParam>& params) override;
    // Runs SQL text without parameters or results; throws StorageError.
    void Execute(const char* sql);
    // Ends an open transaction, if there is one, undoing it.
    void Rollback();
    // Whether a transaction is open (SQLite rolls one back by itself on some failures).
    bool InTransaction() const;
    // Copies what the write-ahead log holds into the database file without
    // waiting for readers or writers; false when another checkpoint runs.
    bool Checkpoint();
    // Calls onCommit(frames in the write-ahead log) after each commit, in
    // place of SQLite's own checkpoints after a commit.
    void OnCommit(std::function<void(int frames)> onCommit);

private:
    [[noreturn]] void Fail(const std::string& what) const;
    sqlite3_stmt* Statement(std::string_view sql);

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
    std::function<void(int)> onCommit_;
};

}  // namespace server
