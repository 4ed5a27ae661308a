// A SQL database the storage runs on: SQLite for one machine, PostgreSQL for
// several server processes. It hands out a connection for one transaction at
// a time and knows the few words where the two dialects differ.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "server/sql_connection.h"
#include "server/storage.h"

namespace server {

class Database {
public:
    virtual ~Database() = default;
    // "sqlite" or "postgresql", as the health check reports it.
    virtual std::string Kind() const = 0;
    // Connections busy now and the most the pool opens.
    virtual PoolUse Pool() const = 0;
    // Column type of an auto-numbered 64-bit primary key.
    virtual std::string IdentityColumn() const = 0;
    // Runs work in one transaction: committed when work returns, rolled back
    // when it throws (the exception goes on to the caller).
    virtual void Transaction(const std::function<void(SqlConnection&)>& work) = 0;
    // Runs work whose statements each stand alone (each is atomic by
    // itself), without the cost of a transaction around them.
    virtual void Autocommit(const std::function<void(SqlConnection&)>& work) = 0;
    // Runs work like Autocommit and calls done once it is kept, with what
    // work threw or the failure (null when kept); done may come later and on
    // another thread, and must not throw. Here it comes at once, on this
    // thread; where WritesInBackground, Write returns at once.
    virtual void Write(std::function<void(SqlConnection&)> work, std::function<void(std::exception_ptr)> done) {
        std::exception_ptr error;
        try {
            Autocommit(work);
        } catch (...) {
            error = std::current_exception();
        }
        done(error);
    }
    virtual bool WritesInBackground() const { return false; }
    // Runs work that only reads (single statements). It may run beside
    // writes and sees what was committed when each statement started.
    virtual void Read(const std::function<void(SqlConnection&)>& work) = 0;
    // Like Transaction, and no other process migrates the schema meanwhile.
    virtual void MigrationTransaction(const std::function<void(SqlConnection&)>& work) = 0;
};

}  // namespace server
