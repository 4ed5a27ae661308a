/*
 * Sets each assigned action active or inactive to follow AccountController::HasLogedIn, skipping
 * empty references.
 */
#include "online/signed_in_actions.h"

#include "online/account_controller.h"

namespace game {

void SignedInActions::Show() {
    for (auto& action : actions)
        if (action) action->SetActive(AccountController::HasLogedIn);
}

}  // namespace game
