#pragma once
// ScreenWalk: every screen a player reaches from each scene in up to two
// presses, each from a fresh start of that scene (seeded, a fixed clock). The
// first press is every control on the scene as it opens; the second is every
// control that the first one brought on screen (a dialog's buttons, a page's
// tabs). The lobby is also started on a saved day in which every daily
// mission is complete (its rewards wait to be claimed) and on one in which
// every reward has been claimed, so that those labels and dialogs show.
#include <functional>
#include <string>
#include <vector>

#include "support/scene_harness.h"

namespace testing_support {

class ScreenWalk {
public:
    /// Where a walk starts: a scene, with the machine's theme for "Game Play".
    struct Start {
        std::string scene;
        int theme = 0;
        enum class Day { Fresh, Complete, Claimed } day = Day::Fresh;
        std::string Name() const;
    };
    /// The start's name as a test name ("Main_Menu__day_claimed_").
    static std::string TestName(const Start& start);
    /// The lobby (on each kind of day), every machine, both bonus
    /// rounds, the leaderboard, the two mini games and the splash.
    static std::vector<Start> EveryScene();

    /// Called on each screen with a label naming how it was reached.
    using Visit = std::function<void(SceneHarness&, const std::string& screen)>;
    static void Walk(const Start& start, const Visit& visit);
};

}  // namespace testing_support
