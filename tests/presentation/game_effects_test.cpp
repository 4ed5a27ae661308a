/*
 * Checks what the popups and the free-spin indicator do over their life: where they stand, when
 * their parts appear, how their texts move, and when they leave or hand over to a bonus game. A
 * table of popup cases drives the main test, and the text-motion test picks rows from the same
 * table. The fixture keeps a clock counted in frames: a test starts an effect, advances to a
 * moment shortly before or after an expected change and looks at the scene. Times count from the
 * start of the effect, so a loop over several effects puts the clock back to zero for each.
 */
#include "presentation/game_effects.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/audio_source.h"
#include "presentation/gui_manager.h"
#include "slots/game_operations.h"
#include "slots/line_manager.h"
#include "slots/slot_manager.h"
#include "support/machine_fixture.h"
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
using platform::GameObject;
using platform::Vector3;

// One popup and what is expected of it. The pointers to members let a single test body start the
// effect of any row and read its sound without a branch per kind. Times are seconds since the
// effect was started.
struct PopupCase {
    const char* kind;
    platform::Template GameEffects::*prefab;
    void (GameEffects::*show)();
    Slot sound;
    Vector3 position;
    /// Each part and the second at which it appears.
    std::vector<std::pair<const char*, double>> appears;
    double lifetime;
    /// The part that carries the popup's words.
    const char* text;
};

// The parts by the names the scene gives them.
std::vector<PopupCase> PopupCases() {
    // TextMotionCase picks rows from this table by position, so a row inserted before index 4
    // would shift those cases onto other popups.
    return {
        {"big win", &GameEffects::bigWinPrefeb, &GameEffects::ShowBigWinEffect, &SoundFxManager::bigWinSound,
         {50, 0, -3.5f}, {{"Big Win Text", 0.1}, {"Star Left", 1.2}, {"Star Right", 1.2}}, 5.0, "Big Win Text"},
        {"super big win", &GameEffects::superbigWinPrefeb, &GameEffects::ShowSuperBigWinEffect,
         &SoundFxManager::jackpotPopupSound, {50, 0, -3}, {{"Backing", 0.1}, {"Mega Win Text", 0.1}}, 4.1,
         "Mega Win Text"},
        {"jackpot", &GameEffects::jeckPotPrefeb, &GameEffects::ShowJeckPotEffect, &SoundFxManager::jackpotPopupSound,
         {50, 0, -3}, {{"Backing", 0.1}, {"Jackpot Text", 0.1}}, 4.1, "Jackpot Text"},
        {"free spins", &GameEffects::freeSpinPopupPrefeb, &GameEffects::FreeSpinPopUpEffect,
         &SoundFxManager::freeSpinScound, {50, 0, -3}, {{"Backing", 0.1}, {"Free Spin Text", 0.1}}, 5.0,
         "Free Spin Text"},
        {"special win", &GameEffects::spacialWinEffectPrefeb, &GameEffects::ShowSpacialWinEffect,
         &SoundFxManager::freeSpinScound, {50, 0, -3}, {{"Backing", 0.1}, {"Clean Sweep Text", 0.1}}, 5.0,
         "Clean Sweep Text"},
        {"bonus", &GameEffects::bonusPopupPrefeb, &GameEffects::ShowBonusPopupEffect, &SoundFxManager::BonusPopupSound,
         {50, 0, -3.5f}, {{"Bonus Backing", 0.1}}, 3.0, "Bonus Backing"},
        {"x2", &GameEffects::_2XPopupPrefeb, &GameEffects::Show_2X_Win, &SoundFxManager::MultiplierWinSound,
         {50, 0.5f, -3}, {{"Multiplier", 0.1}}, 2.7, "Multiplier"},
        {"x3", &GameEffects::_3XPopupPrefeb, &GameEffects::Show_3X_Win, &SoundFxManager::above_2XMultiplierWinSound,
         {50, 0.5f, -3}, {{"Multiplier", 0.1}}, 2.7, "Multiplier"},
        {"x4", &GameEffects::_4XPopupPrefeb, &GameEffects::Show_4X_Win, &SoundFxManager::above_2XMultiplierWinSound,
         {50, 0.5f, -3}, {{"Multiplier", 0.1}}, 2.7, "Multiplier"},
        {"x5", &GameEffects::_5XPopupPrefeb, &GameEffects::Show_5X_Win, &SoundFxManager::above_2XMultiplierWinSound,
         {50, 0.5f, -3}, {{"Multiplier", 0.1}}, 2.7, "Multiplier"},
    };
}

