/*
 * Drives a world against an HTTP service and lets a test act on it by object name. The constructor
 * resets the game state, installs the network and credential services and registers the scenes;
 * after that a test loads a scene, types, presses and reads texts. Frames advance by one fixed
 * step each, while replies arrive in real time, so Settle has to tie the two together before a
 * test looks at a result. Lookups throw when the object or component is missing, which ends the
 * test with the name in the message.
 */
#include "online/online_game.h"

#include <gtest/gtest.h>

#include "support/scene_harness.h"
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "platform/log/log.h"
#include "platform/services/credential_store.h"
#include "platform/services/http_backend_client.h"
#include "platform/services/http_push_channel.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"

namespace testing_support {

using namespace platform;

namespace {

// Saved progress goes into the caller's folder, so a second game on the same folder finds what the
// first one saved. The fixed seed makes each run start from the same random state.
World::Options WorldOptions(const std::filesystem::path& dataDir) {
    World::Options o;
    o.prefsPath = (dataDir / "prefs.sqlite").string();
    o.seed = 1;
    return o;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "slots-online-test.XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and the pattern is
    // the real path only after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the whole test program.
    std::filesystem::remove_all(path, ec);
}

OnlineGame::OnlineGame(const std::filesystem::path& dataDir, const std::string& serverUrl,
                       HttpWorker::Timeouts timeouts)
    : world(WorldOptions(dataDir)) {
    // A new run of the program: nothing of an earlier one in memory.
    scenes::ResetGameWorld();
    // The services are set before the scenes are registered and loaded, so scene code that looks
    // one up finds these.
    world.services().Set<BackendClient>(std::make_shared<HttpBackendClient>(serverUrl, world.mainThread(), timeouts));
    HttpPushChannel::Options push;
    push.waitSeconds = 1;
    push.timeouts = timeouts;
    world.services().Set<PushMessaging>(std::make_shared<HttpPushChannel>(serverUrl, world.mainThread(), push));
    world.services().Set<CredentialStore>(CredentialStore::ForDesktop(dataDir.string()));
    scenes::RegisterAllScenes(world);
}

OnlineGame::~OnlineGame() { world.Quit(); }

void OnlineGame::LoadScene(const std::string& name) {
    world.scenes().LoadScene(name);
    Frames(3);
}

void OnlineGame::OpenLobby() {
    LoadScene("Main Menu");
    AnswerReminderQuestion(world);
}

bool OnlineGame::Settle(double limit) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    // Both counts must reach zero: a request may already be answered while its result still waits
    // in the main thread's queue. Only the backend client's requests are counted, not the push
    // channel's.
    while (InFlight() > 0 || world.mainThread()->pending() > 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        world.Frame(world.fixedStep());
        // The short sleep leaves the worker threads time to run. Game time still moves a full
        // fixed step per pass, however little real time went by.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Two more frames let the game react to the last result handed over.
    Frames(2);
    return true;
}

void OnlineGame::Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(world.fixedStep());
}

GameObject& OnlineGame::Object(const std::string& name) const {
    // Hidden objects are found too, so Active can answer false for one instead of throwing.
    GameObject* go = world.FindIncludingInactive(name);
    if (!go) throw std::runtime_error("no object named '" + name + "'");
    return *go;
}

bool OnlineGame::Active(const std::string& name) const { return Object(name).activeInHierarchy(); }

std::string OnlineGame::Text(const std::string& name) const {
    auto* text = Object(name).GetComponent<platform::Text>();
    if (!text) throw std::runtime_error("'" + name + "' has no text");
    return text->text;
}

void OnlineGame::Type(const std::string& field, const std::string& text) {
    auto* input = Object(field).GetComponent<InputField>();
    if (!input) throw std::runtime_error("'" + field + "' is not an input field");
    input->text.clear();
    input->Type(text);
    Frames(1);
}

bool OnlineGame::Press(const std::string& name) { return PressAsPlayer(world, Object(name)); }

size_t OnlineGame::InFlight() { return world.services().Get<BackendClient>().InFlight(); }

std::string OnlineGame::LogText() const {
    std::string all;
    for (const auto& line : Log::All()) all += line.text + "\n";
    return all;
}

}  // namespace testing_support
