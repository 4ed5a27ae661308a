/*
 * Checks the preference store in memory and on disk: typed reads, tracking of unsaved changes,
 * saving, and recovery from a damaged file. The file tests share a pattern: write a store or raw
 * bytes, open a PrefsStore on the path, then compare its values, the copies set aside and the log.
 * SQLite is also used directly, to build bad files and to judge damage independently of the store.
 * The log is shared by the whole process, so it is cleared before a step whose lines are counted.
 */
#include "platform/prefs/prefs_store.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

#include "platform/log/log.h"

namespace fs = std::filesystem;
using platform::Log;
using platform::PrefsStore;

namespace {

// Gives each test a fresh folder with the store's path in it, and helpers to read, damage and
// check the file from outside the store.
class PrefsStoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dirTemplate[] = "/tmp/prefs_store_test_XXXXXX";
        ASSERT_NE(mkdtemp(dirTemplate), nullptr);
        dir_ = dirTemplate;
        path_ = (dir_ / "prefs.db").string();
        // Tests here count log lines, so lines left by an earlier test would break them.
        Log::Clear();
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string ReadBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void WriteBytes(const fs::path& file, const std::string& bytes) {
        // Opening for output cuts the file to nothing first, and the temporary closes at once, so
        // the file then holds exactly these bytes.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Builds a SQLite file at the store's path with the given statements.
    void WriteDatabase(const std::string& sql) {
        sqlite3* db = nullptr;
        // A failed ASSERT leaves only this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // The first row of a check pragma ("quick_check", "integrity_check") on a file.
    static std::string CheckFile(const std::string& file, const std::string& pragma) {
        sqlite3* db = nullptr;
        // Each way to fail yields a text other than "ok", so callers need only compare with "ok"
        // and a file that cannot be read counts as damaged.
        std::string result = "cannot open";
        // Read-only, so that checking neither creates a missing file nor changes the bytes under
        // test.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, ("PRAGMA " + pragma).c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            else
                result = sqlite3_errmsg(db);
            // The statement goes before the connection, since sqlite3_close refuses to close while
            // a statement is still open.
            sqlite3_finalize(stmt);
        }
        // This also runs after a failed open, because SQLite usually hands out a handle even then.
        sqlite3_close(db);
        return result;
    }
    // The byte offset of the first page of the key index in a store file.
    static size_t KeyIndexOffset(const std::string& file) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                               "WHERE type = 'index' AND tbl_name = 'prefs'", -1, &stmt, nullptr);
        // Pages are numbered from 1, so root page 3 with 4096-byte pages starts at 2 * 4096 =
        // 8192. Zero is free to mean "not found": page 1 holds the schema table and is never the
        // root of this index.
        size_t offset = 0;
        if (sqlite3_step(stmt) == SQLITE_ROW)
            offset = static_cast<size_t>(sqlite3_column_int64(stmt, 0) - 1) * static_cast<size_t>(sqlite3_column_int64(stmt, 1));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return offset;
    }
    // A store file of 300 keys ("key0" = 0, "key1" = 7, ...), closed.
    void WriteStoreOf300Keys() {
        // The store goes out of scope on return, so tests may then rewrite the file's bytes with
        // no connection open.
        PrefsStore store(path_);
        for (int i = 0; i < 300; ++i) store.SetInt("key" + std::to_string(i), i * 7);
        store.Save();
    }
    void ExpectThe300Keys(const PrefsStore& store) {
        // The stored values are zero or more, so the default of -1 exposes a missing key. With a
        // default of 0, a lost key0 would go unnoticed.
        for (int i = 0; i < 300; ++i) ASSERT_EQ(store.GetInt("key" + std::to_string(i), -1), i * 7) << i;
    }
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            std::string name = entry.path().filename().string();
            // rfind with position 0 tests for a prefix, which leaves out prefs.db itself.
            if (name.rfind("prefs.db.corrupt-", 0) == 0) {
                found.push_back(entry.path());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path dir_;
    std::string path_;
};

