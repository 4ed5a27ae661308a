/*
 * Builds a scene in code and lets tests play it the way a player would. SetUp resets the game,
 * stores the tutorial preference, assembles the objects and runs one frame; after that a test
 * presses controls by name or sends keys, which become raw events in the headless input. Frames
 * moves the world on and records what the information line shows, and the other helpers that wait
 * go through it. A derived fixture can change the scene by overriding Build, or fill in the
 * tutorial instructions before SetUp runs.
 */
#pragma once
// A small slot-machine scene for the presentation tests: the HUD with its
// eight named controls under a camera, the spin controller, 25 paylines, the
// line animation, the effects entry point, the sound registry and the stores
// the spin button writes. Reels are left out: tests place symbols themselves.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/sound_fx_manager.h"
#include "lobby/ui_manager_script.h"
#include "platform/input/input_backend.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/camera.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "presentation/game_effects.h"
#include "presentation/gui_manager.h"
#include "presentation/line_animation_script.h"
#include "presentation/my_button_script.h"
#include "presentation/pay_table_popup_script.h"
#include "presentation/slot_item_effects.h"
#include "presentation/tutorial_script_game_play.h"
#include "scenes/game_world_reset.h"
#include "slots/column_manager.h"
#include "slots/game_operations.h"
#include "slots/line_colors.h"
#include "slots/line_item.h"
#include "slots/line_manager.h"
#include "slots/rank.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "slots/spin_data_manager.h"

namespace presentation_test {

using platform::GameObject;
using platform::Vector3;

/// The control objects of the HUD and the operation each one binds.
inline const std::vector<std::pair<std::string, std::string>>& HudControls() {
    // Built once and returned by reference. Build makes one button per pair in this order, so the
    // order also sets the places from left to right, and the second string is the method name the
    // button invokes on the HUD.
    static const std::vector<std::pair<std::string, std::string>> controls = {
        {"Spin Button", "OnSpinButtonClicked"},       {"MaxLine Button", "OnMaxLineButtonClicked"},
        {"LinePlus Button", "OnLinePlusButtonClicked"}, {"LineMinus Button", "OnLineMinusButtonClicked"},
        {"BetPlus Button", "OnBetPlusButtonClicked"},   {"BetMinus Button", "OnBetMinusButtonClicked"},
        {"PayTable Button", "OnPayTableButtonClicked"}, {"Back Button", "BackButtonClicked"},
    };
    return controls;
}

// The raw pointers are shortcuts to components created in the world and are filled in by Build, so
// they are null before SetUp. The world is declared first and is therefore destroyed after the
// other members of this class.
class MachineFixture : public ::testing::Test {
protected:
    platform::World world;
    game::GUIManager* hud = nullptr;
    game::SlotManager* slots = nullptr;
    game::LineManager* lines = nullptr;
    game::LineAnimationScript* animation = nullptr;
    game::GameOperations* operations = nullptr;
    game::SoundFxManager* fx = nullptr;
    std::vector<game::LineItem*> lineItems;
    std::map<std::string, GameObject*> controls;
    /// Texts shown by the information line, each change once, in order.
    std::vector<std::string> infoLog;

    /// The tutorial's instructions; when empty the tutorial counts as completed.
    std::vector<std::string> tutorialInstructions;

    void SetUp() override {
        scenes::ResetGameWorld();
        // Written before Build, so the preference is already in place when the HUD starts. Without
        // instructions it is 1 and the tutorial stays away.
        world.prefs().SetInt("Instruction Shown Game Play", tutorialInstructions.empty() ? 1 : 0);
        world.scenes().Register("Casino Theme", 1, [] {});
        // Build adds components first and fills in their references afterwards, so the whole
        // assembly is kept inside one batch.
        world.BeginBatch();
        Build();
        world.EndBatch();
        // The first frame runs after the batch has closed, and it also puts the opening text into
        // infoLog.
        Frames(1);
    }

