/*
 * Opens the database chosen by the environment and fills it with ready-made players. Seed goes
 * through the same storage interface as the tests, creating the account first because the session
 * and the optional statistic need its id.
 */
#include "server/test_database.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include "server/secret_token.h"
#include "server/sql_storage.h"

namespace server_test {

std::string TestDatabase::Url() {
    const char* url = std::getenv("SLOTS_TEST_DB");
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return url ? url : "";
}

std::unique_ptr<server::Storage> TestDatabase::Open(const std::filesystem::path& dataDir) {
    return server::SqlStorage::Open(Url(), dataDir, 2);
}

std::int64_t TestDatabase::NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string TestDatabase::UniqueEmail(const std::string& label) {
    static std::atomic<int> counter{0};
    // The process id separates programs running at once, the time separates later runs, and the
    // atomic counter separates calls within one microsecond.
    return label + "." + std::to_string(getpid()) + "." + std::to_string(NowMicros()) + "." +
           std::to_string(counter++) + "@example.org";
}

SeededPlayer TestDatabase::Seed(server::Storage& storage, const std::string& displayName,
                                std::optional<std::int32_t> coins, const std::string& passwordHash,
                                std::optional<std::string> country) {
    SeededPlayer player;
    player.email = UniqueEmail("seed");
    std::int64_t now = NowMicros();
    player.id = storage.CreateAccount({player.email, displayName, displayName, country, passwordHash, now}).value();
    player.token = server::SecretToken::Generate();
    // The storage gets only the hash, while the caller keeps the plain token to send. The session
    // lasts one hour.
    storage.CreateSession(server::SecretToken::Hash(player.token), player.id, now, now + 3600'000'000LL);
    if (coins) storage.SetStatistic(player.id, "CoinsRanking", *coins, now);
    return player;
}

}  // namespace server_test
