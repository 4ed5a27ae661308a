/*
 * Builds the objects of the slot machine scene and, through a second entry point, the decor and
 * pay table of one machine. BuildGamePlayScene runs the builders in a fixed order and carries
 * pointers between them: the GUI camera goes into the HUD, the HUD into the top bar, and HUD,
 * effects and spin button into the slot manager and its panels. Settings flow one way, from
 * GameData into component fields. The HUD and top bar take their skin from
 * game::Game::currentTheme, so it has to be set before the scene is built; BuildThemeScene is told
 * its theme by argument instead.
 */
#include "scenes/game_play_scene.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/game.h"
#include "lobby/coins_update.h"
#include "platform/scene/world.h"
#include "platform/ui/camera.h"
#include "platform/ui/image.h"
#include "presentation/game_effects.h"
#include "presentation/gui_manager.h"
#include "presentation/line_animation_script.h"
#include "scenes/game_play_templates.h"
#include "scenes/gameplay_icon.h"
#include "scenes/hud_layout.h"
#include "scenes/machine_displays.h"
#include "scenes/auto_spin_panel.h"
#include "scenes/out_of_coins_panel.h"
#include "scenes/session_panel.h"
#include "scenes/scene_widgets.h"
#include "scenes/sound_registry.h"
#include "scenes/win_panels.h"
#include "slots/column_manager.h"
#include "slots/column_script.h"
#include "slots/game_operations.h"
#include "slots/jackpot_manager_script.h"
#include "slots/line_colors.h"
#include "slots/line_item.h"
#include "slots/line_manager.h"
#include "slots/pay_table.h"
#include "slots/rank.h"
#include "slots/slot_manager.h"
#include "slots/spin_data_manager.h"
#include "slots/update_jackpot_in_game_play.h"

