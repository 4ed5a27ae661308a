#include "scenes/game_play_templates.h"

#include <cctype>
#include <string>

#include "core/format_thousands.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "presentation/big_win_popup_script.h"
#include "presentation/bonus_popup_script.h"
#include "presentation/free_spin_indication_script.h"
#include "presentation/free_spin_popup_script.h"
#include "presentation/jack_pot_popup_script.h"
#include "presentation/nx_win_multi_plyer_script.h"
#include "presentation/pay_table_popup_script.h"
#include "presentation/ray_rotation_script.h"
#include "presentation/slot_item_effects.h"
#include "presentation/spacial_popup_script.h"
#include "presentation/super_big_win_popup_script.h"
#include "presentation/tutorial_script_game_play.h"
#include "scenes/hud_layout.h"
#include "scenes/scene_widgets.h"
#include "slots/pay_table.h"
#include "slots/slot_item.h"

namespace scenes {

using namespace platform;
namespace L = layout;

namespace {


/// A popup's dimmed backing and its ray, under the popup root.
GameObject* Backing(Transform* root, const std::string& picture) {
    return MakeSprite("Backing", root, {0, 0, 0.2f}, {15, 10, 0}, picture)->gameObject();
}

void Ray(Transform* root) {
    MakeSprite("Ray", root, {0, 0, 0.1f}, {9, 9, 0}, "popup/ray")->gameObject()->AddComponent<game::RayRotationScript>();
}

/// A popup root carrying its own sound (played on its first frame).
GameObject* PopupRoot(const std::string& name, const std::string& sound) {
    GameObject* root = World::Current().CreateGameObject(name);
    if (!sound.empty()) root->AddComponent<AudioSource>()->clip = sound;
    return root;
}

/// "5x 250  4x 60  3x 15": what a pay table pays, longest run first. Row i
/// pays a run of 5 - i; the run length written in the row is not read.
std::string PaysText(const game::PayRows& rows) {
    std::string out;
    for (size_t i = 0; i < rows.size() && i < 5; ++i) {
        const int value = game::PayTable::RowValue(rows[i]);
        if (value == 0) continue;
        if (!out.empty()) out += "  ";
        out += std::to_string(5 - i) + "x " + game::FormatThousands(value);
    }
    return out.empty() ? "-" : out;
}

/// The free spins a series grants: row 0 for five scatters or more, row 1 for
/// four; three scatters start none.
std::string FreeSpinsText(const game::PayRows& rows) {
    std::string out;
    auto line = [&](size_t row, const std::string& scatters) {
        const int spins = row < rows.size() ? game::PayTable::RowValue(rows[row]) : 0;
        if (spins <= 0) return;
        if (!out.empty()) out += "\n";
        out += scatters + ": " + std::to_string(spins) + " FREE SPINS";
    };
    line(1, "4 SCATTERS");
    line(0, "5 OR MORE");
    return out.empty() ? "NO FREE SPINS" : out;
}

}  // namespace

Template SymbolTemplate(const GameData::Theme& theme) {
    std::vector<std::string> pictures = theme.symbols;
    return {"Slot Item " + theme.name, [pictures] {
                GameObject* go = World::Current().CreateGameObject("Slot Item");
                auto* sprite = go->AddComponent<SpriteRenderer>();
                sprite->size = L::kSymbolSize;
                sprite->material.mainTexture = pictures.front();
                go->AddComponent<AudioSource>();
                auto* item = go->AddComponent<game::SlotItem>();
                item->slotItemTextures = pictures;
                auto* effects = go->AddComponent<game::SlotItemEffects>();
                effects->mySlotItemScript = item;
                item->myEffectScript = effects;
                return go;
            }};
}

Template HighlightBoxTemplate() {
    return {"Highlight Box", [] {
                GameObject* go = World::Current().CreateGameObject("Highlight Box");
                auto* box = MakeSprite("Box", go->transform(), {0, 0, -0.1f}, {2.3f, 1.5f, 0}, "fx/highlight_box");
                box->material.SetColor("_TintColor", Color::white());
                return go;
            }};
}

Template FreeSpinIndicatorTemplate() {
    return {"Free Spin Indicator", [] {
                GameObject* go = World::Current().CreateGameObject("Free Spin Indicator");
                go->AddComponent<game::FreeSpinIndicationScript>();
                MakeSprite("Backing", go->transform(), {0, 0, 0.05f}, {4.2f, 0.8f, 0}, "hud/free_spin_counter");
                MakeText("Label", go->transform(), {-0.6f, 0, 0}, "FREE SPINS", Style(0.36f, {2.8f, 0.6f, 0}, kGold, true));
                MakeText("No Of Spin", go->transform(), {1.4f, 0, 0}, "0", Style(0.5f, {1.2f, 0.7f, 0}, Color::white(), true));
                return go;
            }};
}

Template RankUpTemplate() {
    return {"Rank Up Popup", [] {
                GameObject* go = World::Current().CreateGameObject("Rank Up Popup");
                go->transform()->SetPosition({L::kPopupX, 2.6f, -3.2f});
                MakeSprite("Backing", go->transform(), {0, 0, 0.05f}, {6, 1.6f, 0}, "popup/rank_up");
                MakeText("Text", go->transform(), {0, 0, 0}, "RANK UP!", Style(0.8f, {6, 1.2f, 0}, kGold, true));
                // Nothing else removes the popup: it goes by itself.
                Destroy(go, 3.0f);
                return go;
            }};
}

Template PayTableViewerTemplate(const GameData::Theme& theme) {
    GameData::Theme t = theme;
    return {"Pay Table " + theme.name, [t] {
                GameObject* go = World::Current().CreateGameObject("Pay Table Viewer");
                auto* viewer = go->AddComponent<game::PayTablePopupScript>();
                Transform* root = go->transform();
                std::string lower = t.name;
                for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                MakeBlocker("Pay Table Blocker", root, 0.3f);
                MakeSprite("Backing", root, {0, 0, 0.2f}, {13.5f, 8.8f, 0}, lower + "/paytable_backing");
                MakeText("Title", root, {0, 3.7f, 0}, t.name + " PAY TABLE", Style(0.6f, {10, 0.8f, 0}, kGold, true));

                auto page = [&](int index) {
                    GameObject* p = MakeObject("Pay Table Page " + std::to_string(index + 1), root);
                    viewer->payTableInfo.emplace_back(p);
                    if (index != 0) p->SetActive(false);
                    return p->transform();
                };
                // A row: the symbol's picture and what it pays, in a box that holds two lines.
                auto symbolRow = [&](Transform* p, int row, int symbol, const std::string& pays) {
                    float y = 2.5f - 1.3f * static_cast<float>(row);
                    MakeSprite("Symbol " + std::to_string(symbol), p, {-4.6f, y, 0}, {1.6f, 1.1f, 0},
                               t.symbols[static_cast<size_t>(symbol)]);
                    TextStyle s = Style(0.4f, {9.2f, 1.1f, 0});
                    s.alignment = TextAlign::Left;
                    MakeText("Pays " + std::to_string(symbol), p, {1.1f, y, 0}, pays, s);
                };
                Transform* p0 = page(0);
                for (int s = 0; s < 5; ++s) symbolRow(p0, s, s, PaysText(t.items[static_cast<size_t>(s)]));
                Transform* p1 = page(1);
                for (int s = 5; s < 9; ++s) symbolRow(p1, s - 5, s, PaysText(t.items[static_cast<size_t>(s)]));
                symbolRow(p1, 4, 9, PaysText(t.WildInSequanceAmount));
                Transform* p2 = page(2);
                symbolRow(p2, 0, 10, FreeSpinsText(t.autoSpinActive));
                symbolRow(p2, 1, 9, "Stands in for any\nordinary symbol");
                if (t.symbols.size() > 11) symbolRow(p2, 2, 11, "3 on a line:\nthe bonus round");
                MakeText("Pays Note", p2, {0, -2.5f, 0}, "Lines pay from the leftmost reel;\neach line pays its bet x the pay",
                         Style(0.36f, {11, 1.0f, 0}, kGold));

                viewer->PreviousUiButtonGo =
                    MakeButton("PayTable Previous Button", root, {-5.2f, -3.6f, -0.05f}, {1.8f, 0.8f, 0},
                               "popup/previous_button", viewer, "PreviousButtonClicked", "<");
                viewer->NextUiButtonGo = MakeButton("PayTable Next Button", root, {5.2f, -3.6f, -0.05f},
                                                    {1.8f, 0.8f, 0}, "popup/next_button", viewer, "NextButtonClicked", ">");
                MakeButton("PayTable Close Button", root, {6.0f, 3.7f, -0.05f}, {0.9f, 0.9f, 0}, "popup/close_button",
                           viewer, "CloseButtonClicked", "X");
                return go;
            }};
}

Template TutorialTemplate(std::shared_ptr<const GameData> data) {
    return {"Tutorial", [data] {
                GameObject* go = World::Current().CreateGameObject("Tutorial");
                auto* tutorial = go->AddComponent<game::TutorialScriptGamePlay>();
                Transform* root = go->transform();
                tutorial->instructionText = data->instructionText;
                // The strip is the tutorial's pick area: a tap there moves to the next step.
                auto* pick = go->AddComponent<BoxCollider>();
                pick->center = {0, 0.6f, 0};
                pick->size = {11, 1.8f, 0};
                tutorial->stripGo = MakeSprite("Tutorial Strip", root, {0, 0.6f, 0.05f}, {11, 1.8f, 0}, "tutorial/strip")
                                        ->gameObject();
                tutorial->infoText =
                    MakeText("Tutorial Text", root, {0, 0.6f, 0}, "", Fitted(Style(0.42f, {10.4f, 1.4f, 0}, Color::white(), true)));
                // Each arrow sits next to what it points at, clear of it: the
                // picture points down at angle 0 (180 up, -90 left).
                auto arrow = [&](const std::string& name, Vector3 target, float dx, float dy, float angle) {
                    GameObject* a = MakeSprite(name, root, {target.x + dx, target.y + dy, 0}, {0.8f, 0.8f, 0},
                                               "tutorial/arrow")->gameObject();
                    a->transform()->SetLocalEulerAngles({0, 0, angle});
                    tutorial->arrows.emplace_back(a);
                    return a;
                };
                // The line and bet arrows point left at the numbers the buttons under them change.
                tutorial->lineArrow = arrow("Line Arrow", {(L::kLineMinus.x + L::kLinePlus.x) / 2, L::kCountY, 0}, 1.5f, 0, -90);
                tutorial->betAmountArrow = arrow("Bet Arrow", {(L::kBetMinus.x + L::kBetPlus.x) / 2, L::kCountY, 0}, 1.2f, 0, -90);
                tutorial->payTableArrow = arrow("PayTable Arrow", L::kPayTable, 0, -0.9f, 180);
                tutorial->spinArrow = arrow("Spin Arrow", L::kSpin, 0, 1.1f, 0);
                return go;
            }};
}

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
                return go;
            }};
}

