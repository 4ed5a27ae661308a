/*
 * Checks how a click on a ButtonMessage hands its number to the components of its target by the
 * name of an exposed operation. Two receivers with a component between them that exposes nothing
 * show that the send neither stops at the first taker nor at one that does not take it.
 */
#include "lobby/button_message.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "support/game_world_test.h"

namespace {

class Receiver : public platform::Component {
public:
    std::vector<int> got;
    Receiver() {
        Expose("SetLane", [this](int no) { got.push_back(no); });
    }
};

class Bystander : public platform::Component {};

using ButtonMessageTest = testing_support::GameWorldTest;

TEST_F(ButtonMessageTest, SendsItsNumberToEveryComponentOfTheTargetThatTakesTheMessage) {
    platform::GameObject* target = world.CreateGameObject("Ladder");
    auto* a = target->AddComponent<Receiver>();
    target->AddComponent<Bystander>();
    auto* b = target->AddComponent<Receiver>();
    auto* button = world.CreateGameObject("Lane 3")->AddComponent<game::ButtonMessage>();
    button->message = "SetLane";
    button->no = 4;
    // Emptied here so that the check at the end sees just what the clicks logged.
    platform::Log::Clear();
    button->OnClick();  // no target: nothing happens
    button->target = target;
    button->OnClick();
    // A single 4 in each list also shows that the click without a target delivered nothing.
    EXPECT_EQ(a->got, std::vector<int>{4});
    EXPECT_EQ(b->got, std::vector<int>{4});
    // A message no component takes is passed over silently.
    button->message = "NoSuchOperation";
    button->OnClick();
    EXPECT_TRUE(platform::Log::TakeNew().empty());
}

}  // namespace