namespace scenes {

using namespace platform;
namespace L = layout;

namespace {


// The orthographic size of 5 is half the view's height, so the picture spans y from -5 to 5.
// BuildHud counts on that number when it sizes its bars, so the two must change together.
void BuildCameras() {
    GameObject* main = MakeObject("Main Camera", nullptr, {0, 0, -10});
    auto* camera = main->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.04f, 0.02f, 0.08f, 1};
    main->SetTag("MainCamera");
}

// Returns the camera because the GUI manager keeps a pointer to it; it therefore has to exist
// before BuildHud runs.
Camera* BuildGuiCamera() {
    // Draws the popups, panels, viewer and tutorial at x = 50 over the machine.
    GameObject* go = MakeObject("GUI Camera", nullptr, {L::kPopupX, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize = 5;
    // The higher depth draws this camera after the main one, so that popups land on top of the
    // machine.
    camera->depth = 1;
    // Clearing here would wipe out the machine that the main camera has just drawn.
    camera->clearsBackground = false;
    return camera;
}

void BuildJackpotManager(const GameData& data) {
    // A second copy (the scene entered again) removes itself with its panel.
    GameObject* go = MakeObject("Jackpot Manager", nullptr);
    auto* jackpot = go->AddComponent<game::JackpotManagerScript>();
    jackpot->restartMin = data.machine.restartMin;
    // The panel is a child, so it survives scene loads with the manager.
    GameObject* panel = MakeObject("Jackpot Congratulation", go->transform(), {L::kPopupX, 0, -6});
    // Smaller z is nearer the camera: blocker at 0.2, backing at 0.1, texts at 0, button at -0.05.
    // The blocker belongs to the panel, so hiding the panel also removes the block.
    MakeBlocker("Jackpot Blocker", panel->transform(), 0.2f);
    MakeSprite("Jackpot Panel Backing", panel->transform(), {0, 0, 0.1f}, {11, 6, 0}, "popup/jackpot_panel");
    MakeText("Jackpot Title", panel->transform(), {0, 1.9f, 0}, "PROGRESSIVE JACKPOT", Style(0.6f, {10, 0.9f, 0}, kGold, true));
    jackpot->congrassText = MakeText("Jackpot Text", panel->transform(), {0, 0.4f, 0}, data.machine.congratulationText,
                                     Style(0.5f, {10, 0.9f, 0}, Color::white(), true));
    jackpot->congrassPannel = panel;
    // The press is bound to its handler by a name in a string. The compiler does not check it, so
    // renaming the handler means changing this text too.
    MakeButton("Jackpot OK Button", panel->transform(), {0, -1.8f, -0.05f}, {2.4f, 1.0f, 0}, "popup/ok_button", jackpot,
               "OkButtonInCongrass", "OK");
    // The panel is filled first and then hidden with all its children, so that the scene opens
    // without it.
    panel->SetActive(false);
}

// The two pieces of the HUD that later builders need. Both are plain pointers to objects in the
// scene and own nothing.
struct Hud {
    game::GUIManager* gui;
    GameObject* spinButton;
};

// Takes the shared pointer, not a reference, because the tutorial template keeps the data for use
// after this call has returned.
Hud BuildHud(std::shared_ptr<const GameData> data, Camera* guiCamera) {
    // The machine chosen in the lobby skins its HUD: bars, buttons and caption colour.
    const GameData::Theme& theme = data->themes[static_cast<size_t>(game::Game::currentTheme)];
    const std::string skin = theme.hud + "/";
    const Color captionColor = theme.hudCaption;
    GameObject* root = MakeObject("HUD", nullptr, {0, 0, L::kHudZ});
    Transform* t = root->transform();
    // The bars cover the reels' scrolling symbols outside the window.
    const float topH = 5 - L::kWindowTop, bottomH = 5 + L::kWindowBottom;
    // The bar fills the space from the window's top to the view's edge at 5. If the window ended
    // at 2, topH would be 3 and the centre 3.5, so the bar would run from 2 to 5. At z 0.2 it lies
    // behind the captions and buttons.
    MakeSprite("Top Bar", t, {0, L::kWindowTop + topH / 2, 0.2f}, {15, topH, 0}, skin + "top_bar");
    // The mirror case: with a window bottom of -2 the height is 3 and the centre -3.5, which
    // covers -5 to -2.
    MakeSprite("Bottom Bar", t, {0, L::kWindowBottom - bottomH / 2, 0.2f}, {15, bottomH, 0}, skin + "bottom_bar");

    GameObject* guiGo = MakeObject("GUI Manager", t);
    auto* gui = guiGo->AddComponent<game::GUIManager>();
    gui->guiCamera = guiCamera;
    gui->tutorialPrefab = TutorialTemplate(data);

    // Uses only x and y of the position; z is fixed at 0, in front of the bars.
    auto caption = [&](const std::string& name, Vector3 at, const std::string& text) {
        MakeText(name, t, {at.x, at.y, 0}, text, Style(0.26f, {2.6f, 0.4f, 0}, captionColor, true));
    };
    // Unlike a caption, a value hands its text object back, because the GUI manager has to rewrite
    // it later.
    auto value = [&](const std::string& name, Vector3 at, const std::string& text) {
        return MakeText(name, t, {at.x, at.y, 0}, text, Style(0.42f, {2.6f, 0.6f, 0}, Color::white(), true));
    };
    gui->perLineWinText = MakeText("Per Line Win Text", t, {0, -2.45f, 0}, "", Style(0.36f, {12, 0.6f, 0}, captionColor, true));
    // Caption and number stand midway between the minus and plus buttons, so they follow when the
    // layout moves the buttons.
    caption("Lines Caption", {(L::kLineMinus.x + L::kLinePlus.x) / 2, -2.95f}, "LINES");
    // The starting text equals GameData::kLines but is written out, so a change in the number of
    // lines has to be made here as well.
    gui->enabledLineText = value("Enabled Line Text", {(L::kLineMinus.x + L::kLinePlus.x) / 2, L::kCountY}, "25");
    caption("Bet Caption", {(L::kBetMinus.x + L::kBetPlus.x) / 2, -2.95f}, "BET / LINE");
    gui->betAmountText = value("Bet Amount Text", {(L::kBetMinus.x + L::kBetPlus.x) / 2, L::kCountY}, "4");
    caption("Total Bet Caption", {3.0f, -2.95f}, "TOTAL BET");
    // Parsed when the HUD starts: it must hold a whole number.
    gui->totalBetAmountText = value("Total Bet Amount Text", {3.0f, -3.4f}, "0");
    caption("Win Caption", {3.0f, -3.85f}, "WIN");
    gui->winingAmountText = value("Wining Amount Text", {3.0f, -4.3f}, "0");
    MakeSprite("Coin Icon", t, {-5.4f, 4.35f, 0}, {0.6f, 0.6f, 0}, "hud/coin");

    // Makes a HUD button and enters it in AllGuiButton, the list of controls that go off during a
    // spin. A button made with MakeButton directly would miss that list and stay usable.
    auto button = [&](const std::string& name, Vector3 at, Vector3 size, const std::string& picture,
                      const std::string& method, const std::string& text) {
        GameObject* b = MakeButton(name, t, at, size, picture, gui, method, text);
        gui->AllGuiButton.emplace_back(b);
        return b;
    };
    // The spin button is kept: the auto-spin control is built from it, and the win panels receive
    // it through the returned Hud.
    GameObject* spin = button("Spin Button", L::kSpin, L::kSpinSize, skin + "spin_button", "OnSpinButtonClicked", "SPIN");
    button("MaxLine Button", L::kMaxLine, L::kSmallButton, skin + "max_lines_button", "OnMaxLineButtonClicked", "MAX");
    button("LinePlus Button", L::kLinePlus, L::kSmallButton, skin + "plus_button", "OnLinePlusButtonClicked", "+");
    button("LineMinus Button", L::kLineMinus, L::kSmallButton, skin + "minus_button", "OnLineMinusButtonClicked", "-");
    button("BetPlus Button", L::kBetPlus, L::kSmallButton, skin + "plus_button", "OnBetPlusButtonClicked", "+");
    button("BetMinus Button", L::kBetMinus, L::kSmallButton, skin + "minus_button", "OnBetMinusButtonClicked", "-");
    button("PayTable Button", L::kPayTable, L::kTopButton, skin + "pay_table_button", "OnPayTableButtonClicked", "PAYS");
    button("Back Button", L::kBack, L::kTopButton, skin + "back_button", "BackButtonClicked", "BACK");
    // Off like every control while a spin runs.
    gui->AllGuiButton.emplace_back(BuildAutoSpin(t, spin, skin + "pay_table_button"));
    // Nothing from this call is entered in AllGuiButton here, unlike the auto-spin control above.
    BuildSessionFigures(t, skin + "pay_table_button");
    return {gui, spin};
}

// Runs after BuildHud, because it fills in the GUI manager's totalCoinText, which BuildHud leaves
// unset.
void BuildTopBar(const GameData& data, game::GUIManager& gui) {
    const GameData::Theme& theme = data.themes[static_cast<size_t>(game::Game::currentTheme)];
    // Slightly nearer than the HUD root, so these displays are drawn in front of the HUD's bars.
    GameObject* root = MakeObject("Top Bar Displays", nullptr, {0, 0, L::kHudZ - 0.01f});
    Transform* t = root->transform();
    // The one balance on screen: the HUD writes it after every spin and collect,
    // and the coin display credits a confirmed jackpot and counts up to it.
    game::CoinsUpdate* coins = BuildCoinsDisplay(t, {-3.9f, 4.25f, 0}, theme.hudCaption);
    gui.totalCoinText = coins->texMesh;
    coins->outOfCoinsPanel = BuildOutOfCoinsPanel();

    MakeText("Jackpot Caption", t, {0.4f, 4.7f, 0}, "JACKPOT", Style(0.26f, {2.4f, 0.4f, 0}, theme.hudCaption, true));
    auto* pool = MakeObject("Jackpot Display", t, {0.4f, 4.25f, 0})->AddComponent<game::UpdateJackpotInGamePlay>();
    pool->texMesh = MakeText("Jackpot Value", pool->transform(), {}, "0", Style(0.42f, {2.6f, 0.6f, 0}, kGold, true));

    BuildRankDisplay(data, t, {4.1f, 4.35f, 0}, theme.hud + "/rank_bar_frame");
}

// One index runs through everything about a reel: its x position, its lucky percentage, its wraps,
// and its place in a line's rowIndex.
void BuildReels(const GameData& data) {
    GameObject* go = MakeObject("Column Manager", nullptr);
    auto* columns = go->AddComponent<game::ColumnManager>();
    for (int i = 0; i < GameData::kReels; ++i) {
        // Each reel's stack starts at row 0's resting height; its symbols hang below.
        // The reels stand at the top of the hierarchy: the scrolling symbols move
        // in world units every frame, and each parent level costs a conversion.
        GameObject* reel = MakeObject("Reel " + std::to_string(i), nullptr, {L::kReelX[i], L::kReelTop, 0});
        auto* column = reel->AddComponent<game::ColumnScript>();
        column->luckyItemPercent = data.machine.luckyItemPercent[static_cast<size_t>(i)];
        column->wrapsPerSpin = data.machine.reelWraps[static_cast<size_t>(i)];
        // Appended from reel 0 upwards, so that columnScripts[i] is the reel standing at
        // kReelX[i].
        columns->columnScripts.emplace_back(column);
    }
}

/// A drawn payline: segments joining its five cells, from the left edge to the right.
GameObject* BuildLineGraphic(const GameData::Line& line, Transform* parent, int index) {
    GameObject* gfx = MakeObject("Line " + std::to_string(index + 1) + " Gfx", parent);
    // Seven points give six segments: the left edge, the five cells, the right edge. Each edge
    // point takes the height of the cell next to it, so the line enters and leaves level.
    std::vector<Vector3> points;
    points.push_back({-6.6f, L::kRowY[line.rowIndex[0]], 0});
    for (int r = 0; r < GameData::kReels; ++r) points.push_back({L::kReelX[r], L::kRowY[line.rowIndex[static_cast<size_t>(r)]], 0});
    points.push_back({6.6f, L::kRowY[line.rowIndex[4]], 0});
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 a = points[i], b = points[i + 1];
        float dx = b.x - a.x, dy = b.y - a.y;
        // A segment is one picture centred between its two points and stretched to their distance.
        // For dx 2 and dy 2 it is about 2.83 long.
        SpriteRenderer* seg = MakeSprite("Segment " + std::to_string(i + 1), gfx->transform(),
                                         {(a.x + b.x) / 2, (a.y + b.y) / 2, 0}, {std::hypot(dx, dy), 0.12f, 0},
                                         "lines/segment");
        // The angle is converted from radians to degrees: dx 2 and dy 2 give 45, dx 2 and dy -2
        // give -45.
        seg->transform()->SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>});
    }
    return gfx;
}

