/*
 * Lets a scenario fill in a form and then wait for the server. Typing replaces a field's text and
 * runs a frame; waiting keeps running frames until no request is open and no answer is still
 * queued for the main thread, or the real-time limit passes. The world is held by reference and
 * must outlive the commands.
 */
#include "apps/support/online_commands.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/scene/world.h"
#include "platform/services/backend_client.h"
#include "platform/ui/input_field.h"

namespace app {

void DefineOnlineCommands(ScenarioRunner& runner, platform::World& world) {
    runner.Define("type", 2, 2, [&world](const ScenarioRunner::Args& args) -> std::string {
        platform::GameObject* go = world.Find(args[0]);
        if (!go) {
            // A second search that includes inactive objects tells a hidden field from a misspelt
            // name.
            if (world.FindIncludingInactive(args[0])) return "'" + args[0] + "' is not active";
            return "no object named '" + args[0] + "'";
        }
        auto* field = go->GetComponent<platform::InputField>();
        if (!field) return "'" + args[0] + "' is not an input field";
        if (!field->interactable) return "'" + args[0] + "' does not take input now";
        // Cleared first, because the new text should replace what the field held, not follow it.
        field->text.clear();
        field->Type(args[1]);
        world.Frame(world.fixedStep());
        return {};
    });
    runner.Define("online-wait", 0, 1, [&world](const ScenarioRunner::Args& args) -> std::string {
        double limit = 10;
        if (!args.empty()) {
            char* end = nullptr;
            limit = std::strtod(args[0].c_str(), &end);
            // "5s" fails as the parse stops at the s, and "nan" or "inf" parse but are not finite.
            // Zero is refused, while exactly 600 is allowed.
            if (args[0].empty() || *end != '\0' || !std::isfinite(limit) || limit <= 0 || limit > 600)
                return "online-wait needs seconds between 0 and 600, got '" + args[0] + "'";
        }
        auto& backend = world.services().Get<platform::BackendClient>();
        // Components built by the last command send their requests on their first frame.
        world.Frame(world.fixedStep());
        world.Frame(world.fixedStep());
        // Measured on the real clock, since the frames below advance the game by fixed steps
        // whatever time has really passed.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        // Both counts matter: a request may be finished while its answer still waits in the main
        // thread's queue, and the frame in the loop lets the game handle it, which may start
        // another request.
        while (backend.InFlight() > 0 || world.mainThread()->pending() > 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return "the game server at " + backend.ServerUrl() + " did not answer within " +
                       (args.empty() ? std::string("10") : args[0]) + " s";
            world.Frame(world.fixedStep());
            // A short pause keeps the loop from using a full core while the answer is on its way.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        world.Frame(world.fixedStep());  // what the answers started takes its first frame
        return {};
    });
}

}  // namespace app
