#pragma once
// Sets up one game world the way the program runs it: the preference store
// in the data folder, the seed, every scene registered.
#include <memory>
#include <string>

#include "apps/support/app_options.h"
#include "platform/scene/world.h"

namespace app {

/// Creates the world with the online services of this build (InstallOnlineServices); on
/// failure (the data folder cannot be made) returns null with a message.
std::unique_ptr<platform::World> CreateGameWorld(const AppOptions& options, std::string& error);

/// Installs the services that reach the account server, and the credential store, for this
/// build: the desktop's (sockets, the Secret Service) or the browser's (fetch, local storage).
/// Each build links one definition.
void InstallOnlineServices(platform::World& world, const AppOptions& options, const std::string& dataDir);

/// Asks for the first scene: the machine chosen with --theme, else the splash screen.
void LoadStartScene(platform::World& world, const AppOptions& options);

/// Runs the game headless in real time (from the scene already asked for) until interrupted
/// (SIGINT or SIGTERM), then quits cleanly so that progress is saved.
int RunHeadless(platform::World& world);

}  // namespace app
