#include "server/sqlite_database.h"

#include <sys/stat.h>
#include <unistd.h>

#include "server/sqlite_connection.h"
#include "server/sqlite_writer.h"
#include "server/storage_error.h"

namespace server {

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
    auto writer = std::make_unique<SqliteConnection>(file, false);
    KeepPrivate(file);
    writer->Execute("PRAGMA journal_mode=WAL");
    writer->Execute("PRAGMA synchronous=NORMAL");
    writer->Execute("PRAGMA foreign_keys=ON");
    // A damaged file is refused at start, before any player meets it.
    std::string verdict;
    try {
        auto rows = writer->Query("PRAGMA integrity_check", {});
        for (const auto& row : rows)
            if (!row.empty() && row[0]) verdict += (verdict.empty() ? "" : "; ") + *row[0];
    } catch (const StorageError& error) {
        verdict = error.what();
    }
    if (verdict != "ok")
        throw StorageError("the database " + file.string() + " is damaged (" + verdict.substr(0, 300) +
                           "); restore it from a backup");
    KeepPrivate(file);
    writer_ = std::make_unique<SqliteWriter>(std::move(writer), file);
}

SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::Transaction(const std::function<void(SqlConnection&)>& work) { writer_->Run(work); }

// A write on its own is committed like a transaction: it joins the writes
// waiting beside it, which costs less than a commit of its own.
void SqliteDatabase::Autocommit(const std::function<void(SqlConnection&)>& work) { writer_->Run(work); }

void SqliteDatabase::Write(std::function<void(SqlConnection&)> work, std::function<void(std::exception_ptr)> done) {
    writer_->Submit(std::move(work), std::move(done));
}

void SqliteDatabase::Read(const std::function<void(SqlConnection&)>& work) {
    std::unique_ptr<SqliteConnection> reader;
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
        if (!reader) reader = std::make_unique<SqliteConnection>(file_, true);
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
    writer_->Run(work);
}

}  // namespace server
