#pragma once
// ThemeItem: one theme button of the lobby. A tap (ignored while the settings
// overlay is open) plays the tap sound, punches the button and asks the lobby
// to start the button's theme.
#include <cstdint>

#include "core/themes.h"
#include "platform/scene/component.h"

namespace game {

class ThemeItem : public platform::Component {
public:
    Themes myTheme = Themes::Casino;
    /// The button's place on its page (not read).
    int32_t myItemIndex = 0;

    void OnButtonClicked();
};

}  // namespace game
