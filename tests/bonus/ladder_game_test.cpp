// The ladder lottery in its own scene: the generated ladder, the path the
// cursor walks, a game played with the lane buttons, and the way back.
#include <gtest/gtest.h>

#include <algorithm>

#include "bonus/ladder_game.h"
#include "core/format_thousands.h"
#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "support/scene_harness.h"

namespace {

using game::LadderGame;
using game::Point;
using testing_support::SceneHarness;

// Runs the ladder scene in the test harness and checks the drawn grid, the path through it and a
// game played with the buttons. The grid is indexed by column, then row: even columns are the
// lanes, odd columns hold the rungs between them. Picking a lane fills tlist with the points the
// cursor walks, and half the x of its last point is the index of the prize in bonusList. One test
// sets the rungs by hand, others take ladders drawn from seeds, and the last also opens the area
// capture scene to check the way back to the lobby.
SceneHarness::Options Seeded(uint64_t seed) {
    SceneHarness::Options o;
    o.seed = seed;
    return o;
}

// Looks the game up anew on every call and dereferences the result unchecked, so a ladder scene
// must be loaded first.
LadderGame& Ladder(SceneHarness& h) { return *h.world.FindObjectOfType<LadderGame>(); }

// Tells whether the path passes a point, not when it does.
bool Contains(const std::vector<Point>& path, Point p) { return std::find(path.begin(), path.end(), p) != path.end(); }

TEST(Ladder, PathsFollowTheRungs) {
    SceneHarness h;
    h.LoadScene("Ladder Game");
    LadderGame& g = Ladder(h);
    // Clears the odd columns, which hold the rungs, and leaves the lanes as they are.
    for (int c = 1; c < g.cols; c += 2) g.grid[static_cast<size_t>(c)].assign(static_cast<size_t>(g.rows), false);
    // Without rungs the cursor goes straight down.
    g.InitPath(4, 0);
    // A straight path has one point for each row.
    ASSERT_EQ(g.tlist.size(), static_cast<size_t>(g.rows));
    EXPECT_EQ(g.tlist.back(), (Point{4, 21}));
    // Column 4 is the third lane: 4 / 2 = 2 is its index in the prize list.
    EXPECT_EQ(g.bonusList[static_cast<size_t>(g.tlist.back().x / 2)], 100);
    // A line joins two neighbouring points, so 22 points need 21 lines.
    EXPECT_EQ(g.lines.size(), g.tlist.size() - 1);
    // A rung at (3, 5) takes a cursor coming down column 2 over to column 4, then one row down.
    g.grid[3][5] = true;
    g.InitPath(2, 0);
    EXPECT_TRUE(Contains(g.tlist, {3, 5}) && Contains(g.tlist, {4, 5}) && Contains(g.tlist, {4, 6}));
    EXPECT_EQ(g.tlist.back(), (Point{4, 21}));
    // ... and one coming down column 4 over to column 2.
    g.InitPath(4, 0);
    EXPECT_TRUE(Contains(g.tlist, {3, 5}) && Contains(g.tlist, {2, 6}));
    EXPECT_EQ(g.tlist.back(), (Point{2, 21}));
}

TEST(Ladder, GeneratedLaddersNeverJoinTwoRungsAtOneLane) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SceneHarness h(Seeded(seed));
        h.LoadScene("Ladder Game");
        LadderGame& g = Ladder(h);
        int rungs = 0;
        for (int y = 0; y < g.rows; ++y) {
            for (int c = 0; c < g.cols; c += 2) EXPECT_TRUE(g.grid[static_cast<size_t>(c)][static_cast<size_t>(y)]);
            for (int c = 1; c < g.cols; c += 2) {
                const bool rung = g.grid[static_cast<size_t>(c)][static_cast<size_t>(y)];
                rungs += rung ? 1 : 0;
                // No rungs in the top and bottom rows, none side by side.
                if (y == 0 || y == g.rows - 1) {
                    EXPECT_FALSE(rung);
                }
                // Looking left is enough, since the right-hand neighbour makes the same check when
                // its turn comes. The first rung column has none to its left, and c - 2 would be
                // -1 there.
                if (c >= 3 && rung) {
                    EXPECT_FALSE(g.grid[static_cast<size_t>(c - 2)][static_cast<size_t>(y)]) << c << "," << y;
                }
            }
        }
        // A ladder without rungs would pass every check above, so they have to be counted.
        EXPECT_GT(rungs, 0);
    }
}

