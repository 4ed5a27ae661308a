/*
 * Stores accounts, sessions, statistics, password recoveries, login failures and push messages in
 * SQL, on either SQLite or PostgreSQL behind the Database interface. The constructor migrates the
 * schema, so the other methods can count on their tables. Lone SELECTs go through Read and lone
 * changes through Query, while changes of several statements share a Transaction; statistics sent
 * with a session token go through Write, which reports to a callback. Values come back as text by
 * column position, so each SELECT list and the code reading it must change together. The methods
 * share no state but database_, and callers pass in the current time and hashed tokens.
 */
#include "server/sql_storage.h"

#include <charconv>

#include "server/postgres_database.h"
#include "server/sqlite_database.h"
#include "server/storage_error.h"

namespace server {

namespace {

// Each step moves the schema one version forward; {id} stands for the
// database's auto-numbered key column. Steps are only ever appended.
const std::vector<std::vector<std::string>> kMigrations = {
    {
        "CREATE TABLE accounts (id {id}, email TEXT NOT NULL UNIQUE, username TEXT NOT NULL, display_name TEXT, "
        "country TEXT, password_hash TEXT NOT NULL, created_at BIGINT NOT NULL)",
        "CREATE TABLE sessions (token_hash TEXT PRIMARY KEY, account_id BIGINT NOT NULL REFERENCES accounts(id) "
        "ON DELETE CASCADE, expires_at BIGINT NOT NULL)",
        "CREATE INDEX sessions_account ON sessions(account_id)",
        "CREATE TABLE statistics (account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, "
        "name TEXT NOT NULL, value BIGINT NOT NULL, reached_at BIGINT NOT NULL, PRIMARY KEY (account_id, name))",
        "CREATE INDEX statistics_rank ON statistics(name, value DESC, reached_at, account_id)",
        "CREATE TABLE recoveries (token_hash TEXT PRIMARY KEY, account_id BIGINT NOT NULL REFERENCES accounts(id) "
        "ON DELETE CASCADE, expires_at BIGINT NOT NULL, used BIGINT NOT NULL DEFAULT 0)",
        "CREATE INDEX recoveries_account ON recoveries(account_id)",
        "CREATE TABLE push_tokens (token_hash TEXT PRIMARY KEY, account_id BIGINT REFERENCES accounts(id) "
        "ON DELETE CASCADE, first_message BIGINT NOT NULL, created_at BIGINT NOT NULL)",
        "CREATE INDEX push_tokens_account ON push_tokens(account_id)",
        "CREATE TABLE push_messages (id {id}, recipient TEXT REFERENCES push_tokens(token_hash) ON DELETE CASCADE, "
        "title TEXT NOT NULL, body TEXT NOT NULL, data TEXT NOT NULL, created_at BIGINT NOT NULL)",
        "CREATE INDEX push_messages_recipient ON push_messages(recipient, id)",
    },
    {
        "CREATE TABLE login_failures (key TEXT PRIMARY KEY, failures BIGINT NOT NULL, window_start BIGINT NOT NULL, "
        "locked_until BIGINT NOT NULL)",
    },
};

// Shared by SessionAccount and SetSessionStatistics, so both judge a session alike. The comparison
// is strict: a session is already dead at the moment expires_at names, which matches the <= that
// CreateSession uses to clear old ones.
constexpr std::string_view kSessionAccount =
    "SELECT account_id FROM sessions WHERE token_hash = $1 AND expires_at > $2";
// The time a value was reached changes only with the value.
constexpr std::string_view kSetStatistic =
    "INSERT INTO statistics (account_id, name, value, reached_at) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (account_id, name) DO UPDATE SET value = excluded.value, reached_at = CASE "
    "WHEN statistics.value = excluded.value THEN statistics.reached_at ELSE excluded.reached_at END";

// NULL gives 0, so callers that must tell NULL from zero have to look at the column themselves.
// The whole text has to be a number in range: "12x" stops the parser before the end and throws,
// and so does empty text.
std::int64_t Integer(const std::optional<std::string>& text) {
    std::int64_t value = 0;
    if (!text) return 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size())
        throw StorageError("the database returned a number that is not one: " + *text);
    return value;
}

// Works on its own copy, so kMigrations keeps its {id}. Only the first {id} is replaced, which is
// enough as long as a statement creates one table; a statement without it comes back unchanged.
std::string WithIdentity(std::string sql, const std::string& identity) {
    auto at = sql.find("{id}");
    if (at != std::string::npos) sql.replace(at, 4, identity);
    return sql;
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// Migrating here means that no SqlStorage exists whose schema is out of date; if it fails, the
// constructor throws.
SqlStorage::SqlStorage(std::unique_ptr<Database> database) : database_(std::move(database)) { Migrate(); }

std::unique_ptr<Storage> SqlStorage::Open(const std::string& url, const std::filesystem::path& dataDir,
                                          std::size_t poolSize) {
    // PostgreSQL gets the URL whole, scheme included, unlike the sqlite: form below.
    if (StartsWith(url, "postgresql://") || StartsWith(url, "postgres://"))
        return std::make_unique<SqlStorage>(std::make_unique<PostgresDatabase>(url, poolSize));
    if (url.empty()) return std::make_unique<SqlStorage>(std::make_unique<SqliteDatabase>(dataDir / "slots-server.db", poolSize));
    // "sqlite:" is 7 characters long, so "sqlite:game.db" opens game.db. The path is taken as
    // written and dataDir plays no part in it.
    if (StartsWith(url, "sqlite:"))
        return std::make_unique<SqlStorage>(std::make_unique<SqliteDatabase>(url.substr(7), poolSize));
    // Anything else is refused and not tried as a file name, so a misspelt scheme cannot start the
    // server on a new, empty database.
    throw StorageError("unknown database URL (use postgresql://... or sqlite:FILE)");
}

// The version is the number of steps, so appending one to kMigrations raises it with nothing else
// to edit.
std::int64_t SqlStorage::SchemaVersion() { return static_cast<std::int64_t>(kMigrations.size()); }

// Brings the database from its stored version to SchemaVersion. The steps and the new version
// number share one transaction, so that the number always describes the tables that are there.
void SqlStorage::Migrate() {
    std::string identity = database_->IdentityColumn();
    // Devices ask for messages with an id above the last one they saw. If message 7 were deleted
    // and its id given out again, a device that had already seen 7 would never get the new one.
    if (database_->Kind() == "sqlite") identity += " AUTOINCREMENT";  // ids of deleted rows never come back
    database_->MigrationTransaction([&](SqlConnection& db) {
        db.Query("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
        auto rows = db.Query("SELECT version FROM schema_version");
        if (rows.empty()) db.Query("INSERT INTO schema_version (version) VALUES (0)");
        // rows still holds the result from before the INSERT, so a new database is seen as empty
        // here and starts at 0.
        std::int64_t version = rows.empty() ? 0 : Integer(rows[0][0]);
        // An older server cannot know what later steps did to the tables, so it stops before
        // touching them.
        if (version > SchemaVersion())
            throw StorageError("the database has schema version " + std::to_string(version) +
                               ", newer than this server's " + std::to_string(SchemaVersion()));
        // The version is also the index of the first step still to run: at version 1 only the
        // second list runs, creating login_failures, and at version 2 none does.
        for (auto step = static_cast<std::size_t>(version); step < kMigrations.size(); ++step) {
            for (const auto& sql : kMigrations[step]) db.Query(WithIdentity(sql, identity));
        }
        // Needs no WHERE, as the table holds a single row.
        db.Query("UPDATE schema_version SET version = $1", {SchemaVersion()});
    });
}

// For a single statement that needs no other with it. The rows are copied out through the captured
// reference, because the connection belongs to the callback alone. Two calls in a row are two
// separate commits; use Transaction where they must hold together.
std::vector<SqlRow> SqlStorage::Query(std::string_view sql, const std::vector<SqlParam>& params) {
    std::vector<SqlRow> rows;
    database_->Autocommit([&](SqlConnection& db) { rows = db.Query(sql, params); });
    return rows;
}

// Returns nothing when the e-mail is taken: the conflict inserts no row, so RETURNING yields none.
// Leaving the decision to the UNIQUE column means that two sign-ups at the same moment cannot both
// succeed, as they could with a SELECT first.
std::optional<std::int64_t> SqlStorage::CreateAccount(const NewAccount& account) {
    SqlParam country = account.country ? SqlParam(*account.country) : SqlParam(nullptr);
    auto rows = Query(
        "INSERT INTO accounts (email, username, display_name, country, password_hash, created_at) "
        "VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (email) DO NOTHING RETURNING id",
        {account.email, account.username, account.displayName, country, account.passwordHash, account.createdAt});
    if (rows.empty()) return std::nullopt;
    return Integer(rows[0][0]);
}

// The counterpart of Query for SELECTs. On PostgreSQL it is the same as Autocommit, but SQLite
// keeps connections for reading, so statements that change data belong in Query.
std::vector<SqlRow> SqlStorage::Read(std::string_view sql, const std::vector<SqlParam>& params) {
    std::vector<SqlRow> rows;
    database_->Read([&](SqlConnection& db) { rows = db.Query(sql, params); });
    return rows;
}

// The statement must select id, email, username, display_name, country and password_hash in this
// order, since the columns are read by position. Display name and country may be NULL and stay
// optional; the other columns are NOT NULL, so their fallbacks are mere form.
std::optional<Account> SqlStorage::FindAccount(std::string_view sql, const SqlParam& key) {
    auto rows = Read(sql, {key});
    if (rows.empty()) return std::nullopt;
    const auto& row = rows[0];
    return Account{Integer(row[0]), row[1].value_or(""), row[2].value_or(""), row[3], row[4], row[5].value_or("")};
}

std::optional<Account> SqlStorage::AccountByEmail(const std::string& email) {
    return FindAccount(
        "SELECT id, email, username, display_name, country, password_hash FROM accounts WHERE email = $1", email);
}

std::optional<Account> SqlStorage::AccountById(std::int64_t id) {
    return FindAccount(
        "SELECT id, email, username, display_name, country, password_hash FROM accounts WHERE id = $1", id);
}

// An unknown id matches no row and passes without an error.
void SqlStorage::SetDisplayName(std::int64_t accountId, const std::string& displayName) {
    Query("UPDATE accounts SET display_name = $1 WHERE id = $2", {displayName, accountId});
}

// RETURNING gives a row only if an account was there, which is the result. The cascades in the
// schema remove its sessions, statistics, recoveries and push tokens, and through the tokens the
// messages addressed to them. Messages for every device have no recipient and stay.
bool SqlStorage::DeleteAccount(const std::string& email) {
    return !Query("DELETE FROM accounts WHERE email = $1 RETURNING id", {email}).empty();
}

// Each login also clears the expired sessions of the same account, so they do not pile up. Live
// ones stay, and an account can be signed in on several devices.
void SqlStorage::CreateSession(const std::string& tokenHash, std::int64_t accountId, std::int64_t now,
                               std::int64_t expiresAt) {
    database_->Transaction([&](SqlConnection& db) {
        db.Query("DELETE FROM sessions WHERE account_id = $1 AND expires_at <= $2", {accountId, now});
        db.Query("INSERT INTO sessions (token_hash, account_id, expires_at) VALUES ($1, $2, $3)",
                 {tokenHash, accountId, expiresAt});
    });
}

// An unknown and an expired token give the same empty result. The expired row is not removed here,
// as this is a plain read.
std::optional<std::int64_t> SqlStorage::SessionAccount(const std::string& tokenHash, std::int64_t now) {
    auto rows = Read(kSessionAccount, {tokenHash, now});
    if (rows.empty()) return std::nullopt;
    return Integer(rows[0][0]);
}

void SqlStorage::DeleteSession(const std::string& tokenHash) {
    Query("DELETE FROM sessions WHERE token_hash = $1", {tokenHash});
}

// Writes the value even when it is lower than the old one. With 500 stored at time 10, another 500
// at time 20 keeps time 10, so a repeat does not cost the place among equals; 400 at time 30
// stores both the new value and time 30.
void SqlStorage::SetStatistic(std::int64_t accountId, const std::string& name, std::int32_t value,
                              std::int64_t now) {
    Query(kSetStatistic, {accountId, name, std::int64_t{value}, now});
}

// Reports through done, not by a return value. Without a failure, live false means that the
// session is unknown or expired and nothing was written. On a failure, live tells only how far the
// work got, so done has to look at failure first.
void SqlStorage::SetSessionStatistics(const std::string& tokenHash, std::int64_t now, const std::string& name,
                                      std::vector<std::int32_t> values,
                                      std::function<void(bool live, std::exception_ptr failure)> done) {
    // The session is looked up in the write itself: one hand-over to the
    // database for the whole request.
    auto live = std::make_shared<bool>(false);
    // Both callbacks own what they use, by copy or by move, because they may run after this method
    // has returned. The shared live flag carries the answer from the first to the second.
    database_->Write(
        [tokenHash, now, name, values = std::move(values), live](SqlConnection& db) {
            auto rows = db.Query(kSessionAccount, {tokenHash, now});
            if (rows.empty()) return;
            *live = true;
            std::int64_t account = Integer(rows[0][0]);
            // The values are applied in order and the last one stays. With 7 stored, sending 5 and
            // then 7 ends at 7 again, but with now as the time it was reached.
            for (std::int32_t value : values) db.Query(kSetStatistic, {account, name, std::int64_t{value}, now});
        },
        [live, done = std::move(done)](std::exception_ptr failure) { done(*live, failure); });
}

// The cast loses nothing, as the values are written from 32-bit integers.
std::optional<std::int32_t> SqlStorage::Statistic(std::int64_t accountId, const std::string& name) {
    auto rows = Read("SELECT value FROM statistics WHERE account_id = $1 AND name = $2", {accountId, name});
    if (rows.empty()) return std::nullopt;
    return static_cast<std::int32_t>(Integer(rows[0][0]));
}

// Positions count from 0: with start 20, the third row gets 22. The sort order must stay the same
// as the one in Rank, and it follows the statistics_rank index. Ending it with the account id
// leaves no ties, so pages of unchanged data neither overlap nor skip anyone. A start past the end
// gives an empty list.
std::vector<LeaderboardEntry> SqlStorage::Leaderboard(const std::string& name, std::int64_t start,
                                                      std::int64_t max) {
    auto rows = Read(
        "SELECT s.account_id, a.display_name, s.value, a.country FROM statistics s "
        "JOIN accounts a ON a.id = s.account_id WHERE s.name = $1 "
        "ORDER BY s.value DESC, s.reached_at, s.account_id LIMIT $2 OFFSET $3",
        {name, max, start});
    std::vector<LeaderboardEntry> entries;
    entries.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        entries.push_back({start + static_cast<std::int64_t>(i), Integer(row[0]), row[1], Integer(row[2]), row[3]});
    }
    return entries;
}

// Reads a table that exists in every migrated database and drops the result; what counts is that a
// database failure throws.
void SqlStorage::Ping() { Read("SELECT version FROM schema_version", {}); }

// Counts from 0 like Leaderboard: with values 90, 70 and 70, the account that reached 70 later has
// two ahead of it and gets 2. The second count is 1 if the account has an entry and 0 if not.
// UNION ALL is needed, since plain UNION would merge the two counts when they are equal.
std::optional<std::int64_t> SqlStorage::Rank(std::int64_t accountId, const std::string& name) {
    // Those ahead: a higher value, or the same value reached earlier (then a lower id).
    auto rows = Read(
        "SELECT COUNT(*) FROM statistics s, statistics me WHERE me.account_id = $1 AND me.name = $2 "
        "AND s.name = $2 AND (s.value > me.value OR (s.value = me.value AND (s.reached_at < me.reached_at "
        "OR (s.reached_at = me.reached_at AND s.account_id < me.account_id)))) "
        "UNION ALL SELECT COUNT(*) FROM statistics WHERE account_id = $1 AND name = $2",
        {accountId, name});
    // Without an entry nobody counts as ahead either, and that 0 would pass for first place; hence
    // the test of the second count.
    if (rows.size() != 2 || Integer(rows[1][0]) == 0) return std::nullopt;
    return Integer(rows[0][0]);
}

// Counts one failure and returns the count in the current window, or 0 if this failure set the
// lock. With lockAfter 5, four failures return 1 to 4, and the fifth stores lockUntil and returns
// 0. A window that began at or before staleBefore is over, so the count starts again at 1.
int SqlStorage::LoginFailed(const std::string& key, std::int64_t now, std::int64_t staleBefore, int lockAfter,
                            std::int64_t lockUntil) {
    int failures = 0;
    database_->Transaction([&](SqlConnection& db) {
        // One statement inserts or counts, so failures arriving together are each counted. Both
        // CASE expressions see window_start as it was before the update, so they agree on whether
        // the window is over.
        auto rows = db.Query(
            "INSERT INTO login_failures (key, failures, window_start, locked_until) VALUES ($1, 1, $2, 0) "
            "ON CONFLICT (key) DO UPDATE SET "
            "failures = CASE WHEN login_failures.window_start <= $3 THEN 1 ELSE login_failures.failures + 1 END, "
            "window_start = CASE WHEN login_failures.window_start <= $3 THEN $2 ELSE login_failures.window_start END "
            "RETURNING failures",
            {key, now, staleBefore});
        failures = static_cast<int>(Integer(rows.at(0)[0]));
        if (failures >= lockAfter) {
            // The count starts again after the lock, so the next lock needs as many failures.
            db.Query("UPDATE login_failures SET failures = 0, locked_until = $2 WHERE key = $1", {key, lockUntil});
            failures = 0;
        }
    });
    return failures;
}

// Gives 0 for an unknown key as for one never locked. A lock that has run out may still be stored,
// so the caller has to compare the result with the current time.
std::int64_t SqlStorage::LoginLockedUntil(const std::string& key) {
    auto rows = Read("SELECT locked_until FROM login_failures WHERE key = $1", {key});
    return rows.empty() ? 0 : Integer(rows[0][0]);
}

// Clears the count but lifts no lock: a row whose locked_until lies ahead survives the DELETE with
// failures at 0. The first statement skips rows already at 0 and so saves a needless write.
void SqlStorage::LoginSucceeded(const std::string& key, std::int64_t now) {
    Query("UPDATE login_failures SET failures = 0 WHERE key = $1 AND failures > 0", {key});
    Query("DELETE FROM login_failures WHERE key = $1 AND locked_until <= $2", {key, now});
}

// Both conditions are needed. A row with a lock still running must stay, and so must one whose
// window is open; a row past staleBefore would have its count restarted by LoginFailed anyway, so
// nothing is lost with it.
void SqlStorage::PruneLoginFailures(std::int64_t staleBefore, std::int64_t now) {
    Query("DELETE FROM login_failures WHERE window_start <= $1 AND locked_until <= $2", {staleBefore, now});
}

// Earlier links of the account stay valid beside the new one until they expire or one of them is
// used. The used column starts at 0 by its default.
void SqlStorage::CreateRecovery(const std::string& tokenHash, std::int64_t accountId, std::int64_t expiresAt) {
    Query("INSERT INTO recoveries (token_hash, account_id, expires_at) VALUES ($1, $2, $3)",
          {tokenHash, accountId, expiresAt});
}

// Only looks and does not use the link up, so the form can be opened more than once. ResetPassword
// checks the token again for itself, as the link may expire or be used in between.
std::optional<std::int64_t> SqlStorage::RecoveryAccount(const std::string& tokenHash, std::int64_t now) {
    auto rows = Read("SELECT account_id FROM recoveries WHERE token_hash = $1 AND used = 0 AND expires_at > $2",
                      {tokenHash, now});
    if (rows.empty()) return std::nullopt;
    return Integer(rows[0][0]);
}

// Returns false, with nothing changed, for an unknown, used or expired link. Otherwise the new
// password is stored and the account's sessions are deleted, so every device has to sign in again.
bool SqlStorage::ResetPassword(const std::string& tokenHash, const std::string& passwordHash, std::int64_t now) {
    bool reset = false;
    database_->Transaction([&](SqlConnection& db) {
        // Checking and marking the link in one statement lets it work once: of two posts with the
        // same token, the second finds used at 1 and gets no row.
        auto rows = db.Query(
            "UPDATE recoveries SET used = 1 WHERE token_hash = $1 AND used = 0 AND expires_at > $2 "
            "RETURNING account_id",
            {tokenHash, now});
        if (rows.empty()) return;
        std::int64_t account = Integer(rows[0][0]);
        db.Query("UPDATE accounts SET password_hash = $1 WHERE id = $2", {passwordHash, account});
        db.Query("DELETE FROM sessions WHERE account_id = $1", {account});
        // Every other link sent for the account stops working too.
        db.Query("DELETE FROM recoveries WHERE account_id = $1 AND token_hash <> $2", {account, tokenHash});
        reset = true;
    });
    return reset;
}

// first_message records the highest message id at this moment, so a new device is not sent old
// messages: if 41 is the highest, its first one is 42. With no messages yet it is 0. A token
// without an account has NULL there and is untouched when accounts are deleted.
void SqlStorage::CreatePushToken(const std::string& tokenHash, std::optional<std::int64_t> accountId,
                                 std::int64_t now) {
    SqlParam account = accountId ? SqlParam(*accountId) : SqlParam(nullptr);
    Query(
        "INSERT INTO push_tokens (token_hash, account_id, first_message, created_at) "
        "VALUES ($1, $2, (SELECT COALESCE(MAX(id), 0) FROM push_messages), $3)",
        {tokenHash, account, now});
}

// PushMessages returns an empty list both for an unknown token and when there is no news; this
// tells the two apart.
bool SqlStorage::PushTokenExists(const std::string& tokenHash) {
    return !Read("SELECT 1 FROM push_tokens WHERE token_hash = $1", {tokenHash}).empty();
}

// Returns no id when the recipient's token is not registered. The check shares the transaction
// with the INSERT, so an unknown token gives that plain answer and not a foreign key error. A NULL
// recipient addresses every device.
std::optional<std::int64_t> SqlStorage::AddPushMessage(const std::optional<std::string>& recipientHash,
                                                       const std::string& title, const std::string& body,
                                                       const std::string& data, std::int64_t now) {
    std::optional<std::int64_t> id;
    database_->Transaction([&](SqlConnection& db) {
        SqlParam recipient = recipientHash ? SqlParam(*recipientHash) : SqlParam(nullptr);
        if (recipientHash && db.Query("SELECT 1 FROM push_tokens WHERE token_hash = $1", {*recipientHash}).empty())
            return;
        auto rows = db.Query(
            "INSERT INTO push_messages (recipient, title, body, data, created_at) VALUES ($1, $2, $3, $4, $5) "
            "RETURNING id",
            {recipient, title, body, data, now});
        id = Integer(rows.at(0)[0]);
    });
    return id;
}

// Returns the oldest messages first, so a caller gets the rest by passing the last id as after.
// Both bounds apply: with first_message 41, after 0 starts at 42 and after 50 starts at 51.
// Messages for other devices are left out by the join.
std::vector<PushMessage> SqlStorage::PushMessages(const std::string& tokenHash, std::int64_t after,
                                                  std::int64_t limit) {
    auto rows = Read(
        "SELECT m.id, m.title, m.body, m.data FROM push_tokens t JOIN push_messages m "
        "ON m.id > t.first_message AND (m.recipient IS NULL OR m.recipient = t.token_hash) "
        "WHERE t.token_hash = $1 AND m.id > $2 ORDER BY m.id LIMIT $3",
        {tokenHash, after, limit});
    std::vector<PushMessage> messages;
    messages.reserve(rows.size());
    for (const auto& row : rows)
        messages.push_back({Integer(row[0]), row[1].value_or(""), row[2].value_or(""), row[3].value_or("{}")});
    return messages;
}

}  // namespace server
