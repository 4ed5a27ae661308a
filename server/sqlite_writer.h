// The one connection that writes to the SQLite file, on a thread of its own.
// Writes from many requests queue up and the thread commits whatever waits
// in one transaction (group commit): one commit serves every write that
// waited for it, and writes never queue behind a lock handed from thread to
// thread. Each write runs in a savepoint of its own, so one that fails is
// undone alone; its caller hears of it only once it is committed.
//
// SQLite's own checkpoints (copying the write-ahead log back into the
// database file, with two flushes to disk) would run inside a commit every
// thousand pages and hold every write up meanwhile; here a second thread on
// a connection of its own copies the log beside the writes, and the writer
// only finishes the last few pages once the log has grown long, so that the
// log starts over from its beginning.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/sqlite_connection.h"

namespace server {

class SqliteWriter {
public:
    // Takes over connection (open on file, set up) and starts the threads.
    SqliteWriter(std::unique_ptr<SqliteConnection> connection, const std::filesystem::path& file);
    // Commits what is queued, then stops the threads.
    ~SqliteWriter();
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;

    // Queues work, to run as one atomic unit; calls done on the writer's
    // thread once it is committed, with what work threw (nothing of it is
    // kept) or the commit's failure, null when it is kept. done must not
    // throw. Throws StorageError, and never calls done, when the database is
    // closing.
    void Submit(std::function<void(SqlConnection&)> work, std::function<void(std::exception_ptr)> done);
    // The same, waiting for the commit; throws what done would be given.
    void Run(const std::function<void(SqlConnection&)>& work);

private:
    struct Job {
        std::function<void(SqlConnection&)> work;
        std::function<void(std::exception_ptr)> done;
        std::exception_ptr error;
    };

    void Write();
    void Commit(std::vector<Job>& group);
    // After each commit, with the pages the log holds.
    void Committed(int frames);
    void Checkpoints();

    std::unique_ptr<SqliteConnection> connection_;
    std::unique_ptr<SqliteConnection> checkpointer_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<Job> queue_;
    bool stopping_ = false;

    // On the writer's thread only (the commit hook runs there).
    int logFrames_ = 0;
    int framesAtLastCheckpoint_ = 0;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointDue_;
    bool checkpointWanted_ = false;
    bool checkpointStopping_ = false;

    std::thread writer_;
    std::thread checkpoints_;
};

}  // namespace server