// Colours and line items are both filled in the order of data.lines, so index i means the same
// payline in either list.
void BuildLines(const GameData& data) {
    GameObject* colorsGo = MakeObject("Line Colors", nullptr);
    auto* colors = colorsGo->AddComponent<game::LineColors>();
    for (const auto& line : data.lines) colors->lineColors.push_back(line.color);

    // Half a unit nearer than the reels, which stand at z 0, so the paylines are drawn over the
    // symbols.
    GameObject* go = MakeObject("Line Manager", nullptr, {0, 0, -0.5f});
    auto* lines = go->AddComponent<game::LineManager>();
    for (int i = 0; i < GameData::kLines; ++i) {
        const auto& shape = data.lines[static_cast<size_t>(i)];
        GameObject* lineGo = MakeObject("Line " + std::to_string(i + 1), go->transform());
        auto* line = lineGo->AddComponent<game::LineItem>();
        line->rowIndex = shape.rowIndex;
        line->lineGfx = BuildLineGraphic(shape, lineGo->transform(), i);
        lines->lineItemScripts.emplace_back(line);
    }
}

// What BuildEffects passes on to the slot manager, as plain pointers into the scene.
struct Effects {
    game::LineAnimationScript* lineAnimation;
    game::GameEffects* effects;
};

// Stores templates, not finished popups: nothing of a popup exists until its template is used.
Effects BuildEffects(const GameData& data) {
    GameObject* animGo = MakeObject("Line Animation", nullptr);
    auto* anim = animGo->AddComponent<game::LineAnimationScript>();
    anim->highlightBoxPrefab = HighlightBoxTemplate();
    anim->blinkTime = data.machine.blinkTime;

    GameObject* fxGo = MakeObject("Game Effects", nullptr);
    auto* fx = fxGo->AddComponent<game::GameEffects>();
    fx->bigWinPrefeb = BigWinPopupTemplate();
    fx->superbigWinPrefeb = SuperBigWinPopupTemplate();
    fx->jeckPotPrefeb = JackPotPopupTemplate();
    fx->freeSpinPopupPrefeb = FreeSpinPopupTemplate();
    fx->bonusPopupPrefeb = BonusPopupTemplate();
    fx->spacialWinEffectPrefeb = SpacialPopupTemplate();
    // The factor picks both name and picture, so each field must get its own number.
    fx->_2XPopupPrefeb = MultiplierPopupTemplate(2);
    fx->_3XPopupPrefeb = MultiplierPopupTemplate(3);
    fx->_4XPopupPrefeb = MultiplierPopupTemplate(4);
    fx->_5XPopupPrefeb = MultiplierPopupTemplate(5);

    // The game operations object is not part of the returned pair, so the slot manager gets no
    // pointer to it here.
    GameObject* opsGo = MakeObject("Game Operations", nullptr);
    auto* ops = opsGo->AddComponent<game::GameOperations>();
    ops->freeSpinIndicationPrefeb = FreeSpinIndicatorTemplate();
    return {anim, fx};
}

}  // namespace