TEST(PrefsStoreTest, TypedValuesDefaultsAndCrossTypeReads) {
    Log::Clear();
    PrefsStore store("");
    store.SetInt("coins", -42);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Ann");

    EXPECT_EQ(store.GetInt("coins"), -42);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("name"), "Ann");

    // Absent keys and keys of another type read as the default.
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing", "d"), "d");
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetInt("name", -1), -1);
    // The key holds -42, so getting -1 shows that a whole number is not converted to a fraction
    // either.
    EXPECT_EQ(store.GetFloat("coins", -1), -1);
    EXPECT_EQ(store.GetString("coins", "d"), "d");

    // A read of another type is logged once per key, so that a damaged value is seen.
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    const std::vector<Log::Line> warnings = Log::TakeNew();
    // Five reads above asked for the wrong type, but they concern three keys. The repeated read of
    // "volume" and the second wrong read of "coins", as a text, add nothing, and missing keys are
    // not logged at all.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].level, Log::Level::Warning);
    EXPECT_NE(warnings[0].text.find("'volume' holds a fraction, not a whole number"), std::string::npos)
        << warnings[0].text;
    EXPECT_NE(warnings[1].text.find("'name' holds a text"), std::string::npos) << warnings[1].text;
    EXPECT_NE(warnings[2].text.find("'coins' holds a whole number, not a fraction"), std::string::npos)
        << warnings[2].text;

    // A key may change type.
    store.SetString("coins", "many");
    EXPECT_EQ(store.GetInt("coins", -1), -1);
    EXPECT_EQ(store.GetString("coins"), "many");

    // The keys come back sorted, not in the order they were set.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"coins", "name", "volume"}));
    store.DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_TRUE(store.HasKey("coins"));
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_EQ(store.GetString("coins", "d"), "d");
}

TEST(PrefsStoreTest, UnsavedChangesTrackRealChangesOnly) {
    PrefsStore store("");
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.HasUnsavedChanges());
    store.Save();
    EXPECT_FALSE(store.HasUnsavedChanges());

    store.SetInt("a", 1);            // same value
    store.DeleteKey("never-there");  // nothing to delete
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetFloat("a", 1);  // same number, other type
    EXPECT_TRUE(store.HasUnsavedChanges());
}

TEST(PrefsStoreTest, AHeldKeyIsWrittenAsSetIntWritesItUntilAKeyIsDeleted) {
    PrefsStore store("");
    EXPECT_FALSE(store.SlotOf("pool").HeldIn(store));  // missing: nothing to hold
    store.SetFloat("pool", 1.5f);
    store.SetInt("other", 1);
    store.Save();
    const PrefsStore::Slot slot = store.SlotOf("pool");
    ASSERT_TRUE(slot.HeldIn(store));
    // The counter goes up by one for a write that changes something and stays put for one that
    // does not, as the two writes through the slot show.
    const uint64_t changes = store.changes();
    store.SetInt(slot, 7);  // another type: overwritten, as SetInt does
    EXPECT_EQ(store.GetInt("pool"), 7);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.changes(), changes + 1);
    store.Save();
    store.SetInt(slot, 7);  // the same value: no change
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(store.changes(), changes + 1);

    // Deleting a different key is enough to end the slot, although "pool" itself is still there.
    // Code that keeps a slot must ask HeldIn again after a deletion and take a new one if needed.
    store.DeleteKey("other");
    EXPECT_FALSE(slot.HeldIn(store));
    // A stale slot throws and writes nothing: "pool" still reads 7 afterwards.
    EXPECT_THROW(store.SetInt(slot, 8), std::logic_error);
    EXPECT_EQ(store.GetInt("pool"), 7);
}

TEST(PrefsStoreTest, ToJsonSortsKeysAndKeepsTypes) {
    PrefsStore store("");
    store.SetString("b", "x\"y");
    store.SetFloat("c", 0.1f);
    store.SetInt("a", 3);
    store.SetFloat("d", 2);
    // The float 0.1f is printed in its short form, not as the longer digits of its value as a
    // double. The fraction 2 keeps its ".0", which is what lets a parser tell it from a whole
    // number.
    EXPECT_EQ(store.ToJson(), R"({"a":3,"b":"x\"y","c":0.1,"d":2.0})");

    nlohmann::json parsed = nlohmann::json::parse(store.ToJson());
    EXPECT_TRUE(parsed["a"].is_number_integer());
    EXPECT_TRUE(parsed["d"].is_number_float());
    EXPECT_EQ(PrefsStore("").ToJson(), "{}");
}

