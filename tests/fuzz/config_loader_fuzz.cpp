// Fuzzes the configuration loader: the game's data folder, copied once, with
// one of its files replaced by the input (the input's first byte picks the
// file). A file that cannot be used must end in a ConfigError naming the file
// and the field; anything else (another exception, a crash) is a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scenes/config_error.h"
#include "scenes/game_data.h"

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {
    "lines.json",          "machine.json",       "ranks.json",        "panels.json",
    "tutorial.json",       "themes/casino.json", "themes/farm.json",  "themes/egypt.json",
    "themes/retro.json",   "themes/vegas.json",  "themes/witch.json", "themes/zombie.json",
};

void RemoveFolder();

const fs::path& Folder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("slots_fuzz_config_" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::copy(SLOTS_DATA_DIR, d, fs::copy_options::recursive);
        std::atexit(RemoveFolder);
        return d;
    }();
    return dir;
}

void RemoveFolder() {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, const char* data, size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const fs::path file = Folder() / kFiles[data[0] % std::size(kFiles)];
    const std::string original = Read(file);
    Write(file, reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        scenes::GameData::Load(Folder().string());
    } catch (const scenes::ConfigError&) {
        // The expected answer to a broken file.
    }
    Write(file, original.data(), original.size());
    return 0;
}
