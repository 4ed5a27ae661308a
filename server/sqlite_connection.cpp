#include "server/sqlite_connection.h"

#include "server/storage_error.h"

namespace server {

SqliteConnection::SqliteConnection(const std::filesystem::path& file, bool readOnly) {
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message is copied out of
        // it before the close, and the close is needed here because the destructor doesn't run
        // when a constructor throws.
        std::string what =
            "cannot open the database " + file.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        throw StorageError(what);
    }
    // Another process (an operator command) may hold the lock for a moment.
    sqlite3_busy_timeout(db_, 5000);
}

SqliteConnection::~SqliteConnection() {
    // sqlite3_close refuses to close a handle that still has prepared statements, so they go
    // first.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteConnection::Execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(std::string("sqlite: ") + sql);
}

void SqliteConnection::Rollback() {
    if (InTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqliteConnection::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

bool SqliteConnection::Checkpoint() {
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc == SQLITE_BUSY) return false;
    if (rc != SQLITE_OK) Fail("sqlite: checkpoint failed");
    return true;
}

void SqliteConnection::OnCommit(std::function<void(int frames)> onCommit) {
    onCommit_ = std::move(onCommit);
    // The hook keeps a bare pointer to this object and runs on the thread that commits, before the
    // committing call returns.
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int frames) {
            static_cast<SqliteConnection*>(self)->onCommit_(frames);
            return SQLITE_OK;
        },
        this);
}

std::vector<SqlRow> SqliteConnection::Query(std::string_view sql, const std::vector<SqlParam>& params) {
    sqlite3_stmt* statement = Statement(sql);
    // A statement left midway by an earlier failure would reject new bindings.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (std::size_t i = 0; i < params.size(); ++i) {
        int index = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        if (auto* number = std::get_if<std::int64_t>(&params[i])) {
            rc = sqlite3_bind_int64(statement, index, *number);
        } else if (auto* text = std::get_if<std::string>(&params[i])) {
            rc = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(statement, index);
        }
        if (rc != SQLITE_OK) Fail("sqlite: cannot bind a parameter");
    }
    std::vector<SqlRow> rows;
    for (;;) {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            sqlite3_reset(statement);
            Fail("sqlite: statement failed");
        }
        SqlRow row;
        int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                row.emplace_back();
            } else {
                // Integers arrive as text too: 42 becomes "42". The text is fetched first because
                // that call may convert the value, and the byte count must be that of the
                // converted form.
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_reset(statement);
    return rows;
}

void SqliteConnection::Fail(const std::string& what) const { throw StorageError(what + ": " + sqlite3_errmsg(db_)); }

sqlite3_stmt* SqliteConnection::Statement(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    std::string text(sql);
    // $2 becomes ?2, which binds params[1] wherever it stands in the text. Every dollar sign is
    // replaced, even one inside a quoted literal.
    for (char& c : text)
        if (c == '$') c = '?';
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, text.c_str(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK)
        Fail("sqlite: cannot prepare a statement");
    // Entries stay until the connection closes, so changing values belong in params, not in the
    // SQL text.
    statements_.emplace(std::string(sql), statement);
    return statement;
}

}  // namespace server
