/*
 * Supplies the base class for slot tests and builds every object of the machine in code instead of
 * loading assets. SetUp only resets the game state; a test or derived fixture calls BuildMachine,
 * which registers the scenes, loads "Game Play" through BuildGamePlay and runs frames until the
 * pay table exists. The settings for theme, pictures and lucky percentage are read during that
 * build, so they must be set before it. Afterwards the accessors reach the live components, and
 * rows of letters carry symbols in and out of the window. TearDown compares the logged errors with
 * the expected ones, so an unexpected error fails a test whose own checks pass.
 */
#pragma once
// A small but complete slot machine in a headless world: HUD, reels, 25
// lines, pay table (from its theme scene), scatter and free-spin component,
// rank, effects with stand-in popups, and the line animation. Tests set
// symbols through SetWindow or the forced window and drive spins.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bonus/tersure_script.h"
#include "bonus/wheel_game.h"
#include "bonus/wheel_teasure.h"
#include "core/game.h"
#include "core/themes.h"
#include "lobby/ui_manager_script.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "scenes/game_data.h"
#include "presentation/free_spin_indication_script.h"
#include "presentation/game_effects.h"
#include "presentation/gui_manager.h"
#include "presentation/line_animation_script.h"
#include "presentation/slot_item_effects.h"
#include "scenes/game_world_reset.h"
#include "slots/column_manager.h"
#include "slots/column_script.h"
#include "slots/game_operations.h"
#include "slots/line_colors.h"
#include "slots/line_item.h"
#include "slots/line_manager.h"
#include "slots/pay_table.h"
#include "slots/rank.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "slots/spin_data_manager.h"
#include "support/found.h"

namespace slots_test {

using platform::GameObject;
using platform::Template;
using platform::World;

/// Symbol letters: 'A'..'I' the ordinary symbols 0..8, 'W' wild, 'S' scatter, 'Z' bonus.
inline int SymbolIndex(char c) {
    // The three special symbols follow the ordinary ones at 9 to 11. Other characters are not
    // range checked, so only 'A' to 'I' may reach the default: 'C' gives 2, but 'J' would give 9
    // and pass for a wild.
    switch (c) {
        case 'W': return 9;
        case 'S': return 10;
        case 'Z': return 11;
        default: return c - 'A';
    }
}

/// Popups shown by the effects, by the names of their stand-in objects.
inline const std::vector<std::string>& PopupNames() {
    // These must equal the names given to Popup in BuildGamePlay, since a shown popup is
    // recognised by its object name alone.
    static const std::vector<std::string> names = {"BigWin", "SuperBigWin", "JeckPot", "FreeSpin", "Bonus",
                                                   "SpacialWin", "2X", "3X", "4X", "5X"};
    return names;
}

class MachineTest : public ::testing::Test {
protected:
    static constexpr float kReelX[5] = {-4, -2, 0, 2, 4};
    static constexpr float kRow0Y = 1.7f;

    World world;
    // One picture for each index SymbolIndex can return, 0 to 11. A test can lower it before
    // BuildMachine to get symbols with too few pictures.
    int symbolPictures = 12;
    game::Themes theme = game::Themes::Casino;
    int luckyItemPercent = 0;

    void SetUp() override {
        // Statics such as Game::currentTheme are shared by all tests in the process, so the reset
        // comes before a test sets anything.
        scenes::ResetGameWorld();
    }

    /// Builds "Game Play" and its theme scene and runs the frames that start them.
    void BuildMachine() {
        game::Game::currentTheme = theme;
        world.prefs().SetInt("Instruction Shown Game Play", 1);
        for (int t = 0; t < game::kThemeCount; ++t) {
            const std::string name = std::string(game::ThemeName(static_cast<game::Themes>(t))) + " Theme";
            // Each theme gets a scene that holds just a pay table without rows, so a test that
            // expects payouts has to fill in the rows itself.
            world.scenes().Register(name, 10 + t, [] { World::Current().CreateGameObject("PayTable")->AddComponent<game::PayTable>(); });
        }
        // The builder keeps a pointer to the fixture because BuildGamePlay stores rank_ and
        // spinCollider_ in it.
        world.scenes().Register("Game Play", 2, [this] { BuildGamePlay(); });
        world.scenes().LoadScene("Game Play");
        for (int i = 0; i < 4; ++i) Frame();
        // A failed ASSERT_TRUE leaves only this function, so a test that calls BuildMachine from
        // its body still runs its next line.
        ASSERT_TRUE(game::PayTable::instance);
    }

