// The SDL renderer drawing into an offscreen image: cameras, draw order,
// pictures, placeholders, text, fills, rotation, letterbox and texture reuse.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/picture_library.h"
#include "platform/scene/world.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/ui/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "support/offscreen_region.h"

namespace {

using namespace platform;
using platform::sdl::SdlOffscreen;

// Near compares these pure colours with pixels by channel. Any two of them differ by 255 in two
// channels, so a pixel that passes for one cannot pass for another.
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

PictureLibrary Library() {
    PictureLibrary lib;
    // The spelled-out std::pair on the first entry gives the list its element type; the bare
    // braces after it convert to that type and would not compile without it.
    for (auto [name, c] : {std::pair{"test/red", kRed}, {"test/green", kGreen}, {"test/blue", kBlue}}) {
        Picture p(10, 10);
        p.Rect(0, 0, 10, 10, Paint::Fill(c));
        lib.Add(name, p);
    }
    Picture white(10, 10);
    white.Rect(0, 0, 10, 10, Paint::Fill(Color::white()));
    lib.Add("test/white", white);
    // An opaque border two units wide round an empty window.
    Picture frame(10, 10);
    // The four strips meet without overlapping: full-width rows at the top and bottom, then two 2
    // x 6 sides between them. That leaves a clear 6 x 6 window from 2 to 8 on both axes. On a
    // 160-pixel sprite one picture unit is 16 pixels, so the border is 32 pixels wide and the
    // window 96.
    for (auto [x, y, w, h] : {std::array{0, 0, 10, 2}, {0, 8, 10, 2}, {0, 2, 2, 6}, {8, 2, 2, 6}})
        frame.Rect(float(x), float(y), float(w), float(h), Paint::Fill({1, 1, 0, 1}));
    lib.Add("test/frame", frame);
    return lib;
}

using testing_support::Mean;
using testing_support::RegionMean;

// Scales the 0..1 colour to 0..255 and allows each channel its own error of tol. Alpha takes no
// part, so a half-transparent result has to be compared with its blended colour.
bool Near(SdlOffscreen::Rgb p, Color c, int tol = 8) {
    return std::abs(p.r - c.r * 255) <= tol && std::abs(p.g - c.g * 255) <= tol && std::abs(p.b - c.b * 255) <= tol;
}

// Gives each test a fresh world with one main camera. Tests add sprites, build an SdlOffscreen on
// lib, call Render and then read pixels. On the default 1200 x 800 image a world point (x, y)
// lands on pixel (600 + 80x, 400 - 80y), because rows count downward; the view spans 15 x 10
// units.
class SdlRendererTest : public ::testing::Test {
protected:
    World world;
    // Held by the fixture, so it outlives each SdlOffscreen that a test body builds from it.
    PictureLibrary lib = Library();
    Camera* camera = nullptr;
    // Its blue is 76.5 of 255, well past Near's tolerance from black, so a cleared view cannot
    // pass for a letterbox bar.
    const Color background{0.1f, 0.1f, 0.3f, 1};

