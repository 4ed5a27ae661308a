/*
 * Fills the current world with the splash scene: a camera, a backdrop, title and texts, a loading
 * bar made of two images, and an object carrying the loader and the splash behaviour. The objects
 * are created without a parent, so their positions are world positions, with larger z lying
 * further from the camera at -10. The splash behaviour receives the bar's fill image, the one part
 * of the picture it is linked to here.
 */
#include "scenes/splash_scene.h"

#include "lobby/first_scene_loader.h"
#include "lobby/splash.h"
#include "platform/scene/world.h"
#include "platform/ui/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"

namespace scenes {

using namespace platform;

void BuildSplashScene() {
    World& w = World::Current();

    GameObject* cam = w.CreateGameObject("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.05f, 0.02f, 0.10f, 1};

    GameObject* bg = w.CreateGameObject("Background");
    bg->transform()->SetPosition({0, 0, 5});
    auto* bgSprite = bg->AddComponent<SpriteRenderer>();
    bgSprite->material.mainTexture = "splash/backdrop";
    // Ten units high, twice the camera's orthographicSize; a change to one calls for a change to
    // the other.
    bgSprite->size = {15, 10, 0};

    GameObject* title = w.CreateGameObject("Title");
    title->transform()->SetPosition({0, 1.3f, 0});
    auto* titleSprite = title->AddComponent<SpriteRenderer>();
    titleSprite->material.mainTexture = "splash/title";
    titleSprite->size = {9.6f, 3.84f, 0};

    GameObject* tagline = w.CreateGameObject("Tagline");
    tagline->transform()->SetPosition({0, -1.1f, 0});
    auto* taglineText = tagline->AddComponent<TextMesh>();
    taglineText->text = "SEVEN MACHINES  -  FREE COINS EVERY DAY";
    taglineText->fontSize = 0.36f;
    taglineText->size = {11, 0.6f, 0};
    taglineText->bold = true;
    taglineText->color = {0.92f, 0.9f, 1.0f, 1};

    GameObject* frame = w.CreateGameObject("Load Bar Frame");
    // One unit behind the fill and 0.2 larger in both directions, which leaves a rim of 0.1 around
    // it.
    frame->transform()->SetPosition({0, -2.5f, 1});
    auto* frameImage = frame->AddComponent<Image>();
    frameImage->sprite = "splash/load_frame";
    frameImage->size = {8.2f, 0.7f, 0};

    GameObject* bar = w.CreateGameObject("Load Bar");
    bar->transform()->SetPosition({0, -2.5f, 0});
    auto* barImage = bar->AddComponent<Image>();
    barImage->sprite = "splash/load_fill";
    barImage->size = {8, 0.5f, 0};
    // Drawn as a partial fill starting at zero, so the bar appears empty until fillAmount is
    // raised.
    barImage->filled = true;
    barImage->fillAmount = 0;

    GameObject* label = w.CreateGameObject("Loading Text");
    label->transform()->SetPosition({0, -3.4f, 0});
    auto* labelText = label->AddComponent<TextMesh>();
    labelText->text = "Loading...";
    labelText->fontSize = 0.4f;

    GameObject* splash = w.CreateGameObject("Splash");
    splash->AddComponent<game::FirstSceneLoader>();
    auto* s = splash->AddComponent<game::Splash>();
    s->loadBar = barImage;
}

}  // namespace scenes
