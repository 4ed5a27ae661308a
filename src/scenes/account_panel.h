#pragma once
// The lobby's account panel: a bar with the account marker, the player's
// name, the login/logout button, the leaderboard button and the position
// widget, and the login panel (hidden until asked for) with the e-mail,
// password and name fields, the account operations, the status line and the
// account-deletion request. The controller sits on its own root object, so
// that it can outlive the lobby.
#include "platform/scene/math.h"
#include "platform/scene/transform.h"

namespace game {
class AccountController;
}

namespace scenes {

struct AccountPanelPlace {
    platform::Vector3 bar = {0, -4.45f, -1};  // centre of the account bar
    platform::Vector3 panel = {0, 0.3f, -2};  // centre of the login panel
};

/// Builds the panel under `parent`; `themesPanel` is the lobby's theme panel it swaps with.
game::AccountController* BuildAccountPanel(platform::Transform* parent, platform::GameObject* themesPanel,
                                           const AccountPanelPlace& place = {});

/// The notice line for push messages and the push controller that fills it.
void BuildPushNotice(platform::Transform* parent, platform::Vector3 local = {0, 3.9f, -3});

}  // namespace scenes
