#pragma once
// EmailSubmission: a small panel asking for the player's e-mail address; once
// a plausible address is entered it hides for good ("ShouldHide"). The
// address itself is neither stored nor sent.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/input_field.h"

namespace game {

class EmailSubmission : public platform::Component {
public:
    platform::Ref<platform::InputField> emailInput;
    platform::Ref<platform::GameObject> hide1;

    void Start() override;
    void SubmitEmailWrapper();
};

}  // namespace game