TEST_F(PrefsStoreFileTest, SavedValuesSurviveARestart) {
    // Neither "a" nor "b" exists yet, so the store has to create the folders on the way.
    const std::string nested = (dir_ / "a" / "b" / "prefs.db").string();
    // Pasted into a statement, this key would end it and drop the table. It survives only if keys
    // reach SQLite as data.
    const std::string hostileKey = "x'); DROP TABLE prefs; --";
    // The length is given because a plain C string would stop at the zero byte and keep only
    // "nul". The ten bytes are 3 + 1 + 6.
    const std::string binaryText("nul\0inside", 10);
    {
        PrefsStore store(nested);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetFloat("third", 1.0f / 3.0f);
        // SQLite turns a NaN bound as a number into NULL, so this value does not come back by
        // itself as other floats do.
        store.SetFloat("nan", NAN);
        store.SetString("empty", "");
        store.SetString(hostileKey, "ok");
        store.SetString("blob", binaryText);
        store.SetString("unicode", "\xC3\xA9t\xC3\xA9");
        store.SetInt("gone", 5);
        store.Save();
        // The key is already in the file from the first save, so the second save has to remove its
        // row, not just forget a pending value.
        store.DeleteKey("gone");
        store.SetString("min", "changed type");
        store.Save();
    }
    ASSERT_TRUE(fs::exists(nested));
    {
        PrefsStore store(nested);
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"blob", "empty", "max", "min", "nan", "third", "unicode",
                                                          hostileKey}));
        EXPECT_EQ(store.GetString("min"), "changed type");
        EXPECT_EQ(store.GetInt("max"), INT_MAX);
        EXPECT_EQ(store.GetFloat("third"), 1.0f / 3.0f);
        // The default is 0, so a NaN lost on the way would read as 0 and fail here.
        EXPECT_TRUE(std::isnan(store.GetFloat("nan", 0)));
        EXPECT_TRUE(store.HasKey("empty"));
        EXPECT_EQ(store.GetString(hostileKey), "ok");
        EXPECT_EQ(store.GetString("blob"), binaryText);
        EXPECT_EQ(store.GetString("unicode"), "\xC3\xA9t\xC3\xA9");
        EXPECT_FALSE(store.HasUnsavedChanges());

        // Everything goes, then one new key is added before the save.
        store.DeleteAll();
        store.SetInt("after", 1);
        store.Save();
    }
    PrefsStore store(nested);
    // Nothing older is left, so the deletion reached the file and did not take the key set after
    // it.
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"after"});
    EXPECT_TRUE(Log::All().empty());
}

TEST_F(PrefsStoreFileTest, KeysDeletedAndSetAgainBetweenSavesEndAsTheyWereLeft) {
    const std::string path = (dir_ / "prefs.db").string();
    {
        PrefsStore store(path);
        store.SetInt("kept", 1);
        store.SetInt("back", 1);
        store.SetInt("gone", 1);
        store.Save();
        // The next lines leave changes that cancel out or replace each other. What counts at the
        // save is the last state of a key: "back" is 2, "gone" and "brief" are absent, and "kept"
        // is still 1.
        store.DeleteKey("back");
        store.SetInt("back", 2);  // deleted, then set again
        store.SetInt("brief", 3);
        store.DeleteKey("brief");  // set, then deleted before any save
        store.DeleteKey("gone");
        store.SetInt("kept", 1);  // unchanged
        EXPECT_TRUE(store.HasUnsavedChanges());
        store.Save();
        EXPECT_FALSE(store.HasUnsavedChanges());
        // The file holds 1 for this key. If the deletion dropped only the pending 4, the old 1
        // would come back at the next open.
        store.SetInt("kept", 4);
        store.DeleteKey("kept");  // a value set since the save, then deleted
        EXPECT_TRUE(store.HasUnsavedChanges());
        store.Save();
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    PrefsStore store(path);
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"back"});
    EXPECT_EQ(store.GetInt("back"), 2);
}

