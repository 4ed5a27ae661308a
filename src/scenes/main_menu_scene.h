#pragma once
// The "Main Menu" scene: the lobby. It is built from one builder per panel;
// a later panel or button attaches with one more builder that takes the Lobby
// (its parts are placed by lobby_layout.h, which keeps free slots for them).
#include <memory>

#include "scenes/game_data.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game {
class MainScreen;
class ReskinUI;
class Rank;
}  // namespace game

namespace scenes {

/// The parts of the lobby that other panels hang on.
struct Lobby {
    platform::Transform* topBar = nullptr;
    platform::Transform* bottomBar = nullptr;
    /// "ThemesPanel": the theme pages, swapped with panels that take its place (an account panel).
    platform::GameObject* themesPanel = nullptr;
    /// Parent of the overlays and dialogs (each with its own screen-wide press blocker).
    platform::Transform* overlays = nullptr;
    game::MainScreen* mainScreen = nullptr;
    game::ReskinUI* reskin = nullptr;
    /// On the object "RankManager".
    game::Rank* rank = nullptr;
};

void BuildMainMenuScene(std::shared_ptr<const GameData> data);

}  // namespace scenes
