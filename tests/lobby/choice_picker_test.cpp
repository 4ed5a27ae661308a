/*
 * Checks the pickers for the lobby's background and the player's icon: which choices a rank opens,
 * how a choice is marked, shown and saved, and how the saved index comes back. Tests of the bare
 * rules build a small world by hand, while the LobbyTest ones press named objects in the real
 * lobby scene. The two sides meet in the preferences "SelectedBackground" and "SelectedIcon",
 * which must be set before the component that reads them starts.
 */
#include "lobby/choice_picker.h"

#include <gtest/gtest.h>

#include "lobby/background_selector.h"
#include "lobby/game_icon_changer.h"
#include "lobby/icon_selector.h"
#include "lobby_fixture.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/game_world_reset.h"

namespace {

using testing_support::LobbyTest;

// A picker of `n` choices on its own, with the rank text it reads.
struct LonePicker {
    platform::World world;
    game::BackgroundSelector* picker = nullptr;
    platform::Text* rank = nullptr;
    // The rank goes in as text because the picker takes it from the label on screen; a test can
    // therefore pass text that is no number.
    explicit LonePicker(int n, const std::string& shownRank) {
        scenes::ResetGameWorld();
        rank = world.CreateGameObject("Rank Text")->AddComponent<platform::Text>();
        rank->text = shownRank;
        picker = world.CreateGameObject("Picker")->AddComponent<game::BackgroundSelector>();
        picker->rankText = rank;
        // Choice, button and label are tied together by their index alone, so both lists must be
        // filled in the same order.
        for (int i = 0; i < n; ++i) {
            picker->backgrounds.emplace_back(world.CreateGameObject("Choice " + std::to_string(i)));
            auto* b = world.CreateGameObject("Button " + std::to_string(i))->AddComponent<platform::Button>();
            world.CreateGameObject("Label " + std::to_string(i), b->transform())->AddComponent<platform::Text>()->text =
                "NAME " + std::to_string(i);
            picker->selectionButtons.emplace_back(b);
        }
        // The picker gets this frame to start, with its lists and rank text already in place; the
        // tests look at its state straight afterwards.
        world.Frame(world.fixedStep());
    }
    // One character for each button in index order, so that a whole row compares as a single
    // string.
    std::string Pressable() const {
        std::string out;
        for (auto& b : picker->selectionButtons) out += b->interactable ? '1' : '0';
        return out;
    }
};

// Choice i in the range 5 to 9 needs rank i - 3: rank 2 adds choice 5, rank 3 adds choice 6, and
// rank 6 reaches choice 9. Choices 0 to 4 and 10 to 12 are open at any rank tried here. Text that
// is not wholly a number counts as rank 1, so "3a" does not open what "3" opens.
TEST(ChoicePickerTest, ChoicesFiveToNineOpenWithTheShownRank) {
    struct Case {
        const char* rank;
        const char* pressable;  // choices 0 to 12
    } cases[] = {
        {"1", "1111100000111"}, {"2", "1111110000111"}, {"3", "1111111000111"},
        {"6", "1111111111111"}, {"", "1111100000111"},  {"3a", "1111100000111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("rank text '") + c.rank + "'");
        LonePicker p(13, c.rank);
        EXPECT_EQ(p.Pressable(), c.pressable);
    }
}

TEST(ChoicePickerTest, SelectionMarksTheButtonShowsTheChoiceAndSaves) {
    LonePicker p(4, "1");
    EXPECT_EQ(p.picker->currentSelectedIndex, 0);
    p.picker->selectionButtons[2]->Press();
    EXPECT_EQ(p.picker->currentSelectedIndex, 2);
    EXPECT_EQ(p.world.prefs().GetInt("SelectedBackground", -1), 2);
    // Choice 0 was the selected one before the press, so the loop also checks that it is hidden
    // again and gets back its own name, white text and grayed-out button.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.picker->backgrounds[i]->activeSelf(), i == 2);
        auto* label = p.picker->selectionButtons[i]->gameObject()->GetComponentInChildren<platform::Text>();
        EXPECT_EQ(label->text, i == 2 ? "SELECTED" : "NAME " + std::to_string(i));
        EXPECT_EQ(label->color, i == 2 ? p.picker->highlightTextColor : platform::Color::white());
        EXPECT_EQ(p.picker->selectionButtons[i]->colors.normalColor,
                  i == 2 ? p.picker->selectedButtonColor : p.picker->grayedOutColor);
    }
}

// The saved indexes fail in two ways. With seven choices, 99, 7, -1 and -5 lie outside the list,
// while background 6 and icon 5 exist but need levels 3 and 2.
TEST_F(LobbyTest, ASavedChoiceThatIsNotAvailableSelectsNothing) {
    struct Case {
        const char* key;
        int saved;
    } cases[] = {{"SelectedBackground", 99}, {"SelectedBackground", -1}, {"SelectedBackground", 6},
                 {"SelectedIcon", 7},         {"SelectedIcon", -5},        {"SelectedIcon", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.saved));
        platform::Log::Clear();
        // Both keys are first set to a valid choice, which also undoes the pick of the pass
        // before, so c.key alone is bad.
        prefs.SetInt("SelectedBackground", 0);
        prefs.SetInt("SelectedIcon", 0);
        prefs.SetInt(c.key, c.saved);
        OpenLobby();  // level 1: choices 5 and 6 are closed
        const bool background = std::string(c.key) == "SelectedBackground";
        // One arm is cast to the base class because the two pointer types have no common type of
        // their own.
        game::ChoicePicker* picker = background ? static_cast<game::ChoicePicker*>(world.FindObjectOfType<game::BackgroundSelector>())
                                                : world.FindObjectOfType<game::IconSelector>();
        EXPECT_EQ(picker->currentSelectedIndex, -1);
        // The scene's own look stays: the first choice shows, no button reads "SELECTED".
        EXPECT_TRUE(h.Active(background ? "Background 0" : "Avatar 0"));
        EXPECT_EQ(prefs.GetInt(c.key, 0), c.saved) << "the saved value is kept until the player picks";
        bool warned = false;
        // The warning has to contain the key; some other line in the log does not satisfy the
        // check.
        for (const auto& line : platform::Log::All()) warned |= line.text.find(c.key) != std::string::npos;
        EXPECT_TRUE(warned);
        // A selection that came to nothing must not block later ones: choice 3 needs no level, so
        // it is both saved and shown.
        picker->SelectBackground(3);
        EXPECT_EQ(prefs.GetInt(c.key, 0), 3);
        EXPECT_TRUE(h.Active(background ? "Background 3" : "Avatar 3"));
    }
}

