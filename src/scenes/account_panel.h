#pragma once
// The lobby's account panel: the login panel (hidden until asked for) with
// the account's marker, name, login/logout button and leaderboard position,
// the e-mail, password and name fields, the account operations, the status
// line and the account-deletion request; and two buttons on the lobby's
// bottom bar, one opening the panel and one the leaderboard. The controller
// sits on its own root object, so that it can outlive the lobby.
namespace scenes {

struct Lobby;

void BuildAccountPanel(Lobby& lobby);

/// The notice line for push messages and the push controller that fills it.
void BuildPushNotice(Lobby& lobby);

}  // namespace scenes
