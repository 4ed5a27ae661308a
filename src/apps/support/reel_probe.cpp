#include "apps/support/reel_probe.h"

#include <map>
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "platform/clock/clock.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"
#include "slots/column_manager.h"
#include "slots/column_script.h"
#include "slots/pay_table.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"

namespace app {

namespace {

// Spins measured: the first one of a fresh machine and two after it, which
// start from the rows the one before came to rest in.
constexpr int kSpins = 3;
// A spin with its settling takes a few seconds; more than this is a fault.
constexpr int kFrameLimit = 60 * 60;

struct SpinCount {
    int wraps = 0;
    std::vector<int> wrapsOfRow;
};

}  // namespace

ReelProbe::Measured ReelProbe::Measure(std::shared_ptr<const scenes::GameData> data, game::Themes theme) {
    using namespace platform;
    scenes::ResetGameWorld();
    Measured measured;
    Reels& reels = measured.reels;
    {
        World world(World::Options{"", 1});
        world.SetClock(std::make_unique<Clock>(Clock::Fixed(DateTime(2025, 1, 1, 12, 0, 0), TimeZone::Fixed(0))));
        world.prefs().SetInt("Instruction Shown Game Play", 1);
        scenes::RegisterAllScenes(world, data);
        game::Game::currentTheme = theme;
        world.scenes().LoadScene("Game Play");
        const float step = world.fixedStep();
        for (int i = 0; i < 20 && !game::PayTable::instance; ++i) world.Frame(step);
        if (!game::PayTable::instance) throw std::runtime_error("the machine's scene did not come up");
        world.Frame(step);

        const auto& columns = game::ColumnManager::instance->columnScripts;
        std::array<SpinCount, scenes::GameData::kReels> first{};
        for (int spin = 0; spin < kSpins; ++spin) {
            std::array<SpinCount, scenes::GameData::kReels> count{};
            std::array<std::map<const game::SlotItem*, int>, scenes::GameData::kReels> startRow;
            std::array<const game::SlotItem*, scenes::GameData::kReels> top{};
            for (size_t c = 0; c < count.size(); ++c) {
                const auto& list = columns.at(c)->slotItemList;
                count[c].wrapsOfRow.assign(list.size(), 0);
                for (size_t r = 0; r < list.size(); ++r) startRow[c][list[r].get()] = static_cast<int>(r);
                top[c] = list.front().get();
            }
            // A window that pays nothing rests on the reels (the wraps are the
            // same whatever they show), so that no win panel holds the next spin.
            game::ColumnManager::forcedWindow = game::ColumnManager::Window{{{0, 3, 6, 0, 3}, {1, 4, 7, 1, 4}, {2, 5, 8, 2, 5}}};
            const double requested = Time::time();
            game::SlotManager::instance->SpinButtonClicked();
            bool started = false;
            for (int frame = 0; frame < kFrameLimit; ++frame) {
                world.Frame(step);
                bool anySpinning = false;
                for (size_t c = 0; c < count.size(); ++c) {
                    const game::ColumnScript& reel = *columns[c];
                    anySpinning = anySpinning || reel.isSpinning;
                    // A symbol that wrapped goes to the top of the stack: at most one per frame.
                    const game::SlotItem* now = reel.slotItemList.front().get();
                    if (now == top[c]) continue;
                    top[c] = now;
                    ++count[c].wraps;
                    ++count[c].wrapsOfRow[static_cast<size_t>(startRow[c].at(now))];
                }
                started = started || anySpinning;
                if (started && !anySpinning) break;
            }
            if (!started || game::SlotManager::instance->isSpinning)
                throw std::runtime_error("the reels of " + std::string(game::ThemeName(theme)) + " did not stop");
            // Let the spin settle before the next one, as a player waits for the controls.
            for (int frame = 0; frame < kFrameLimit && !game::SlotManager::instance->CanSpin(); ++frame) world.Frame(step);
            measured.secondsPerSpin = Time::time() - requested;
            for (size_t c = 0; c < count.size(); ++c) {
                if (spin == 0) {
                    first[c] = count[c];
                } else if (count[c].wraps != first[c].wraps || count[c].wrapsOfRow != first[c].wrapsOfRow) {
                    throw std::runtime_error("reel " + std::to_string(c) + " of " + std::string(game::ThemeName(theme)) +
                                             " wrapped " + std::to_string(count[c].wraps) + " times in spin " +
                                             std::to_string(spin + 1) + " and " + std::to_string(first[c].wraps) +
                                             " in the first");
                }
            }
        }
        const auto& pictures = data->themes.at(static_cast<size_t>(theme)).symbols;
        for (size_t c = 0; c < reels.size(); ++c) {
            reels[c].wraps = first[c].wraps;
            reels[c].wrapsOfRow = first[c].wrapsOfRow;
            reels[c].luckyItemPercent = data->machine.luckyItemPercent[c];
            reels[c].pictureCount = static_cast<int>(pictures.size());
        }
        world.Quit();
    }
    Log::Clear();
    return measured;
}

}  // namespace app
