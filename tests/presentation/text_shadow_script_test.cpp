/*
 * Checks the shadow that TextShadowScript makes for a label: a second text object placed at an
 * offset from the first. Label builds the text with its settings and runs one frame, after which
 * the tests look at the copy's position, colour and wording. A zero shift is the special case that
 * produces no copy at all.
 */
#include "presentation/text_shadow_script.h"
#include "support/game_world_test.h"

#include <gtest/gtest.h>


namespace {

class TextShadowTest : public testing_support::GameWorldTest {
protected:
    game::TextShadowScript* Label(platform::Vector3 shift, bool backToFront) {
        world.BeginBatch();
        platform::GameObject* go = world.CreateGameObject("Label");
        go->transform()->SetPosition({1, 2, 0});
        go->AddComponent<platform::TextMesh>()->text = "WIN";
        auto* shadow = go->AddComponent<game::TextShadowScript>();
        // Shift and side are set before the batch ends and the frame runs, so the script has both
        // when it builds the copy.
        shadow->shadowShift = shift;
        shadow->backToFornt = backToFront;
        world.EndBatch();
        Frames(1);
        return shadow;
    }
};

TEST_F(TextShadowTest, AZeroShiftMakesNoCopy) {
    game::TextShadowScript* shadow = Label({0, 0, 0}, false);
    EXPECT_FALSE(shadow->textBackObject);
    EXPECT_EQ(shadow->transform()->childCount(), 0);
    // The front text gets its colour even when there is no shadow.
    EXPECT_EQ(shadow->frontTextMesh->color, shadow->frontColor);
}

TEST_F(TextShadowTest, TheCopySitsOffsetOnTheChosenSideAndFollowsTheText) {
    for (bool backToFront : {false, true}) {
        SCOPED_TRACE(backToFront);
        game::TextShadowScript* shadow = Label({0.05f, -0.05f, 0}, backToFront);
        ASSERT_TRUE(shadow->textBackObject);
        const platform::Vector3 at = shadow->textBackObject->transform()->position();
        // The label stands at (1, 2, 0). Without the flag the shift is added, giving (1.05, 1.95)
        // and a z of -0.01; with it the shift is subtracted, giving (0.95, 2.05) and a z of 0.01.
        // The z offset does not come from the shift, whose own z is 0.
        const platform::Vector3 expected = backToFront ? platform::Vector3{0.95f, 2.05f, 0.01f}
                                                       : platform::Vector3{1.05f, 1.95f, -0.01f};
        EXPECT_NEAR(at.x, expected.x, 1e-5);
        EXPECT_NEAR(at.y, expected.y, 1e-5);
        EXPECT_NEAR(at.z, expected.z, 1e-5);
        EXPECT_EQ(shadow->backTextMesh->color, shadow->backColor);
        EXPECT_EQ(shadow->backTextMesh->text, "WIN");
        shadow->frontTextMesh->text = "BIG WIN";
        // The copy is given eight frames to pick up the new wording, so the test does not demand
        // an update in the same frame.
        Frames(8);
        EXPECT_EQ(shadow->backTextMesh->text, "BIG WIN");
    }
}

}  // namespace
