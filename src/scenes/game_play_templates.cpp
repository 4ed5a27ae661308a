/*
 * Supplies the templates from which the scene's symbols, popups, pay-table viewer and tutorial are
 * made. Each function returns a name and a builder; a call of the builder creates a new object
 * tree, adds the script that runs it and usually hands that script pointers to the children it
 * works on. What a builder needs later is captured by value or shared pointer, so it does not
 * depend on the caller's arguments staying alive. The win popups share helpers for root, backing,
 * ray, coins and counted amount, layered by z, where smaller is nearer. The pay-table viewer also
 * reads the current bet from the slot manager while it is being built.
 */
#include "scenes/game_play_templates.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/coins.h"
#include "core/format_thousands.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "lobby/choice_picker.h"
#include "presentation/big_win_popup_script.h"
#include "presentation/coin_shower.h"
#include "presentation/bonus_popup_script.h"
#include "presentation/free_spin_indication_script.h"
#include "presentation/free_spin_popup_script.h"
#include "presentation/jack_pot_popup_script.h"
#include "presentation/nx_win_multi_plyer_script.h"
#include "presentation/pay_table_popup_script.h"
#include "presentation/rank_up_celebration.h"
#include "presentation/ray_rotation_script.h"
#include "presentation/slot_item_effects.h"
#include "presentation/spacial_popup_script.h"
#include "presentation/super_big_win_popup_script.h"
#include "presentation/tutorial_script_game_play.h"
#include "presentation/win_count_up.h"
#include "scenes/art/lobby_art.h"
#include "scenes/hud_layout.h"
#include "scenes/scene_widgets.h"
#include "slots/pay_table.h"
#include "slots/rank.h"
#include "slots/slot_manager.h"
#include "slots/slot_item.h"