class GameEffectsTest : public testing_support::MachineTest {
protected:
    // The theme has to be set before BuildMachine. In the hand-over test below, Casino and Egypt
    // change the scene about 2 s after the bonus popup starts, which is before its 3 s lifetime
    // ends, so they could not be used to watch the popup to its end.
    void SetUp() override {
        theme = game::Themes::Farm;  // the bonus popup of a machine without a bonus game loads nothing
        BuildMachine();
    }
    double elapsed = 0;
    // Advances the clock to t in whole frames, and does nothing if that moment has passed. From
    // zero, Until(0.07) runs five frames and stops at 0.083. The small tolerance absorbs the
    // rounding that repeated additions of 1/60 build up, which could otherwise cost an extra
    // frame.
    void Until(double t) {
        while (elapsed + 1e-9 < t) {
            Frames(1);
            elapsed += 1.0 / 60.0;
        }
    }
    // Searches below the given root and not the whole scene, since different popups use the same
    // part names, such as "Backing" and "Multiplier".
    GameObject* Part(GameObject* root, const char* name) { return testing_support::Found(root->transform()->Find(name), name).gameObject(); }
};

TEST_F(GameEffectsTest, EachPopupRunsItsStepsTaggedAsAWinPopupAndDestroysItself) {
    for (const PopupCase& c : PopupCases()) {
        SCOPED_TRACE(c.kind);
        GameEffects& effects = *GameEffects::instance;
        // Popups share sounds (super big win and jackpot play the same one), so each round checks
        // the increase and not the total.
        const int registrySounds = Played(c.sound);
        (effects.*c.show)();
        elapsed = 0;
        EXPECT_EQ(Played(c.sound), registrySounds + 1);
        platform::Ref<GameObject> popup = slots().GetPopUpObject();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->CompareTag("EffectPop"));

        Until(2.0 / 60.0);  // the popup's first frame has run
        EXPECT_EQ(popup->transform()->position(), c.position);
        // A popup may carry a sound source of its own; where there is one, it must have played
        // exactly once by now.
        if (auto* own = popup->GetComponent<platform::AudioSource>()) {
            EXPECT_EQ(own->playCount(), 1);
        }
        // Parts that appear together form one step: both stars at 1.2 collapse into a single
        // entry. The set also yields the steps in ascending order, which a clock that only runs
        // forward needs.
        std::set<double> steps;
        for (const auto& [part, at] : c.appears) steps.insert(at);
        for (double at : steps) {
            Until(at - 0.03);
            // Just before a step only the parts of earlier steps may show: ahead of 1.2 the big
            // win text is on and both stars are off. The check after the step uses <=, so the
            // stars count as well. Both sides come from the same table values, which makes the
            // equality exact.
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
        // The slot manager must have let go of the finished popup too, because the next round
        // fetches its own popup from there.
        EXPECT_EQ(slots().GetPopUpObject(), nullptr);
    }
}

