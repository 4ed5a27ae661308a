// Fuzzes the preference store's load path: the input is the store's SQLite
// file. Whatever the file holds, the store must open without crashing and
// read its values; then, once a save reports that it wrote everything,
// everything the store holds (what it could read of the file, and a value set
// since) must be what a fresh store on the same folder reads back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"

namespace {

namespace fs = std::filesystem;

void RemoveFolder();

const fs::path& Folder() {
    static const fs::path dir = [] {
        std::atexit(RemoveFolder);
        return fs::temp_directory_path() / ("slots_fuzz_prefs_" + std::to_string(::getpid()));
    }();
    return dir;
}

void RemoveFolder() {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Broken input logs errors by design; they are not echoed, so that the fuzzer's output stays readable.
    platform::Log::SetQuiet(true);
    platform::Log::Clear();
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    const std::string path = (Folder() / "prefs.sqlite").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string held;
    bool saved = false;
    {
        platform::PrefsStore store(path);
        for (const std::string& key : store.Keys()) {
            store.GetInt(key);
            store.GetFloat(key);
            store.GetString(key);
        }
        store.SetInt("Coins Left", 123456);
        store.Save();
        saved = !store.HasUnsavedChanges();
        held = store.ToJson();
    }
    if (saved && platform::PrefsStore(path).ToJson() != held) std::abort();  // a save lost something it held
    return 0;
}
