// Everything the service keeps: accounts, sessions, the statistic and its
// leaderboard, recovery links and push messages. Tokens arrive here only as
// hashes. Times are microseconds since the Unix epoch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct NewAccount {
    std::string email;
    std::string username;
    std::string displayName;
    std::optional<std::string> country;
    std::string passwordHash;
    std::int64_t createdAt = 0;
};

struct Account {
    std::int64_t id = 0;
    std::string email;
    std::string username;
    std::optional<std::string> displayName;
    std::optional<std::string> country;
    std::string passwordHash;
};

struct LeaderboardEntry {
    std::int64_t position = 0;
    std::int64_t playerId = 0;
    std::optional<std::string> displayName;
    std::int64_t value = 0;
    std::optional<std::string> country;
};

struct PoolUse {
    std::size_t inUse = 0;
    std::size_t size = 0;
};

struct PushMessage {
    std::int64_t id = 0;
    std::string title;
    std::string body;
    std::string data;  // a JSON object as text
};

class Storage {
public:
    virtual ~Storage() = default;
    virtual std::string Kind() const = 0;
    // A real query through the pool; throws StorageError when the database cannot answer.
    virtual void Ping() = 0;
    virtual PoolUse Pool() const = 0;

    // Nothing when the e-mail already has an account.
    virtual std::optional<std::int64_t> CreateAccount(const NewAccount& account) = 0;
    virtual std::optional<Account> AccountByEmail(const std::string& email) = 0;
    virtual std::optional<Account> AccountById(std::int64_t id) = 0;
    virtual void SetDisplayName(std::int64_t accountId, const std::string& displayName) = 0;
    // Deletes the account with its sessions, statistics, recovery links and
    // push tokens; false when no account has that e-mail.
    virtual bool DeleteAccount(const std::string& email) = 0;

    // Also clears the account's expired sessions.
    virtual void CreateSession(const std::string& tokenHash, std::int64_t accountId, std::int64_t now,
                               std::int64_t expiresAt) = 0;
    // The account of a session that exists and has not expired.
    virtual std::optional<std::int64_t> SessionAccount(const std::string& tokenHash, std::int64_t now) = 0;
    virtual void DeleteSession(const std::string& tokenHash) = 0;

    // Sets the value; the time it was reached changes only with the value.
    virtual void SetStatistic(std::int64_t accountId, const std::string& name, std::int32_t value,
                              std::int64_t now) = 0;
    // For the account of the session tokenHash names, if it is live at now:
    // sets the value to each of values in turn, as one write. Calls done once
    // they are kept, with whether the session is live and the failure (null
    // when none); done may come later and on another thread, and must not
    // throw. Where WritesInBackground, this returns at once.
    virtual void SetSessionStatistics(const std::string& tokenHash, std::int64_t now, const std::string& name,
                                      std::vector<std::int32_t> values,
                                      std::function<void(bool live, std::exception_ptr failure)> done) = 0;
    // Whether writes are queued for a thread of the database's own.
    virtual bool WritesInBackground() const = 0;
    virtual std::optional<std::int32_t> Statistic(std::int64_t accountId, const std::string& name) = 0;
    // Highest value first; equal values in the order they were reached, then by id.
    virtual std::vector<LeaderboardEntry> Leaderboard(const std::string& name, std::int64_t start,
                                                      std::int64_t max) = 0;

    // The 0-based position of the account on the statistic's leaderboard;
    // nothing when it has no value.
    virtual std::optional<std::int64_t> Rank(std::int64_t accountId, const std::string& name) = 0;

    // Failed logins under a key (an account, an address, or both), counted
    // within a window that starts at the first failure. Counts this one and
    // returns the failures in the window; when they reach lockAfter the key
    // is locked until lockUntil and the count starts again (0 is returned).
    // A window that started at or before staleBefore is over.
    virtual int LoginFailed(const std::string& key, std::int64_t now, std::int64_t staleBefore, int lockAfter,
                            std::int64_t lockUntil) = 0;
    // The latest lock end among the keys (0 when none is locked).
    virtual std::int64_t LoginLockedUntil(const std::string& key) = 0;
    // Forgets the failures of the key, but not a lock it is under.
    virtual void LoginSucceeded(const std::string& key, std::int64_t now) = 0;
    // Drops records whose window and lock are both over.
    virtual void PruneLoginFailures(std::int64_t staleBefore, std::int64_t now) = 0;

    virtual void CreateRecovery(const std::string& tokenHash, std::int64_t accountId, std::int64_t expiresAt) = 0;
    // The account of a recovery link that is unused and has not expired.
    virtual std::optional<std::int64_t> RecoveryAccount(const std::string& tokenHash, std::int64_t now) = 0;
    // Uses the link up, sets the new password and ends every session of the
    // account, all at once; false when the link is unknown, used or expired.
    virtual bool ResetPassword(const std::string& tokenHash, const std::string& passwordHash, std::int64_t now) = 0;

    virtual void CreatePushToken(const std::string& tokenHash, std::optional<std::int64_t> accountId,
                                 std::int64_t now) = 0;
    virtual bool PushTokenExists(const std::string& tokenHash) = 0;
    // A message to one push token, or to all when recipient is empty. Nothing
    // when the recipient is unknown.
    virtual std::optional<std::int64_t> AddPushMessage(const std::optional<std::string>& recipientHash,
                                                       const std::string& title, const std::string& body,
                                                       const std::string& data, std::int64_t now) = 0;
    // Messages for the token with an id above after, sent since it registered.
    virtual std::vector<PushMessage> PushMessages(const std::string& tokenHash, std::int64_t after,
                                                  std::int64_t limit) = 0;
};

}  // namespace server