    virtual void Build() {
        GameObject* cam = world.CreateGameObject("HUD Camera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<platform::Camera>()->orthographicSize = 6;
        // Popups, the pay-table viewer and the tutorial place themselves around x = 50.
        GameObject* popupCam = world.CreateGameObject("Popup Camera");
        popupCam->transform()->SetPosition({50, 0, -10});
        auto* popupView = popupCam->AddComponent<platform::Camera>();
        popupView->orthographicSize = 6;
        popupView->depth = 1;

        GameObject* sounds = world.CreateGameObject("Sounds");
        fx = sounds->AddComponent<game::SoundFxManager>();
        int clip = 0;
        // Each slot of the registry gets a source of its own with a numbered clip ("sfx/0",
        // "sfx/1" and so on), so a play count belongs to one sound alone.
        for (auto* slot : fx->Slots()) {
            auto* source = world.CreateGameObject("Sound", sounds->transform())->AddComponent<platform::AudioSource>();
            source->clip = "sfx/" + std::to_string(clip++);
            *slot = source;
        }
        world.CreateGameObject("Spin Data")->AddComponent<game::SpinDataManager>();

        GameObject* hudGo = world.CreateGameObject("HUD");
        hud = hudGo->AddComponent<game::GUIManager>();
        hud->tutorialPrefab = Tutorial(tutorialInstructions);
        hud->enabledLineText = Text("Lines Text");
        hud->betAmountText = Text("Bet Text");
        // The total starts as a number while the other texts start empty, because the display
        // rolls on from the number it shows.
        hud->totalBetAmountText = Text("Total Bet Text", "0");
        hud->winingAmountText = Text("Win Text");
        hud->totalCoinText = Text("Coins Text");
        hud->perLineWinText = Text("Info Text");
        float x = -5;
        for (const auto& [name, method] : HudControls()) {
            GameObject* go = world.CreateGameObject(name, hudGo->transform());
            // The controls stand 1.4 apart, from x = -5 to 4.8 for the eighth. Presses aim at an
            // object's position on the screen, so each control needs a place of its own in view of
            // the camera.
            go->transform()->SetPosition({x, -4, 0});
            x += 1.4f;
            go->AddComponent<platform::BoxCollider>();
            go->AddComponent<platform::SpriteRenderer>()->material = platform::Material("hud/" + name);
            auto* button = go->AddComponent<game::MyButtonScript>();
            // The button finds its action through this pair: the object to call and the method's
            // name as text. A name that does not match one the HUD binds would leave the press
            // without its action.
            button->scriptToCall = hud;
            button->methodToInvoke = method;
            button->clickedMaterial = platform::Material("hud/pressed");
            // The HUD gets the button in its own list, and the map gives tests the same object by
            // name.
            hud->AllGuiButton.push_back(go);
            controls[name] = go;
        }

        GameObject* machine = world.CreateGameObject("Slot Machine");
        slots = machine->AddComponent<game::SlotManager>();
        // Both arrays get one entry per theme, so that any theme can serve as an index. The symbol
        // templates stay empty, while the pay table is the same viewer for each theme.
        slots->themeSlotItemPrefabArray.resize(game::kThemeCount);
        slots->themePayTablePrefabArray.assign(game::kThemeCount, PayTableViewer());
        // No panel opens in these tests.
        slots->minForGambling = slots->minForWheel = slots->minForTeasure = 1e9f;
        machine->AddComponent<game::ColumnManager>();
        operations = machine->AddComponent<game::GameOperations>();
        // The machine and the HUD exist by now, so they can be linked; the effects and the line
        // animation are created and linked right after.
        slots->hud = hud;
        slots->effects = world.CreateGameObject("Effects")->AddComponent<game::GameEffects>();
        animation = world.CreateGameObject("Line Animation")->AddComponent<game::LineAnimationScript>();
        slots->lineAnimation = animation;
        // The function runs when a box is instantiated, not here, and asks for the current world
        // at that time instead of capturing this fixture.
        animation->highlightBoxPrefab = {"Highlight Box", [] {
                                             GameObject* box = platform::World::Current().CreateGameObject("Box");
                                             box->AddComponent<platform::SpriteRenderer>();
                                             return box;
                                         }};
        auto* colors = world.CreateGameObject("Line Colors")->AddComponent<game::LineColors>();
        GameObject* lineSet = world.CreateGameObject("Lines");
        lines = lineSet->AddComponent<game::LineManager>();
        for (int i = 0; i < 25; ++i) {
            colors->lineColors.push_back({static_cast<float>(i) / 25.0f, 0.5f, 1, 1});
            auto* line = world.CreateGameObject("Line " + std::to_string(i), lineSet->transform())
                             ->AddComponent<game::LineItem>();
            GameObject* gfx = world.CreateGameObject("Line Gfx", line->transform());
            // The sprite sits on a child of the graphic, so code that wants the renderer has to
            // search below lineGfx.
            world.CreateGameObject("Segment", gfx->transform())->AddComponent<platform::SpriteRenderer>();
            line->lineGfx = gfx;
            lines->lineItemScripts.push_back(line);
            lineItems.push_back(line);
        }

        GameObject* rankGo = world.CreateGameObject("RankManager");
        auto* rank = rankGo->AddComponent<game::Rank>();
        rank->rankText = Text("Rank Text", "1");
        rank->rankName = Text("Rank Name");
        rank->userRanks = {{"Rookie", 0, 1e9f, 0}, {"Pro", 1, 1e9f, 0}};
        // Walks over the addresses of the six fields, so that each gets an object of its own even
        // though the objects share a name.
        for (auto* pair : {&rank->UnlockLevel3, &rank->HideLevel3, &rank->UnlockLevel4, &rank->HideLevel4,
                           &rank->UnlockLevel5, &rank->HideLevel5})
            *pair = world.CreateGameObject("Rank Look", rankGo->transform());
    }

    platform::Text* Text(const std::string& name, const std::string& initial = "") {
        auto* text = world.CreateGameObject(name)->AddComponent<platform::TextMesh>();
        text->text = initial;
        return text;
    }

    /// A viewer of three pages with its three named controls.
    static platform::Template PayTableViewer() {
        // The function builds a new viewer at each instantiation and captures nothing, which is
        // why the method can be static and one template can serve all themes.
        return {"Pay Table", [] {
                    auto& w = platform::World::Current();
                    GameObject* root = w.CreateGameObject("Pay Table");
                    auto* viewer = root->AddComponent<game::PayTablePopupScript>();
                    for (int i = 0; i < 3; ++i) {
                        GameObject* page = w.CreateGameObject("Page " + std::to_string(i), root->transform());
                        // The viewer opens on its first page, with the other two hidden.
                        page->SetActive(i == 0);
                        viewer->payTableInfo.push_back(page);
                    }
                    auto control = [&](const char* name, const char* method, Vector3 at) {
                        GameObject* go = w.CreateGameObject(name, root->transform());
                        // Placed relative to the root, so the controls move along with the viewer
                        // wherever it is put.
                        go->transform()->SetLocalPosition(at);
                        go->AddComponent<platform::BoxCollider>();
                        auto* button = go->AddComponent<game::MyButtonScript>();
                        button->scriptToCall = viewer;
                        button->methodToInvoke = method;
                        return go;
                    };
                    viewer->NextUiButtonGo = control("PayTable Next Button", "NextButtonClicked", {3, -3, 0});
                    viewer->PreviousUiButtonGo = control("PayTable Previous Button", "PreviousButtonClicked", {-3, -3, 0});
                    // The viewer has no field set for the close control; tests reach it by its
                    // name.
                    control("PayTable Close Button", "CloseButtonClicked", {4, 4, 0});
                    return root;
                }};
    }

    /// The tutorial: a tap area with its text, backing strip and four arrows.
    static platform::Template Tutorial(std::vector<std::string> instructions) {
        // The instructions are captured by value, because the template is kept by the HUD and used
        // after the argument is gone.
        return {"Tutorial", [instructions] {
                    auto& w = platform::World::Current();
                    GameObject* root = w.CreateGameObject("Tutorial");
                    // The collider on the root is the area that takes the taps.
                    root->AddComponent<platform::BoxCollider>()->size = {8, 3, 1};
                    auto* tutorial = root->AddComponent<game::TutorialScriptGamePlay>();
                    tutorial->instructionText = instructions;
                    tutorial->infoText = w.CreateGameObject("Tutorial Text", root->transform())
                                             ->AddComponent<platform::TextMesh>();
                    tutorial->stripGo = w.CreateGameObject("Tutorial Strip", root->transform());
                    // Each arrow goes into its named field and into the list, in the order lines,
                    // bet, pay table, spin.
                    for (auto* arrow : {&tutorial->lineArrow, &tutorial->betAmountArrow, &tutorial->payTableArrow,
                                        &tutorial->spinArrow}) {
                        *arrow = w.CreateGameObject("Arrow", root->transform());
                        tutorial->arrows.push_back(*arrow);
                    }
                    return root;
                }};
    }

    // Steps the world n times and looks at the information line after each step. If the text
    // changes twice within one frame, only the last value is logged. The HUD is read every time,
    // so it must still exist in the scene.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(world.fixedStep());
            const std::string& info = hud->perLineWinText->text;
            if (infoLog.empty() || infoLog.back() != info) infoLog.push_back(info);
        }
    }
    // Rounds to the nearest frame, so a product that falls just short of a whole number does not
    // lose one: 0.2 s is 12 frames. Seconds are taken as 60 frames each, which holds as long as
    // the world's fixed step is 1/60 s.
    void RunFor(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    /// A pointer press and release on a named object, as a player makes it.
    void Press(const std::string& name) {
        // Hidden objects are found as well, so pressing one sends the events to its place and does
        // not fail. A failed assertion here leaves only this helper; the test that called it goes
        // on.
        GameObject* go = world.FindIncludingInactive(name);
        ASSERT_NE(go, nullptr) << name;
        float sx = 0, sy = 0;
        ASSERT_TRUE(world.WorldToScreen(go->transform()->position(), sx, sy)) << name << " at " << go->transform()->position().x << "," << go->transform()->position().y << "," << go->transform()->position().z;
        auto& input = static_cast<platform::HeadlessInput&>(world.inputBackend());
        // Both events are queued together and no frame runs here, so the caller has to advance the
        // world before looking for a result.
        input.Push({platform::InputEvent::Type::PointerDown, sx, sy});
        input.Push({platform::InputEvent::Type::PointerUp, sx, sy});
    }
    /// Presses a control and lets its delayed call run.
    void PressAndWait(const std::string& name) {
        Press(name);
        RunFor(0.2);
    }
    void Key(platform::KeyCode key) {
        auto& input = static_cast<platform::HeadlessInput&>(world.inputBackend());
        // Key down and key up are queued in one go, so this too takes effect only once frames run.
        input.Push({platform::InputEvent::Type::KeyDown, 0, 0, key});
        input.Push({platform::InputEvent::Type::KeyUp, 0, 0, key});
    }

    bool ControlEnabled(const std::string& name) const {
        // A control counts as enabled when its collider is. Only the HUD's controls are in the
        // map; any other name makes at() throw.
        return controls.at(name)->GetComponent<platform::BoxCollider>()->enabled();
    }
    int Played(platform::Ref<platform::AudioSource> game::SoundFxManager::*slot) const {
        return (fx->*slot)->playCount();
    }
    // Sets the index and the amount together, so that the next bet press steps on from the right
    // place. The total and the texts are not touched. An index outside the ladder makes at()
    // throw, a negative one included, since the cast turns it into a huge number.
    void SelectBetStep(int index) {
        hud->betAmmountIndex = index;
        slots->betPerLineAmount = hud->betAmmountArray.at(static_cast<size_t>(index));
    }
};

}  // namespace presentation_test
