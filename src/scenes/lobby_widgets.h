#pragma once
// Builders for the lobby's look of overlays, dialogs and captioned buttons,
// shared by the lobby and the panels it lends the machine.
#include <functional>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/ui/button.h"
#include "scenes/scene_widgets.h"

namespace scenes {


/// A screen-wide overlay root at depth z whose dimmed backing takes every
/// press that misses its controls.
platform::GameObject* MakeOverlay(const std::string& name, platform::Transform* parent, float z);

/// A dialog: an overlay with a panel of `size`, a title on a ribbon and a message.
platform::GameObject* MakeDialog(const std::string& name, platform::Transform* parent, float z, const std::string& title,
                                 const std::string& message, platform::Vector3 size = {8.4f, 5.2f, 0});

/// Escape on `dialog` (made by MakeDialog) presses `control`, its close; returns the control.
platform::Button* EscapePresses(platform::GameObject* dialog, platform::Button* control);

/// A button with a one-line caption sized to fit it.
platform::Button* CaptionedButton(const std::string& name, platform::Transform* parent, platform::Vector3 at,
                                  platform::Vector3 size, const std::string& picture, const std::string& caption);

/// A captioned button whose press plays the tap sound and runs `fn`.
platform::Button* TapButton(const std::string& name, platform::Transform* parent, platform::Vector3 at,
                            platform::Vector3 size, const std::string& picture, const std::string& caption,
                            std::function<void()> fn);

}  // namespace scenes
