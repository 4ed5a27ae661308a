#include "server/write_batch.h"

#include <algorithm>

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
        // Taken by a batch that commits now, or no room for another batch.
        if (std::find(queue_.begin(), queue_.end(), mine) == queue_.end() || committing_ >= committers_) {
            finished_.wait(lock);
            continue;
        }
        // This caller commits what waits, its own included.
        ++committing_;
        std::vector<std::shared_ptr<Pending>> batch;
        std::size_t take = std::min(queue_.size(), kMaxBatch);
        batch.assign(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(take));
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(take));
        lock.unlock();
        Commit(batch);
        lock.lock();
        for (auto& pending : batch) pending->done = true;
        --committing_;
        finished_.notify_all();
    }
    if (mine->error) std::rethrow_exception(mine->error);
}

void WriteBatch::Commit(const std::vector<std::shared_ptr<Pending>>& batch) {
    if (batch.size() == 1) {
        // Alone: a statement is atomic by itself, without a transaction around it.
        try {
            database_.Autocommit([&](SqlConnection& db) { db.Query(sql_, batch[0]->params); });
        } catch (...) {
            batch[0]->error = std::current_exception();
        }
        return;
    }
    try {
        database_.Transaction([&](SqlConnection& db) {
            for (const auto& pending : batch) db.Query(sql_, pending->params);
        });
        return;
    } catch (...) {
        // One bad statement spoils the batch: each goes again on its own.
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
