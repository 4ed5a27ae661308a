// The storage on a SQL database. The queries are shared by SQLite and
// PostgreSQL; the schema is versioned and brought forward when the server
// opens the database.
#pragma once

#include <filesystem>
#include <memory>

#include "server/database.h"
#include "server/storage.h"

namespace server {

class SqlStorage final : public Storage {
public:
    explicit SqlStorage(std::unique_ptr<Database> database);

    // A postgresql:// (or postgres://) URL opens PostgreSQL with up to
    // poolSize connections; an empty URL opens the SQLite file in dataDir;
    // sqlite:PATH opens that SQLite file (with up to poolSize readers).
    static std::unique_ptr<Storage> Open(const std::string& url, const std::filesystem::path& dataDir,
                                         std::size_t poolSize);
    // The schema version this server writes.
    static std::int64_t SchemaVersion();

    std::string Kind() const override { return database_->Kind(); }
    void Ping() override;
    PoolUse Pool() const override { return database_->Pool(); }

    std::optional<std::int64_t> CreateAccount(const NewAccount& account) override;
    std::optional<Account> AccountByEmail(const std::string& email) override;
    std::optional<Account> AccountById(std::int64_t id) override;
    void SetDisplayName(std::int64_t accountId, const std::string& displayName) override;
    bool DeleteAccount(const std::string& email) override;

    void CreateSession(const std::string& tokenHash, std::int64_t accountId, std::int64_t now,
                       std::int64_t expiresAt) override;
    std::optional<std::int64_t> SessionAccount(const std::string& tokenHash, std::int64_t now) override;
    void DeleteSession(const std::string& tokenHash) override;

    void SetStatistic(std::int64_t accountId, const std::string& name, std::int32_t value,
                      std::int64_t now) override;
    void SetSessionStatistics(const std::string& tokenHash, std::int64_t now, const std::string& name,
                              std::vector<std::int32_t> values,
                              std::function<void(bool live, std::exception_ptr failure)> done) override;
    bool WritesInBackground() const override { return database_->WritesInBackground(); }
    std::optional<std::int32_t> Statistic(std::int64_t accountId, const std::string& name) override;
    std::vector<LeaderboardEntry> Leaderboard(const std::string& name, std::int64_t start,
                                              std::int64_t max) override;

    std::optional<std::int64_t> Rank(std::int64_t accountId, const std::string& name) override;

    int LoginFailed(const std::string& key, std::int64_t now, std::int64_t staleBefore, int lockAfter,
                    std::int64_t lockUntil) override;
    std::int64_t LoginLockedUntil(const std::string& key) override;
    void LoginSucceeded(const std::string& key, std::int64_t now) override;
    void PruneLoginFailures(std::int64_t staleBefore, std::int64_t now) override;

    void CreateRecovery(const std::string& tokenHash, std::int64_t accountId, std::int64_t expiresAt) override;
    std::optional<std::int64_t> RecoveryAccount(const std::string& tokenHash, std::int64_t now) override;
    bool ResetPassword(const std::string& tokenHash, const std::string& passwordHash, std::int64_t now) override;

    void CreatePushToken(const std::string& tokenHash, std::optional<std::int64_t> accountId,
                         std::int64_t now) override;
    bool PushTokenExists(const std::string& tokenHash) override;
    std::optional<std::int64_t> AddPushMessage(const std::optional<std::string>& recipientHash,
                                               const std::string& title, const std::string& body,
                                               const std::string& data, std::int64_t now) override;
    std::vector<PushMessage> PushMessages(const std::string& tokenHash, std::int64_t after,
                                          std::int64_t limit) override;

private:
    void Migrate();
    // One statement on its own (atomic by itself).
    std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlParam>& params);
    // One statement that only reads.
    std::vector<SqlRow> Read(std::string_view sql, const std::vector<SqlParam>& params);
    std::optional<Account> FindAccount(std::string_view sql, const SqlParam& key);

    std::unique_ptr<Database> database_;
};

}  // namespace server
