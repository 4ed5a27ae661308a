#pragma once
// OnlineGame: one run of the game for the account tests: a headless world
// whose saved progress and credentials live in a data folder the test keeps
// across runs (so that a test can restart the game), talking to the service
// at `serverUrl`, with the lobby's account panel in "Main Menu". A run starts
// as the program starts: nobody logged in.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/world.h"
#include "platform/services/http_worker.h"

namespace testing_support {

class OnlineGame {
public:
    /// The read timeout and deadline are long by default: a sanitizer build of the service hashes passwords slowly.
    OnlineGame(const std::filesystem::path& dataDir, const std::string& serverUrl,
               platform::HttpWorker::Timeouts timeouts = {std::chrono::milliseconds(2000), std::chrono::milliseconds(30000),
                                                          std::chrono::milliseconds(5000),
                                                          std::chrono::milliseconds(30000)});
    ~OnlineGame();

    platform::World world;

    /// Loads "Main Menu" and runs its first frames (the automatic login starts there).
    void OpenLobby();
    void LoadScene(const std::string& name);
    /// Runs frames in real time until every request is answered and handed over; false past `limit` seconds.
    bool Settle(double limit = 40);
    void Frames(int n);

    platform::GameObject& Object(const std::string& name) const;
    bool Active(const std::string& name) const;
    std::string Text(const std::string& name) const;
    /// Replaces the text of the named input field, as the player would type it.
    void Type(const std::string& field, const std::string& text);
    /// Presses the named control through the pointer; false when it is hidden or covered.
    bool Press(const std::string& name);
    /// Requests sent or waiting.
    size_t InFlight();
    /// Every log line of this run so far, one a line.
    std::string LogText() const;
};

/// A fresh, empty folder, removed when the holder goes.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    std::filesystem::path path;
};

}  // namespace testing_support
