// Push messages from a real slots-server reach the lobby as a short notice;
// a service speaking under another sender id is not listened to.
#include "notify/push_messaging_controller.h"

#include <gtest/gtest.h>

#include "online/online_game.h"
#include "server/server_process.h"
#include "support/world_pump.h"

namespace {

using testing_support::OnlineGame;
using testing_support::PumpUntil;
using testing_support::TempFolder;

// Runs the whole path of a push twice, once from the sender the game expects and once from
// another: a server process starts, the game opens its lobby and registers, and the server's push
// command sends the message. Server, data folder and game are created inside the loop, so no
// registration or log text leaks into the second pass, and the game is destroyed before the server
// it talks to.
TEST(PushMessagingControllerTest, AMessageFromTheServiceIsShownForAFewSecondsAndOtherSendersAreIgnored) {
    for (bool trusted : {true, false}) {
        SCOPED_TRACE(trusted ? "the expected sender" : "another sender");
        server_test::ServerProcess server(trusted ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"--sender-id", "someone-else"});
        TempFolder data;
        OnlineGame game(data.path, server.BaseUrl());
        game.OpenLobby();
        // The push is sent only after the lobby reports that it is listening; sent earlier, it
        // could go out before there is a device to receive it.
        ASSERT_TRUE(PumpUntil(game.world, [&] { return game.Text("Device Token Text") == "Push messages: on"; }));
        EXPECT_NE(game.LogText().find("Received Registration Token: \n"), std::string::npos);  // never the token itself
        auto sent = server.Command({"push", "--title", "Daily gift", "--body", "Your coins are waiting"});
        ASSERT_EQ(sent.exitCode, 0) << sent.output;
        if (!trusted) {
            // Waiting for the log line proves that the message arrived. Without it, a missing
            // notice could just mean that the push was still on its way.
            EXPECT_TRUE(PumpUntil(game.world, [&] {
                return game.LogText().find("dropped a message from an unknown sender") != std::string::npos;
            }));
            game.Frames(2);
            EXPECT_FALSE(game.Active("Push Notice"));
            continue;
        }
        ASSERT_TRUE(PumpUntil(game.world, [&] { return game.Active("Push Notice"); }));
        EXPECT_EQ(game.Text("Push Notice Text"), "Daily gift: Your coins are waiting");
        EXPECT_NE(game.LogText().find("Received a new message from: slots-server"), std::string::npos);
        game.world.RunFor(5.1);
        EXPECT_FALSE(game.Active("Push Notice"));
    }
}

}  // namespace
