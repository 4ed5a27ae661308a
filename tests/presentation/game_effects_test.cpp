#include "presentation/game_effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <type_traits>

#include "machine_fixture.h"
#include "platform/tween/tween_service.h"
#include "presentation/big_win_popup_script.h"
#include "presentation/bonus_popup_script.h"
#include "presentation/free_spin_indication_script.h"
#include "presentation/free_spin_popup_script.h"
#include "presentation/jack_pot_popup_script.h"
#include "presentation/nx_win_multi_plyer_script.h"
#include "presentation/spacial_popup_script.h"
#include "presentation/super_big_win_popup_script.h"
#include "support/found.h"

namespace presentation_test {
namespace {

using game::GameEffects;
using game::SoundFxManager;
using Slot = platform::Ref<platform::AudioSource> SoundFxManager::*;

/// A popup template: a root carrying the component T and its own sound, with
/// named children; `wire` connects the component's fields to the children.
/// The multiplier popups carry no sound of their own.
template <class T>
platform::Template Popup(const char* name, std::vector<const char*> parts,
                         std::function<void(T&, std::map<std::string, GameObject*>&)> wire) {
    return {name, [=] {
                auto& w = platform::World::Current();
                GameObject* root = w.CreateGameObject(name);
                if (!std::is_same_v<T, game::NXWinMultiPlyerScript>)
                    root->AddComponent<platform::AudioSource>()->clip = "popup/own";
                std::map<std::string, GameObject*> children;
                for (const char* part : parts) {
                    GameObject* child = w.CreateGameObject(part, root->transform());
                    child->AddComponent<platform::SpriteRenderer>();
                    children[part] = child;
                }
                wire(*root->AddComponent<T>(), children);
                return root;
            }};
}

struct PopupCase {
    const char* kind;
    platform::Template GameEffects::*prefab;
    void (GameEffects::*show)();
    Slot sound;
    platform::Template popup;
    Vector3 position;
    /// Each part and the second at which it appears.
    std::vector<std::pair<const char*, double>> appears;
    double lifetime;
};

std::vector<PopupCase> PopupCases() {
    using game::BigWinPopupScript;
    auto two = [](const char* text) { return std::vector<const char*>{"bg", text}; };
    auto multiplier = [](const char* name) {
        return Popup<game::NXWinMultiPlyerScript>(name, {"multiplier"}, [](auto& p, auto& c) {
            c["multiplier"]->SetActive(false);
            p.multiPlyerGo = c["multiplier"];
        });
    };
    return {
        {"big win", &GameEffects::bigWinPrefeb, &GameEffects::ShowBigWinEffect, &SoundFxManager::bigWinSound,
         Popup<BigWinPopupScript>("Big Win", {"text", "starL", "starR"},
                                  [](auto& p, auto& c) {
                                      p.bigWinText = c["text"];
                                      p.starLeft = c["starL"];
                                      p.starRight = c["starR"];
                                  }),
         {50, 0, -3.5f}, {{"text", 0.1}, {"starL", 1.2}, {"starR", 1.2}}, 5.0},
        {"super big win", &GameEffects::superbigWinPrefeb, &GameEffects::ShowSuperBigWinEffect,
         &SoundFxManager::jackpotPopupSound,
         Popup<game::SuperBigWinPopupScript>("Super Big Win", two("text"),
                                             [](auto& p, auto& c) {
                                                 p.bg = c["bg"];
                                                 p.megaWinText = c["text"];
                                             }),
         {50, 0, -3}, {{"bg", 0.1}, {"text", 0.1}}, 4.1},
        {"jackpot", &GameEffects::jeckPotPrefeb, &GameEffects::ShowJeckPotEffect, &SoundFxManager::jackpotPopupSound,
         Popup<game::JackPotPopupScript>("Jackpot", two("text"),
                                         [](auto& p, auto& c) {
                                             p.bg = c["bg"];
                                             p.jackPotText = c["text"];
                                         }),
         {50, 0, -3}, {{"bg", 0.1}, {"text", 0.1}}, 4.1},
        {"free spins", &GameEffects::freeSpinPopupPrefeb, &GameEffects::FreeSpinPopUpEffect,
         &SoundFxManager::freeSpinScound,
         Popup<game::FreeSpinPopupScript>("Free Spins", two("text"),
                                          [](auto& p, auto& c) {
                                              p.bg = c["bg"];
                                              p.freeSpinText = c["text"];
                                          }),
         {50, 0, -3}, {{"bg", 0.1}, {"text", 0.1}}, 5.0},
        {"special win", &GameEffects::spacialWinEffectPrefeb, &GameEffects::ShowSpacialWinEffect,
         &SoundFxManager::freeSpinScound,
         Popup<game::SpacialPopupScript>("Special Win", two("text"),
                                         [](auto& p, auto& c) {
                                             p.bg = c["bg"];
                                             p.cleanSweepText = c["text"];
                                         }),
         {50, 0, -3}, {{"bg", 0.1}, {"text", 0.1}}, 5.0},
        {"bonus", &GameEffects::bonusPopupPrefeb, &GameEffects::ShowBonusPopupEffect, &SoundFxManager::BonusPopupSound,
         Popup<game::BonusPopupScript>("Bonus", {"bg"}, [](auto& p, auto& c) { p.bg = c["bg"]; }), {50, 0, -3.5f},
         {{"bg", 0.1}}, 3.0},
        {"x2", &GameEffects::_2XPopupPrefeb, &GameEffects::Show_2X_Win, &SoundFxManager::MultiplierWinSound,
         multiplier("x2"), {50, 0.5f, -3}, {{"multiplier", 0.1}}, 2.7},
        {"x3", &GameEffects::_3XPopupPrefeb, &GameEffects::Show_3X_Win, &SoundFxManager::above_2XMultiplierWinSound,
         multiplier("x3"), {50, 0.5f, -3}, {{"multiplier", 0.1}}, 2.7},
        {"x4", &GameEffects::_4XPopupPrefeb, &GameEffects::Show_4X_Win, &SoundFxManager::above_2XMultiplierWinSound,
         multiplier("x4"), {50, 0.5f, -3}, {{"multiplier", 0.1}}, 2.7},
        {"x5", &GameEffects::_5XPopupPrefeb, &GameEffects::Show_5X_Win, &SoundFxManager::above_2XMultiplierWinSound,
         multiplier("x5"), {50, 0.5f, -3}, {{"multiplier", 0.1}}, 2.7},
    };
}

class GameEffectsTest : public MachineFixture {
protected:
    double elapsed = 0;
    void Until(double t) {
        while (elapsed + 1e-9 < t) {
            Frames(1);
            elapsed += 1.0 / 60.0;
        }
    }
    GameObject* Part(GameObject* root, const char* name) { return testing_support::Found(root->transform()->Find(name), name).gameObject(); }
};

TEST_F(GameEffectsTest, EachPopupRunsItsStepsTaggedAsAWinPopupAndDestroysItself) {
    // The bonus popup of a machine without a bonus game loads nothing.
    game::Game::currentTheme = game::Themes::Farm;
    for (const PopupCase& c : PopupCases()) {
        SCOPED_TRACE(c.kind);
        GameEffects& effects = *GameEffects::instance;
        effects.*c.prefab = c.popup;
        const int registrySounds = Played(c.sound);
        (effects.*c.show)();
        elapsed = 0;
        EXPECT_EQ(Played(c.sound), registrySounds + 1);
        platform::Ref<GameObject> popup = slots->GetPopUpObject();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->CompareTag("EffectPop"));

        Until(2.0 / 60.0);  // the popup's first frame has run
        EXPECT_EQ(popup->transform()->position(), c.position);
        if (auto* own = popup->GetComponent<platform::AudioSource>()) {
            EXPECT_EQ(own->playCount(), 1);
        }
        std::set<double> steps;
        for (const auto& [part, at] : c.appears) steps.insert(at);
        for (double at : steps) {
            Until(at - 0.03);
            for (const auto& [part, shows] : c.appears)
                EXPECT_EQ(Part(popup.get(), part)->activeSelf(), shows < at) << part << " before " << at;
            Until(at + 0.05);
            for (const auto& [part, shows] : c.appears)
                EXPECT_EQ(Part(popup.get(), part)->activeSelf(), shows <= at) << part << " after " << at;
        }
        Until(c.lifetime - 0.03);
        EXPECT_TRUE(popup) << "alive until " << c.lifetime;
        Until(c.lifetime + 0.05);
        EXPECT_FALSE(popup) << "gone after " << c.lifetime;
        EXPECT_EQ(slots->GetPopUpObject(), nullptr);
    }
}

TEST_F(GameEffectsTest, BigWinStarsGrowAgainWhileThePopupShrinksAway) {
    GameEffects::instance->bigWinPrefeb = PopupCases()[0].popup;
    GameEffects::instance->ShowBigWinEffect();
    platform::Ref<GameObject> popup = slots->GetPopUpObject();
    Until(3.05);
    const Vector3 popupScale = popup->transform()->localScale();
    const Vector3 starScale = Part(popup.get(), "starL")->transform()->localScale();
    Until(3.5);
    EXPECT_LT(popup->transform()->localScale().x, popupScale.x);
    EXPECT_GT(Part(popup.get(), "starL")->transform()->localScale().x, starScale.x);
    // The popup's easing stays the default once it is gone.
    Until(5.1);
    EXPECT_FALSE(popup);
    EXPECT_EQ(world.tweens().defaultEase(), game::BigWinPopupScript().easeType);
}

struct TextMotionCase {
    size_t popup;  // index into PopupCases()
    /// The side of its place (sign of x) the text comes from and goes to, or 0
    /// for a text that grows and shrinks; seen 0.1 s into each move.
    int sideIn, sideOut;
};

TEST_F(GameEffectsTest, EachBackedPopupMovesItsTextItsOwnWayAndTime) {
    const TextMotionCase cases[] = {
        {1, 0, 0},   // super big win: grows in, shrinks away
        {2, 0, 0},   // jackpot: the same
        {3, -1, 1},  // free spins: in from the left, out to the right
        {4, 1, -1},  // special win: in from the right, out to the left
    };
    for (const TextMotionCase& c : cases) {
        const PopupCase popupCase = PopupCases()[c.popup];
        SCOPED_TRACE(popupCase.kind);
        GameEffects& effects = *GameEffects::instance;
        effects.*popupCase.prefab = popupCase.popup;
        (effects.*popupCase.show)();
        platform::Ref<GameObject> popup = slots->GetPopUpObject();
        elapsed = 0;
        Until(0.2);
        platform::Transform* text = Part(popup.get(), "text")->transform();
        const float place = popup->transform()->position().x;
        auto side = [&] { return (text->position().x > place + 0.5f) - (text->position().x < place - 0.5f); };
        EXPECT_EQ(side(), c.sideIn);
        if (c.sideIn == 0) {
            EXPECT_LT(text->localScale().x, 0.99f);
        }
        Until(2.9);
        EXPECT_EQ(side(), 0);
        EXPECT_FLOAT_EQ(text->localScale().x, 1);
        Until(3.1);
        EXPECT_EQ(side(), c.sideOut);
        if (c.sideOut == 0) {
            EXPECT_LT(text->localScale().x, 0.99f);
        }
        Until(5.1);
        EXPECT_FALSE(popup);
    }
}

struct BonusCase {
    game::Themes theme;
    const char* scene;  // the bonus scene registered in this build, if any
    bool loads;
};

class BonusHandOverTest : public GameEffectsTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusHandOverTest, SavesTheBetAndHandsOverToTheThemesBonusGame) {
    const BonusCase& c = GetParam();
    bool loaded = false;
    if (c.scene) world.scenes().Register(c.scene, 5, [&] { loaded = true; });
    game::Game::currentTheme = c.theme;
    GameEffects::instance->bonusPopupPrefeb = PopupCases()[5].popup;
    slots->betPerLineAmount = 50;
    hud->SetGuiButtonState(false);
    lines->isBonusRoundEnable = true;
    GameEffects::instance->ShowBonusPopupEffect();
    EXPECT_EQ(world.prefs().GetInt("BET_AMM", 0), 50);
    Until(1.95);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(ControlEnabled("Spin Button"));
    Until(2.1);
    EXPECT_EQ(loaded, c.loads);
    // Without a bonus game the bonus line no longer holds the machine.
    EXPECT_EQ(lines->isBonusRoundEnable, c.loads);
    EXPECT_EQ(ControlEnabled("Spin Button"), !c.loads);
}

