/*
 * Runs SQL work on a bounded pool of libpq connections. Each run takes a connection with Acquire,
 * wraps the work in BEGIN and COMMIT if the mode asks for it, and gives the connection back
 * through Release whether the work succeeds or throws. The mutex guards idle_ and open_, where
 * open_ counts idle, busy and still connecting ones; if it ran too high, callers would wait for a
 * slot that never comes free. The mutex is not held while SQL runs or a connection is being made.
 */
#include "server/postgres_database.h"

#include <libpq-fe.h>

#include <map>

#include "server/log.h"
#include "server/storage_error.h"

namespace server {

namespace {

// Any number will do as long as every server process uses the same one.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(8470001)";

}  // namespace

class PostgresDatabase::Connection final : public SqlConnection {
public:
    // PQconnectdb can hand back an object that must be freed even when connecting failed. The
    // destructor does not run when a constructor throws, so the failing paths here call PQfinish
    // themselves; the error text belongs to the connection and is copied first.
    explicit Connection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
        if (PQstatus(conn_) != CONNECTION_OK) {
            std::string what = std::string("cannot connect to PostgreSQL: ") + PQerrorMessage(conn_);
            PQfinish(conn_);
            throw StorageError(what);
        }
        // The server's notices (e.g. a table that already exists) go to the
        // log as its other lines do, not straight to standard error.
        PQsetNoticeProcessor(
            conn_, [](void*, const char* message) { Log::Info(std::string("postgresql: ") + message); }, nullptr);
        try {
            Query("SET client_encoding TO 'UTF8'", {});
        } catch (...) {
            PQfinish(conn_);
            throw;
        }
    }
    ~Connection() override { PQfinish(conn_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Healthy() const { return PQstatus(conn_) == CONNECTION_OK; }

    std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlParam>& params) override {
        // texts keeps the converted numbers alive while values points into them; it has its full
        // size from the start, so no element moves. A parameter that is neither number nor text
        // stays a null pointer, which libpq sends as SQL NULL.
        std::vector<std::string> texts(params.size());
        std::vector<const char*> values(params.size(), nullptr);
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (auto* number = std::get_if<std::int64_t>(&params[i])) {
                texts[i] = std::to_string(*number);
                values[i] = texts[i].c_str();
            } else if (auto* text = std::get_if<std::string>(&params[i])) {
                values[i] = text->c_str();
            }
        }
        PGresult* result = nullptr;
        if (params.empty()) {
            result = PQexec(conn_, std::string(sql).c_str());
        } else {
            // A statement with parameters is parsed and planned once per
            // connection and then run by name: the service sends the same few
            // queries again and again.
            const std::string* name = Prepared(sql, static_cast<int>(params.size()));
            result = PQexecPrepared(conn_, name->c_str(), static_cast<int>(params.size()), values.data(), nullptr,
                                    nullptr, 0);
        }
        ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            std::string what = std::string("postgresql: ") + PQresultErrorMessage(result);
            PQclear(result);
            throw StorageError(what);
        }
        std::vector<SqlRow> rows;
        int count = PQntuples(result);
        int columns = PQnfields(result);
        rows.reserve(static_cast<std::size_t>(count));
        for (int r = 0; r < count; ++r) {
            SqlRow row;
            for (int c = 0; c < columns; ++c) {
                // PQgetvalue gives an empty string for NULL too, so only this test tells them
                // apart.
                if (PQgetisnull(result, r, c)) {
                    row.emplace_back();
                } else {
                    row.emplace_back(std::string(PQgetvalue(result, r, c),
                                                 static_cast<std::size_t>(PQgetlength(result, r, c))));
                }
            }
            rows.push_back(std::move(row));
        }
        PQclear(result);
        return rows;
    }

private:
    // The name of the statement prepared for sql on this connection.
    const std::string* Prepared(std::string_view sql, int params) {
        auto found = prepared_.find(sql);
        if (found != prepared_.end()) return &found->second;
        // Names run s0, s1 and so on. A failed PQprepare stores nothing, so its number is used
        // again.
        std::string name = "s";
        name += std::to_string(prepared_.size());
        PGresult* result = PQprepare(conn_, name.c_str(), std::string(sql).c_str(), params, nullptr);
        bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        std::string what = ok ? "" : std::string("postgresql: ") + PQresultErrorMessage(result);
        PQclear(result);
        if (!ok) throw StorageError(what);
        // The pointer stays valid as the map grows, since std::map does not move its elements.
        return &prepared_.emplace(std::string(sql), std::move(name)).first->second;
    }

    PGconn* conn_;
    // Kept per connection, since PostgreSQL knows a prepared statement only in the session that
    // made it.
    std::map<std::string, std::string, std::less<>> prepared_;
};

// A pool of size 0 would leave Acquire waiting forever, so it becomes 1.
PostgresDatabase::PostgresDatabase(std::string url, std::size_t poolSize)
    : url_(std::move(url)), poolSize_(poolSize == 0 ? 1 : poolSize) {
    // Opens one connection at once, so that a wrong address or an unreachable server shows here
    // and not at the first query.
    Release(Acquire());
}

PostgresDatabase::~PostgresDatabase() = default;

std::unique_ptr<PostgresDatabase::Connection> PostgresDatabase::Acquire() {
    std::unique_lock lock(mutex_);
    available_.wait(lock, [&] { return !idle_.empty() || open_ < poolSize_; });
    if (!idle_.empty()) {
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return connection;
    }
    // The slot is claimed before the mutex is let go; otherwise two threads could both see room
    // for one more and exceed poolSize_.
    ++open_;
    lock.unlock();
    try {
        return std::make_unique<Connection>(url_);
    } catch (...) {
        lock.lock();
        --open_;
        available_.notify_one();
        throw;
    }
}

void PostgresDatabase::Release(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(mutex_);
    // A broken connection is dropped; the next transaction opens a fresh one.
    if (connection && connection->Healthy()) {
        idle_.push_back(std::move(connection));
    } else {
        --open_;
    }
    available_.notify_one();
}

void PostgresDatabase::Run(const std::function<void(SqlConnection&)>& work, Mode mode) {
    auto connection = Acquire();
    bool transaction = mode != Mode::kAutocommit;
    try {
        if (transaction) connection->Query("BEGIN", {});
        // The lock lasts until the transaction ends, so processes that migrate at the same time
        // take turns.
        if (mode == Mode::kMigration) connection->Query(kMigrationLock, {});
        work(*connection);
        if (transaction) connection->Query("COMMIT", {});
    } catch (...) {
        try {
            if (transaction && connection->Healthy()) connection->Query("ROLLBACK", {});
        } catch (const StorageError&) {
            // After a failed ROLLBACK the state of the session is unknown, so it is closed;
            // Release then gets a null pointer and only frees the slot.
            connection.reset();
        }
        Release(std::move(connection));
        throw;
    }
    Release(std::move(connection));
}

PoolUse PostgresDatabase::Pool() const {
    std::lock_guard lock(mutex_);
    // Connections still being opened count as in use.
    return {open_ - idle_.size(), poolSize_};
}

void PostgresDatabase::Transaction(const std::function<void(SqlConnection&)>& work) { Run(work, Mode::kTransaction); }

void PostgresDatabase::Autocommit(const std::function<void(SqlConnection&)>& work) { Run(work, Mode::kAutocommit); }

void PostgresDatabase::MigrationTransaction(const std::function<void(SqlConnection&)>& work) {
    Run(work, Mode::kMigration);
}

}  // namespace server
