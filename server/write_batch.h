// Group commit for one kind of single-statement write that many requests
// send at once (the statistic updates): statements that arrive while a
// commit is under way wait for the next one and go in together, one
// transaction for all, so that the database commits once per batch rather
// than once per request. Up to `committers` batches commit side by side (one
// for a database that writes on one connection, the pool's size for one
// that writes on many). Each caller returns when its own statement is
// committed; a batch that fails is retried statement by statement, so that
// one bad row fails only its own request.
#pragma once

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/database.h"

namespace server {

class WriteBatch {
public:
    WriteBatch(Database& database, std::string sql, std::size_t committers)
        : database_(database), sql_(std::move(sql)), committers_(committers == 0 ? 1 : committers) {}

    // Runs the statement with params, committed when this returns; throws
    // what the database threw for it.
    void Run(std::vector<SqlParam> params);

private:
    struct Pending {
        std::vector<SqlParam> params;
        bool done = false;
        std::exception_ptr error;
    };

    void Commit(const std::vector<std::shared_ptr<Pending>>& batch);

    Database& database_;
    std::string sql_;
    std::size_t committers_;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<std::shared_ptr<Pending>> queue_;
    std::size_t committing_ = 0;
};

}  // namespace server