TEST_F(PrefsStoreFileTest, SavedValuesSurviveSigkill) {
    // The store lives in a child process, so it can be killed outright while the test goes on to
    // inspect the file.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PrefsStore store(path_);
        store.SetInt("overwritten", 1);
        store.Save();
        for (int i = 0; i < 200; ++i) store.SetInt("key" + std::to_string(i), i * 7);
        store.SetInt("overwritten", 2);
        store.SetString("text", "kept");
        store.Save();
        store.SetInt("unsaved", 1);
        // SIGKILL cannot be caught and runs no destructors, so nothing gets a chance to flush:
        // only what Save already wrote can be found later.
        raise(SIGKILL);
        // Reached only if the signal could not be raised. It keeps the child from running on into
        // the parent's half of the test.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Confirms that the child died by the signal and did not end earlier in some other way, which
    // would make the checks below meaningless.
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    PrefsStore store(path_);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(store.GetInt("key" + std::to_string(i), -1), i * 7) << i;
    EXPECT_EQ(store.GetInt("overwritten"), 2);
    EXPECT_EQ(store.GetString("text"), "kept");
}

TEST_F(PrefsStoreFileTest, CorruptFileIsMovedAsideAndStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    // The files range from bytes that are no database to valid databases the store cannot use. The
    // last value, 4000000000, is beyond INT_MAX (2147483647) and must not be cut down to fit.
    const std::vector<Case> cases = {
        {"garbage bytes", [&] { WriteBytes(path_, std::string("this is not a database\0\x01\x02", 26)); }},
        {"wrong schema", [&] { WriteDatabase("CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', x'00');"); }},
        {"unknown value type",
         [&] { WriteDatabase("CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, ivalue INTEGER, fvalue REAL, svalue TEXT);"
                             "INSERT INTO prefs VALUES('a', 9, 1, NULL, NULL);"); }},
        {"extra column a save cannot fill",
         [&] { WriteDatabase("CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, ivalue INTEGER, fvalue REAL, svalue TEXT,"
                             " owner TEXT NOT NULL);"); }},
        {"int out of range",
         [&] { WriteDatabase("CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, ivalue INTEGER, fvalue REAL, svalue TEXT);"
                             "INSERT INTO prefs VALUES('a', 0, 4000000000, NULL, NULL);"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts in an empty folder, so the one file expected aside can only be its own.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make();
        // Taken before the store opens the path, since opening moves the file away.
        const std::string original = ReadBytes(path_);
        Log::Clear();
        {
            PrefsStore store(path_);
            EXPECT_TRUE(store.Keys().empty());
            store.SetInt("fresh", 1);
            store.Save();
        }
        std::vector<fs::path> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // The name ends in eight digits, a dash and six digits.
        EXPECT_TRUE(std::regex_match(aside[0].filename().string(), std::regex(R"(prefs\.db\.corrupt-\d{8}-\d{6})")));
        EXPECT_EQ(ReadBytes(aside[0]), original);

        std::vector<Log::Line> lines = Log::TakeNew();
        // A single line covers the whole recovery; saving to the fresh file adds none.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, Log::Level::Error);
        // The space after the path matters. The name of the copy begins with the same path, so
        // without the space it would satisfy this check by itself.
        EXPECT_NE(lines[0].text.find(path_ + " "), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find(aside[0].string()), std::string::npos) << lines[0].text;

        // The fresh file works.
        EXPECT_EQ(PrefsStore(path_).GetInt("fresh"), 1);
    }
}

TEST_F(PrefsStoreFileTest, ADamagedKeyIndexThatPassesTheQuickCheckLosesNothing) {
    WriteStoreOf300Keys();
    const std::string original = ReadBytes(path_);
    // The first single-bit flip in the key index that the quick check lets through.
    const size_t index = KeyIndexOffset(path_);
    // Zero means that no index was found, and the flips below would then hit the file's header.
    ASSERT_GT(index, 0u);
    std::string damaged;
    // The cells sit at the end of the page: search from there.
    for (size_t bit = 8 * 4096; bit-- > 8 * 100 && damaged.empty();) {
        // Starting from the original each time keeps it to a single flip. Bit 32767 is bit 7 of
        // byte 4095, the last of the page, and the search runs down to byte 100.
        std::string bytes = original;
        bytes[index + bit / 8] = static_cast<char>(bytes[index + bit / 8] ^ (1 << (bit % 8)));
        WriteBytes(path_, bytes);
        // The two checks have to disagree: the quick one does not compare the index with the
        // table, the full one does.
        if (CheckFile(path_, "quick_check") == "ok" && CheckFile(path_, "integrity_check") != "ok") damaged = bytes;
    }
    ASSERT_FALSE(damaged.empty()) << "no such flip found";
    WriteBytes(path_, damaged);
    Log::Clear();
    {
        PrefsStore store(path_);
        // The flip touched only the index. The table rows still hold the values, so nothing may be
        // missing.
        ExpectThe300Keys(store);
        store.SetInt("key5", -5);
        store.Save();
    }
    // The damaged file is set aside as it was, and a sound one holds every value.
    std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged);
    EXPECT_EQ(CheckFile(path_, "integrity_check"), "ok");
    std::vector<Log::Line> lines = Log::TakeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("wrote its 300 values to a new file"), std::string::npos) << lines[0].text;
    PrefsStore reopened(path_);
    // Both kinds of value reach the new file: key5 was 35 and is changed to -5 after the recovery,
    // while key299 is carried over as 2093.
    EXPECT_EQ(reopened.GetInt("key5"), -5);
    EXPECT_EQ(reopened.GetInt("key299"), 299 * 7);
    // The count rules out keys lost or added while the values were carried over.
    EXPECT_EQ(reopened.Keys().size(), 300u);
}

TEST_F(PrefsStoreFileTest, EveryDamagedKeyIndexTheFullCheckFindsIsFoundOnOpen) {
    // Bit flips spread over the key index's first page that the quick check
    // lets through: the store must set the file aside exactly when SQLite's
    // full check finds the damage, and keep it when the full check passes.
    WriteStoreOf300Keys();
    const std::string original = ReadBytes(path_);
    const size_t index = KeyIndexOffset(path_);
    ASSERT_GT(index, 0u);
    int damaged = 0, harmless = 0;
    // Starts at byte 8 of the page. The step of 23 shares no factor with 8, so the flips also move
    // through the bit positions: 64 is byte 8 bit 0, 87 is byte 10 bit 7, 110 is byte 13 bit 6.
    for (size_t bit = 8 * 8; bit < 8 * 4096; bit += 23) {
        std::string bytes = original;
        bytes[index + bit / 8] = static_cast<char>(bytes[index + bit / 8] ^ (1 << (bit % 8)));
        WriteBytes(path_, bytes);
        // Damage that the quick check already reports is not the subject here.
        if (CheckFile(path_, "quick_check") != "ok") continue;
        // Asked before the store opens the file, because the store may replace it with a sound
        // one.
        const bool fullCheckFinds = CheckFile(path_, "integrity_check") != "ok";
        { PrefsStore store(path_); }
        const std::vector<fs::path> aside = AsideFiles();
        EXPECT_EQ(!aside.empty(), fullCheckFinds) << "bit " << bit;
        // Copies are removed after each flip, so that one round's copy is not counted in the next.
        for (const fs::path& file : aside) fs::remove(file);
        ++(fullCheckFinds ? damaged : harmless);
    }
    Log::Clear();
    // Enough flips of both kinds must have occurred. Otherwise a store that set aside every file,
    // or none, could pass.
    EXPECT_GT(damaged, 20);
    EXPECT_GT(harmless, 20);
}

TEST_F(PrefsStoreFileTest, ASaveThatFindsTheFileCorruptWritesEverythingToANewFile) {
    WriteStoreOf300Keys();
    // Opened while the file is still sound, so the damage below can come to light only during the
    // save.
    PrefsStore store(path_);
    ExpectThe300Keys(store);
    // The key index is overwritten while the session runs; the header's change
    // counter moves so that SQLite reads the file again.
    std::string bytes = ReadBytes(path_);
    const size_t index = KeyIndexOffset(path_);
    for (size_t i = 0; i < 64; ++i) bytes[index + i] = '\x5a';
    // The counter is stored with its highest byte first, so byte 27 is its lowest. Adding one
    // changes it even when the byte wraps from 255 to 0.
    bytes[27] = static_cast<char>(bytes[27] + 1);
    // The same file is overwritten in place and not replaced by another, so the open store sees
    // the new bytes.
    WriteBytes(path_, bytes);
    Log::Clear();
    // Only every third key is set. The values of the other 200 are not pending, yet they must
    // reach the new file as well.
    for (int i = 0; i < 300; i += 3) store.SetInt("key" + std::to_string(i), -i);
    store.SetString("new", "kept");
    store.Save();
    EXPECT_FALSE(store.HasUnsavedChanges());
    std::vector<Log::Line> lines = Log::TakeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("was found corrupt while saving"), std::string::npos) << lines[0].text;
    EXPECT_EQ(AsideFiles().size(), 1u);
    // Later saves go to the new file.
    store.SetInt("after", 1);
    store.Save();
    EXPECT_TRUE(Log::TakeNew().empty());

    PrefsStore reopened(path_);
    // The 300 keys plus "new" and "after".
    EXPECT_EQ(reopened.Keys().size(), 302u);
    // Multiples of three carry the new value and the rest the old one: key3 is -3, key4 is 28. No
    // key should hold 1, so the default of 1 shows a missing key.
    for (int i = 0; i < 300; ++i) EXPECT_EQ(reopened.GetInt("key" + std::to_string(i), 1), i % 3 ? i * 7 : -i) << i;
    EXPECT_EQ(reopened.GetString("new"), "kept");
    EXPECT_EQ(reopened.GetInt("after"), 1);
    EXPECT_EQ(CheckFile(path_, "integrity_check"), "ok");
}

