/*
 * Turns a row of buttons into a one-of-many choice whose index is kept in the preferences under
 * Key(). Start records the captions, wires the buttons and sends the saved index down the same
 * path as a press, SelectBackground, which swaps the shown object, restyles the buttons and saves.
 * IsBackgroundUnlocked is the one gate for presses, button states and lock marks, and it reads the
 * rank from rankText each time.
 */
#include "lobby/choice_picker.h"

#include <charconv>

#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace game {

void ChoicePicker::Start() {
    originalButtonTexts.clear();
    // Captions must be recorded before SelectBackground below writes "SELECTED" over one of them.
    // A button without a label still gets an empty entry, so positions keep matching button
    // indices.
    for (size_t k = 0; k < selectionButtons.size(); ++k) {
        platform::Text* label = Label(static_cast<int>(k));
        originalButtonTexts.push_back(label ? label->text : std::string());
        const int index = static_cast<int>(k);
        selectionButtons[k]->AddListener([this, index] { SelectBackground(index); });
    }
    const int saved = platform::World::Current().prefs().GetInt(Key(), 0);
    // SelectBackground returns silently for such an index, so the warning has to come from here.
    if (!IsBackgroundUnlocked(saved))
        platform::Log::Warning(std::string("\"") + Key() + "\" = " + std::to_string(saved) +
                               " names no available choice; nothing is selected");
    SelectBackground(saved);
    UpdateButtonInteractivity();
}

// The rank is known only as a text, so a change in it is noticed by checking again each frame.
void ChoicePicker::Update() { UpdateButtonInteractivity(); }

int ChoicePicker::ShownRank() const {
    if (!rankText) return 0;
    const std::string& s = rankText->text;
    int r = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), r);
    // The whole text must be a number: "12" gives 12, while "Level 7", "7 " and an empty text give
    // 0, which leaves choices 5 to 9 locked.
    return ec == std::errc() && end == s.data() + s.size() ? r : 0;
}

bool ChoicePicker::IsBackgroundUnlocked(int index) const {
    const auto& choices = Choices();
    if (index < 0 || index >= static_cast<int>(choices.size())) return false;
    return ShownRank() >= BackgroundLevel(index);
}

// Choice 5 opens at 2 and choice 9 at 6; choice 10 is back to 0.
int32_t ChoicePicker::BackgroundLevel(int index) { return index >= 5 && index <= 9 ? index - 3 : 0; }

void ChoicePicker::SelectBackground(int index) {
    if (!IsBackgroundUnlocked(index)) return;
    const auto& choices = Choices();
    // Everything is cleared first and the chosen object switched on afterwards, so picking the
    // choice already shown also ends with it visible.
    for (size_t k = 0; k < choices.size(); ++k) {
        if (choices[k]) choices[k]->SetActive(false);
        UpdateButtonState(static_cast<int>(k), false);
    }
    choices[static_cast<size_t>(index)]->SetActive(true);
    UpdateButtonState(index, true);
    platform::PrefsStore& prefs = platform::World::Current().prefs();
    prefs.SetInt(Key(), index);
    prefs.Save();
    currentSelectedIndex = index;
}

platform::Text* ChoicePicker::Label(int index) const {
    if (index < 0 || index >= static_cast<int>(selectionButtons.size()) || !selectionButtons[static_cast<size_t>(index)])
        return nullptr;
    return selectionButtons[static_cast<size_t>(index)]->gameObject()->GetComponentInChildren<platform::Text>(true);
}

void ChoicePicker::UpdateButtonState(int index, bool isSelected) {
    if (index < 0 || index >= static_cast<int>(selectionButtons.size())) return;
    platform::Button& button = *selectionButtons[static_cast<size_t>(index)];
    button.colors.normalColor = isSelected ? selectedButtonColor : grayedOutColor;
    if (platform::Text* label = Label(index)) {
        const size_t k = static_cast<size_t>(index);
        // With no recorded caption for this index, as before Start has run, the label keeps its
        // present text.
        label->text = isSelected ? "SELECTED" : (k < originalButtonTexts.size() ? originalButtonTexts[k] : label->text);
        label->color = isSelected ? highlightTextColor : platform::Color::white();
    }
}

void ChoicePicker::UpdateButtonInteractivity() {
    for (size_t k = 0; k < selectionButtons.size(); ++k)
        if (selectionButtons[k]) selectionButtons[k]->interactable = IsBackgroundUnlocked(static_cast<int>(k));
    for (size_t k = 0; k < lockedMarks.size(); ++k)
        if (lockedMarks[k]) lockedMarks[k]->SetActive(!IsBackgroundUnlocked(static_cast<int>(k)));
    if (lockedHint) {
        bool anyLocked = false;
        for (size_t k = 0; k < selectionButtons.size(); ++k) anyLocked |= !IsBackgroundUnlocked(static_cast<int>(k));
        lockedHint->SetActive(anyLocked);
    }
}

}  // namespace game
