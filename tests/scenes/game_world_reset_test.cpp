// A game world starts with nothing of the world that ran before it on the same
// thread: no logged-in flag, no open panel, no forced reels, no listener of an
// event, no coins of an earlier balance.
#include "scenes/game_world_reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "bonus/tersure_script.h"
#include "core/game.h"
#include "lobby/coins_update.h"
#include "lobby/ui_manager_script.h"
#include "online/account_controller.h"
#include "platform/services/recording_backend_client.h"
#include "support/scene_harness.h"
#include "slots/column_manager.h"
#include "slots/jackpot_manager_script.h"

namespace {

using testing_support::SceneHarness;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GameWorldResetTest, ABonusSceneAfterALoggedInLobbySendsNothingAndStartsFromTheStartValues) {
    int jackpotCalls = 0;
    {
        SceneHarness before;
        before.LoadScene("Main Menu");
        testing_support::AnswerReminderQuestion(before.world);
        ASSERT_TRUE(game::AccountController::instance);
        game::AccountController::instance->OnLogin();
        game::Game::noOfCoinsLeft = 12;
        game::Game::currentTheme = game::Themes::Zombie;
        game::TersureScript::isOpen = true;
        game::UIManagerScript::isVideoPannelShowing = true;
        game::CoinsUpdate::coins = 7;
        game::ColumnManager::forcedWindow = game::ColumnManager::Window{};
        game::JackpotManagerScript::OnCoinsTextUpdate.AddListener([&](int32_t) { ++jackpotCalls; });
    }
    SceneHarness after;
    EXPECT_FALSE(game::AccountController::HasLogedIn);
    EXPECT_FALSE(game::AccountController::instance);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000);
    EXPECT_EQ(game::Game::currentTheme, game::Themes::Casino);
    EXPECT_FALSE(game::TersureScript::isOpen);
    EXPECT_FALSE(game::UIManagerScript::isVideoPannelShowing);
    EXPECT_EQ(game::CoinsUpdate::coins, 0);
    EXPECT_FALSE(game::ColumnManager::forcedWindow);
    EXPECT_FALSE(game::JackpotManagerScript::OnCoinsTextUpdate.HasSubscribers());

    after.LoadScene("CasinoBonusGame");
    after.Run(1);
    game::JackpotManagerScript::OnCoinsTextUpdate.Invoke(1);
    EXPECT_EQ(jackpotCalls, 0);
    // Its coin display submits a leaderboard total only for a player logged in during this run.
    auto& backend = dynamic_cast<platform::RecordingBackendClient&>(
        after.world.services().Get<platform::BackendClient>());
    EXPECT_EQ(backend.calls(), std::vector<std::string>{});
}

// Every per-thread static of the game folders is named in the one reset, so
// that a new one cannot carry a test's state into the next.
TEST(GameWorldResetTest, EveryPerThreadStaticOfTheGameIsPutBack) {
    const auto src = std::filesystem::path(SLOTS_DATA_DIR).parent_path() / "src";
    const std::string reset = ReadFile(src / "scenes" / "game_world_reset.cpp");
    const std::regex declaration(R"(thread_local\s+[^;=]*?(\w+)\s*(=[^;]*)?;)");
    const std::regex className(R"(\bclass\s+(\w+)[^;]*\{)");
    // The balance is put back by its one owner, the wallet.
    const std::map<std::string, std::string> resetByOwner = {{"Game::noOfCoinsLeft", "Wallet::RestoreStartBalance();"}};
    int seen = 0;
    for (const char* folder : {"core", "slots", "presentation", "bonus", "lobby", "missions", "online", "notify", "ads"}) {
        for (const auto& entry : std::filesystem::directory_iterator(src / folder)) {
            const std::string text = ReadFile(entry.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration); it != std::sregex_iterator(); ++it) {
                // The class the declaration sits in: the last one opened before it.
                std::string owner;
                const std::string head = text.substr(0, static_cast<size_t>(it->position()));
                for (auto c = std::sregex_iterator(head.begin(), head.end(), className); c != std::sregex_iterator(); ++c)
                    owner = (*c)[1];
                const std::string name = owner + "::" + (*it)[1].str();
                ++seen;
                const auto byOwner = resetByOwner.find(name);
                const bool named = reset.find(name + " =") != std::string::npos || reset.find(name + ".") != std::string::npos ||
                                   (byOwner != resetByOwner.end() && reset.find(byOwner->second) != std::string::npos);
                EXPECT_TRUE(named) << name << " (" << entry.path().filename().string() << ") is not reset when a world starts";
            }
        }
    }
    EXPECT_GT(seen, 0);  // the scan found the statics at all
}

}  // namespace
