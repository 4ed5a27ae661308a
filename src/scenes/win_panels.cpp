/*
 * Builds the three panels that follow a win: the double-up gamble, the treasure wheel and the
 * treasure pick. Each builder starts from the same hidden canvas, adds its game component and
 * controls, copies its settings from the game data, and finally stores the canvas and panel in the
 * slot manager, which is how the machine reaches them. Buttons call their components by method
 * name, so those strings must match the methods exactly. Nothing is shown here: canvases start
 * inactive and panels start parked above the view.
 */
#include "scenes/win_panels.h"

#include <string>

#include "bonus/history_item.h"
#include "bonus/mini_game_reward.h"
#include "bonus/prize_wheel.h"
#include "bonus/tersure_script.h"
#include "bonus/treasure_hunt.h"
#include "bonus/treasure_hunt_slot.h"
#include "bonus/wheel_game.h"
#include "bonus/wheel_teasure.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/image.h"
#include "scenes/hud_layout.h"
#include "scenes/scene_widgets.h"
#include "slots/slot_manager.h"

namespace scenes {

using namespace platform;

namespace {

// Panels slide on their local y between shown (0) and hidden (640, far above the view).
constexpr float kHiddenY = 640;
constexpr Vector3 kPanelButton{1.6f, 0.9f, 0};
constexpr float kGuessCaption = 0.28f;

// Bold text in a box 10 units wide and 1.6 times the glyph height, so a size of 0.6 gets a box
// 0.96 high.
TextStyle Big(float size, Color color = Color::white()) { return Style(size, {10, size * 1.6f, 0}, color, true); }

/// A canvas at the second camera, hidden, with its panel parked above the view.
struct Panel {
    // The root that is switched on and off; it also holds the blocker.
    GameObject* canvas;
    // The part that slides, a child of the canvas that carries the backing, title and controls.
    GameObject* panel;
};
// The blocker hangs under the canvas rather than the panel, so it covers the screen as soon as the
// canvas is active, even while the panel is still at its hidden height.
Panel MakePanel(const std::string& name, const std::string& backing, const std::string& title) {
    GameObject* canvas = MakeObject(name + " Canvas", nullptr, {layout::kPopupX, 0, -5});
    // Behind the panel's own controls, in front of everything under the panel.
    MakeBlocker(name + " Blocker", canvas->transform(), 0.3f);
    GameObject* panel = MakeObject(name + " Panel", canvas->transform(), {0, kHiddenY, 0});
    // Depth 0.2 puts the backing behind the controls at 0 and below, yet in front of the blocker
    // at 0.3.
    MakeSprite(name + " Backing", panel->transform(), {0, 0, 0.2f}, {13.5f, 8.8f, 0}, backing);
    MakeText(name + " Title", panel->transform(), {0, 3.7f, 0}, title, Big(0.6f, kGold));
    canvas->SetActive(false);
    return {canvas, panel};
}

// The WheelGame component sits on a child of the panel and is the target of all the buttons made
// here. The same spin button goes to both that component and the slot manager.
void BuildGamble(const GameData& data, game::SlotManager& slots, GameObject* spinButton) {
    Panel p = MakePanel("Gambling", "panels/gamble_backing", "DOUBLE UP");
    GameObject* wheelGo = MakeObject("Gambling Wheel", p.panel->transform());
    auto* gamble = wheelGo->AddComponent<game::WheelGame>();
    Transform* w = wheelGo->transform();
    MakeText("Stake Caption", w, {0, 3.0f, 0}, "STAKE", Big(0.32f));
    gamble->betLabel = MakeText("Gamble Bet Label", w, {0, 2.4f, 0}, "0", Big(0.6f, kGold));
    gamble->drawnCard = MakeSprite("Card", w, {0, 0.6f, 0}, {1.6f, 2.2f, 0}, "cards/back");
    // The same picture the drawn card starts with; keep the two names equal.
    gamble->cardBack = "cards/back";
    gamble->icons = {"cards/spade", "cards/heart", "cards/club", "cards/diamond"};
    // The history strip is laid out in steps of 70 units; the strip scales them to the panel.
    GameObject* history = MakeObject("Gamble History", w, {1.6f, -1.2f, 0});
    // At 1/64, a 60 x 84 card becomes about 0.94 x 1.31 units and a step of 70 about 1.09, so
    // neighbouring cards don't touch.
    history->transform()->SetLocalScale({1.0f / 64, 1.0f / 64, 1});
    gamble->historyGo = history;
    for (int i = 0; i < data.gambleHistoryItems; ++i) {
        // Every card is created at the strip's origin; the spacing is not set here.
        GameObject* item = MakeObject("History Card " + std::to_string(i + 1), history->transform());
        item->AddComponent<game::HistoryItem>();
        auto* image = item->AddComponent<Image>();
        image->sprite = "cards/back";
        image->size = {60, 84, 0};
    }
    struct Guess {
        const char* name;
        // Called by name on the gamble component.
        const char* method;
        // Appended to "panels/guess_" to form the picture's name.
        const char* picture;
        const char* caption;
        // Buttons are 1.6 wide and mostly 1.7 apart; the step of 1.9 between Black and Spade sets
        // the colours apart from the suits.
        float x;
    };
    const Guess guesses[] = {{"Red", "OnClickRed", "red", "RED", -5.3f},
                             {"Black", "OnClickBlack", "black", "BLACK", -3.6f},
                             {"Spade", "OnClickSpade", "spade", "SPADE", -1.7f},
                             {"Heart", "OnClickHeart", "heart", "HEART", 0.0f},
                             {"Club", "OnClickClub", "club", "CLUB", 1.7f},
                             {"Diamond", "OnClickDiamond", "diamond", "DIAMOND", 3.4f}};
    // One caption size for all six, small enough for the longest ("DIAMOND").
    for (const Guess& g : guesses)
        MakeButton(std::string("Gamble ") + g.name + " Button", w, {g.x, -3.2f, -0.05f}, kPanelButton,
                   std::string("panels/guess_") + g.picture, gamble, g.method, g.caption, kGuessCaption);
    MakeButton("Gamble Collect Button", w, {5.4f, -3.2f, -0.05f}, {1.9f, 0.9f, 0}, "panels/collect_button", gamble,
               "Correct", "COLLECT");
    gamble->spinButton = spinButton;

    slots.gamblingCanvas = p.canvas;
    // Stored as a Transform, unlike the other two panels, which are stored as objects.
    slots.gamblingPanel = p.panel->transform();
    slots.gamblingWheel = wheelGo;
    slots.spinButton = spinButton;
}

// The panel component and the wheel component refer to each other: the wheel reports the finished
// slice through a listener, and the panel keeps the wheel in _Game.
void BuildWheel(const GameData& data, game::SlotManager& slots) {
    Panel p = MakePanel("Wheel", "panels/wheel_backing", "TREASURE WHEEL");
    auto* panel = p.panel->AddComponent<game::WheelTeasure>();
    Transform* root = p.panel->transform();
    panel->betLabel = MakeText("Wheel Bet Label", root, {3.6f, 2.4f, 0}, "0", Big(0.6f, kGold));
    MakeText("Wheel Stake Caption", root, {3.6f, 3.0f, 0}, "STAKE", Big(0.32f));

    SpriteRenderer* disc = MakeSprite("Prize Wheel", root, {-2.2f, -0.4f, 0}, {6.4f, 6.4f, 0}, "panels/wheel");
    // Parented to the disc, so the slices and their labels turn with it.
    GameObject* rewards = MakeObject("Wheel Slices", disc->transform());
    const auto& slices = data.wheel.slices;
    // Eight slices give 45 degrees each. An empty list makes this infinite, but the loop then
    // never runs and the value goes unused.
    const float step = 360.0f / static_cast<float>(slices.size());
    for (size_t i = 0; i < slices.size(); ++i) {
        // Slice i sits at i x (360 / slices) degrees; its label points outwards.
        GameObject* slice = MakeObject("Slice " + std::to_string(i + 1), rewards->transform());
        // Turning the slice object carries its label round the disc's centre at a distance of 2.2,
        // inside the disc's radius of 3.2.
        slice->transform()->SetLocalEulerAngles({0, 0, step * static_cast<float>(i)});
        auto* entry = slice->AddComponent<game::MiniGame_Reward>();
        entry->Probability = slices[i].probability;
        entry->multiPlexer = slices[i].multiPlexer;
        entry->_AttachToCaller = false;
        // A multiplier of zero marks a losing slice; the label tells only win or lose, not the
        // amount.
        bool wins = slices[i].multiPlexer != 0;
        MakeText("Slice Label", slice->transform(), {0, 2.2f, -0.05f}, wins ? "WIN" : "LOSE",
                 Big(0.38f, wins ? kGold : Color::white()));
    }
    // The wheel reads its slices on creation, so the container is set before it wakes.
    auto* wheel = disc->gameObject()->AddComponent<game::PrizeWheel>();
    wheel->_Rewards = rewards;
    wheel->_MinTurns = data.wheel.minTurns;
    wheel->_MaxTurns = data.wheel.maxTurns;
    wheel->_MinSpinTime = data.wheel.minSpinTime;
    wheel->_MaxSpinTime = data.wheel.maxSpinTime;
    wheel->_TimeCollectReward = data.wheel.timeCollectReward;
    wheel->_TimeNewRound = data.wheel.timeNewRound;
    // The listener tests this reference on each call and does nothing when it is empty.
    Ref<game::WheelTeasure> target(panel);
    wheel->_OnFinishSpinning.AddListener([target](int32_t index) {
        if (target) target->CollectReward(index);
    });
    // A child of the panel, not of the disc, so it stays still while the wheel turns. Its lower
    // edge at 2.55 overlaps the disc's top at 2.8.
    MakeSprite("Wheel Pointer", root, {-2.2f, 3.0f, -0.1f}, {0.7f, 0.9f, 0}, "panels/wheel_pointer");
    panel->_Game = wheel;

    GameObject* spin = MakeButton("Wheel Spin Button", root, {3.6f, 0.2f, -0.05f}, {2.6f, 1.1f, 0},
                                  "panels/spin_wheel_button", wheel, "StartSpinning", "SPIN");
    // The panel is given the button's pick area rather than the button object.
    panel->spinControl = spin->GetComponent<BoxCollider>();
    // The collect states what it pays (the won stake doubled once more).
    GameObject* collect = MakeButton("Wheel Collect Button", root, {3.6f, -1.6f, -0.05f}, {2.6f, 1.1f, 0},
                                     "panels/collect_button", panel, "Correct", "COLLECT 0", 0.28f);
    // Finds the caption by the button's name plus " Caption", so renaming the button means
    // changing this string too.
    panel->collectLabel = collect->transform()->Find("Wheel Collect Button Caption")->gameObject()->GetComponent<Text>();
    panel->collectControl = collect->GetComponent<BoxCollider>();

    slots.wheelCanvas = p.canvas;
    slots.wheelPannel = p.panel;
}

// The board component gets two containers, one of chests and one of rewards, while the panel
// component holds the labels, the close control and the board.
void BuildTreasure(const GameData& data, game::SlotManager& slots) {
    Panel p = MakePanel("Treasure", "panels/treasure_backing", "TREASURE PICK");
    auto* panel = p.panel->AddComponent<game::TersureScript>();
    Transform* root = p.panel->transform();
    MakeText("Treasure Stake Caption", root, {-4.2f, 3.0f, 0}, "STAKE", Big(0.32f));
    panel->betLabel = MakeText("Treasure Bet Label", root, {-4.2f, 2.4f, 0}, "0", Big(0.6f, kGold));
    panel->toastText = MakeText("Treasure Toast", root, {4.2f, 2.4f, 0}, "", Big(0.7f, kGold));

    GameObject* boardGo = MakeObject("Treasure Board", root, {0, -0.4f, 0});
    auto* board = boardGo->AddComponent<game::TreasureHunt>();
    GameObject* chests = MakeObject("Chests", boardGo->transform());
    for (int i = 0; i < data.treasure.chests; ++i) {
        // Rows of three, from the top left.
        float x = -2.6f + 2.6f * static_cast<float>(i % 3);
        // Integer division gives the row: chest index 4 lands in column 1, row 1, at x 0 and y
        // -0.1.
        float y = 1.5f - 1.6f * static_cast<float>(i / 3);
        GameObject* chest = MakeObject("Chest " + std::to_string(i + 1), chests->transform(), {x, y, 0});
        // Slightly wider than the 2.0 picture, but with columns 2.6 apart neighbouring pick areas
        // stay 0.4 clear of each other.
        chest->AddComponent<BoxCollider>()->size = {2.2f, 1.4f, 0};
        auto* slot = chest->AddComponent<game::TreasureHunt_Slot>();
        // The three pictures share one spot, so only one should be active at a time; the chest
        // starts closed.
        slot->_ClosedState = MakeSprite("Closed", chest->transform(), {}, {2.0f, 1.4f, 0}, "panels/chest_closed")->gameObject();
        slot->_OpenState_Empty =
            MakeSprite("Open Empty", chest->transform(), {}, {2.0f, 1.4f, 0}, "panels/chest_empty")->gameObject();
        slot->_OpenState_Full =
            MakeSprite("Open Full", chest->transform(), {}, {2.0f, 1.4f, 0}, "panels/chest_full")->gameObject();
        slot->_OpenState_Empty->SetActive(false);
        slot->_OpenState_Full->SetActive(false);
        slot->_TimeCollectReward = data.treasure.timeCollectReward;
        slot->_TimeNewRound = data.treasure.timeNewRound;
    }
    GameObject* rewards = MakeObject("Treasure Rewards", boardGo->transform());
    for (size_t i = 0; i < data.treasure.rewards.size(); ++i) {
        GameObject* r = MakeObject("Reward " + std::to_string(i + 1), rewards->transform());
        auto* entry = r->AddComponent<game::MiniGame_Reward>();
        entry->Probability = data.treasure.rewards[i].probability;
        entry->multiPlexer = data.treasure.rewards[i].multiPlexer;
        // Zero shows the skull, any other multiplier the gem. The negative depth draws it in front
        // of a chest at the same place.
        MakeSprite("Reward Picture", r->transform(), {0, 0, -0.1f}, {1.2f, 1.0f, 0},
                   entry->multiPlexer != 0 ? "panels/reward_gem" : "panels/reward_skull");
        // Rewards start hidden, as entries to be drawn from rather than pictures on the board.
        r->SetActive(false);
    }
    // Both containers are complete by the time the board receives them.
    board->_Slots = chests;
    board->_Rewards = rewards;
    board->_InitialSlots = data.treasure.initialSlots;
    board->_MaxRewardsPerGame = data.treasure.maxRewardsPerGame;
    GameObject* close = MakeButton("Treasure Close Button", root, {5.4f, -3.6f, -0.05f}, {1.9f, 0.9f, 0},
                                   "panels/close_button", panel, "CorrectTestClose", "CLOSE");
    panel->closeControl = close->GetComponent<BoxCollider>();
    panel->board = board;

    slots.tersureCanvas = p.canvas;
    slots.tersurePannel = p.panel;
}

}  // namespace

// Each builder fills different fields of `slots`, so their order doesn't matter. The spin button
// is passed only to the gamble.
void BuildWinPanels(const GameData& data, game::SlotManager& slots, GameObject* spinButton) {
    BuildGamble(data, slots, spinButton);
    BuildWheel(data, slots);
    BuildTreasure(data, slots);
}

}  // namespace scenes
