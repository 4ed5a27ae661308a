#include "platform/sdl/sdl_app.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/input/input_backend.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/render_backend.h"
#include "platform/scene/world.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/desktop_notifications.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/sdl/sdl_url_opener.h"
#include "platform/sdl/sdl_window_mode.h"
#include "platform/time/frame_time.h"

namespace platform::sdl {
namespace {

// Both pointers are borrowed from RunWindowed and are good only while its loop runs.
struct RunningWindow {
    SDL_Window* window;
    SdlInput* input;
};
// Null outside the loop and on other threads, which is how the queue functions know there is no
// window to reach.
thread_local RunningWindow* tRunning = nullptr;

// The largest 3:2 window that fits 90% of the usable desktop, at most the logical size.
void InitialSize(int logicalW, int logicalH, int& w, int& h) {
    w = logicalW, h = logicalH;
    SDL_Rect usable;
    // Without desktop bounds the window keeps the full logical size set above.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    // For 1200 × 800 on a usable 1366 × 728 the factors are 1, 1.02 and 0.819, so the height
    // decides and the window becomes 982 × 655.
    const float k = std::min({1.0f, 0.9f * usable.w / logicalW, 0.9f * usable.h / logicalH});
    w = std::max(1, static_cast<int>(logicalW * k));
    h = std::max(1, static_cast<int>(logicalH * k));
}

// Rasterised pictures are kept beside the world's preference store, in the
// data folder; a world without a store file keeps none.
std::string PictureFolder(World& world) {
    const std::string& prefs = world.prefs().path();
    if (prefs.empty()) return {};
    return (std::filesystem::path(prefs).parent_path() / "picture-cache").string();
}

}  // namespace

bool SdlDisplayAvailable() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name has to be examined before the video subsystem is shut down again below.
    const bool real = driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0 &&
                      SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

int RunWindowed(World& world, const PictureLibrary& pictures, const ClipLibrary& clips, const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        return 1;
    }
    int w = 0, h = 0;
    InitialSize(world.screenWidth(), world.screenHeight(), w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    // The software renderer draws into the window's surface. SDL would show that surface
    // through an OpenGL texture, which on a machine without a GPU is itself drawn in
    // software and costs several times the whole frame; the window system's own
    // framebuffer (shared memory on X11) is direct. A setting in the environment still wins.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_SetWindowMinimumSize(window, 300, 200);

    auto drawer = std::make_unique<SdlRenderer>(renderer, pictures, true, SDL_GetWindowPixelFormat(window), PictureFolder(world));
    SdlRenderer* drawerPtr = drawer.get();
    auto input = std::make_unique<SdlInput>(window, renderer, [drawerPtr] { return drawerPtr->letterbox(); });
    RunningWindow running{window, input.get()};
    tRunning = &running;
    world.SetRenderBackend(std::move(drawer));
    world.SetInputBackend(std::move(input));
    if (auto audio = SdlAudio::Open(clips)) world.SetAudioBackend(std::move(audio));
    world.services().Set<UrlOpener>(std::make_shared<SdlUrlOpener>());
    world.services().Set<Clipboard>(std::make_shared<SdlClipboard>());
    world.services().Set<LocalNotifications>(std::make_shared<DesktopNotifications>());
    world.services().Set<WindowMode>(std::make_shared<SdlWindowMode>(window));

    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    constexpr double kFrame = 1.0 / 60.0;
    Uint64 last = SDL_GetPerformanceCounter();
    while (!world.quitRequested()) {
        if (world.paused()) {
            // Minimised: no frames run, but the window's events still arrive (restore, close).
            world.PumpEvents();
            SDL_Delay(20);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 start = SDL_GetPerformanceCounter();
        const double dt = std::clamp((start - last) / freq, 1e-4, 0.1);
        last = start;
        world.Frame(static_cast<float>(dt));
        const double spent = (SDL_GetPerformanceCounter() - start) / freq;
        if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000));
    }
    world.Quit();

    tRunning = nullptr;
    world.SetRenderBackend(std::make_unique<HeadlessRenderer>());
    world.SetInputBackend(std::make_unique<HeadlessInput>());
    world.SetAudioBackend(std::make_unique<HeadlessAudio>());
    world.services().Set<UrlOpener>(UrlOpener::MakeDefault());
    world.services().Set<Clipboard>(Clipboard::MakeDefault());
    world.services().Set<LocalNotifications>(LocalNotifications::MakeDefault());
    world.services().Set<WindowMode>(WindowMode::MakeDefault());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}

bool RenderScreenshot(World& world, const PictureLibrary& pictures, const std::string& pngPath, double afterSeconds) {
    if (afterSeconds > 0) world.RunFor(afterSeconds);
    // A scene asked for is built at the end of a frame (and may ask for more,
    // as a machine does for its theme), and its components start in the frame
    // after: a world that has not run yet is first brought to that point.
    if (Time::frameCount() == 0) {
        for (int i = 0; i < 10 && (i == 0 || world.scenes().HasPendingLoad()); ++i) world.Frame(world.fixedStep());
        world.Frame(world.fixedStep());
    }
    SdlOffscreen image(pictures, world.screenWidth(), world.screenHeight(), PictureFolder(world));
    if (!image.ok()) return false;
    image.Render(world);
    return image.SavePng(pngPath);
}

bool QueueClick(float x, float y) {
    if (!tRunning) return false;
    float wx = 0, wy = 0;
    // Mouse events carry window coordinates, so the logical point is converted first.
    tRunning->input->ToWindow(x, y, wx, wy);
    const Uint32 id = SDL_GetWindowID(tRunning->window);
    SDL_Event e{};
    // The motion goes first so that the pointer is already at the spot when the press arrives.
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = id;
    e.motion.x = static_cast<Sint32>(std::lround(wx));
    e.motion.y = static_cast<Sint32>(std::lround(wy));
    SDL_PushEvent(&e);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        // SDL_Event is a union, so it is zeroed to keep fields of the previous event out of this
        // one.
        e = SDL_Event{};
        e.type = type;
        e.button.windowID = id;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(std::lround(wx));
        e.button.y = static_cast<Sint32>(std::lround(wy));
        SDL_PushEvent(&e);
    }
    return true;
}

bool QueueClose() {
    if (!tRunning) return false;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(tRunning->window);
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error.
    return SDL_PushEvent(&e) == 1;
}

}  // namespace platform::sdl
