/*
 * Turns the exposed Back action or an Escape press into a request for the lobby scene, ignored
 * while another load is pending.
 */
#include "bonus/back_to_lobby.h"

#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace game {

BackToLobby::BackToLobby() {
    Expose("Back", [this] { Back(); });
}

void BackToLobby::Update() {
    if (platform::World::Current().input().GetKeyDown(platform::KeyCode::Escape)) Back();
}

void BackToLobby::Back() {
    auto& scenes = platform::World::Current().scenes();
    if (!scenes.HasPendingLoad()) scenes.LoadScene("Main Menu");
}

}  // namespace game
