// The account panel when the service is down, too slow, answers garbage, far
// too much or a byte at a time: the player sees a message, stays a guest,
// keeps every coin, and the frames never stop.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "core/game.h"
#include "online/account_controller.h"
#include "online/online_game.h"
#include "support/local_http_server.h"

namespace {

using namespace std::chrono_literals;
using game::AccountController;
using testing_support::OnlineGame;
using testing_support::TempFolder;

TEST(AccountServiceFailuresTest, AServiceDownSlowOrBrokenLeavesAGuestWithTheMessageTheCoinsAndFramesRunning) {
    testing_support::LocalHttpServer local;
    auto over = std::make_shared<std::atomic<bool>>(false);
    local.server.Post("/v1/login", [over](const httplib::Request& req, httplib::Response& res) {
        if (req.body.find("slow@") != std::string::npos) std::this_thread::sleep_for(800ms);
        if (req.body.find("huge@") != std::string::npos) {
            // 300 MB of a session token, for as long as the game reads.
            return res.set_chunked_content_provider("application/json", [](size_t offset, httplib::DataSink& sink) {
                static const std::string piece(size_t{64} << 10, 'x');
                return offset < (size_t{300} << 20) && sink.write(piece.data(), piece.size());
            });
        }
        if (req.body.find("drip@") != std::string::npos) {
            // A byte every 100 ms: each comes within the read timeout, the whole never does.
            return res.set_chunked_content_provider("application/json", [over](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(100ms);
                return !*over && sink.write("{", 1);
            });
        }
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
        {"huge", local.url(), "huge@x.y", "The game server sent an answer the game cannot read. Please try again later."},
        {"a byte at a time", local.url(), "drip@x.y", "The game server did not answer in time. Please try again later."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        OnlineGame game(data.path, c.url, {200ms, 300ms, 300ms, 1000ms});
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
        if (std::string(c.name) == "slow" || std::string(c.name) == "a byte at a time") {
            EXPECT_GT(frames, 100);  // the wait never held a frame up
        }
        EXPECT_EQ(game::Game::noOfCoinsLeft, 50000);
        EXPECT_EQ(game.Text("Balance Text"), "50,000");
        // The automatic login of a returning player fails the same way.
        AccountController::instance->email = c.email;
        AccountController::instance->password = "secret-1";
        AccountController::instance->LoginStart();
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(game.Text("Account Message Text"), c.message);
        EXPECT_FALSE(AccountController::HasLogedIn);
        EXPECT_EQ(game::Game::noOfCoinsLeft, 50000);
    }
    *over = true;
}

}  // namespace
