#pragma once
// The "Main Menu" scene: the lobby. It is built from one builder per panel;
// a later panel or button attaches with one more builder that takes the Lobby
// (its parts are placed by lobby_layout.h, which keeps free slots for them).
#include <memory>
#include <string>
#include <vector>

#include "scenes/game_data.h"

namespace platform {
class Button;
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
    /// The + beside the balance, which opens the level bonus.
    platform::Button* bonusPlusButton = nullptr;
    /// The bottom bar's buttons, left to right.
    std::vector<platform::Button*> barButtons;
};

/// Adds one of the lobby's own captioned buttons to the bottom bar, in the next
/// of its slots before kFirstFreeBarSlot. Add its listeners.
platform::Button* AddBarButton(Lobby& lobby, const std::string& name, const std::string& picture, const std::string& caption);

void BuildMainMenuScene(std::shared_ptr<const GameData> data);

}  // namespace scenes
