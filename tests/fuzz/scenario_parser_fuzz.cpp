// Fuzzes the scenario parser: the input is a scenario, run in a fresh world
// against two small scenes (a camera, a pressable button, a text, a slider). A bad line
// must end the run with status 2; nothing may crash. Each run is cut off
// after a bounded number of frames, so that long waits do not stall the fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

#include "apps/support/scenario_runner.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/camera.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

using platform::World;

// Quits the world once it has run this many frames (20 s of game time).
struct FrameBudget : platform::Component {
    int frames = 0;
    void Update() override {
        if (++frames == 1200) World::Current().Quit();
    }
};

void BuildScene(World& world, const char* button) {
    auto* cam = world.CreateGameObject("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<platform::Camera>();
    auto* b = world.CreateGameObject(button);
    b->AddComponent<platform::BoxCollider>()->size = {2, 1, 0};
    b->AddComponent<platform::Text>()->text = "press me";
    world.CreateGameObject("Hidden")->SetActive(false);
    auto* volume = world.CreateGameObject("Volume");
    volume->transform()->SetPosition({0, -2, 0});
    volume->AddComponent<platform::BoxCollider>()->size = {3, 0.5f, 0};
    volume->AddComponent<platform::Slider>()->width = 2.5f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Broken input logs errors by design; they are not echoed, so that the fuzzer's output stays readable.
    platform::Log::SetQuiet(true);
    platform::Log::Clear();
    World world;
    world.scenes().Register("Test Scene", 0, [&] { BuildScene(world, "Big Button"); });
    world.scenes().Register("Other Scene", 1, [&] { BuildScene(world, "Other Button"); });
    auto* budget = world.CreateGameObject("Frame Budget");
    budget->AddComponent<FrameBudget>();
    world.DontDestroyOnLoad(budget);
    std::ostream none(nullptr);
    app::ScenarioRunner runner(world, none, none);
    const int status = runner.RunText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    if (status != 0 && status != 2) std::abort();
    world.Quit();
    return 0;
}
