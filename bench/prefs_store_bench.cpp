#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/prefs_store.h"

namespace {

// A fresh temporary directory, removed with everything in it afterwards.
class TempDir {
public:
    TempDir() {
        char dirTemplate[] = "/tmp/prefs_store_bench_XXXXXX";
        if (mkdtemp(dirTemplate)) path_ = dirTemplate;
    }
    ~TempDir() {
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    bool ok() const { return !path_.empty(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Sets N keys to new values and saves them, on a store file in a fresh
// temporary directory that already holds those keys.
void BM_PrefsSaveChangedKeys(benchmark::State& state) {
    TempDir dir;
    if (!dir.ok()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("MissionCompleted_" + std::to_string(i));
    {
        platform::PrefsStore store(dir.File("prefs.db"));
        for (const std::string& key : keys) store.SetInt(key, 0);
        store.Save();
        int round = 0;
        for (auto _ : state) {
            ++round;
            for (const std::string& key : keys) store.SetInt(key, round);
            store.Save();
        }
    }
}
BENCHMARK(BM_PrefsSaveChangedKeys)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opens a store file of N keys, as the game does at start-up: the full check
// of the file, then every row read.
void BM_PrefsOpenStore(benchmark::State& state) {
    TempDir dir;
    if (!dir.ok()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string path = dir.File("prefs.db");
    {
        platform::PrefsStore store(path);
        for (int i = 0; i < state.range(0); ++i) store.SetInt("MissionCompleted_" + std::to_string(i), i);
        store.SetString("Player Name", "Ann");
        store.Save();
    }
    for (auto _ : state) {
        platform::PrefsStore store(path);
        benchmark::DoNotOptimize(store.GetInt("MissionCompleted_0"));
    }
}
BENCHMARK(BM_PrefsOpenStore)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