// The data must not be null, since it is dereferenced throughout. The scene's tutorial template
// shares ownership of it.
void BuildGamePlayScene(std::shared_ptr<const GameData> data) {
    // Creation order is waking order: the HUD registers before the spin
    // controller hands it the theme's pay-table viewer.
    BuildCameras();
    Camera* guiCamera = BuildGuiCamera();
    BuildSoundRegistry();
    MakeObject("Spin Data Manager", nullptr)->AddComponent<game::SpinDataManager>();
    BuildJackpotManager(*data);
    Hud hud = BuildHud(data, guiCamera);
    BuildTopBar(*data, *hud.gui);
    BuildGameplayIcon();
    BuildReels(*data);
    BuildLines(*data);
    const Effects effects = BuildEffects(*data);

    // Made after the HUD and the effects because it is given pointers to both.
    GameObject* go = MakeObject("Slot Manager", nullptr);
    auto* slots = go->AddComponent<game::SlotManager>();
    slots->hud = hud.gui;
    slots->lineAnimation = effects.lineAnimation;
    slots->effects = effects.effects;
    // Covers every machine, not just the current one. Both arrays grow in the order of
    // data->themes, so a Themes value indexes either of them.
    for (const auto& theme : data->themes) {
        slots->themeSlotItemPrefabArray.push_back(SymbolTemplate(theme));
        slots->themePayTablePrefabArray.push_back(PayTableViewerTemplate(theme, data->lines));
    }
    slots->probality = data->machine.probality;
    slots->minForGambling = data->machine.minForGambling;
    slots->minForWheel = data->machine.minForWheel;
    slots->minForTeasure = data->machine.minForTeasure;
    // Comes last because it takes the finished slot manager as well as the spin button.
    BuildWinPanels(*data, *slots, hud.spinButton);
}

