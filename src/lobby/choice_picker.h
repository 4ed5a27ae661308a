#pragma once
// ChoicePicker: what the background and icon pickers share. A row of buttons,
// one per choice object; pressing an available one shows its choice, hides
// the others, marks its button "SELECTED" in yellow and saves the index under
// the picker's key. Choices 5 to 9 open up with the player's rank (choice i
// from rank i - 3), read from the on-screen rank text; the rest are always open.
// A locked choice may carry a mark (the level it opens at), shown only while
// the choice stays locked, and a hint line shows while any choice is locked.
//
// A saved index that names no available choice (outside the row, or above the
// rank) selects nothing and leaves the choices as the scene shows them until
// the player picks; a warning names the key and the value.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

class Rank;

class ChoicePicker : public platform::Component {
public:
    std::vector<platform::Ref<platform::Button>> selectionButtons;
    platform::Ref<platform::Text> rankText;
    /// Not read.
    platform::Ref<Rank> rank;
    platform::Color selectedButtonColor{1, 1, 1, 1};
    platform::Color grayedOutColor{0.5f, 0.5f, 0.5f, 1};
    platform::Color highlightTextColor{1, 235.0f / 255, 4.0f / 255, 1};
    int currentSelectedIndex = -1;
    std::vector<std::string> originalButtonTexts;
    /// Per choice, what shows while it is locked; empty where there is none.
    std::vector<platform::Ref<platform::GameObject>> lockedMarks;
    /// The line telling the player that higher levels open more choices,
    /// shown only while some choice is still locked.
    platform::Ref<platform::GameObject> lockedHint;

    /// Wires the buttons, selects the saved choice and sets which buttons can be pressed.
    void Start() override;
    void Update() override;

    void SelectBackground(int index);
    bool IsBackgroundUnlocked(int index) const;
    /// The shown level from which background `index` can be chosen: 5 to 9 need
    /// level index - 3; the others are open from the start (0).
    static int32_t BackgroundLevel(int index);
    void UpdateButtonState(int index, bool isSelected);
    void UpdateButtonInteractivity();

protected:
    /// The choice objects, under the subclass's own field name.
    virtual const std::vector<platform::Ref<platform::GameObject>>& Choices() const = 0;
    /// The preference key the choice is saved under.
    virtual const char* Key() const = 0;

private:
    /// The rank the rank text shows; 0 when it holds no whole number.
    int ShownRank() const;
    platform::Text* Label(int index) const;
};

}  // namespace game
