#pragma once
// DayFixture: a game that can be launched, closed, killed and launched again
// on one preference file, with the clock set to any local time in a chosen
// zone. Closing quits as the player would (quit events, then the store is
// saved); killing drops the world without a word, as SIGKILL does: only what
// the store had saved survives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/game.h"
#include "platform/clock/clock.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "scenes/game_world_reset.h"

namespace testing_support {

class DayFixture : public ::testing::Test {
protected:
    std::unique_ptr<platform::World> world;
    std::string prefsPath;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        auto dir = std::filesystem::temp_directory_path() / "slots-day-tests";
        std::filesystem::create_directories(dir);
        prefsPath = (dir / (std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                            std::to_string(::getpid()) + ".sqlite"))
                        .string();
        std::filesystem::remove(prefsPath);
    }
    void TearDown() override {
        world.reset();
        std::filesystem::remove(prefsPath);
        RestoreZone();
    }

    /// A new game process on the same store, its clock showing `at`.
    void Launch(platform::DateTime at, platform::TimeZone zone = platform::TimeZone::Fixed(0)) {
        world.reset();
        scenes::ResetGameWorld();
        platform::World::Options options;
        options.prefsPath = prefsPath;
        options.seed = 7;
        world = std::make_unique<platform::World>(options);
        world->SetClock(std::make_unique<platform::Clock>(platform::Clock::Fixed(at, zone)));
        game::Game::LoadGameSettings();
    }
    void Close() {
        world->Quit();
        world.reset();
    }
    void Kill() { world.reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(world->fixedStep());
    }
    void Run(double seconds) { world->RunFor(seconds); }
    void SetClock(platform::DateTime at) { world->clock().SetNow(at); }
    platform::DateTime Now() const { return world->clock().Now(); }
    platform::PrefsStore& prefs() { return world->prefs(); }

    /// The process zone follows US Eastern rules (a POSIX rule: no zone
    /// database needed) until the test ends: 2026-03-08 02:00 jumps to 03:00,
    /// 2026-11-01 02:00 falls back to 01:00.
    platform::TimeZone EasternZone() {
        if (!savedZone_) savedZone_ = std::getenv("TZ") ? std::string(std::getenv("TZ")) : std::string("\x01");
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
        return platform::TimeZone::System();
    }

private:
    void RestoreZone() {
        if (!savedZone_) return;
        if (*savedZone_ == "\x01")
            unsetenv("TZ");
        else
            setenv("TZ", savedZone_->c_str(), 1);
        tzset();
        savedZone_.reset();
    }
    std::optional<std::string> savedZone_;
};

}  // namespace testing_support