INSTANTIATE_TEST_SUITE_P(Themes, BonusHandOverTest,
                         ::testing::Values(BonusCase{game::Themes::Casino, "CasinoBonusGame", true},
                                           BonusCase{game::Themes::Egypt, "EgyptBonusGame", true},
                                           BonusCase{game::Themes::Farm, nullptr, false},
                                           BonusCase{game::Themes::Zombie, nullptr, false},
                                           // A bonus scene missing from the build is logged; play goes on.
                                           BonusCase{game::Themes::Casino, nullptr, false}));

TEST_F(GameEffectsTest, FreeSpinIndicatorSlidesInAndLeavesFourSecondsAfterTheSeries) {
    GameObject* go = world.CreateGameObject("Free Spins Left");
    go->AddComponent<game::FreeSpinIndicationScript>();
    Until(1.1);
    EXPECT_EQ(go->transform()->position(), (Vector3{-0.2f, 2, -2}));
    EXPECT_NE(go->tag(), "EffectPop");
    platform::Ref<GameObject> indicator = go;
    game::FreeSpinIndicationScript::instance->DestroyFreeSpinIndication();
    Until(1.2);
    EXPECT_FLOAT_EQ(indicator->transform()->position().y, 5);
    Until(5.05);
    EXPECT_TRUE(indicator);
    Until(5.2);
    EXPECT_FALSE(indicator);
}

}  // namespace
}  // namespace presentation_test