TEST(Ladder, APickedLaneEndsInALaneNamingOneOfTheSixPrizesAsAFreePick) {
    for (int lane = 1; lane <= 6; ++lane) {
        SCOPED_TRACE("lane " + std::to_string(lane));
        SceneHarness h(Seeded(static_cast<uint64_t>(lane)));
        h.LoadScene("Ladder Game");
        LadderGame& g = Ladder(h);
        const int32_t balance = game::Game::noOfCoinsLeft;
        // Taken before the pick, to show at the end that a free pick adds no saved entry.
        const auto keys = h.world.prefs().Keys();
        EXPECT_FALSE(g.takeButton->interactable);
        EXPECT_TRUE(h.Active("Hint"));
        ASSERT_TRUE(h.Press("Lane " + std::to_string(lane)));
        EXPECT_FALSE(g.isInput);
        EXPECT_FALSE(h.Active("Hint")) << "the lane is picked";
        // Lanes are numbered from 1 on the buttons but lie on even columns from 0: lane 3 starts
        // at column 4.
        EXPECT_EQ(g.tlist.front(), (Point{2 * (lane - 1), 0}));
        // Only the first choice counts: the chosen lane, still pressable, pressed
        // again mid-walk changes nothing; the others no longer take presses.
        h.Run(0.4);
        ASSERT_TRUE(g.walking());
        // A copy, so that a path rebuilt by the second press would show up as a difference.
        const auto path = g.tlist;
        const int32_t step = g.lineNo;
        const platform::Vector3 at = h.Object("Ladder Cursor").transform()->localPosition();
        ASSERT_TRUE(g.buttons[static_cast<size_t>(lane - 1)]->interactable);
        ASSERT_TRUE(h.Press("Lane " + std::to_string(lane)));
        EXPECT_EQ(g.tlist, path);
        // The walk may go on during the press, so the step can have grown but must not have gone
        // back.
        EXPECT_GE(g.lineNo, step);
        EXPECT_GE(h.Object("Ladder Cursor").transform()->localPosition().y, at.y - 40) << "the cursor went on from where it was";
        // Height falls as the cursor goes down; a walk begun again from the top would put it above
        // the earlier position.
        EXPECT_LE(h.Object("Ladder Cursor").transform()->localPosition().y, at.y);
        EXPECT_EQ(h.Played("sfx/spinSound"), 1);
        // The next lane, going round at the end: 3 gives 4, and 6 gives 1.
        const int other = lane % 6 + 1;
        EXPECT_FALSE(g.buttons[static_cast<size_t>(other - 1)]->interactable);
        h.Run(12);
        ASSERT_FALSE(g.walking());
        const Point end = g.tlist.back();
        EXPECT_EQ(end.y, g.rows - 1);
        // An odd column would mean that the walk ended on a rung, and halving it would pick a
        // wrong prize.
        EXPECT_EQ(end.x % 2, 0);
        const int32_t prize = g.bonusList[static_cast<size_t>(end.x / 2)];
        EXPECT_EQ(g.bet, prize);
        EXPECT_EQ(h.Text("Label"), game::FormatThousands(prize));
        // A free pick: the prize is named, and nothing on screen calls it a win.
        for (platform::Text* text : h.world.FindObjectsOfType<platform::Text>())
            if (text->gameObject()->activeInHierarchy()) {
                EXPECT_EQ(text->text.find("WIN"), std::string::npos) << text->gameObject()->name() << ": " << text->text;
            }
        EXPECT_TRUE(g.takeButton->interactable);
        EXPECT_FALSE(h.Active("Ladder Cursor"));
        // Every step of the path was drawn.
        for (auto& line : g.lines) EXPECT_TRUE(line->gameObject()->activeSelf());
        EXPECT_EQ(game::Game::noOfCoinsLeft, balance);
        EXPECT_EQ(h.world.prefs().Keys(), keys);
        // Take draws a new ladder.
        ASSERT_TRUE(h.Press("Take Button"));
        h.Frames(3);
        // Looked up again, because g was found before Take drew the new ladder.
        EXPECT_TRUE(Ladder(h).isInput);
    }
}

TEST(Ladder, ANumberThatIsNoLaneIsRefused) {
    SceneHarness h;
    h.LoadScene("Ladder Game");
    LadderGame& g = Ladder(h);
    // Three ways to be no lane: below the first column, an odd rung column, and past column 10,
    // the last of the six lanes.
    for (int no : {-2, 3, 12}) g.SetLane(no);
    EXPECT_TRUE(g.isInput);
    h.expectedErrors = {"SetLane: column -2 is not a lane of the ladder", "SetLane: column 3 is not a lane of the ladder",
                        "SetLane: column 12 is not a lane of the ladder"};
}

TEST(MiniGames, BackAndEscapeReturnToTheLobby) {
    for (const char* scene : {"Ladder Game", "Area Capture Game"})
        for (bool escape : {false, true}) {
            SCOPED_TRACE(std::string(scene) + (escape ? " by Escape" : " by Back"));
            SceneHarness h;
            bool lobby = false;
            h.world.scenes().Register("Main Menu", 1, [&] { lobby = true; });
            h.LoadScene(scene);
            if (escape)
                h.HoldKey(platform::KeyCode::Escape, 1);
            else
                ASSERT_TRUE(h.Press("Back Button"));
            h.Frames(8);
            EXPECT_TRUE(lobby);
        }
}

}  // namespace
