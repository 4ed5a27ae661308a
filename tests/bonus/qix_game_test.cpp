// The area capture: cuts driven by the arrow keys, the smaller side captured,
// and the field staying playable whatever shape a cut takes.
#include <gtest/gtest.h>

#include "bonus/qix_game.h"
#include "platform/input/input_backend.h"
#include "platform/ui/sprite_renderer.h"
#include "support/scene_harness.h"
#include "support/game_world_test.h"

namespace {

using game::PIXELSTYLE;
using game::Point;
using game::QixGame;
using platform::KeyCode;

/// A field of any size in a bare world, steered through the input as a player steers it.
class QixTest : public testing_support::GameWorldTest {
protected:
    QixGame* game = nullptr;

    void Build(int cols, int rows) {
        platform::GameObject* field = world.CreateGameObject("Field");
        game = field->AddComponent<QixGame>();
        game->cols = cols;
        game->rows = rows;
        game->dotTemplate = {"Dot", [this] {
                                 platform::GameObject* go = world.CreateGameObject("Dot");
                                 go->AddComponent<platform::SpriteRenderer>();
                                 go->AddComponent<game::Pixel>();
                                 return go;
                             }};
        world.CreateGameObject("Cursor", field->transform())->AddComponent<game::Cursor>();
        Frames(2);
    }
    void Hold(KeyCode key, int frames) {
        auto& input = static_cast<platform::HeadlessInput&>(world.inputBackend());
        platform::InputEvent e{platform::InputEvent::Type::KeyDown};
        e.key = key;
        input.Push(e);
        Frames(frames);
        e.type = platform::InputEvent::Type::KeyUp;
        input.Push(e);
        Frames(1);
    }
    PIXELSTYLE At(int x, int y) const { return game->At({x, y}).Load(); }
    int Count(PIXELSTYLE s) const { return game->CountArea(s); }
    /// Every dot of the rectangle [x0, x1] x [y0, y1] has style s.
    bool All(int x0, int x1, int y0, int y1, PIXELSTYLE s) const {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (At(x, y) != s) return false;
        return true;
    }
};

TEST(AreaCapture, AStraightCutAtColumnTwentyCapturesTheLeftStrip) {
    testing_support::SceneHarness h;
    h.LoadScene("Area Capture Game");
    QixGame& g = *h.world.FindObjectOfType<QixGame>();
    ASSERT_EQ(g.CountArea(PIXELSTYLE::EMPTY), 98 * 68);
    EXPECT_EQ(g.cursor->x, 50);
    EXPECT_EQ(g.cursor->y, 0);
    h.HoldKey(KeyCode::LeftArrow, 30);
    EXPECT_EQ(g.cursor->x, 20);
    h.HoldKey(KeyCode::UpArrow, 69);
    EXPECT_EQ(g.cursor->y, 69);
    EXPECT_FALSE(g.isFlooding);
    // 19 x 68 dots on the left are captured with the 68 of the path; 78 x 68 stay empty.
    EXPECT_EQ(g.CountArea(PIXELSTYLE::EMPTY), 78 * 68);
    EXPECT_EQ(g.CountArea(PIXELSTYLE::FILL), 2 * 100 + 2 * 68 + 19 * 68 + 68);
    EXPECT_EQ(g.At({10, 30}).Load(), PIXELSTYLE::FILL);
    EXPECT_EQ(g.At({60, 30}).Load(), PIXELSTYLE::EMPTY);
    EXPECT_EQ(g.CountArea(PIXELSTYLE::TYPE1) + g.CountArea(PIXELSTYLE::TYPE2) + g.CountArea(PIXELSTYLE::PATH), 0);
}

TEST(AreaCapture, APointerHeldOnTheFieldCutsAsTheArrowsDoAndTheScoreCountsToTheGoal) {
    testing_support::SceneHarness h;
    h.LoadScene("Area Capture Game");
    QixGame& g = *h.world.FindObjectOfType<QixGame>();
    EXPECT_EQ(h.Text("Score Text"), "CAPTURED 0%");
    EXPECT_EQ(h.Text("Goal Text"), "GOAL 75%");
    auto& input = static_cast<platform::HeadlessInput&>(h.world.inputBackend());
    // Held on a dot, the cursor walks to it one dot a frame, along the farther axis first.
    auto holdOn = [&](Point dot, int frames) {
        float sx = 0, sy = 0;
        const platform::Vector3 local{(static_cast<float>(dot.x) - 50) * g.scale, (static_cast<float>(dot.y) - 35) * g.scale, 0};
        ASSERT_TRUE(h.world.WorldToScreen(g.transform()->TransformPoint(local), sx, sy));
        input.Push({platform::InputEvent::Type::PointerDown, sx, sy});
        h.Frames(frames);
        input.Push({platform::InputEvent::Type::PointerUp, sx, sy});
        h.Frames(1);
    };
    holdOn({20, 0}, 40);
    EXPECT_EQ(g.cursor->x, 20);
    EXPECT_EQ(g.cursor->y, 0);
    holdOn({20, 69}, 80);
    EXPECT_EQ(g.cursor->y, 69);
    // The same strip as the arrows' cut: 19 x 68 dots and the path of 68, of 98 x 68.
    EXPECT_EQ(g.CountArea(PIXELSTYLE::EMPTY), 78 * 68);
    EXPECT_EQ(h.Text("Score Text"), "CAPTURED 20%");
    EXPECT_EQ(h.Text("Goal Text"), "GOAL 75%");
    // Along the border to columns 40, 60 and 80 and across: each cut takes its
    // smaller side, the last one the 18 columns right of it; 19 of 98 stay empty.
    holdOn({40, 69}, 30);
    holdOn({40, 0}, 80);
    holdOn({60, 0}, 30);
    holdOn({60, 69}, 80);
    holdOn({80, 69}, 30);
    holdOn({80, 0}, 80);
    EXPECT_EQ(g.CountArea(PIXELSTYLE::EMPTY), 19 * 68);
    EXPECT_EQ(h.Text("Score Text"), "CAPTURED 80%");
    EXPECT_EQ(h.Text("Goal Text"), "GOAL REACHED!");
    EXPECT_EQ(h.Played("sfx/bigWinSound"), 1);
}

TEST_F(QixTest, EqualSidesCaptureTheSecondSide) {
    // Inside the border, columns 1 to 9: a cut up column 5 leaves four columns on each side.
    Build(11, 6);
    Hold(KeyCode::UpArrow, 5);
    EXPECT_TRUE(All(6, 9, 1, 4, PIXELSTYLE::FILL));
    EXPECT_TRUE(All(1, 4, 1, 4, PIXELSTYLE::EMPTY));
    EXPECT_TRUE(All(5, 5, 1, 4, PIXELSTYLE::FILL));
}

TEST_F(QixTest, ACutWithOneFieldOnBothSidesCapturesOnlyItsPath) {
    Build(20, 10);
    // Up one dot from (10, 0), left along row 1, then down onto the border.
    Hold(KeyCode::UpArrow, 1);
    Hold(KeyCode::LeftArrow, 4);
    EXPECT_EQ(Count(PIXELSTYLE::PATH), 5);
    const int empty = Count(PIXELSTYLE::EMPTY);
    Hold(KeyCode::DownArrow, 1);
    EXPECT_EQ(Count(PIXELSTYLE::EMPTY), empty);
    EXPECT_TRUE(All(6, 10, 1, 1, PIXELSTYLE::FILL));
    EXPECT_FALSE(game->isFlooding);
}

TEST_F(QixTest, TheCursorCannotStepOntoItsOwnPath) {
    Build(20, 10);
    Hold(KeyCode::UpArrow, 3);   // (10, 3)
    Hold(KeyCode::RightArrow, 1);  // (11, 3)
    Hold(KeyCode::DownArrow, 1);   // (11, 2)
    Hold(KeyCode::LeftArrow, 1);   // (10, 2) is its path: it stays
    EXPECT_EQ(game->cursor->x, 11);
    EXPECT_EQ(game->cursor->y, 2);
    EXPECT_EQ(Count(PIXELSTYLE::FILL), 2 * 20 + 2 * 8);
}

// Round the border and on: an arrow held at an edge keeps the cursor on the
// field's last dot, drawn where that dot is.
TEST_F(QixTest, AnArrowHeldAtTheEdgeKeepsTheCursorOnTheField) {
    Build(12, 8);
    struct Leg {
        KeyCode key;
        int x, y;
    } legs[] = {{KeyCode::LeftArrow, 0, 0}, {KeyCode::UpArrow, 0, 7}, {KeyCode::RightArrow, 11, 7}, {KeyCode::DownArrow, 11, 0}};
    for (const Leg& leg : legs) {
        SCOPED_TRACE("to (" + std::to_string(leg.x) + ", " + std::to_string(leg.y) + ")");
        Hold(leg.key, 30);
        EXPECT_EQ(game->cursor->x, leg.x);
        EXPECT_EQ(game->cursor->y, leg.y);
        const platform::Vector3 at = game->cursor->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, (static_cast<float>(leg.x) - 12 * 0.5f) * game->scale);
        EXPECT_FLOAT_EQ(at.y, (static_cast<float>(leg.y) - 8 * 0.5f) * game->scale);
    }
    EXPECT_EQ(Count(PIXELSTYLE::FILL), 2 * 12 + 2 * 6);
}

TEST_F(QixTest, APocketThePathClosesOffDoesNotStopTheCapture) {
    Build(12, 10);
    // From (6, 0): up to row 4, right to column 8, down to row 2, left to column 7:
    // the dot (7, 3) is shut in by the path. Then down onto the border.
    Hold(KeyCode::UpArrow, 4);
    Hold(KeyCode::RightArrow, 2);
    Hold(KeyCode::DownArrow, 2);
    Hold(KeyCode::LeftArrow, 1);
    Hold(KeyCode::DownArrow, 2);
    EXPECT_FALSE(game->isFlooding);
    EXPECT_EQ(Count(PIXELSTYLE::PATH) + Count(PIXELSTYLE::TYPE1) + Count(PIXELSTYLE::TYPE2), 0);
    EXPECT_EQ(At(7, 3), PIXELSTYLE::EMPTY);
    // The field goes on: a second cut captures again.
    const int filled = Count(PIXELSTYLE::FILL);
    Hold(KeyCode::LeftArrow, 5);  // along the bottom border to (2, 0)
    Hold(KeyCode::UpArrow, 9);
    EXPECT_GT(Count(PIXELSTYLE::FILL), filled);
}

}  // namespace
