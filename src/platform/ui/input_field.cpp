/*
 * Collects typed text for the focused field each frame and mirrors it into the label. A click
 * moves the focus here; Return or Tab gives it up and hands the text to the listeners.
 */
#include "platform/ui/input_field.h"

#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace platform {

std::string InputField::DisplayText() const {
    if (contentType == ContentType::Password) {
        size_t characters = 0;  // one mark per character, not per UTF-8 byte
        // UTF-8 continuation bytes have 10 as their top bits and are skipped, so a two-byte letter
        // adds one mark.
        for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
        return std::string(characters, '*');
    }
    return text;
}

void InputField::Type(const std::string& s) {
    for (char ch : s) {
        if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) break;
        text.push_back(ch);
    }
}

void InputField::EndEdit() {
    focused_ = false;
    // Iterating over a copy lets a listener add another one without disturbing the loop.
    auto copy = endEdit_;
    for (auto& fn : copy) World::Guard(this, "end of edit", [&] { fn(text); });
}

void InputField::OnPointerClick() {
    if (!interactable) return;
    // This also clears the field's own flag, so it must be set afterwards.
    for (InputField* other : World::Current().FindObjectsOfType<InputField>(true)) other->focused_ = false;
    focused_ = true;
}

void InputField::ForceLabelUpdate() {
    if (!textComponent) return;
    // A focused field shows a caret where the next character goes.
    if (focused_)
        textComponent->text = DisplayText() + "|";
    else
        textComponent->text = text.empty() ? placeholder : DisplayText();
}

void InputField::Update() {
    ForceLabelUpdate();
    if (!focused_) return;
    Input& in = World::Current().input();
    if (!in.typedText().empty()) Type(in.typedText());
    if (in.GetKeyDown(KeyCode::Backspace)) {
        // The whole last character, not its last UTF-8 byte.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty()) text.pop_back();
    }
    // Checked after typing and deleting, so listeners receive this frame's edits.
    if (in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::Tab)) EndEdit();
    // Shows this frame's edits and any loss of focus without waiting for the next frame.
    ForceLabelUpdate();
}

}  // namespace platform
