// Where the account password is kept on the desktop: a file only the user can
// read, replaced whole, and the Secret Service only when one answers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/services/file_credential_store.h"
#include "platform/services/secret_service_credential_store.h"

namespace {

namespace fs = std::filesystem;

class FileCredentialStoreTest : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs and other tests out of this folder, which
    // TearDown deletes with everything in it.
    fs::path dir = fs::temp_directory_path() / ("slots-cred-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    static unsigned Mode(const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        // Keeps only the permission bits; st_mode also holds the file type, which would spoil the
        // comparison with 0600.
        return st.st_mode & 0777;
    }
};

TEST_F(FileCredentialStoreTest, ValuesSurviveANewStoreInAFileOnlyTheUserCanRead) {
    const fs::path file = dir / "credentials.json";
    {
        platform::FileCredentialStore store(file.string());
        EXPECT_FALSE(store.Load("Password"));
        ASSERT_TRUE(store.Store("Password", "pa\"ss wörd"));
        ASSERT_TRUE(store.Store("Other", "x"));
    }
    EXPECT_EQ(Mode(file), 0600u);
    // A second store on the same path has nothing in memory from the first, so what it returns
    // must have come from the file. The quote and the non-ASCII letter in the password check the
    // JSON escaping.
    platform::FileCredentialStore again(file.string());
    EXPECT_EQ(again.Load("Password"), "pa\"ss wörd");
    again.Remove("Password");
    EXPECT_FALSE(platform::FileCredentialStore(file.string()).Load("Password"));
    EXPECT_EQ(platform::FileCredentialStore(file.string()).Load("Other"), "x");
    // No temporary file may stay behind, as it would be a second copy of the password.
    EXPECT_FALSE(fs::exists(dir / "credentials.json.tmp"));
}

TEST_F(FileCredentialStoreTest, AFileOthersCanReadIsMadePrivateAndAnUnreadableOneIsIgnored) {
    const fs::path file = dir / "credentials.json";
    std::ofstream(file) << R"({"Password":"secret1"})";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    platform::FileCredentialStore store(file.string());
    EXPECT_EQ(store.Load("Password"), "secret1");
    // Loading alone tightens the mode from 0644 to 0600; no write is needed for it.
    EXPECT_EQ(Mode(file), 0600u);

    std::ofstream(file, std::ios::trunc) << "not json";
    // The same store object returned a password a moment ago, so this also shows that Load reads
    // the file again and does not answer from memory.
    EXPECT_FALSE(store.Load("Password"));
    EXPECT_TRUE(store.Store("Password", "again1"));  // the broken file is replaced, not a crash
    EXPECT_EQ(store.Load("Password"), "again1");
}

TEST(CredentialStoreTest, WithoutASecretServiceTheDesktopStoreIsTheFileInTheDataFolder) {
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    std::string saved = old ? old : "";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/slots-test-bus", 1);
    // With no bus at this address the Secret Service cannot answer, whatever desktop the test runs
    // on, so the choice falls to the file.
    EXPECT_FALSE(platform::SecretServiceCredentialStore::Available());
    auto store = platform::CredentialStore::ForDesktop("/tmp/slots-data");
    EXPECT_EQ(store->Describe(), "/tmp/slots-data/credentials.json");
    if (old)
        ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    else
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
