#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/prefs_store.h"

namespace {

// Sets N keys to new values and saves them, on a store file in a fresh
// temporary directory that already holds those keys.
void BM_PrefsSaveChangedKeys(benchmark::State& state) {
    char dirTemplate[] = "/tmp/prefs_store_bench_XXXXXX";
    if (!mkdtemp(dirTemplate)) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::filesystem::path dir = dirTemplate;
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("MissionCompleted_" + std::to_string(i));
    {
        platform::PrefsStore store((dir / "prefs.db").string());
        for (const std::string& key : keys) store.SetInt(key, 0);
        store.Save();
        int round = 0;
        for (auto _ : state) {
            ++round;
            for (const std::string& key : keys) store.SetInt(key, round);
            store.Save();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSaveChangedKeys)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
