#pragma once
// IconSelector: picks the icon the machine shows ("SelectedIcon"); see ChoicePicker.
#include "lobby/choice_picker.h"

namespace game {

class IconSelector : public ChoicePicker {
public:
    std::vector<platform::Ref<platform::GameObject>> icons;

protected:
    const std::vector<platform::Ref<platform::GameObject>>& Choices() const override { return icons; }
    const char* Key() const override { return "SelectedIcon"; }
};

}  // namespace game