TEST_F(PrefsStoreFileTest, RepeatedCorruptionKeepsEveryCopy) {
    // The two openings can fall within the same second, so a name made from the time alone could
    // clash. The second copy must not overwrite the first.
    WriteBytes(path_, "first garbage");
    { PrefsStore store(path_); }
    WriteBytes(path_, "second garbage");
    { PrefsStore store(path_); }

    std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(aside[0]), ReadBytes(aside[1])};
    // Sorted by content, so the test does not depend on which copy got which name.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST_F(PrefsStoreFileTest, UncreatableFileLeavesAWorkingMemoryStore) {
    // The parent "directory" is a regular file, so no store can be created.
    WriteBytes(dir_ / "blocker", "x");
    PrefsStore store((dir_ / "blocker" / "prefs.db").string());
    store.SetInt("a", 1);
    store.Save();
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(ReadBytes(dir_ / "blocker"), "x");
    std::vector<Log::Line> lines = Log::TakeNew();
    // The failure is logged once; the Save on a store without a file adds no second line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, Log::Level::Error);
}

TEST_F(PrefsStoreFileTest, TickSavesOneSecondAfterTheFirstUnsavedChange) {
    PrefsStore store(path_);
    // A second store on the same path reads only what has been saved. It returns -1 for a key that
    // is not in the file yet.
    auto onDisk = [&](const std::string& key) { return PrefsStore(path_).GetInt(key, -1); };

    // Times are exact binary fractions so the 1 s boundary is exact.
    store.Tick(100.0);
    store.SetInt("a", 1);
    store.Tick(100.25);  // first seen here
    // A further change does not restart the wait, which still runs from 100.25.
    store.SetInt("b", 2);
    // Only 0.75 s have passed since 100.25, so nothing may be written yet.
    store.Tick(101.0);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(onDisk("a"), -1);
    // Exactly 1 s after 100.25: the limit itself is enough, and both keys go out in the one save.
    store.Tick(101.25);
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(onDisk("a"), 1);
    EXPECT_EQ(onDisk("b"), 2);

    // A later change is timed from when it is first seen, not from the last save.
    store.Tick(105.0);
    store.SetInt("a", 3);
    // The change is first seen here. Timed from the last save at 101.25, it would be written at
    // this very tick, and the check at 106.25 would find 3 instead of 1.
    store.Tick(105.5);
    store.Tick(106.25);
    EXPECT_EQ(onDisk("a"), 1);
    // This is 1 s after 105.5, while the tick before it came after only 0.75 s.
    store.Tick(106.5);
    EXPECT_EQ(onDisk("a"), 3);
}

}  // namespace
