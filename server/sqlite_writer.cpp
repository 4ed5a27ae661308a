#include "server/sqlite_writer.h"

#include <semaphore>

#include "server/log.h"
#include "server/storage_error.h"

namespace server {

namespace {

// The most writes in one transaction: bounds how long a write waits for
// the others in its group.
constexpr std::size_t kMaxGroup = 256;
// The background thread copies the log back each time it has grown by this
// many pages (16 MB of 4 KiB pages) ...
constexpr int kCheckpointEvery = 4000;
// ... and past this length the writer finishes the copy itself between two
// groups, so that the log starts over (at most about 64 MB).
constexpr int kLongestLog = 16000;

}  // namespace

SqliteWriter::SqliteWriter(std::unique_ptr<SqliteConnection> connection, const std::filesystem::path& file)
    : connection_(std::move(connection)), checkpointer_(std::make_unique<SqliteConnection>(file, false)) {
    connection_->OnCommit([this](int frames) { Committed(frames); });
    writer_ = std::thread([this] { Write(); });
    checkpoints_ = std::thread([this] { Checkpoints(); });
}

SqliteWriter::~SqliteWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_one();
    writer_.join();
    {
        std::lock_guard lock(checkpointMutex_);
        checkpointStopping_ = true;
    }
    checkpointDue_.notify_one();
    checkpoints_.join();
}

void SqliteWriter::Submit(std::function<void(SqlConnection&)> work, std::function<void(std::exception_ptr)> done) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) throw StorageError("the database is closing");
        queue_.push_back({std::move(work), std::move(done), nullptr});
    }
    queued_.notify_one();
}

void SqliteWriter::Run(const std::function<void(SqlConnection&)>& work) {
    std::binary_semaphore committed{0};
    std::exception_ptr error;
    Submit([&work](SqlConnection& db) { work(db); },
           [&](std::exception_ptr failure) {
               error = failure;
               committed.release();
           });
    committed.acquire();
    if (error) std::rethrow_exception(error);
}

void SqliteWriter::Write() {
    std::vector<Job> group;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [&] { return !queue_.empty() || stopping_; });
            if (queue_.empty()) return;
            while (!queue_.empty() && group.size() < kMaxGroup) {
                group.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        if (logFrames_ >= kLongestLog) {
            try {
                connection_->Checkpoint();
            } catch (const StorageError& error) {
                Log::Error(error.what());
            }
        }
        Commit(group);
        for (Job& job : group) job.done(job.error);
        group.clear();
    }
}

void SqliteWriter::Commit(std::vector<Job>& group) {
    bool alone = group.size() == 1;
    try {
        connection_->Query("BEGIN IMMEDIATE", {});
        for (Job& job : group) {
            try {
                if (!alone) connection_->Query("SAVEPOINT one_write", {});
                job.work(*connection_);
                if (!alone) connection_->Query("RELEASE one_write", {});
            } catch (...) {
                job.error = std::current_exception();
                // SQLite may have undone the whole transaction by itself (a
                // full disk, an I/O error): then none of the group is kept.
                if (alone || !connection_->InTransaction()) throw;
                connection_->Query("ROLLBACK TO one_write", {});
                connection_->Query("RELEASE one_write", {});
            }
        }
        connection_->Query("COMMIT", {});
    } catch (...) {
        auto failure = std::current_exception();
        connection_->Rollback();
        for (Job& job : group)
            if (!job.error) job.error = failure;
    }
}

void SqliteWriter::Committed(int frames) {
    logFrames_ = frames;
    if (frames < framesAtLastCheckpoint_) framesAtLastCheckpoint_ = 0;  // the log started over
    if (frames - framesAtLastCheckpoint_ < kCheckpointEvery || frames >= kLongestLog) return;
    framesAtLastCheckpoint_ = frames;
    {
        std::lock_guard lock(checkpointMutex_);
        checkpointWanted_ = true;
    }
    checkpointDue_.notify_one();
}

void SqliteWriter::Checkpoints() {
    std::unique_lock lock(checkpointMutex_);
    for (;;) {
        checkpointDue_.wait(lock, [&] { return checkpointWanted_ || checkpointStopping_; });
        if (checkpointStopping_) return;
        checkpointWanted_ = false;
        lock.unlock();
        try {
            checkpointer_->Checkpoint();
        } catch (const StorageError& error) {
            Log::Error(error.what());
        }
        lock.lock();
    }
}

}  // namespace server
