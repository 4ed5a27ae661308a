// The account panel when the service is down, too slow or answers garbage:
// the player sees a message, stays a guest, and the frames never stop.
#include <gtest/gtest.h>

#include <chrono>

#include "online/account_controller.h"
#include "online/online_game.h"
#include "support/local_http_server.h"

namespace {

using namespace std::chrono_literals;
using game::AccountController;
using testing_support::OnlineGame;
using testing_support::TempFolder;

TEST(AccountServiceFailuresTest, DownSlowOrGarbageLeavesAGuestWithTheMessageAndFramesRunning) {
    testing_support::LocalHttpServer local;
    local.server.Post("/v1/login", [](const httplib::Request& req, httplib::Response& res) {
        if (req.body.find("slow@") != std::string::npos) std::this_thread::sleep_for(800ms);
        res.set_content("{\"sessionToken\": [", "application/json");
    });
    local.Start();
    std::string downUrl;
    {
        testing_support::LocalHttpServer gone;
        gone.Start();
        downUrl = gone.url();
    }
    struct Case {
        const char* name;
        std::string url;
        const char* email;
        const char* message;
    };
    const Case cases[] = {
        {"down", downUrl, "any@x.y", "Cannot reach the game server. You are playing as a guest."},
        {"slow", local.url(), "slow@x.y", "The game server did not answer in time. Please try again later."},
        {"garbage", local.url(), "junk@x.y", "The game server sent an answer the game cannot read. Please try again later."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        OnlineGame game(data.path, c.url, {200ms, 300ms, 300ms});
        game.OpenLobby();
        ASSERT_TRUE(game.Press("Account Button"));
        game.Type("Email Input", c.email);
        game.Type("Password Input", "secret-1");
        const auto before = game.world.scenes().GetActiveScene().name;
        ASSERT_TRUE(game.Press("Panel Login Button"));
        int frames = 0;
        const auto start = std::chrono::steady_clock::now();
        while (game.InFlight() > 0 && std::chrono::steady_clock::now() - start < 5s) {
            game.Frames(1);
            ++frames;
            std::this_thread::sleep_for(1ms);
        }
        game.Frames(1);
        EXPECT_EQ(game.InFlight(), 0u);
        EXPECT_EQ(game.Text("Account Message Text"), c.message);
        EXPECT_FALSE(AccountController::HasLogedIn);
        EXPECT_EQ(game.Text("Account Name Text"), "Guest");
        if (std::string(c.name) == "slow") EXPECT_GT(frames, 100);  // the wait never held a frame up
        // The automatic login of a returning player fails the same way.
        AccountController::instance->email = c.email;
        AccountController::instance->password = "secret-1";
        AccountController::instance->LoginStart();
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(game.Text("Account Message Text"), c.message);
        EXPECT_FALSE(AccountController::HasLogedIn);
    }
}

}  // namespace
