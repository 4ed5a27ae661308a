#pragma once
// Small builders shared by the scene files: plain objects, pictures, texts,
// sounds and pressable controls, each placed at a local position under a parent.
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/input_field.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"

namespace platform {
class Button;
class Toggle;
class Slider;
}  // namespace platform

namespace scenes {

platform::GameObject* MakeObject(const std::string& name, platform::Transform* parent, platform::Vector3 local = {});

/// A picture of `size` world units.
platform::SpriteRenderer* MakeSprite(const std::string& name, platform::Transform* parent, platform::Vector3 local,
                                     platform::Vector3 size, const std::string& picture, int sortingOrder = 0);

struct TextStyle {
    float fontSize = 0.4f;
    platform::Vector3 size = {4, 0.6f, 0};
    platform::Color color = platform::Color::white();
    platform::TextAlign alignment = platform::TextAlign::Center;
    bool bold = false;
    bool bestFit = false;  // shrinks to fit its box with a margin (see Text)
};
platform::TextMesh* MakeText(const std::string& name, platform::Transform* parent, platform::Vector3 local,
                             const std::string& text, const TextStyle& style = {});

/// The gold of the machine's titles and numbers.
inline constexpr platform::Color kGold{1.0f, 0.84f, 0.2f, 1};
/// The veil over what lies behind an open panel or dialog.
inline constexpr platform::Color kDim{0.02f, 0.0f, 0.06f, 0.6f};
/// The soft white of the dialogs' messages.
inline constexpr platform::Color kSoftWhite{0.92f, 0.9f, 1.0f, 1};

/// A text style of the given glyph height and box.
inline TextStyle Style(float fontSize, platform::Vector3 size, platform::Color color = platform::Color::white(),
                       bool bold = false) {
    TextStyle s;
    s.fontSize = fontSize;
    s.size = size;
    s.color = color;
    s.bold = bold;
    return s;
}
/// The same style, fitting itself to its box (a label whose words vary).
inline TextStyle Fitted(TextStyle style) {
    style.bestFit = true;
    return style;
}

/// A pick area over the whole screen, at local depth `z` under `parent`: an
/// open panel or dialog takes every press that would reach what lies under it,
/// and dims it.
platform::GameObject* MakeBlocker(const std::string& name, platform::Transform* parent, float z);

/// A sound source playing `clip`.
platform::AudioSource* MakeSound(const std::string& name, platform::Transform* parent, const std::string& clip,
                                 bool loop = false);

/// A control: picture, pick area and the press behaviour that calls `method`
/// by name on `target`, with an optional caption.
platform::GameObject* MakeButton(const std::string& name, platform::Transform* parent, platform::Vector3 local,
                                 platform::Vector3 size, const std::string& picture, platform::Component* target,
                                 const std::string& method, const std::string& caption = "",
                                 float captionSize = 0);

/// A user-interface control: a picture with a pick area and a button whose
/// colour set tints the picture, with an optional caption. Add its listeners.
platform::Button* MakeUiButton(const std::string& name, platform::Transform* parent, platform::Vector3 local,
                               platform::Vector3 size, const std::string& picture, const std::string& caption = "",
                               const TextStyle* captionStyle = nullptr);

/// A switch drawn as `offPicture` with `onPicture` over it while it is on.
platform::Toggle* MakeSwitch(const std::string& name, platform::Transform* parent, platform::Vector3 local,
                             platform::Vector3 size, const std::string& offPicture, const std::string& onPicture);

/// A volume slider: a groove of `size` (its pick area, with a margin above and
/// below for the knob), the fill of its value over it and a round knob; it
/// moves in whole percents.
platform::Slider* MakeSlider(const std::string& name, platform::Transform* parent, platform::Vector3 local,
                             platform::Vector3 size);

/// An input field with its box picture, a pick area that focuses it and a
/// left-aligned label showing its text (masked for a password) or `placeholder`.
platform::InputField* MakeInputField(const std::string& name, platform::Transform* parent, platform::Vector3 local,
                                     platform::Vector3 size, const std::string& picture, const std::string& placeholder,
                                     platform::InputField::ContentType type = platform::InputField::ContentType::Standard);

}  // namespace scenes
