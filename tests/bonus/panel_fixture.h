/*
 * Builds the smallest scene in which a win panel can open and pay out. SetUp makes the HUD with
 * its texts and a SlotManager wired to it; a derived fixture then adds its own panel through
 * MakePanel, which also stores the canvas in the controller's field. Tests open a panel through
 * the controller and read the result back from the HUD's win text, the coin balance and the prefs.
 */
#pragma once
// A minimal machine for the win panels: the HUD texts, the spin controller
// with the three canvases and sliding panels, and builders for each panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/history_item.h"
#include "bonus/mini_game_reward.h"
#include "bonus/prize_wheel.h"
#include "bonus/tersure_script.h"
#include "bonus/treasure_hunt.h"
#include "bonus/treasure_hunt_slot.h"
#include "bonus/wheel_game.h"
#include "bonus/wheel_teasure.h"
#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/random/random.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/gui_manager.h"
#include "slots/slot_manager.h"
#include "support/game_world_test.h"

namespace panel_test {

using platform::GameObject;
using platform::Text;

class PanelTest : public testing_support::GameWorldTest {
protected:
    // Local height of a closed panel. MakePanel starts panels here, and the card gamble tests
    // expect the panel back at this y after a collect.
    static constexpr float kHidden = 640;

    game::GUIManager* hud = nullptr;
    game::SlotManager* slots = nullptr;

    void SetUp() override {
        world.prefs().SetInt("Instruction Shown Game Play", 1);
        world.scenes().Register("Casino Theme", 1, [] {});
        GameObject* hudGo = world.CreateGameObject("HUD");
        hud = hudGo->AddComponent<game::GUIManager>();
        hud->enabledLineText = AddText("Lines", hudGo);
        hud->betAmountText = AddText("Bet", hudGo);
        hud->totalBetAmountText = AddText("Total Bet", hudGo);
        hud->winingAmountText = AddText("Win", hudGo);
        hud->totalCoinText = AddText("Coins", hudGo);
        hud->perLineWinText = AddText("Per Line", hudGo);
        GameObject* slotsGo = world.CreateGameObject("Slot Manager");
        // The controller's fields are filled inside the batch, so the wiring is complete by the
        // time the batch ends.
        world.BeginBatch();
        slots = slotsGo->AddComponent<game::SlotManager>();
        slots->hud = hud;
        slots->themeSlotItemPrefabArray.resize(game::kThemeCount);
        slots->themePayTablePrefabArray.resize(game::kThemeCount);
        slots->spinButton = world.CreateGameObject("Spin Button");
        world.EndBatch();
    }

    Text* AddText(const std::string& name, GameObject* parent) {
        return world.CreateGameObject(name, parent->transform())->AddComponent<Text>();
    }
    /// A canvas (hidden) holding a panel at its hidden height.
    GameObject* MakePanel(const std::string& name, platform::Ref<GameObject>& canvasField) {
        // The canvas is still active on return; each Build or SetUp deactivates it after wiring
        // its components.
        GameObject* canvas = world.CreateGameObject(name + " Canvas");
        GameObject* panel = world.CreateGameObject(name + " Pannel", canvas->transform());
        panel->transform()->SetLocalPosition({0, kHidden, 0});
        canvasField = canvas;
        return panel;
    }
    // The default of -1 tells "no collect has written yet" apart from a recorded win of 0.
    int LastWin() { return world.prefs().GetInt("LastWinAmm", -1); }
    std::string HudWin() { return hud->winingAmountText->text; }
    /// The generator as it stands: what the next draws of the game will be.
    platform::Random NextDraws() { return world.random(); }
    void Seconds(double s) { world.RunFor(s); }
};

}  // namespace panel_test
