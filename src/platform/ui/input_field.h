#pragma once
// InputField: a line of text the player types into after pressing it.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace platform {

class InputField : public Component {
public:
    enum class ContentType { Standard, Email, Password };
    std::string text;
    std::string placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    bool interactable = true;
    /// The text widget that shows the field (masked for a password, with a
    /// caret while focused, the placeholder while empty and not focused);
    /// kept up to date every frame.
    Ref<Text> textComponent;

    bool focused() const { return focused_; }
    void AddEndEditListener(std::function<void(const std::string&)> fn) { endEdit_.push_back(std::move(fn)); }
    /// The text as drawn: a password shows one mark per character.
    std::string DisplayText() const;
    /// Types text into the field (ignored past the character limit).
    void Type(const std::string& s);
    void EndEdit();
    /// Shows the current text in the label now.
    void ForceLabelUpdate();

    /// Focuses this field and takes the focus from every other one.
    void OnPointerClick() override;
    bool TakesPress() const override { return interactable; }
    void Update() override;

private:
    bool focused_ = false;
    std::vector<std::function<void(const std::string&)>> endEdit_;
};

}  // namespace platform
