#include "server/sqlite_database.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "server/storage_error.h"

namespace server {

class SqliteDatabase::Connection final : public SqlConnection {
public:
    Connection(const std::filesystem::path& file, bool readOnly) {
        int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                    SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            std::string what = "cannot open the database " + file.string() + ": " +
                               (db_ ? sqlite3_errmsg(db_) : "out of memory");
            sqlite3_close(db_);
            throw StorageError(what);
        }
        // Another process (an operator command) may hold the lock for a moment.
        sqlite3_busy_timeout(db_, 5000);
    }
    ~Connection() override {
        for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
        sqlite3_close(db_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Execute(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(std::string("sqlite: ") + sql);
    }
    void Rollback() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

    std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlParam>& params) override {
        sqlite3_stmt* statement = Statement(sql);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        for (std::size_t i = 0; i < params.size(); ++i) {
            int index = static_cast<int>(i) + 1;
            int rc = SQLITE_OK;
            if (auto* number = std::get_if<std::int64_t>(&params[i])) {
                rc = sqlite3_bind_int64(statement, index, *number);
            } else if (auto* text = std::get_if<std::string>(&params[i])) {
                rc = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                                       SQLITE_TRANSIENT);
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
                    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                    row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
                }
            }
            rows.push_back(std::move(row));
        }
        sqlite3_reset(statement);
        return rows;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw StorageError(what + ": " + sqlite3_errmsg(db_)); }

    sqlite3_stmt* Statement(std::string_view sql) {
        auto found = statements_.find(sql);
        if (found != statements_.end()) return found->second;
        // SQLite numbers its parameters ?1, ?2, ...; the shared queries use $1, $2, ...
        std::string text(sql);
        for (char& c : text)
            if (c == '$') c = '?';
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, text.c_str(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                               &statement, nullptr) != SQLITE_OK)
            Fail("sqlite: cannot prepare a statement");
        statements_.emplace(std::string(sql), statement);
        return statement;
    }

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

namespace {

// The file and its journal hold players' data: only the server's user may
// read them, also when an older server made them readable to all.
void KeepPrivate(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::string path = file.string() + suffix;
        struct stat info {};
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
            (info.st_mode & 077) != 0)
            chmod(path.c_str(), info.st_mode & 0700);
    }
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, std::size_t readers)
    : file_(file), maxReaders_(readers == 0 ? 1 : readers) {
    std::error_code ec;
    if (!file.parent_path().empty() && !std::filesystem::exists(file.parent_path(), ec)) {
        std::filesystem::create_directories(file.parent_path(), ec);
        std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all, ec);
    }
    // An empty file is what a full disk or a failed copy leaves: taking it
    // as a new database would silently start over with no players.
    if (std::filesystem::exists(file, ec) && std::filesystem::is_regular_file(file, ec) &&
        std::filesystem::file_size(file, ec) == 0 && !ec)
        throw StorageError("the database " + file.string() +
                           " is an empty file, not a database; restore it from a backup, or remove it to start "
                           "a new, empty database");
    writer_ = std::make_unique<Connection>(file, false);
    KeepPrivate(file);
    writer_->Execute("PRAGMA journal_mode=WAL");
    writer_->Execute("PRAGMA synchronous=NORMAL");
    writer_->Execute("PRAGMA foreign_keys=ON");
    // A damaged file is refused at start, before any player meets it.
    std::string verdict;
    try {
        auto rows = writer_->Query("PRAGMA integrity_check", {});
        for (const auto& row : rows)
            if (!row.empty() && row[0]) verdict += (verdict.empty() ? "" : "; ") + *row[0];
    } catch (const StorageError& error) {
        verdict = error.what();
    }
    if (verdict != "ok")
        throw StorageError("the database " + file.string() + " is damaged (" + verdict.substr(0, 300) +
                           "); restore it from a backup");
    KeepPrivate(file);
}

SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::Transaction(const std::function<void(SqlConnection&)>& work) {
    std::lock_guard lock(writeMutex_);
    writer_->Execute("BEGIN IMMEDIATE");
    try {
        work(*writer_);
        writer_->Execute("COMMIT");
    } catch (...) {
        writer_->Rollback();
        throw;
    }
}

void SqliteDatabase::Autocommit(const std::function<void(SqlConnection&)>& work) {
    std::lock_guard lock(writeMutex_);
    work(*writer_);
}

void SqliteDatabase::Read(const std::function<void(SqlConnection&)>& work) {
    std::unique_ptr<Connection> reader;
    {
        std::unique_lock lock(readMutex_);
        readerFree_.wait(lock, [&] { return !idleReaders_.empty() || openReaders_ < maxReaders_; });
        if (!idleReaders_.empty()) {
            reader = std::move(idleReaders_.back());
            idleReaders_.pop_back();
        } else {
            ++openReaders_;
        }
    }
    auto giveBack = [&] {
        std::lock_guard lock(readMutex_);
        if (reader) {
            idleReaders_.push_back(std::move(reader));
        } else {
            --openReaders_;
        }
        readerFree_.notify_one();
    };
    try {
        if (!reader) reader = std::make_unique<Connection>(file_, true);
        work(*reader);
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}

PoolUse SqliteDatabase::Pool() const {
    std::lock_guard lock(readMutex_);
    return {openReaders_ - idleReaders_.size(), maxReaders_};
}

void SqliteDatabase::MigrationTransaction(const std::function<void(SqlConnection&)>& work) {
    // BEGIN IMMEDIATE already keeps every other writer out.
    Transaction(work);
}

}  // namespace server
