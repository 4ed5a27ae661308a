#include "server/write_batch.h"

namespace server {

namespace {

// Enough to gain most of the commit cost back; a bound keeps one
// transaction short.
constexpr std::size_t kMaxBatch = 256;

}  // namespace

void WriteBatch::Run(std::vector<SqlParam> params) {
    auto mine = std::make_shared<Pending>();
    mine->params = std::move(params);
    std::unique_lock lock(mutex_);
    queue_.push_back(mine);
    while (!mine->done) {
        if (committing_) {
            finished_.wait(lock);
            continue;
        }
        // Nobody commits: this caller takes what waits, its own included.
        committing_ = true;
        std::vector<std::shared_ptr<Pending>> batch;
        std::size_t take = std::min(queue_.size(), kMaxBatch);
        batch.assign(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(take));
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(take));
        lock.unlock();
        Commit(batch);
        lock.lock();
        for (auto& pending : batch) pending->done = true;
        committing_ = false;
        finished_.notify_all();
    }
    if (mine->error) std::rethrow_exception(mine->error);
}

void WriteBatch::Commit(const std::vector<std::shared_ptr<Pending>>& batch) {
    try {
        database_.Transaction([&](SqlConnection& db) {
            for (const auto& pending : batch) db.Query(sql_, pending->params);
        });
        return;
    } catch (...) {
        if (batch.size() == 1) {
            batch[0]->error = std::current_exception();
            return;
        }
    }
    for (const auto& pending : batch) {
        try {
            database_.Autocommit([&](SqlConnection& db) { db.Query(sql_, pending->params); });
        } catch (...) {
            pending->error = std::current_exception();
        }
    }
}

}  // namespace server