    /// Every test ends with exactly these configuration errors logged (none by default).
    std::vector<std::string> expectedErrors;
    // Texts and order must both match. A derived fixture that overrides TearDown has to call this
    // one to keep the check.
    void TearDown() override { EXPECT_EQ(Errors(), expectedErrors); }
    void Frame() { world.Frame(world.fixedStep()); }
    void RunFor(double seconds) { world.RunFor(seconds); }

    // This and the next four accessors read the singleton on each call, so they follow an instance
    // that a scene load has replaced.
    game::SlotManager& slots() { return testing_support::Found(game::SlotManager::instance.get(), "the spin controller"); }
    game::LineManager& lines() { return testing_support::Found(game::LineManager::instance.get(), "the line set"); }
    game::ColumnManager& columns() { return testing_support::Found(game::ColumnManager::instance.get(), "the reel set"); }
    game::GameOperations& operations() { return testing_support::Found(game::GameOperations::instance.get(), "the scatter step"); }
    game::PayTable& payTable() { return testing_support::Found(game::PayTable::instance.get(), "the pay table"); }
    game::Rank& rank() { return *rank_; }
    // The at() call throws on an index outside the lines built, instead of reading past the end.
    game::LineItem& line(int i) { return *lines().lineItemScripts.at(static_cast<size_t>(i)); }
    // The spin button is the only entry in the HUD's AllGuiButton, so its collider stands for the
    // state of all controls.
    bool controlsEnabled() const { return spinCollider_->enabled(); }

    /// Shows the three rows of letters in the window (row 3 stays as it is).
    void SetWindow(const std::array<std::string, 3>& rows) {
        // The strings are indexed by row and then column, but GetSlotItemAt takes the column
        // first. Each row needs at least five letters.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c) columns().GetSlotItemAt(c, r)->ShowSymbol(SymbolIndex(rows[r][c]));
    }
    static game::ColumnManager::Window Window(const std::array<std::string, 3>& rows) {
        // Zeroed first, so any cell that the three rows do not cover holds 0, the index of 'A'.
        game::ColumnManager::Window w{};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c) w[r][c] = SymbolIndex(rows[r][c]);
        return w;
    }
    std::array<std::string, 3> ShownWindow() {
        std::array<std::string, 3> rows;
        // The inverse of SymbolIndex: position 9 is 'W', 10 is 'S' and 11 is 'Z'. The two have to
        // change together.
        const char letters[] = "ABCDEFGHIWSZ";
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c) rows[r] += letters[columns().GetSlotItemAt(c, r)->animationIndex];
        return rows;
    }

    /// Names of the stand-in popups on screen.
    std::vector<std::string> ShownPopups() const {
        // The result follows the order of PopupNames, not the order of appearance, and a popup
        // shown twice is listed once.
        std::vector<std::string> shown;
        for (const auto& name : PopupNames())
            if (world.Find(name)) shown.push_back(name);
        return shown;
    }
    static int SpinRequests() {
        int n = 0;
        // Counts over the whole log, so a test interested in one action should compare the number
        // before and after it.
        for (const auto& line : platform::Log::All()) n += line.text == "Spin Button Clicked";
        return n;
    }

    /// Error lines of the diagnostic log (configuration errors, missing references).
    static std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const auto& line : platform::Log::All())
            if (line.level == platform::Log::Level::Error) errors.push_back(line.text);
        return errors;
    }

    /// Runs frames until the condition holds, at most `seconds` of game time.
    template <class F>
    bool RunUntil(F&& condition, double seconds) {
        // The bound assumes 60 frames per second: 0.5 seconds allow 30 frames. A condition that
        // already holds costs no frame.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (condition()) return true;
            Frame();
        }
        // The loop ends with a frame, so the condition needs one more look to catch what that last
        // frame changed.
        return condition();
    }

