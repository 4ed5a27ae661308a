// A preference store whose file opens but refuses a save: the change stays in
// memory and unsaved, the failure is logged, and the next save writes it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"

namespace {

namespace fs = std::filesystem;

void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(PrefsStoreSaveFailure, ARefusedSaveKeepsTheChangeAndTheNextSaveWritesIt) {
    const fs::path dir = fs::temp_directory_path() / ("slots-prefs-refuse-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.db").string();
    // A sound store whose file refuses to take the balance.
    Exec(path,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER, fvalue REAL,"
         " svalue TEXT);"
         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Coins Left'"
         " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    platform::Log::Clear();
    {
        platform::PrefsStore store(path);
        store.SetInt("Coins Left", 52400);
        store.SetInt("LastWinAmm", 2500);
        store.Save();
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_EQ(store.GetInt("Coins Left"), 52400);
        bool logged = false;
        for (const auto& line : platform::Log::All())
            logged |= line.level == platform::Log::Level::Error && line.text.find("save failed") != std::string::npos;
        EXPECT_TRUE(logged);
        // Nothing of the transaction reached the file, not even the key it would have taken.
        EXPECT_FALSE(platform::PrefsStore(path).HasKey("LastWinAmm"));

        Exec(path, "DROP TRIGGER refuse;");
        store.Save();
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    platform::PrefsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("Coins Left"), 52400);
    EXPECT_EQ(reopened.GetInt("LastWinAmm"), 2500);
    fs::remove_all(dir);
}

}  // namespace
