// The database the server tests run on: SQLite in each server's data folder,
// or the PostgreSQL named by SLOTS_TEST_DB. Tests reach the storage directly
// to prepare players and to see that a refused request changed nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "server/storage.h"

namespace server_test {

struct SeededPlayer {
    std::int64_t id = 0;
    std::string email;
    std::string token;  // a live session token
};

class TestDatabase {
public:
    // The PostgreSQL URL, or empty for SQLite.
    static std::string Url();
    static std::unique_ptr<server::Storage> Open(const std::filesystem::path& dataDir);
    // An e-mail no other test (nor an earlier run on the same database) uses.
    static std::string UniqueEmail(const std::string& label);
    // An account made straight in storage, with a session; passwordHash may
    // be a real one to log in with.
    static SeededPlayer Seed(server::Storage& storage, const std::string& displayName,
                             std::optional<std::int32_t> coins = std::nullopt, const std::string& passwordHash = "x",
                             std::optional<std::string> country = std::nullopt);
    static std::int64_t NowMicros();
};

}  // namespace server_test