TEST_F(GameEffectsTest, BigWinStarsGrowAgainWhileThePopupShrinksAway) {
    GameEffects::instance->ShowBigWinEffect();
    platform::Ref<GameObject> popup = slots().GetPopUpObject();
    Until(3.05);
    // Local scales are compared, so the growth of a star is measured apart from the shrinking of
    // the popup that holds it.
    const Vector3 popupScale = popup->transform()->localScale();
    const Vector3 starScale = Part(popup.get(), "Star Left")->transform()->localScale();
    Until(3.5);
    EXPECT_LT(popup->transform()->localScale().x, popupScale.x);
    EXPECT_GT(Part(popup.get(), "Star Left")->transform()->localScale().x, starScale.x);
    // The popup's easing stays the default once it is gone.
    Until(5.1);
    EXPECT_FALSE(popup);
    // A freshly constructed script supplies the expected easing, so the test follows the script's
    // default instead of naming one.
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
        // The row is copied because the vector it comes from is a temporary that is gone after
        // this statement.
        const PopupCase popupCase = PopupCases()[c.popup];
        SCOPED_TRACE(popupCase.kind);
        GameEffects& effects = *GameEffects::instance;
        (effects.*popupCase.show)();
        platform::Ref<GameObject> popup = slots().GetPopUpObject();
        elapsed = 0;
        Until(0.2);
        platform::Transform* text = Part(popup.get(), popupCase.text)->transform();
        const float place = popup->transform()->position().x;
        // Gives 1 to the right of the popup's centre, -1 to the left and 0 within half a unit of
        // it. With the popup at x = 50, a text at 50.4 gives 0 and one at 50.6 gives 1.
        auto side = [&] { return (text->position().x > place + 0.5f) - (text->position().x < place - 0.5f); };
        EXPECT_EQ(side(), c.sideIn);
        if (c.sideIn == 0) {
            EXPECT_LT(text->localScale().x, 0.99f);
        }
        // Between its two moves the text must rest at the centre in full size.
        Until(2.9);
        EXPECT_EQ(side(), 0);
        EXPECT_FLOAT_EQ(text->localScale().x, 1);
        Until(3.1);
        EXPECT_EQ(side(), c.sideOut);
        if (c.sideOut == 0) {
            EXPECT_LT(text->localScale().x, 0.99f);
        }
        // Past the longest lifetime among these cases (5.0 s), so no popup is left over when the
        // next one starts.
        Until(5.1);
        EXPECT_FALSE(popup);
    }
}

struct BonusCase {
    game::Themes theme;
    const char* scene;  // the theme's bonus game, if it has one
};

// Replaces the base SetUp instead of calling it, because that one would build the machine with the
// Farm theme before the parameter is applied.
class BonusHandOverTest : public GameEffectsTest, public ::testing::WithParamInterface<BonusCase> {
protected:
    void SetUp() override {
        theme = GetParam().theme;
        BuildMachine();
    }
};

TEST_P(BonusHandOverTest, SavesTheBetAndHandsOverToTheThemesBonusGame) {
    const BonusCase& c = GetParam();
    slots().betPerLineAmount = 50;
    // Imitates a pending bonus round, with the controls off and the flag set, so that a theme
    // without a bonus game has something to undo by 2.1 s.
    hud().SetGuiButtonState(false);
    lines().isBonusRoundEnable = true;
    GameEffects::instance->ShowBonusPopupEffect();
    // Read before a frame has run, so the bet must be stored by the call itself and not by a later
    // step of the popup.
    EXPECT_EQ(world.prefs().GetInt("BET_AMM", 0), 50);
    Until(1.95);
    EXPECT_EQ(world.scenes().GetActiveScene().name, "Game Play");
    EXPECT_FALSE(ControlEnabled("Spin Button"));
    Until(2.1);
    if (c.scene) {
        EXPECT_EQ(world.scenes().GetActiveScene().name, c.scene);
    } else {
        // Without a bonus game the bonus line no longer holds the machine.
        EXPECT_EQ(world.scenes().GetActiveScene().name, "Game Play");
        EXPECT_FALSE(lines().isBonusRoundEnable);
        EXPECT_TRUE(ControlEnabled("Spin Button"));
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, BonusHandOverTest,
                         ::testing::Values(BonusCase{game::Themes::Casino, "CasinoBonusGame"},
                                           BonusCase{game::Themes::Egypt, "EgyptBonusGame"},
                                           BonusCase{game::Themes::Farm, nullptr},
                                           BonusCase{game::Themes::Zombie, nullptr}));

TEST_F(GameEffectsTest, FreeSpinIndicatorSlidesInAndLeavesFourSecondsAfterTheSeries) {
    GameObject* go = world.Instantiate(operations().freeSpinIndicationPrefeb);
    Until(1.1);
    EXPECT_EQ(go->transform()->position(), (Vector3{-0.2f, 2, -2}));
    EXPECT_NE(go->tag(), "EffectPop");
    platform::Ref<GameObject> indicator = go;
    // The call comes at 1.1 s. By 1.2 s the indicator stands at y = 5, at 5.05 s (3.95 s after the
    // call) it still exists, and by 5.2 s (4.1 s after) it is gone.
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