// Backdrop at z 20 and reel frame at z 1 both lie behind the reels at z 0, so the symbols scroll
// in front of them.
void BuildThemeScene(const GameData& data, game::Themes theme) {
    const auto& t = data.themes[static_cast<size_t>(theme)];
    GameObject* decor = MakeObject(t.name + " Decor", nullptr);
    MakeSprite("Backdrop", decor->transform(), {0, 0, 20}, {15, 10, 0}, t.backdrop);
    // Centred on the window and 0.3 taller, which leaves 0.15 showing above and below. A window
    // from -2 to 2 would get a frame 4.3 high.
    MakeSprite("Reel Frame", decor->transform(), {0, (L::kWindowTop + L::kWindowBottom) / 2, 1},
               {12.8f, L::kWindowTop - L::kWindowBottom + 0.3f, 0}, t.reelFrame);

    GameObject* go = MakeObject("Pay Table", nullptr);
    auto* pay = go->AddComponent<game::PayTable>();
    // Bridges an indexed array and nine separately named fields: symbol index 0 goes to item1,
    // index 8 to item9. The order of this list decides which symbol gets which pay.
    game::PayRows* items[9] = {&pay->item1, &pay->item2, &pay->item3, &pay->item4, &pay->item5,
                               &pay->item6, &pay->item7, &pay->item8, &pay->item9};
    for (size_t i = 0; i < 9; ++i) *items[i] = t.items[i];
    pay->WildInSequanceAmount = t.WildInSequanceAmount;
    pay->autoSpinActive = t.autoSpinActive;
}

}  // namespace scenes