namespace scenes {

using namespace platform;
namespace L = layout;

namespace {


/// A popup's dimmed backing and its ray, under the popup root.
GameObject* Backing(Transform* root, const std::string& picture) {
    // At z 0.2 this is the rearmost layer of a popup. The object is returned because several popup
    // scripts keep it as their bg.
    return MakeSprite("Backing", root, {0, 0, 0.2f}, {15, 10, 0}, picture)->gameObject();
}

void Ray(Transform* root) {
    // Lies between the backing at 0.2 and the lettering at 0. The script sits on the ray's own
    // object, not on the root, so the other parts of the popup are not its object's children.
    MakeSprite("Ray", root, {0, 0, 0.1f}, {9, 9, 0}, "popup/ray")->gameObject()->AddComponent<game::RayRotationScript>();
}

/// Coins raining over a popup, behind its lettering.
void CoinRain(Transform* root, int count) {
    // In front of the ray at 0.1 and behind the lettering at 0. The coins all start at this
    // object's origin, and the shower receives them as a list.
    GameObject* go = MakeObject("Coin Shower", root, {0, 0, 0.05f});
    auto* shower = go->AddComponent<game::CoinShower>();
    for (int i = 0; i < count; ++i)
        shower->coins.emplace_back(MakeSprite("Coin " + std::to_string(i + 1), go->transform(), {}, {0.7f, 0.7f, 0}, "hud/coin")->gameObject());
}

/// The win counted up under a big win's lettering, with coins raining and a tick while it counts.
void WinCelebration(Transform* root) {
    // Used by the three popups that show an amount; the coins are children of the popup root, not
    // of the amount.
    CoinRain(root, 28);
    GameObject* go = MakeObject("Win Amount", root, {0, -1.5f, -0.05f});
    auto* count = go->AddComponent<game::WinCountUp>();
    // Wide enough for the largest amount there is ("2,147,483,647").
    MakeSprite("Win Amount Backing", go->transform(), {0, 0, 0.02f}, {6.8f, 1.25f, 0}, "popup/win_amount");
    // Starts empty and is handed to the counting script. It stands 0.02 in front of its backing.
    count->amountText = MakeText("Win Amount Text", go->transform(), {}, "", Style(0.7f, {6.4f, 1.1f, 0}, kGold, true));
    // This source sits on the amount's own object. The root already carries one with the popup's
    // opening sound, and the looping tick must not replace it.
    auto* tick = go->AddComponent<AudioSource>();
    tick->clip = "sfx/win_count";
    // A looping clip does not end by itself, so the script needs the pointer stored below to
    // control it.
    tick->loop = true;
    count->countSound = tick;
}

/// A popup root carrying its own sound (played on its first frame).
GameObject* PopupRoot(const std::string& name, const std::string& sound) {
    // Creates the root without a parent or a position; placing it is left to the template or to
    // whoever uses it. With no sound name given, the root gets no AudioSource at all.
    GameObject* root = World::Current().CreateGameObject(name);
    if (!sound.empty()) root->AddComponent<AudioSource>()->clip = sound;
    return root;
}

/// "5x 12,500  4x 3,000\n3x 750": the coins a line pays at `bet` a line,
/// longest run first, two runs a line. Row i pays a run of 5 - i; the run
/// length written in the row is not read.
std::string PaysText(const game::PayRows& rows, int32_t bet) {
    std::string out;
    // Counts the entries written, not the rows read, so that skipped rows leave no gap in the
    // layout.
    int shown = 0;
    // The limit of five keeps 5 - i at 1 or more even if the table has further rows.
    for (size_t i = 0; i < rows.size() && i < 5; ++i) {
        const int value = game::PayTable::RowValue(rows[i]);
        // A run that pays nothing is left out instead of being shown as 0.
        if (value == 0) continue;
        // The second entry follows after spaces (shown is 1), the third on a new line (shown is
        // 2), the fourth after spaces again.
        if (shown > 0) out += shown % 2 == 0 ? "\n" : "   ";
        // Row 0 with a value of 250 at a bet of 4 reads "5x 1,000".
        out += std::to_string(5 - i) + "x " + game::FormatThousands(game::SatMul(value, bet));
        ++shown;
    }
    // A table that is empty or holds only zeros still gives a visible mark beside the symbol.
    return out.empty() ? "-" : out;
}

/// The free spins a series grants: row 0 for five scatters or more, row 1 for
/// four; three scatters start none.
std::string FreeSpinsText(const game::PayRows& rows) {
    std::string out;
    auto line = [&](size_t row, const std::string& scatters) {
        // A row that the table lacks counts as 0 spins, and the check below then drops its line,
        // so a short table is not read past its end.
        const int spins = row < rows.size() ? game::PayTable::RowValue(rows[row]) : 0;
        if (spins <= 0) return;
        if (!out.empty()) out += "\n";
        out += scatters + ": " + std::to_string(spins) + " FREE SPINS";
    };
    // Row 1 is written before row 0, so the smaller number of scatters stands on top. With 10 in
    // row 0 and 5 in row 1 the text is "4 SCATTERS: 5 FREE SPINS", then "5 OR MORE: 10 FREE
    // SPINS".
    line(1, "4 SCATTERS");
    line(0, "5 OR MORE");
    return out.empty() ? "NO FREE SPINS" : out;
}

}  // namespace

Template SymbolTemplate(const GameData::Theme& theme) {
    // The builder keeps its own copy of the picture list, because the theme is only a reference
    // and the builder runs later.
    std::vector<std::string> pictures = theme.symbols;
    return {"Slot Item " + theme.name, [pictures] {
                GameObject* go = World::Current().CreateGameObject("Slot Item");
                auto* sprite = go->AddComponent<SpriteRenderer>();
                sprite->size = L::kSymbolSize;
                // A new symbol shows the picture of index 0 until it is given another. The list
                // must not be empty, since front() on an empty vector is undefined.
                sprite->material.mainTexture = pictures.front();
                go->AddComponent<AudioSource>();
                auto* item = go->AddComponent<game::SlotItem>();
                // The position in this list is the symbol index, so its order must stay that of
                // the theme.
                item->slotItemTextures = pictures;
                auto* effects = go->AddComponent<game::SlotItemEffects>();
                // The item and its effects point at each other, so both links have to be set
                // before either script uses its partner.
                effects->mySlotItemScript = item;
                item->myEffectScript = effects;
                // Behind the symbol, in front of the reel frame: shown while the symbol's line shows.
                effects->glow = MakeSprite("Glow", go->transform(), {0, 0, 0.05f}, {2.5f, 1.75f, 0}, "fx/symbol_glow");
                effects->glow->gameObject()->SetActive(false);
                return go;
            }};
}

Template HighlightBoxTemplate() {
    return {"Highlight Box", [] {
                GameObject* go = World::Current().CreateGameObject("Highlight Box");
                // The box is a child 0.1 nearer than the root, so it is drawn in front of whatever
                // stands at the depth where the root is placed.
                auto* box = MakeSprite("Box", go->transform(), {0, 0, -0.1f}, {2.3f, 1.5f, 0}, "fx/highlight_box");
                box->material.SetColor("_TintColor", Color::white());
                return go;
            }};
}

Template FreeSpinIndicatorTemplate() {
    return {"Free Spin Indicator", [] {
                GameObject* go = World::Current().CreateGameObject("Free Spin Indicator");
                // The script is given no pointers to the label or the counter. The children's
                // names and order are all it has to find them by, so change those with care.
                go->AddComponent<game::FreeSpinIndicationScript>();
                MakeSprite("Backing", go->transform(), {0, 0, 0.05f}, {4.2f, 0.8f, 0}, "hud/free_spin_counter");
                MakeText("Label", go->transform(), {-0.6f, 0, 0}, "FREE SPINS", Style(0.36f, {2.8f, 0.6f, 0}, kGold, true));
                MakeText("No Of Spin", go->transform(), {1.4f, 0, 0}, "0", Style(0.5f, {1.2f, 0.7f, 0}, Color::white(), true));
                return go;
            }};
}

Template RankUpTemplate() {
    // What each level opens: the lobby shows Witch and Zombie from the rank's two
    // unlock pairs, and the background picker opens its last choices by level.
    std::vector<game::RankUpCelebration::Unlock> unlocks;
    // The list is put together once, when the template is made. A background whose level is 1 or
    // less gets no message, as no level-up leads to it.
    for (int i = 0; i < kLobbyBackgrounds; ++i)
        if (const int32_t level = game::ChoicePicker::BackgroundLevel(i); level > 1)
            unlocks.push_back({level, "New background unlocked!"});
    // Witch goes with the second pair's level and Zombie with the first pair's. Swapping the
    // constants would announce the wrong machine.
    unlocks.push_back({game::Rank::kSecondPairLevel, std::string(game::ThemeName(game::Themes::Witch)) + " unlocked!"});
    unlocks.push_back({game::Rank::kFirstPairLevel, std::string(game::ThemeName(game::Themes::Zombie)) + " unlocked!"});
    return {"Rank Up Popup", [unlocks] {
                GameObject* go = PopupRoot("Rank Up Popup", "sfx/LevelUpSound");
                // This popup places itself, in the area that the GUI camera shows, unlike the
                // other popups here.
                go->transform()->SetPosition({L::kPopupX, 0.4f, -3.2f});
                auto* celebration = go->AddComponent<game::RankUpCelebration>();
                // Each popup gets a copy of the list, so one popup cannot alter what the next one
                // announces.
                celebration->unlocks = unlocks;
                Ray(go->transform());
                MakeSprite("Panel", go->transform(), {0, -0.35f, 0.08f}, {8, 3.6f, 0}, "popup/level_up");
                MakeSprite("Backing", go->transform(), {0, 1.55f, 0.05f}, {6.4f, 1.7f, 0}, "popup/rank_up");
                MakeText("Text", go->transform(), {0, 1.55f, 0}, "LEVEL UP!", Style(0.8f, {6, 1.2f, 0}, kGold, true));
                // The sign of x decides the name as well as the side: -3.6 makes "Star Left", 3.6
                // makes "Star Right".
                for (float x : {-3.6f, 3.6f})
                    MakeSprite(x < 0 ? "Star Left" : "Star Right", go->transform(), {x, 1.5f, -0.05f}, {1.3f, 1.3f, 0}, "popup/star");
                // The level, reward and unlock texts start empty, because the values are not known
                // here; the script gets a pointer to each.
                celebration->levelText = MakeText("Level Text", go->transform(), {0, 0.35f, 0}, "", Style(0.75f, {7, 1.0f, 0}, Color::white(), true));
                celebration->rewardText = MakeText("Reward Text", go->transform(), {0, -0.55f, 0}, "", Style(0.4f, {7, 0.6f, 0}, kGold, true));
                celebration->unlockText = MakeText("Unlock Text", go->transform(), {0, -1.45f, 0}, "",
                                                   Style(0.4f, {7, 1.1f, 0}, Color{0.6f, 1.0f, 0.5f, 1}, true));
                CoinRain(go->transform(), 12);
                // Nothing else removes the popup: it goes by itself.
                Destroy(go, 3.0f);
                return go;
            }};
}

// Copies the theme and the lines into the builder. Each use builds a new viewer, so the pays are
// worked out for the bet at that moment and do not change if the bet changes while it stands.
Template PayTableViewerTemplate(const GameData::Theme& theme, const GameData::Lines& lines) {
    GameData::Theme t = theme;
    return {"Pay Table " + theme.name, [t, lines] {
                GameObject* go = World::Current().CreateGameObject("Pay Table Viewer");
                auto* viewer = go->AddComponent<game::PayTablePopupScript>();
                // The blocker stays where it is, covering the whole machine from the
                // first frame; only the content slides in and out.
                viewer->blocker = MakeBlocker("Pay Table Blocker", go->transform(), 0.3f);
                GameObject* content = MakeObject("Pay Table Content", go->transform());
                viewer->content = content;
                Transform* root = content->transform();
                // The lower-case name is the picture folder: a theme named "Casino" takes
                // "casino/paytable_backing".
                std::string lower = t.name;
                // The cast to unsigned char is needed because tolower is undefined for negative
                // values, which a plain char can hold.
                for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                MakeSprite("Backing", root, {0, 0, 0.2f}, {13.5f, 8.8f, 0}, lower + "/paytable_backing");
                std::string upper = t.name;
                for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                MakeText("Title", root, {0, 3.7f, 0}, upper + " PAY TABLE", Style(0.6f, {10, 0.8f, 0}, kGold, true));
                // The viewer opens at the bet of the moment: it shows what a line pays in coins.
                const int32_t bet = game::SlotManager::instance ? std::max(game::SlotManager::instance->betPerLineAmount, 1) : 1;

                // Only feeds the "1 / 3" indicator. It has to match the number of page() calls
                // below, since nothing derives one from the other.
                constexpr int kPages = 3;
                // Starts a page and returns its transform for the rows. Pages are appended in call
                // order, so the calls must run 0, 1, 2 for payTableInfo to match the page numbers.
                auto page = [&](int index, const std::string& heading) {
                    GameObject* p = MakeObject("Pay Table Page " + std::to_string(index + 1), root);
                    viewer->payTableInfo.emplace_back(p);
                    // Only the first page is visible at the start. The later ones are still filled
                    // in full while they are inactive.
                    if (index != 0) p->SetActive(false);
                    MakeText("Page Heading", p->transform(), {0, 3.0f, 0}, heading, Fitted(Style(0.3f, {11, 0.45f, 0}, kSoftWhite)));
                    MakeText("Page Indicator", p->transform(), {0, -3.6f, -0.05f},
                             std::to_string(index + 1) + " / " + std::to_string(kPages), Style(0.34f, {2.4f, 0.5f, 0}, kGold, true));
                    return p->transform();
                };
                // A row: the symbol's picture and what it pays, in a box that holds two lines.
                auto symbolRow = [&](Transform* p, Vector3 at, float textWidth, int symbol, const std::string& pays) {
                    // The symbol index is not checked here, so the caller must make sure the theme
                    // has that picture.
                    MakeSprite("Symbol " + std::to_string(symbol), p, at, {1.4f, 0.96f, 0}, t.symbols[static_cast<size_t>(symbol)]);
                    TextStyle s = Fitted(Style(0.34f, {textWidth, 1.0f, 0}));
                    s.alignment = TextAlign::Left;
                    // The text box is centred half its width further right, which puts its left
                    // edge at 0.95 from the picture's centre whatever the width. For a width of
                    // 4.2 the centre is at 3.05. The picture reaches 0.7, leaving a gap of 0.25.
                    MakeText("Pays " + std::to_string(symbol), p, at + Vector3{0.95f + textWidth / 2, 0, 0}, pays, s);
                };
                // Page 1: the nine symbols and the wilds, two columns of five.
                Transform* p0 = page(0, "COINS A LINE PAYS AT " + game::FormatThousands(bet) + " A LINE");
                for (int s = 0; s < 10; ++s) {
                    // The first five symbols fill the left column, the next five the right. Symbol
                    // 7 stands at x 0.6 in row 2, at y 2.25 - 2.24 = 0.01.
                    const Vector3 at{s < 5 ? -5.6f : 0.6f, 2.25f - 1.12f * static_cast<float>(s % 5), 0};
                    // Index 9 is the wild. Its pays are kept apart from the nine items, so
                    // t.items[9] would be past the end.
                    symbolRow(p0, at, 4.2f, s, PaysText(s < 9 ? t.items[static_cast<size_t>(s)] : t.WildInSequanceAmount, bet));
                }
                // Page 2: the 25 lines, each as the reels' window with its cells lit.
                Transform* p1 = page(1, "THE 25 LINES: EACH PAYS FROM THE LEFTMOST REEL");
                // Laid out as five rows of five. Index 7 falls in column 2 of row 1, at x -4.9 +
                // 4.9 = 0 and y 2.25 - 1.12 = 1.13, and is labelled 8.
                for (int i = 0; i < GameData::kLines; ++i) {
                    const GameData::Line& line = lines[static_cast<size_t>(i)];
                    const Vector3 at{-4.9f + 2.45f * static_cast<float>(i % 5), 2.25f - 1.12f * static_cast<float>(i / 5), 0};
                    GameObject* shape = MakeObject("Line Shape " + std::to_string(i + 1), p1, at);
                    MakeText("Number", shape->transform(), {-1.05f, 0, 0}, std::to_string(i + 1), Style(0.26f, {0.5f, 0.4f, 0}, kGold, true));
                    for (int reel = 0; reel < GameData::kReels; ++reel)
                        for (int row = 0; row < 3; ++row) {
                            // One cell per reel is lit, the one whose row equals the line's
                            // rowIndex there. Row 0 is drawn at the top, since y falls as the row
                            // grows.
                            const bool lit = line.rowIndex[static_cast<size_t>(reel)] == row;
                            SpriteRenderer* cell = MakeSprite("Cell", shape->transform(),
                                                              {-0.56f + 0.34f * static_cast<float>(reel), 0.26f - 0.26f * static_cast<float>(row), 0},
                                                              {0.3f, 0.22f, 0}, "");
                            // The line's own colour marks the lit cells, so the shape matches the
                            // colour that BuildLines lists for the same payline.
                            cell->color = lit ? line.color : Color{0.16f, 0.12f, 0.26f, 1};
                        }
                }
                // Page 3: the symbols that do more than pay.
                Transform* p2 = page(2, "SPECIAL SYMBOLS");
                // Index 10 is the scatter. Its row shows free spins taken from autoSpinActive, not
                // coins, so the bet plays no part.
                symbolRow(p2, {-4.6f, 2.0f, 0}, 9.2f, 10, FreeSpinsText(t.autoSpinActive));
                symbolRow(p2, {-4.6f, 0.7f, 0}, 9.2f, 9, "Stands in for any\nordinary symbol");
                // Only a machine with a bonus round has a twelfth picture. With 11 symbols, index
                // 11 would be read past the end of the list.
                if (t.symbols.size() > 11) symbolRow(p2, {-4.6f, -0.6f, 0}, 9.2f, 11, "3 on a line:\nthe bonus round");
                MakeText("Pays Note", p2, {0, -2.1f, 0},
                         "Lines pay from the leftmost reel; a line pays its bet x the pay.\nThe pays on page 1 are in coins at the bet set now.",
                         Fitted(Style(0.32f, {11.6f, 1.0f, 0}, kGold)));

                // The buttons belong to the content, not to a page: they stay while pages change
                // and slide together with the content. The viewer keeps both paging buttons.
                viewer->PreviousUiButtonGo =
                    MakeButton("PayTable Previous Button", root, {-5.2f, -3.6f, -0.05f}, {1.8f, 0.8f, 0},
                               "popup/previous_button", viewer, "PreviousButtonClicked", "<");
                viewer->NextUiButtonGo = MakeButton("PayTable Next Button", root, {5.2f, -3.6f, -0.05f},
                                                    {1.8f, 0.8f, 0}, "popup/next_button", viewer, "NextButtonClicked", ">");
                // Not stored in the viewer, unlike the paging buttons; the press reaches it
                // through the handler's name alone.
                MakeButton("PayTable Close Button", root, {6.2f, 3.85f, -0.05f}, {0.8f, 0.8f, 0}, "popup/close_button",
                           viewer, "CloseButtonClicked", "");
                return go;
            }};
}

Template TutorialTemplate(std::shared_ptr<const GameData> data) {
    // Capturing the shared pointer keeps the configuration alive for as long as the template
    // exists.
    return {"Tutorial", [data] {
                GameObject* go = World::Current().CreateGameObject("Tutorial");
                auto* tutorial = go->AddComponent<game::TutorialScriptGamePlay>();
                Transform* root = go->transform();
                // Each tutorial works on its own copy of the texts; the shared configuration is
                // const.
                tutorial->instructionText = data->instructionText;
                // The strip is the tutorial's pick area: a tap there moves to the next step.
                auto* pick = go->AddComponent<BoxCollider>();
                // Centre and size repeat those of the strip picture below. If only one is changed,
                // taps no longer match what the player sees.
                pick->center = {0, 0.6f, 0};
                pick->size = {11, 1.8f, 0};
                tutorial->stripGo = MakeSprite("Tutorial Strip", root, {0, 0.6f, 0.05f}, {11, 1.8f, 0}, "tutorial/strip")
                                        ->gameObject();
                tutorial->infoText =
                    MakeText("Tutorial Text", root, {0, 0.6f, 0}, "", Fitted(Style(0.42f, {10.4f, 1.4f, 0}, Color::white(), true)));
                // Each arrow sits next to what it points at, clear of it: the
                // picture points down at angle 0 (180 up, -90 left).
                auto arrow = [&](const std::string& name, Vector3 target, float dx, float dy, float angle) {
                    // Shifts the arrow from its target by dx and dy and ignores the target's z, so
                    // arrows lie at 0, in front of the strip at 0.05.
                    GameObject* a = MakeSprite(name, root, {target.x + dx, target.y + dy, 0}, {0.8f, 0.8f, 0},
                                               "tutorial/arrow")->gameObject();
                    a->transform()->SetLocalEulerAngles({0, 0, angle});
                    // Every arrow goes into the common list and is also returned for its own
                    // field, so the script can treat them together or singly.
                    tutorial->arrows.emplace_back(a);
                    return a;
                };
                // The line and bet arrows point left at the numbers the buttons under them change.
                tutorial->lineArrow = arrow("Line Arrow", {(L::kLineMinus.x + L::kLinePlus.x) / 2, L::kCountY, 0}, 1.5f, 0, -90);
                // Standing 1.2 to the right of the number and turned by -90, the arrow points left
                // at it.
                tutorial->betAmountArrow = arrow("Bet Arrow", {(L::kBetMinus.x + L::kBetPlus.x) / 2, L::kCountY, 0}, 1.2f, 0, -90);
                // Offset and angle belong together: placed 0.9 below the button, the arrow needs
                // 180 to point up at it.
                tutorial->payTableArrow = arrow("PayTable Arrow", L::kPayTable, 0, -0.9f, 180);
                // Placed 1.1 above the button, where angle 0 already points down at it.
                tutorial->spinArrow = arrow("Spin Arrow", L::kSpin, 0, 1.1f, 0);
                return go;
            }};
}

// The script gets the lettering and both stars as separate objects. The backing is not passed to
// it, unlike in the other full-screen popups. Where the popup stands is left to its user.
Template BigWinPopupTemplate() {
    return {"Big Win Popup", [] {
                GameObject* go = PopupRoot("Big Win Popup", "sfx/popup_big_win");
                auto* popup = go->AddComponent<game::BigWinPopupScript>();
                Backing(go->transform(), "popup/backing");
                Ray(go->transform());
                popup->bigWinText = MakeSprite("Big Win Text", go->transform(), {0, 0.3f, 0}, {8, 2.6f, 0}, "popup/big_win")
                                        ->gameObject();
                popup->starLeft = MakeSprite("Star Left", go->transform(), {-4.6f, 1.6f, -0.05f}, {1.6f, 1.6f, 0},
                                             "popup/star")->gameObject();
                popup->starRight = MakeSprite("Star Right", go->transform(), {4.6f, 1.6f, -0.05f}, {1.6f, 1.6f, 0},
                                              "popup/star")->gameObject();
                WinCelebration(go->transform());
                return go;
            }};
}

// Has no stars; the script gets the backing and the lettering instead. The ray, coins and counted
// amount come from the shared helpers.
Template SuperBigWinPopupTemplate() {
    return {"Super Big Win Popup", [] {
                GameObject* go = PopupRoot("Super Big Win Popup", "sfx/popup_super_big_win");
                auto* popup = go->AddComponent<game::SuperBigWinPopupScript>();
                popup->bg = Backing(go->transform(), "popup/backing");
                Ray(go->transform());
                popup->megaWinText = MakeSprite("Mega Win Text", go->transform(), {0, 0.3f, 0}, {9, 2.8f, 0},
                                                "popup/super_big_win")->gameObject();
                WinCelebration(go->transform());
                return go;
            }};
}

// Built like the super big win, with its own sound, picture and script; a change to the shared
// helpers shows in both.
Template JackPotPopupTemplate() {
    return {"Jackpot Popup", [] {
                GameObject* go = PopupRoot("Jackpot Popup", "sfx/popup_jackpot");
                auto* popup = go->AddComponent<game::JackPotPopupScript>();
                popup->bg = Backing(go->transform(), "popup/backing");
                Ray(go->transform());
                popup->jackPotText = MakeSprite("Jackpot Text", go->transform(), {0, 0.3f, 0}, {9, 2.8f, 0},
                                                "popup/jackpot_win")->gameObject();
                WinCelebration(go->transform());
                return go;
            }};
}

// Has neither ray nor counted amount, so the script gets only the backing and the lettering.
Template FreeSpinPopupTemplate() {
    return {"Free Spin Popup", [] {
                GameObject* go = PopupRoot("Free Spin Popup", "sfx/popup_free_spins");
                auto* popup = go->AddComponent<game::FreeSpinPopupScript>();
                popup->bg = Backing(go->transform(), "popup/backing");
                popup->freeSpinText = MakeSprite("Free Spin Text", go->transform(), {0, 0.3f, 0}, {9, 2.6f, 0},
                                                 "popup/free_spins")->gameObject();
                return go;
            }};
}

// The same two parts as the free-spin popup, with the clean-sweep picture as its lettering.
Template SpacialPopupTemplate() {
    return {"Special Win Popup", [] {
                GameObject* go = PopupRoot("Special Win Popup", "sfx/popup_special_win");
                auto* popup = go->AddComponent<game::SpacialPopupScript>();
                popup->bg = Backing(go->transform(), "popup/backing");
                popup->cleanSweepText = MakeSprite("Clean Sweep Text", go->transform(), {0, 0.3f, 0}, {9, 2.6f, 0},
                                                   "popup/clean_sweep")->gameObject();
                return go;
            }};
}

Template BonusPopupTemplate() {
    return {"Bonus Popup", [] {
                GameObject* go = PopupRoot("Bonus Popup", "sfx/popup_bonus");
                auto* popup = go->AddComponent<game::BonusPopupScript>();
                // Here bg is the bonus picture itself, 10 by 4, instead of a full-screen backing.
                // The machine stays visible around it.
                popup->bg = MakeSprite("Bonus Backing", go->transform(), {0, 0, 0.1f}, {10, 4, 0}, "popup/bonus_round")
                                ->gameObject();
                return go;
            }};
}

// Name and picture are formed once from the factor and captured: 3 gives "Win x3 Popup" and
// "popup/win_x3". A picture must exist for each factor asked for; BuildEffects uses 2 to 5. The
// popup has no backing, and no sound is added here.
Template MultiplierPopupTemplate(int factor) {
    std::string name = "Win x" + std::to_string(factor) + " Popup";
    std::string picture = "popup/win_x" + std::to_string(factor);
    return {name, [name, picture] {
                GameObject* go = World::Current().CreateGameObject(name);
                auto* popup = go->AddComponent<game::NXWinMultiPlyerScript>();
                // The picture is a child, so it can be hidden while the root that carries the
                // script stays active.
                popup->multiPlyerGo = MakeSprite("Multiplier", go->transform(), {0, 0, 0}, {6, 2.4f, 0}, picture)->gameObject();
                // Shown by the popup when it starts growing from nothing; until
                // then it would stand at full size over the reels.
                popup->multiPlyerGo->SetActive(false);
                return go;
            }};
}

}  // namespace scenes