    void SetUp() override {
        // Tests that count or scan log lines rely on starting from an empty log.
        Log::Clear();
        GameObject* cam = world.CreateGameObject("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 5;  // 80 pixels per world unit on 1200 x 800
        camera->backgroundColor = background;
    }
    // Adds a sprite centred on pos; the default size covers 160 x 160 pixels. The order of calls
    // matters, since sprites of equal depth and sorting order draw in creation order. The returned
    // renderer lets a test change colour, order or transform afterwards.
    SpriteRenderer* Sprite(const std::string& picture, Vector3 pos, Vector3 size = {2, 2, 0}) {
        GameObject* go = world.CreateGameObject(picture);
        go->transform()->SetPosition(pos);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->material.mainTexture = picture;
        s->size = size;
        return s;
    }
};

TEST_F(SdlRendererTest, DrawsSpritesAtTheirWorldPlaceAndSize) {
    Sprite("test/red", {0, 0, 0});
    Sprite("test/green", {-5, 2.5f, 0}, {1, 1, 0});
    SdlOffscreen img(lib);
    ASSERT_TRUE(img.ok());
    img.Render(world);
    EXPECT_TRUE(Near(img.Pixel(600, 400), kRed));
    // Half the sprite is 80 pixels, so offsets of 75 and 85 sit five pixels to either side of its
    // edge and catch a wrong scale as well as a wrong place.
    EXPECT_TRUE(Near(img.Pixel(600 + 75, 400 - 75), kRed));   // inside the 160-pixel square
    EXPECT_TRUE(Near(img.Pixel(600 + 85, 400), background));  // just outside
    EXPECT_TRUE(Near(img.Pixel(200, 200), kGreen));            // world (-5, 2.5)
}

// Three separate stacks, 240 pixels apart and 160 wide, each test one rule. In the first two the
// sprite expected on top is created first, so creation order alone would give the wrong colour.
TEST_F(SdlRendererTest, FartherZDrawsFirstThenSortingOrderThenCreation) {
    Sprite("test/green", {0, 0, 0});
    Sprite("test/red", {0, 0, 1});  // farther: under the green one
    SpriteRenderer* a = Sprite("test/blue", {3, 0, 0});
    Sprite("test/red", {3, 0, 0});
    a->sortingOrder = 2;  // same depth: the higher order draws last, over the red one created after it
    Sprite("test/green", {-3, 0, 0});
    Sprite("test/blue", {-3, 0, 0});  // same depth and order: created later draws last
    SdlOffscreen img(lib);
    img.Render(world);
    EXPECT_TRUE(Near(img.Pixel(600, 400), kGreen));
    EXPECT_TRUE(Near(img.Pixel(600 + 240, 400), kBlue));
    EXPECT_TRUE(Near(img.Pixel(600 - 240, 400), kBlue));
}

// The main camera sees x from -7.5 to 7.5, so the popup sprite at x = 50 can reach the image only
// through the second camera. Layers keep the two apart as well.
TEST_F(SdlRendererTest, CamerasDrawByDepthInTheirViewportAndLayers) {
    Sprite("test/red", {0, 0, 0}, {20, 20, 0});
    SpriteRenderer* popup = Sprite("test/green", {50, 0, 0}, {20, 20, 0});
    popup->gameObject()->SetLayer(5);
    GameObject* cam2 = world.CreateGameObject("Popup Camera");
    cam2->transform()->SetPosition({50, 0, -10});
    auto* c2 = cam2->AddComponent<Camera>();
    c2->depth = 1;
    c2->clearsBackground = false;
    // The mask holds one bit per layer: bit 5 admits the popup's layer and leaves out layer 0,
    // where the red sprite is.
    c2->cullingMask = 1u << 5;
    c2->viewX = 0.5f;  // right half only
    c2->viewW = 0.5f;
    camera->cullingMask = 1u << 0;
    SdlOffscreen img(lib);
    img.Render(world);
    // The green sprite is wide enough to cover more than the second camera's half, so red here
    // shows that drawing is cut off at the viewport's edge, x = 600.
    EXPECT_TRUE(Near(img.Pixel(300, 400), kRed));    // main camera, left half
    EXPECT_TRUE(Near(img.Pixel(900, 400), kGreen));  // popup camera draws over it
}

TEST_F(SdlRendererTest, ChangingAPictureChangesItsRegionOnly) {
    SpriteRenderer* s = Sprite("test/red", {0, 0, 0});
    Sprite("test/blue", {-4, 0, 0});
    SdlOffscreen img(lib);
    img.Render(world);
    // Each region is the middle 80 x 80 pixels of one sprite: red around x = 600 and blue around x
    // = 280. Staying clear of the edges keeps edge smoothing out of the means.
    const Mean before = RegionMean(img, 560, 360, 640, 440), other = RegionMean(img, 240, 360, 320, 440);
    s->material.mainTexture = "test/green";
    img.Render(world);
    const Mean after = RegionMean(img, 560, 360, 640, 440), otherAfter = RegionMean(img, 240, 360, 320, 440);
    // Going from pure red to pure green moves both channels by about 255, a sum near 510, so 200
    // leaves a wide margin while an unchanged sprite gives 0.
    EXPECT_GT(std::abs(after.g - before.g) + std::abs(after.r - before.r), 200);
    EXPECT_NEAR(other.b, otherAfter.b, 1);
}

TEST_F(SdlRendererTest, UnknownPictureShowsAPlaceholderAndLogsOnce) {
    Sprite("nowhere/symbol99", {0, 0, 0});
    SdlOffscreen img(lib);
    img.Render(world);
    // The second frame asks for the same unknown name again; without it the single log line below
    // would prove nothing about repeats.
    img.Render(world);
    // This 140-pixel square lies inside the 160 pixels that the sprite would cover. The check asks
    // only that its mean differs from the background, not what the placeholder looks like.
    const Mean m = RegionMean(img, 530, 330, 670, 470);
    EXPECT_GT(std::abs(m.r - background.r * 255) + std::abs(m.g - background.g * 255), 30);
    int lines = 0;
    for (const auto& l : Log::All()) lines += l.text.find("nowhere/symbol99") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(SdlRendererTest, TintFadeAndTintColorMultiply) {
    SpriteRenderer* s = Sprite("test/white", {0, 0, 0});
    s->color = {1, 1, 0, 1};
    s->material.SetColor("_TintColor", {0, 1, 1, 1});  // yellow x cyan = green
    SpriteRenderer* faded = Sprite("test/white", {4, 0, 0});
    faded->color.a = 0.5f;
    SdlOffscreen img(lib);
    img.Render(world);
    EXPECT_TRUE(Near(img.Pixel(600, 400), kGreen));
    const auto p = img.Pixel(600 + 320, 400);
    // Half-transparent white over the background's red of 25.5 gives (255 + 25.5) / 2, about 140.
    EXPECT_NEAR(p.r, (255 + background.r * 255) / 2, 6);
}

// The bar is 320 pixels wide, from x = 440 to 760, and half filled it stops at 600. The green
// sprite is 320 x 40 pixels around x = 280; after a quarter turn it is 40 wide and 320 tall.
TEST_F(SdlRendererTest, ImageFillAndRotation) {
    GameObject* go = world.CreateGameObject("Bar");
    auto* bar = go->AddComponent<Image>();
    bar->sprite = "test/red";
    bar->size = {4, 1, 0};
    bar->filled = true;
    bar->fillAmount = 0.5f;
    SpriteRenderer* turned = Sprite("test/green", {-4, 0, 0}, {4, 0.5f, 0});
    turned->transform()->SetLocalEulerAngles({0, 0, 90});
    SdlOffscreen img(lib);
    img.Render(world);
    EXPECT_TRUE(Near(img.Pixel(600 - 100, 400), kRed));      // left half filled
    EXPECT_TRUE(Near(img.Pixel(600 + 100, 400), background));  // right half empty
    EXPECT_TRUE(Near(img.Pixel(600 - 320, 400 - 120), kGreen));  // the bar now stands upright
    // Without the turn the sprite would reach x = 440 and cover this point at 400, so background
    // here proves the rotation as much as the green pixel above the centre does.
    EXPECT_TRUE(Near(img.Pixel(600 - 320 + 120, 400), background));
}

TEST_F(SdlRendererTest, ATurnedAndScaledPictureIsDrawnAtEveryAngleScaleAndPlace) {
    // As a popup's title grows and turns: every frame must show it, and a draw
    // the renderer refuses is an error in the log, not a silent gap.
    SpriteRenderer* s = Sprite("test/green", {0, 0, 0}, {3, 1.2f, 0});
    SdlOffscreen img(lib);
    ASSERT_TRUE(img.ok());
    int missing = 0;
    for (int i = 0; i < 240; ++i) {
        // Over the 240 steps the centre moves from (-3.3, 1.7) to about (3.18, -1.57), the scale
        // grows from 0.35 to about 1.81 and the angle runs from 90 to about -180 degrees. The
        // uneven steps give fractional positions and sizes rather than round ones.
        const float x = -3.3f + 0.0271f * static_cast<float>(i), y = 1.7f - 0.0137f * static_cast<float>(i);
        const float scale = 0.35f + 0.0061f * static_cast<float>(i);
        s->transform()->SetPosition({x, y, 0});
        s->transform()->SetLocalScale({scale, scale, 1});
        s->transform()->SetLocalEulerAngles({0, 0, 90.0f - 1.13f * static_cast<float>(i)});
        img.Render(world);
        // The centre pixel is covered at any angle, and even the smallest sprite is 84 x 33.6
        // pixels, so rounding cannot push the sample off it. The first step samples (336, 264).
        const int px = static_cast<int>(std::lround(600 + 80 * x)), py = static_cast<int>(std::lround(400 - 80 * y));
        // Counting the misses instead of failing at each one gives a single total for the whole
        // sweep.
        if (!Near(img.Pixel(px, py), kGreen)) ++missing;
    }
    EXPECT_EQ(missing, 0);
    for (const auto& line : Log::All()) EXPECT_NE(line.level, Log::Level::Error) << line.text;
}

TEST_F(SdlRendererTest, TextDrawsInkAndAChangingNumberMakesNoTextures) {
    GameObject* go = world.CreateGameObject("Coins");
    auto* t = go->AddComponent<Text>();
    t->text = "0";
    t->fontSize = 0.8f;
    t->size = {6, 1, 0};
    SdlOffscreen img(lib);
    img.Render(world);
    t->text = "1234567890";
    img.Render(world);
    // By now each of the ten digits has been drawn once. The loop only rearranges those digits, up
    // to 199 * 7919 = 1575881, so any further texture would come from the changing text itself.
    const long warm = img.texturesCreated();
    for (int i = 0; i < 200; ++i) {
        t->text = std::to_string(i * 7919);
        img.Render(world);
    }
    EXPECT_EQ(img.texturesCreated(), warm);
    int ink = 0;
    // The scan covers the text box's full 480-pixel width. The background's red is about 25, so a
    // value over 200 can only come from the glyphs.
    for (int x = 360; x < 840; ++x)
        for (int y = 370; y < 430; ++y) ink += img.Pixel(x, y).r > 200;
    EXPECT_GT(ink, 300);
}

// A size still changing reuses the texture made for the first frame, and a texture of the new size
// comes only once the scale has stopped moving. Since both sprites ask for the same size in one
// frame, counting requests rather than frames would take a moving size for a settled one.
TEST_F(SdlRendererTest, ScaleTweenDrawsScaledUntilTheSizeSettles) {
    // Two sprites of one picture under the same tween ask for each size twice a frame.
    SpriteRenderer* s = Sprite("test/red", {0, 0, 0});
    SpriteRenderer* twin = Sprite("test/red", {4, 0, 0});
    SdlOffscreen img(lib);
    img.Render(world);
    const long start = img.texturesCreated();
    for (int i = 1; i <= 30; ++i) {
        s->transform()->SetLocalScale({1 + i * 0.01f, 1 + i * 0.01f, 1});
        twin->transform()->SetLocalScale({1 + i * 0.01f, 1 + i * 0.01f, 1});
        img.Render(world);
    }
    EXPECT_EQ(img.texturesCreated(), start);
    // The scale stays at 1.3, which is 208 pixels. Six still frames are enough for the new
    // texture, and both sprites share it, hence one more and not two.
    for (int i = 0; i < 6; ++i) img.Render(world);
    EXPECT_EQ(img.texturesCreated(), start + 1);  // the settled size gets its own texture
}

TEST_F(SdlRendererTest, APictureGrowingFromSmallIsNeverDrawnFromATextureFarSmallerThanItself) {
    SpriteRenderer* s = Sprite("test/frame", {0, 0, 0}, {0.2f, 0.2f, 0});  // 16 pixels
    SdlOffscreen img(lib);
    img.Render(world);
    const long start = img.texturesCreated();
    s->transform()->SetLocalScale({1.2f, 1.2f, 1});  // within half again: drawn scaled
    img.Render(world);
    EXPECT_EQ(img.texturesCreated(), start);
    s->transform()->SetLocalScale({20, 20, 1});  // 320 pixels, still growing
    img.Render(world);
    EXPECT_EQ(img.texturesCreated(), start + 1);
    SdlOffscreen fresh(lib);  // drawn at that size from the start
    fresh.Render(world);
    for (int y = 230; y < 570; y += 3)
        for (int x = 430; x < 770; x += 3) {
            const auto a = img.Pixel(x, y), b = fresh.Pixel(x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "at " << x << "," << y;
        }
}

// Farther z draws first: backdrop at 2, the green and blue sprites at 1, the veil at 0.5 and the
// frame at 0. The frame covers x from 520 to 680 with its window from 552 to 648. Green spans 560
// to 640 inside the window, and blue spans 652 to 676, wholly behind the right border.
TEST_F(SdlRendererTest, OpaquePicturesHideOnlyWhatLiesWhollyUnderThem) {
    SpriteRenderer* backdrop = Sprite("test/red", {0, 0, 2}, {15, 10, 0});  // the whole view
    SpriteRenderer* frame = Sprite("test/frame", {0, 0, 0});                // 160 pixels, a 96-pixel window
    Sprite("test/green", {0, 0, 1}, {1, 1, 0});                              // seen through the window
    Sprite("test/blue", {0.8f, 0, 1}, {0.3f, 1, 0});                         // under the frame's right side
    SpriteRenderer* veil = Sprite("test/white", {-4, 0, 0.5f});
    veil->color.a = 0.5f;  // over the backdrop, under nothing
    SdlOffscreen img(lib);
    img.Render(world);
    EXPECT_TRUE(Near(img.Pixel(600, 400), kGreen));
    EXPECT_TRUE(Near(img.Pixel(600 + 64, 400), {1, 1, 0, 1}));  // the frame's side, over the blue sprite
    EXPECT_TRUE(Near(img.Pixel(600 + 44, 400 + 44), kRed));     // the window's corner, past the green sprite
    // White at half alpha over red gives (1, 0.5, 0.5). The backdrop must still be drawn under the
    // veil, or the dark background would show through instead.
    EXPECT_TRUE(Near(img.Pixel(600 - 320, 400), {1, 0.5f, 0.5f, 1}, 10));
    EXPECT_TRUE(Near(img.Pixel(100, 100), kRed));

    // Moved away, the frame leaves nothing behind where it was, and what it hid shows.
    frame->transform()->SetPosition({4, 2, 0});
    img.Render(world);
    EXPECT_TRUE(Near(img.Pixel(600 + 64, 400), kBlue));
    EXPECT_TRUE(Near(img.Pixel(600 + 70, 400 - 70), kRed));
    // The moved frame is centred on pixel (920, 240), so its right border runs from x = 968 to
    // 1000 and contains this point at 984.
    EXPECT_TRUE(Near(img.Pixel(600 + 320 + 64, 400 - 160), {1, 1, 0, 1}));
    // Without the backdrop the camera's background shows again.
    backdrop->gameObject()->SetActive(false);
    img.Render(world);
    EXPECT_TRUE(Near(img.Pixel(100, 100), background));
    EXPECT_TRUE(Near(img.Pixel(600 + 70, 400 - 70), background));
}

TEST_F(SdlRendererTest, AScaledOpaquePictureHidesOnlyThePixelsItPaints) {
    SpriteRenderer* backdrop = Sprite("test/blue", {0, 0, 0}, {15.5f, 10.5f, 0});  // 1240 x 840 pixels
    SdlOffscreen img(lib);
    img.Render(world);
    ASSERT_TRUE(Near(img.Pixel(1199, 400), kBlue));
    // Scaled from that texture to 1199.2 pixels from x = 0.6: its edges cut toward zero
    // paint columns 0 to 1198, so the camera's background must still be drawn under it.
    backdrop->transform()->SetLocalScale({1199.2f / 1240, 1, 1});
    backdrop->transform()->SetPosition({0.2f / 80, 0, 0});
    img.Render(world);
    EXPECT_TRUE(Near(img.Pixel(1198, 400), kBlue));
    EXPECT_TRUE(Near(img.Pixel(1199, 400), background));
}

TEST_F(SdlRendererTest, StillTextIsDrawnFromOneTextureThatLooksLikeItsGlyphs) {
    GameObject* go = world.CreateGameObject("Title");
    auto* t = go->AddComponent<Text>();
    t->text = "Hello 123";
    t->fontSize = 0.8f;
    t->size = {6, 1, 0};
    t->color = {1, 0.8f, 0.2f, 1};
    SdlOffscreen img(lib);
    auto region = [&] {
        std::vector<SdlOffscreen::Rgb> px;
        for (int y = 360; y < 440; ++y)
            for (int x = 360; x < 840; ++x) px.push_back(img.Pixel(x, y));
        return px;
    };
    img.Render(world);  // glyph by glyph: the text has not held still yet
    const std::vector<SdlOffscreen::Rgb> glyphs = region();
    const long before = img.texturesCreated();
    // Held still for a second and a half (so a clock ticking each second never makes one).
    for (int i = 0; i < 100; ++i) img.Render(world);
    EXPECT_EQ(img.texturesCreated(), before + 1);
    const std::vector<SdlOffscreen::Rgb> line = region();
    int worst = 0, ink = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        worst = std::max({worst, std::abs(line[i].r - glyphs[i].r), std::abs(line[i].g - glyphs[i].g),
                          std::abs(line[i].b - glyphs[i].b)});
        ink += line[i].r > 200;
    }
    EXPECT_LE(worst, 3);
    EXPECT_GT(ink, 300);

    // A new colour is drawn in that colour, and settles into a texture of its own.
    t->color = {0.2f, 1, 0.2f, 1};
    for (int i = 0; i < 100; ++i) {
        img.Render(world);
        int green = 0, old = 0;
        for (const auto& p : region()) green += p.g > 200 && p.r < 120, old += p.r > 200;
        EXPECT_GT(green, 300) << "frame " << i;
        EXPECT_EQ(old, 0) << "frame " << i;
    }
    EXPECT_EQ(img.texturesCreated(), before + 2);
}

TEST_F(SdlRendererTest, ACountdownTickingEachSecondMakesNoTextures) {
    GameObject* go = world.CreateGameObject("Countdown");
    auto* t = go->AddComponent<Text>();
    t->fontSize = 0.8f;
    t->size = {6, 1, 0};
    SdlOffscreen img(lib);
    t->text = "00:30";
    img.Render(world);
    const long before = img.texturesCreated();
    for (int second = 29; second > 24; --second) {
        t->text = "00:" + std::to_string(second);
        for (int frame = 0; frame < 60; ++frame) img.Render(world);
    }
    EXPECT_EQ(img.texturesCreated(), before);
}

TEST_F(SdlRendererTest, WiderImageIsLetterboxed) {
    Sprite("test/red", {0, 0, 0}, {15, 10, 0});  // fills the whole view
    // The view keeps its scale of 1 and is centred, leaving bars of (1500 - 1200) / 2 = 150
    // pixels. The samples at 160 and 1340 lie ten pixels inside the view from 150 to 1350.
    SdlOffscreen img(lib, 1500, 800);
    img.Render(world);
    EXPECT_TRUE(Near(img.Pixel(100, 400), Color::black()));
    EXPECT_TRUE(Near(img.Pixel(160, 400), kRed));
    EXPECT_TRUE(Near(img.Pixel(1340, 400), kRed));
    EXPECT_TRUE(Near(img.Pixel(1400, 400), Color::black()));
}

TEST(LetterboxTest, FitsAndMapsBothWays) {
    struct Case {
        int ow, oh;
        float scale, offX, offY;
    };
    // The expected scale is the smaller of the two size ratios and each offset is half of what is
    // left over. For 1600 x 800 the ratios are 1.33 and 1, so the scale is 1 and offX is (1600 -
    // 1200) / 2 = 200.
    for (const Case& c : {Case{1200, 800, 1, 0, 0}, Case{600, 400, 0.5f, 0, 0}, Case{1600, 800, 1, 200, 0},
                          Case{1200, 1000, 1, 0, 100}}) {
        const auto b = sdl::Letterbox::Fit(1200, 800, c.ow, c.oh);
        EXPECT_FLOAT_EQ(b.scale, c.scale);
        EXPECT_FLOAT_EQ(b.offX, c.offX);
        EXPECT_FLOAT_EQ(b.offY, c.offY);
        // Output and logical mapping must undo each other: at half scale 321 goes to 160.5 and
        // back, and with offX 200 it goes to 521 and back.
        EXPECT_FLOAT_EQ(b.ToLogicalX(b.ToOutputX(321)), 321);
        EXPECT_FLOAT_EQ(b.ToLogicalY(b.ToOutputY(123)), 123);
    }
}

}  // namespace
#endif