TEST_F(LobbyTest, PickingABackgroundInThePickerShowsItAndKeepsIt) {
    // Level 2 is the one that separates the last two choices: 5 is open and 6 is still locked.
    SaveShownRank(2);
    OpenLobby();
    Tap("Settings Button");
    Tap("Options Tab");
    Tap("Options Background Button");
    Tap("Background Picker Choice 5");
    EXPECT_TRUE(h.Active("Background 5"));
    EXPECT_FALSE(h.Active("Background 0"));
    EXPECT_EQ(h.Text("Background Picker Choice 5 Label"), "SELECTED");
    // The chosen one keeps its name beside "SELECTED"; an opened choice no longer
    // shows the level it needed, a locked one does.
    EXPECT_TRUE(h.Active("Background Picker Choice 5 Name"));
    EXPECT_FALSE(h.Text("Background Picker Choice 5 Name").empty());
    EXPECT_FALSE(h.Active("Background Picker Choice 5 Level"));
    EXPECT_TRUE(h.Active("Background Picker Choice 6 Level"));
    EXPECT_EQ(h.Text("Background Picker Choice 6 Level"), "LEVEL 3");
    // Level 3 opens choice 6: a press on it changes nothing.
    EXPECT_FALSE(h.Object("Background Picker Choice 6").GetComponent<platform::Button>()->interactable);
    // Tap passes although the button is not interactable, so a press that lands proves nothing
    // here; the saved 5 and the hidden Background 6 do.
    Tap("Background Picker Choice 6");
    EXPECT_EQ(prefs.GetInt("SelectedBackground", -1), 5);
    EXPECT_FALSE(h.Active("Background 6"));
    // Loading the scene again rebuilds the lobby, so the background now comes from the saved index
    // and not from the tap.
    OpenLobby();
    EXPECT_TRUE(h.Active("Background 5"));
}

TEST_F(LobbyTest, TheIconPickedInTheLobbyShowsOnTheMachine) {
    OpenLobby();
    Tap("Avatar Button");
    Tap("Icon Picker Choice 4");
    EXPECT_TRUE(h.Active("Avatar 4"));
    Tap("Icon Picker Close Button");
    h.LoadGamePlay(game::Themes::Retro);
    h.Frames(1);
    // Checks all seven icons, since an icon left on beside the chosen one would be wrong too.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(h.Active("Gameplay Icon " + std::to_string(i)), i == 4) << i;
}

// With 13 icons, 12 is the last valid index and 13 the first outside. An index outside hides them
// all and does not fall back to icon 0.
TEST(GameIconChangerTest, ShowsTheSavedIconOrNoneOutsideTheIcons) {
    struct Case {
        int saved;
        int shown;  // -1: none
    } cases[] = {{0, 0}, {12, 12}, {13, -1}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        platform::World world;
        scenes::ResetGameWorld();
        world.prefs().SetInt("SelectedIcon", c.saved);
        auto* changer = world.CreateGameObject("Changer")->AddComponent<game::GameIconChanger>();
        for (int i = 0; i < 13; ++i) changer->gameplayIcons.emplace_back(world.CreateGameObject("Icon " + std::to_string(i)));
        world.Frame(world.fixedStep());
        for (int i = 0; i < 13; ++i) EXPECT_EQ(changer->gameplayIcons[i]->activeSelf(), i == c.shown) << i;
    }
}

}  // namespace

// At level 2 choice 5 is open but choice 6 is not, so the hint stays; from level 3 on nothing is
// left to unlock.
TEST_F(LobbyTest, TheHintAboutHigherLevelsShowsOnlyWhileAChoiceIsStillLocked) {
    // Both pickers have seven choices; the last two open at levels 2 and 3.
    struct Case {
        int level;
        bool hint;
    } cases[] = {{1, true}, {2, true}, {3, false}, {6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        SaveShownRank(c.level);
        OpenLobby();
        // The pickers are not opened here, so the hint's own flag is read and not whether it can
        // be seen.
        for (const char* picker : {"Background Picker", "Icon Picker"})
            EXPECT_EQ(h.Object(std::string(picker) + " Hint").activeSelf(), c.hint) << picker;
    }
}
