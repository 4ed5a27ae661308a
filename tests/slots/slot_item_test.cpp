// Symbol draws: ordinary draws, the lucky symbol's special draws, the
// fallback of a template without the bonus picture, and the lucky row of a reel.
#include <set>

#include "platform/scene/world.h"
#include "platform/ui/sprite_renderer.h"
#include "presentation/gui_manager.h"
#include "scenes/game_world_reset.h"
#include "slots/column_script.h"
#include "slots/game_operations.h"
#include "slots/line_manager.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "support/machine_fixture.h"

namespace slots_test {
namespace {

using platform::GameObject;
using platform::World;
using testing_support::MachineTest;

struct DrawCase {
    const char* name;
    bool lucky;
    float chance;
    int pictures;
    std::set<int> expected;  // exactly the indices drawn over many draws
};

TEST(SlotItemDrawTest, DrawsByLuckAndPictures) {
    const DrawCase cases[] = {
        {"ordinary symbol", false, 100, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"lucky at 0 percent keeps what it shows", true, 0, 12, {3}},
        {"lucky at 100 percent always turns special", true, 100, 12, {9, 10, 11}},
        {"no bonus picture: a would-be bonus is a scatter", true, 100, 11, {9, 10}},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        scenes::ResetGameWorld();
        GameObject* go = world.CreateGameObject("Symbol");
        auto* renderer = go->AddComponent<platform::SpriteRenderer>();
        auto* item = go->AddComponent<game::SlotItem>();
        for (int i = 0; i < c.pictures; ++i) item->slotItemTextures.push_back("p" + std::to_string(i));
        item->Start();
        item->luckyItem = c.lucky;
        item->luckChance = c.chance;
        item->ShowSymbol(3);
        std::set<int> drawn;
        for (int i = 0; i < 3000; ++i) {
            item->SetNewAnim();
            drawn.insert(item->animationIndex);
            ASSERT_EQ(item->itemType, game::SlotItemTypeOf(item->animationIndex));
            ASSERT_EQ(renderer->material.mainTexture, "p" + std::to_string(item->animationIndex));
        }
        EXPECT_EQ(drawn, c.expected);
    }
}

class LuckyRowTest : public MachineTest, public ::testing::WithParamInterface<int> {};

TEST_P(LuckyRowTest, OnlyTheLuckyRowOfEachReelTurnsSpecial) {
    const int luckyItemPercent = GetParam();
    data().machine.luckyItemPercent.fill(luckyItemPercent);
    // No win stakes itself on a panel, so every spin ends with its reels and popups.
    data().machine.minForGambling = data().machine.minForWheel = data().machine.minForTeasure = 1e9f;
    theme = game::Themes::Farm;  // no bonus scene to hand over to when bonus symbols line up
    BuildMachine();
    for (int spin = 0; spin < 4; ++spin) {
        ASSERT_TRUE(RunUntil([&] { return controlsEnabled(); }, 20));
        game::GUIManager::instance->OnSpinButtonClicked();
        // Reel 0 starts with the request: its lucky row is the drawn one.
        const game::ColumnScript& first = *columns().columnScripts[0];
        for (int r = 0; r < 4; ++r) EXPECT_EQ(first.slotItemList[r]->luckyItem, r == first.rareItemChance);
        RunFor(0.25);  // every reel has started
        for (const auto& reel : columns().columnScripts) {
            int lucky = 0;
            for (const auto& item : reel->slotItemList) {
                if (!item->luckyItem) continue;
                ++lucky;
                EXPECT_FLOAT_EQ(item->luckChance, static_cast<float>(luckyItemPercent));
            }
            EXPECT_EQ(lucky, 1);
        }
        ASSERT_TRUE(RunUntil([&] { return !slots().isSpinning; }, 10));
        for (const auto& reel : columns().columnScripts) {
            int special = 0;
            for (const auto& item : reel->slotItemList) {
                const bool isSpecial = item->animationIndex >= 9;
                special += isSpecial;
                if (isSpecial) {
                    EXPECT_TRUE(item->luckyItem);
                }
            }
            // At 100 percent the lucky symbol turned special at its wraps; at 0 it never does.
            EXPECT_EQ(special, luckyItemPercent == 100 ? 1 : 0);
        }
        RunFor(1.5);
        if (luckyItemPercent == 100) {
            // Specials bring scatters, free spins and bonus rounds: end the spin's story here.
            lines().isBonusRoundEnable = false;
            operations().isFreeSpinEnable = false;
            operations().CancelInvoke();
            game::GUIManager::instance->OnSpinComplete();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Percent, LuckyRowTest, ::testing::Values(0, 100));

}  // namespace
}  // namespace slots_test