Template SuperBigWinPopupTemplate() {
    return {"Super Big Win Popup", [] {
                GameObject* go = PopupRoot("Super Big Win Popup", "sfx/popup_super_big_win");
                auto* popup = go->AddComponent<game::SuperBigWinPopupScript>();
                popup->bg = Backing(go->transform(), "popup/backing");
                Ray(go->transform());
                popup->megaWinText = MakeSprite("Mega Win Text", go->transform(), {0, 0.3f, 0}, {9, 2.8f, 0},
                                                "popup/super_big_win")->gameObject();
                return go;
            }};
}

Template JackPotPopupTemplate() {
    return {"Jackpot Popup", [] {
                GameObject* go = PopupRoot("Jackpot Popup", "sfx/popup_jackpot");
                auto* popup = go->AddComponent<game::JackPotPopupScript>();
                popup->bg = Backing(go->transform(), "popup/backing");
                Ray(go->transform());
                popup->jackPotText = MakeSprite("Jackpot Text", go->transform(), {0, 0.3f, 0}, {9, 2.8f, 0},
                                                "popup/jackpot_win")->gameObject();
                return go;
            }};
}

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
                popup->bg = MakeSprite("Bonus Backing", go->transform(), {0, 0, 0.1f}, {10, 4, 0}, "popup/bonus_round")
                                ->gameObject();
                return go;
            }};
}

Template MultiplierPopupTemplate(int factor) {
    std::string name = "Win x" + std::to_string(factor) + " Popup";
    std::string picture = "popup/win_x" + std::to_string(factor);
    return {name, [name, picture] {
                GameObject* go = World::Current().CreateGameObject(name);
                auto* popup = go->AddComponent<game::NXWinMultiPlyerScript>();
                popup->multiPlyerGo = MakeSprite("Multiplier", go->transform(), {0, 0, 0}, {6, 2.4f, 0}, picture)->gameObject();
                return go;
            }};
}

}  // namespace scenes
