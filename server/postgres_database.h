// The PostgreSQL database, for running several server processes on one
// database. Each process keeps a small pool of connections; a transaction
// holds one connection from BEGIN to COMMIT.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/database.h"

namespace server {

class PostgresDatabase final : public Database {
public:
    // Connects once at once so that a wrong URL is reported at start.
    PostgresDatabase(std::string url, std::size_t poolSize);
    ~PostgresDatabase() override;
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    std::string Kind() const override { return "postgresql"; }
    std::string IdentityColumn() const override { return "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY"; }
    void Transaction(const std::function<void(SqlConnection&)>& work) override;
    void Autocommit(const std::function<void(SqlConnection&)>& work) override;
    void Read(const std::function<void(SqlConnection&)>& work) override { Autocommit(work); }
    void MigrationTransaction(const std::function<void(SqlConnection&)>& work) override;
    PoolUse Pool() const override;

private:
    class Connection;
    std::unique_ptr<Connection> Acquire();
    void Release(std::unique_ptr<Connection> connection);
    enum class Mode { kAutocommit, kTransaction, kMigration };
    void Run(const std::function<void(SqlConnection&)>& work, Mode mode);

    std::string url_;
    std::size_t poolSize_;
    mutable std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<Connection>> idle_;
    std::size_t open_ = 0;
};

}  // namespace server
