#include "platform/web/browser_app.h"

#include <SDL2/SDL.h>
#include <emscripten.h>

#include <algorithm>

#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/render_backend.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window_mode.h"
#include "platform/web/browser_clipboard.h"
#include "platform/web/browser_notifications.h"
#include "platform/web/browser_storage.h"
#include "platform/web/browser_url_opener.h"

// The size of the page's canvas in CSS pixels (the page lays it over the whole window).
EM_JS(int, slots_canvas_css_width, (), { return Math.max(1, Math.round(Module.canvas.clientWidth || window.innerWidth)); });
EM_JS(int, slots_canvas_css_height, (), { return Math.max(1, Math.round(Module.canvas.clientHeight || window.innerHeight)); });
// Puts why the game could not start where the loading text was.
EM_JS(void, slots_show_start_failure, (const char* why), {
    if (Module.slotsShowStartFailure) Module.slotsShowStartFailure(UTF8ToString(why));
});
// Tells the page that the first frame is on the canvas (it hides the loading text).
EM_JS(void, slots_first_frame, (), {
    if (Module.slotsFirstFrame) Module.slotsFirstFrame();
});

namespace platform::web {
namespace {

struct App {
    std::unique_ptr<BrowserStorage> storage;  // none for a world shown still
    WorldFactory makeWorld;
    const PictureLibrary* pictures = nullptr;
    const ClipLibrary* clips = nullptr;
    std::unique_ptr<World> world;
    SDL_Window* window = nullptr;
    sdl::SdlInput* input = nullptr;
    double last = 0;
    uint64_t writes = 0;
    bool failed = false;
    bool still = false;
};
App* gApp = nullptr;

bool OpenCanvas(App& app, std::string& why) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("cannot draw in the page: ") + SDL_GetError();
        return false;
    }
    // The canvas follows the window (the page sizes it); its backing store has
    // the device's pixels, so text stays crisp on a high-density screen.
    app.window = SDL_CreateWindow("Slots", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                  slots_canvas_css_width(), slots_canvas_css_height(),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = app.window ? SDL_CreateRenderer(app.window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (app.window && !renderer) renderer = SDL_CreateRenderer(app.window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        why = std::string("cannot draw in the page: ") + SDL_GetError();
        return false;
    }
    World& world = *app.world;
    auto drawer = std::make_unique<sdl::SdlRenderer>(renderer, *app.pictures, true, SDL_GetWindowPixelFormat(app.window));
    sdl::SdlRenderer* drawerPtr = drawer.get();
    auto input = std::make_unique<sdl::SdlInput>(app.window, renderer, [drawerPtr] { return drawerPtr->letterbox(); });
    app.input = input.get();
    world.SetRenderBackend(std::move(drawer));
    world.SetInputBackend(std::move(input));
    // The browser lets sound start only after the player's first press; the
    // device opens now and plays from then on.
    if (auto audio = sdl::SdlAudio::Open(*app.clips)) world.SetAudioBackend(std::move(audio));
    world.services().Set<UrlOpener>(std::make_shared<BrowserUrlOpener>());
    world.services().Set<Clipboard>(std::make_shared<BrowserClipboard>());
    world.services().Set<LocalNotifications>(std::make_shared<BrowserNotifications>());
    world.services().Set<WindowMode>(std::make_shared<sdl::SdlWindowMode>(app.window));
    return true;
}

void Start(App& app) {
    std::string why;
    app.world = app.makeWorld(why);
    if (!app.world || !OpenCanvas(app, why)) {
        ShowStartFailure(why);
        app.failed = true;
        emscripten_cancel_main_loop();
        return;
    }
    app.writes = app.world->prefs().writes();
    app.last = emscripten_get_now();
}

// A world shown still: its state drawn without a frame run (time stays where
// it is), then quit; no more frames are asked for.
void ShowStill(App& app) {
    World& world = *app.world;
    world.renderBackend().Render(world);
    slots_first_frame();
    world.Quit();
    emscripten_cancel_main_loop();
}

void Frame(void* arg) {
    App& app = *static_cast<App*>(arg);
    if (!app.world) {
        if (app.storage && !app.storage->loaded()) return;
        Start(app);
        if (app.failed) return;
        if (app.still) {
            ShowStill(app);
            return;
        }
    }
    World& world = *app.world;
    const double now = emscripten_get_now();
    const double dt = std::clamp((now - app.last) / 1000.0, 1e-4, 0.1);
    app.last = now;
    const bool first = Time::frameCount() == 0;
    world.Frame(static_cast<float>(dt));
    if (first) slots_first_frame();
    if (world.prefs().writes() != app.writes) {
        app.writes = world.prefs().writes();
        app.storage->Sync();
    }
}

}  // namespace

void RunInBrowser(const std::string& dataDir, WorldFactory makeWorld, const PictureLibrary& pictures,
                  const ClipLibrary& clips, bool still) {
    gApp = new App;  // lives as long as the page
    gApp->still = still;
    // A world shown still plays a scenario, which must not touch the
    // player's saved progress: its folder lives in the page's memory only.
    if (!still) gApp->storage = std::make_unique<BrowserStorage>(dataDir);
    gApp->makeWorld = std::move(makeWorld);
    gApp->pictures = &pictures;
    gApp->clips = &clips;
    emscripten_set_main_loop_arg(Frame, gApp, 0, false);
}

void ShowStartFailure(const std::string& why) {
    Log::Error("slots: " + why);
    slots_show_start_failure(why.c_str());
}

World* RunningWorld() { return gApp ? gApp->world.get() : nullptr; }

bool ScreenToCanvas(float x, float y, float& cx, float& cy) {
    if (!gApp || !gApp->input) return false;
    gApp->input->ToWindow(x, y, cx, cy);
    return true;
}

}  // namespace platform::web
