/*
 * Builds the player's icon below the machine's back button: a ring and one picture per lobby icon,
 * handed to the script that changes them.
 */
#include "scenes/gameplay_icon.h"

#include <string>

#include "lobby/game_icon_changer.h"
#include "scenes/art/lobby_art.h"
#include "scenes/hud_layout.h"
#include "scenes/scene_widgets.h"

namespace scenes {

using namespace platform;

void BuildGameplayIcon() {
    GameObject* root = MakeObject("Gameplay Icon", nullptr, {layout::kBack.x, 3.35f, layout::kHudZ - 0.02f});
    auto* changer = root->AddComponent<game::GameIconChanger>();
    MakeSprite("Gameplay Icon Ring", root->transform(), {0, 0, -0.01f}, {1.0f, 1.0f, 0}, "lobby/avatar_ring");
    // The pictures all lie at the same spot, and entry i of gameplayIcons is "lobby/icon" i, so
    // keep the order.
    for (int i = 0; i < kLobbyIcons; ++i)
        changer->gameplayIcons.emplace_back(MakeSprite("Gameplay Icon " + std::to_string(i), root->transform(), {},
                                                       {0.92f, 0.92f, 0}, "lobby/icon" + std::to_string(i))->gameObject());
}

}  // namespace scenes
