#pragma once
// BackgroundSelector: picks the lobby's background ("SelectedBackground"); see ChoicePicker.
#include "lobby/choice_picker.h"

namespace game {

class BackgroundSelector : public ChoicePicker {
public:
    std::vector<platform::Ref<platform::GameObject>> backgrounds;

protected:
    const std::vector<platform::Ref<platform::GameObject>>& Choices() const override { return backgrounds; }
    const char* Key() const override { return "SelectedBackground"; }
};

}  // namespace game