private:
    static Template Popup(const std::string& name) {
        return {name, [name] {
                    GameObject* go = World::Current().CreateGameObject(name);
                    go->SetTag("EffectPop");
                    // The popup is gone after three seconds of game time, so ShownPopups has to be
                    // asked before then.
                    platform::Destroy(go, 3.0f);
                    return go;
                }};
    }

    Template SymbolTemplate() const {
        // Copied so that the builder holds a plain number and not the fixture. Changing
        // symbolPictures after the template is made has no effect on it.
        const int pictures = symbolPictures;
        return {"Symbol", [pictures] {
                    GameObject* go = World::Current().CreateGameObject("Symbol");
                    go->AddComponent<platform::SpriteRenderer>();
                    auto* item = go->AddComponent<game::SlotItem>();
                    for (int i = 0; i < pictures; ++i) item->slotItemTextures.push_back("test/symbol" + std::to_string(i));
                    auto* effects = go->AddComponent<game::SlotItemEffects>();
                    // Symbol and effects refer to each other, so both links have to be set.
                    effects->mySlotItemScript = item;
                    item->myEffectScript = effects;
                    return go;
                }};
    }

    static platform::Text* AddText(const std::string& name, const std::string& text = "") {
        auto* t = World::Current().CreateGameObject(name)->AddComponent<platform::TextMesh>();
        t->text = text;
        return t;
    }

    static std::vector<std::array<int, 5>> LineShapes() {
        std::vector<std::array<int, 5>> shapes = {
            {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}};
        for (int n = 0; shapes.size() < 25; ++n) {
            std::array<int, 5> s{};
            // Writes n in base 3, lowest digit first: n = 5 gives {2, 1, 0, 0, 0}.
            for (int i = 0, v = n; i < 5; ++i, v /= 3) s[static_cast<size_t>(i)] = v % 3;
            bool seen = false;
            for (const auto& o : shapes) seen = seen || o == s;
            if (!seen) shapes.push_back(s);
        }
        return shapes;
    }

    /// The three panel games, each on a hidden panel (local y 640) of an inactive canvas.
    static void BuildPanels(game::SlotManager& sm) {
        World& w = World::Current();
        // Fills the canvas reference passed in and returns the panel. The canvas is switched off
        // last, after its panel has been placed.
        auto panel = [&](const std::string& name, platform::Ref<GameObject>& canvas) {
            canvas = w.CreateGameObject(name + " Canvas");
            GameObject* go = w.CreateGameObject(name + " Panel", canvas->transform());
            go->transform()->SetLocalPosition({0, 640, 0});
            canvas->SetActive(false);
            return go;
        };
        GameObject* gamble = panel("Gambling", sm.gamblingCanvas);
        sm.gamblingPanel = gamble->transform();
        auto* wheelGame = gamble->AddComponent<game::WheelGame>();
        wheelGame->betLabel = AddText("Gamble Bet");
        wheelGame->historyGo = w.CreateGameObject("History", gamble->transform());
        // The same object as gamblingPanel above, which holds its transform.
        sm.gamblingWheel = gamble;
        // A separate object from the HUD's "Spin Button", whose collider controlsEnabled reads.
        sm.spinButton = w.CreateGameObject("Gamble Spin Button");
        sm.spinButton->SetActive(false);
        sm.wheelPannel = panel("Wheel", sm.wheelCanvas);
        sm.wheelPannel->AddComponent<game::WheelTeasure>()->betLabel = AddText("Wheel Bet");
        sm.tersurePannel = panel("Tersure", sm.tersureCanvas);
        auto* tersure = sm.tersurePannel->AddComponent<game::TersureScript>();
        tersure->betLabel = AddText("Tersure Bet");
        tersure->toastText = AddText("Tersure Toast");
    }

    // Runs as the scene builder for "Game Play". The HUD, line animation and effects are made
    // first because the slot manager is given pointers to them.
    void BuildGamePlay() {
        World& w = World::Current();

        auto* gui = w.CreateGameObject("HUD")->AddComponent<game::GUIManager>();
        gui->enabledLineText = AddText("Lines");
        gui->betAmountText = AddText("Bet");
        gui->totalBetAmountText = AddText("Total Bet", "0");
        gui->winingAmountText = AddText("Win");
        gui->totalCoinText = AddText("Coins");
        gui->perLineWinText = AddText("Info");
        GameObject* spin = w.CreateGameObject("Spin Button");
        spinCollider_ = spin->AddComponent<platform::BoxCollider>();
        gui->AllGuiButton.push_back(spin);

        w.CreateGameObject("Spin Data")->AddComponent<game::SpinDataManager>();

        auto* colors = w.CreateGameObject("Line Colors")->AddComponent<game::LineColors>();
        // One colour for each of the 25 lines, with the first component rising from 0 to 0.96.
        for (int i = 0; i < 25; ++i) colors->lineColors.push_back({i / 25.0f, 0.5f, 1, 1});

        auto* animation = w.CreateGameObject("Line Animation")->AddComponent<game::LineAnimationScript>();
        animation->highlightBoxPrefab = {"Box", [] {
                                             GameObject* go = World::Current().CreateGameObject("Box");
                                             go->AddComponent<platform::SpriteRenderer>();
                                             return go;
                                         }};

        auto* effects = w.CreateGameObject("Effects")->AddComponent<game::GameEffects>();
        effects->bigWinPrefeb = Popup("BigWin");
        effects->superbigWinPrefeb = Popup("SuperBigWin");
        effects->jeckPotPrefeb = Popup("JeckPot");
        effects->freeSpinPopupPrefeb = Popup("FreeSpin");
        effects->bonusPopupPrefeb = Popup("Bonus");
        effects->spacialWinEffectPrefeb = Popup("SpacialWin");
        effects->_2XPopupPrefeb = Popup("2X");
        effects->_3XPopupPrefeb = Popup("3X");
        effects->_4XPopupPrefeb = Popup("4X");
        effects->_5XPopupPrefeb = Popup("5X");

        rank_ = w.CreateGameObject("Rank")->AddComponent<game::Rank>();
        rank_->rankText = AddText("Rank Number");
        rank_->rankName = AddText("Rank Name");
        // Walks over pointers to the six fields, so that the assignment fills the rank's own
        // members and not copies.
        for (auto* pair : {&rank_->UnlockLevel3, &rank_->HideLevel3, &rank_->UnlockLevel4, &rank_->HideLevel4,
                           &rank_->UnlockLevel5, &rank_->HideLevel5})
            *pair = w.CreateGameObject("Rank Pair");
        rank_->userRanks = {{"One", 0, 1e9f, 0}, {"Two", 1, 1e9f, 0}};

        auto* sm = w.CreateGameObject("Slot Manager")->AddComponent<game::SlotManager>();
        sm->hud = gui;
        sm->lineAnimation = animation;
        sm->effects = effects;
        for (int t = 0; t < game::kThemeCount; ++t) {
            sm->themeSlotItemPrefabArray.push_back(SymbolTemplate());
            // Left empty for each theme because the pay table comes from the theme scene that
            // BuildMachine registers.
            sm->themePayTablePrefabArray.push_back({});
        }
        sm->probality = -1;  // no progressive jackpot
        sm->minForGambling = sm->minForWheel = sm->minForTeasure = 1e9f;  // no panel game

        BuildPanels(*sm);

        auto* cm = w.CreateGameObject("Reels")->AddComponent<game::ColumnManager>();
        for (int c = 0; c < 5; ++c) {
            GameObject* reel = w.CreateGameObject("Reel " + std::to_string(c), cm->transform());
            reel->transform()->SetPosition({kReelX[c], kRow0Y, 0});
            auto* column = reel->AddComponent<game::ColumnScript>();
            column->luckyItemPercent = luckyItemPercent;
            // Taken from the default game data rather than fixed here, so spins in the tests
            // follow the game's own reel settings.
            column->wrapsPerSpin = scenes::GameData::Default()->machine.reelWraps[static_cast<size_t>(c)];
            cm->columnScripts.push_back(column);
        }

        auto* lm = w.CreateGameObject("Lines")->AddComponent<game::LineManager>();
        // The order of insertion becomes the index used by line(i), so reordering the shapes would
        // change what tests of single lines read.
        for (const auto& shape : LineShapes()) {
            GameObject* lineGo = w.CreateGameObject("Line", lm->transform());
            auto* item = lineGo->AddComponent<game::LineItem>();
            item->rowIndex = shape;
            GameObject* gfx = w.CreateGameObject("Line Gfx", lineGo->transform());
            w.CreateGameObject("Segment", gfx->transform())->AddComponent<platform::SpriteRenderer>();
            item->lineGfx = gfx;
            lm->lineItemScripts.push_back(item);
        }

        auto* ops = w.CreateGameObject("Game Operations")->AddComponent<game::GameOperations>();
        ops->freeSpinIndicationPrefeb = {"Free Spin Counter", [] {
                                             GameObject* go = World::Current().CreateGameObject("Free Spin Counter");
                                             go->AddComponent<game::FreeSpinIndicationScript>();
                                             // The number's text sits on a child object with this
                                             // name, below the counter.
                                             World::Current()
                                                 .CreateGameObject("No Of Spin", go->transform())
                                                 ->AddComponent<platform::TextMesh>();
                                             return go;
                                         }};
    }

    // Set by BuildGamePlay, so rank() and controlsEnabled() may be called only after BuildMachine.
    platform::Ref<game::Rank> rank_;
    platform::Ref<platform::BoxCollider> spinCollider_;
};

}  // namespace slots_test
