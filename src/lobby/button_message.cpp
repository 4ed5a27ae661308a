#include "lobby/button_message.h"

#include <vector>

namespace game {

ButtonMessage::ButtonMessage() {
    Expose("OnClick", [this] { OnClick(); });
}

void ButtonMessage::OnClick() {
    if (!target) return;
    // A copy: the called operation may add or remove components of the target.
    std::vector<platform::Ref<platform::Component>> receivers;
    for (const auto& c : target->components()) receivers.emplace_back(c.get());
    for (auto& c : receivers)
        if (c) c->CallByName(message, no);
}

}  // namespace game
