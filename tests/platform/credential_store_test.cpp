// Where the account password is kept on the desktop: a file only the user can
// read, replaced whole, and the Secret Service only when one answers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "platform/log/log.h"

#include "platform/services/file_credential_store.h"
#include "platform/services/secret_service_credential_store.h"

namespace {

namespace fs = std::filesystem;

class FileCredentialStoreTest : public ::testing::Test {
protected:
    // The process id and test name give each test its own folder, so tests running side by side do
    // not meet in one file.
    fs::path dir = fs::temp_directory_path() / ("slots-cred-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // stat follows links, so for a link this gives the mode of its target. The mask leaves only
    // the nine permission bits.
    static unsigned Mode(const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 0777;
    }
};

TEST_F(FileCredentialStoreTest, ValuesSurviveANewStoreInAFileOnlyTheUserCanRead) {
    const fs::path file = dir / "credentials.json";
    {
        platform::FileCredentialStore store(file.string());
        EXPECT_FALSE(store.Load("Password"));
        // The quote and the non-ASCII letter must survive being written to JSON and read back.
        ASSERT_TRUE(store.Store("Password", "pa\"ss wörd"));
        // A second key shows that storing or removing one value keeps the others.
        ASSERT_TRUE(store.Store("Other", "x"));
    }
    EXPECT_EQ(Mode(file), 0600u);
    // A new store has nothing in memory, so what it returns must have come from the file.
    platform::FileCredentialStore again(file.string());
    EXPECT_EQ(again.Load("Password"), "pa\"ss wörd");
    again.Remove("Password");
    EXPECT_FALSE(platform::FileCredentialStore(file.string()).Load("Password"));
    EXPECT_EQ(platform::FileCredentialStore(file.string()).Load("Other"), "x");
    EXPECT_FALSE(fs::exists(dir / "credentials.json.tmp"));
}

TEST_F(FileCredentialStoreTest, AFileOthersCanReadIsMadePrivateAndAnUnreadableOneIsIgnored) {
    const fs::path file = dir / "credentials.json";
    std::ofstream(file) << R"({"Password":"secret1"})";
    // Mode 0644: the owner may write, everyone may read. Loading alone must tighten it to 0600,
    // without waiting for the next Store.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    platform::FileCredentialStore store(file.string());
    EXPECT_EQ(store.Load("Password"), "secret1");
    EXPECT_EQ(Mode(file), 0600u);

    std::ofstream(file, std::ios::trunc) << "not json";
    // The same store returned secret1 a moment ago, so Load has to read the file anew and must not
    // answer from an earlier read.
    EXPECT_FALSE(store.Load("Password"));
    EXPECT_TRUE(store.Store("Password", "again1"));  // the broken file is replaced, not a crash
    EXPECT_EQ(store.Load("Password"), "again1");
}

/// True when a warning naming the file was logged since the last call.
bool WarnedAbout(const fs::path& file) {
    bool warned = false;
    // Taking the new lines also uses them up, so a second call reports only what was logged in
    // between.
    for (const auto& line : platform::Log::TakeNew())
        warned = warned || (line.level == platform::Log::Level::Warning && line.text.find(file.string()) != std::string::npos);
    return warned;
}

TEST_F(FileCredentialStoreTest, SomethingElseInThePlaceOfTheFileIsNeitherUsedNorChanged) {
    // A file outside the data folder that a link points at, readable by others.
    const fs::path outside = dir / "outside" / "elsewhere.json";
    fs::create_directories(outside.parent_path());
    struct Case {
        const char* what;
        std::function<bool(const fs::path&)> make;   // false when this machine cannot make it
        std::function<void(const fs::path&)> check;  // it is as it was
    };
    // Each case puts a readable, wrongly placed thing where the file belongs. The link and the
    // foreign file hold a well-formed password, so an empty Load shows that the store refused them
    // rather than failed to parse them.
    const std::vector<Case> cases = {
        {"a link to a file elsewhere",
         [&](const fs::path& p) {
             std::ofstream(outside) << R"({"Password":"linked1"})";
             fs::permissions(outside, fs::perms(0644));
             fs::create_symlink(outside, p);
             return true;
         },
         [&](const fs::path& p) {
             EXPECT_TRUE(fs::is_symlink(p));
             // The target belongs to the same user, so a store that followed the link could change
             // its mode; 0644 shows that it did not.
             EXPECT_EQ(Mode(outside), 0644u);
         }},
        {"a folder",
         [](const fs::path& p) {
             fs::create_directory(p);
             fs::permissions(p, fs::perms(0755));
             return true;
         },
         [](const fs::path& p) {
             EXPECT_TRUE(fs::is_directory(p));
             EXPECT_EQ(Mode(p), 0755u);
         }},
        {"a file of another user",
         [](const fs::path& p) {
             std::ofstream(p) << R"({"Password":"theirs1"})";
             fs::permissions(p, fs::perms(0644));
             // Changing the owner needs root. For other users this returns false and the loop
             // skips the case.
             return ::chown(p.c_str(), 65534, 65534) == 0;  // only when run as root
         },
         [](const fs::path& p) { EXPECT_EQ(Mode(p), 0644u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own folder, so what one leaves behind is not in the way of the next.
        const fs::path file = dir / c.what / "credentials.json";
        fs::create_directories(file.parent_path());
        if (!c.make(file)) continue;
        // Drops lines logged earlier, so the warning looked for below must come from this case.
        platform::Log::TakeNew();
        platform::FileCredentialStore store(file.string());
        EXPECT_FALSE(store.Load("Password"));
        EXPECT_TRUE(WarnedAbout(file));
        EXPECT_FALSE(store.Store("Password", "new-pass"));
        // Remove is called without a result to test; the check after it shows that neither it nor
        // Store touched the thing in the way.
        store.Remove("Password");
        c.check(file);
    }
}

TEST_F(FileCredentialStoreTest, APipeInThePlaceOfTheFileDoesNotWaitForAWriter) {
    const fs::path file = dir / "credentials.json";
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a plain
    // open would hang the test. Mode 0600 matches a proper credentials file, which leaves the file
    // type as the only thing wrong.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // Should the store wait for a writer, this one comes after ten seconds and fails the test.
    std::atomic<bool> done{false}, rescued{false};
    std::thread rescue([&] {
        // Up to 100 waits of 100 ms make the ten seconds; checking done each time keeps the join
        // short when Load returns at once.
        for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (done) return;
        rescued = true;
        // Opening the writing end releases a reader that is stuck in open, so the test fails on
        // rescued instead of hanging.
        const int fd = ::open(file.c_str(), O_WRONLY);
        if (fd >= 0) ::close(fd);
    });
    platform::Log::TakeNew();
    platform::FileCredentialStore store(file.string());
    EXPECT_FALSE(store.Load("Password"));
    // Set before the join, or the thread would wait out its ten seconds and count as a rescue.
    // After the join rescued can no longer change.
    done = true;
    rescue.join();
    EXPECT_FALSE(rescued);
    EXPECT_TRUE(WarnedAbout(file));
    EXPECT_TRUE(fs::is_fifo(file));
}

TEST(CredentialStoreTest, WithoutASecretServiceTheDesktopStoreIsTheFileInTheDataFolder) {
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before setenv, which may invalidate the pointer; from then on old only tells whether
    // the variable was set.
    std::string saved = old ? old : "";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/slots-test-bus", 1);
    // The address names a socket that does not exist, so no service answers even on a machine with
    // a desktop session running.
    EXPECT_FALSE(platform::SecretServiceCredentialStore::Available());
    auto store = platform::CredentialStore::ForDesktop("/tmp/slots-data");
    EXPECT_EQ(store->Describe(), "/tmp/slots-data/credentials.json");
    // A variable that was not set before is removed again rather than left empty, so later tests
    // see the environment as it was.
    if (old)
        ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    else
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
