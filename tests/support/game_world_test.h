#pragma once
// GameWorldTest: a fresh headless world per test, started as the game starts
// one: no per-thread game state of an earlier test is left.
#include "scenes/game_world_reset.h"
#include "support/world_fixture.h"

namespace testing_support {

class GameWorldTest : public WorldTest {
protected:
    GameWorldTest() { scenes::ResetGameWorld(); }
};

}  // namespace testing_support
