// What a player sees of each machine after a winning spin, drawn offscreen:
// not blank, the five reels and the HUD where the scene puts them, and the
// reel cells follow the symbols' pictures.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/input/input_backend.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/sprite_renderer.h"
#include "scenes/art/game_art.h"
#include "scenes/art/theme_look.h"
#include "scenes/game_world_reset.h"
#include "scenes/hud_layout.h"
#include "scenes/scene_registry.h"
#include "slots/column_manager.h"
#include "slots/slot_item.h"
#include "support/offscreen_region.h"

namespace {

using namespace platform;
namespace L = scenes::layout;

using testing_support::Mean;

class MachineScreenshotTest : public ::testing::TestWithParam<int> {
protected:
    World world;
    void SetUp() override {
        scenes::ResetGameWorld();
        scenes::RegisterAllScenes(world);
        game::Game::currentTheme = static_cast<game::Themes>(GetParam());
        world.prefs().SetInt("Instruction Shown Game Play", 1);
        world.scenes().LoadScene("Game Play");
        world.RunFor(0.5);
    }
    // Presses an object's pick area where it shows on screen.
    void Press(const std::string& name) {
        GameObject* go = world.Find(name);
        ASSERT_NE(go, nullptr) << name;
        float x = 0, y = 0;
        ASSERT_TRUE(world.WorldToScreen(go->transform()->position(), x, y));
        auto& input = static_cast<HeadlessInput&>(world.inputBackend());
        input.Push({InputEvent::Type::PointerDown, x, y});
        input.Push({InputEvent::Type::PointerUp, x, y});
    }
    // Mean per-pixel difference between two equal areas centred on two world points.
    static double Compare(const sdl::SdlOffscreen& img, float ax, float ay, float bx, float by, float halfW, float halfH) {
        const int w = static_cast<int>(halfW * 160), h = static_cast<int>(halfH * 160);
        const int axp = static_cast<int>(600 + (ax - halfW) * 80), ayp = static_cast<int>(400 - (ay + halfH) * 80);
        const int bxp = static_cast<int>(600 + (bx - halfW) * 80), byp = static_cast<int>(400 - (by + halfH) * 80);
        double sum = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto p = img.Pixel(axp + x, ayp + y), q = img.Pixel(bxp + x, byp + y);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            }
        return sum / (w * h);
    }
    static Mean Region(const sdl::SdlOffscreen& img, float wx, float wy, float halfW, float halfH) {
        // World units of the main camera: 80 pixels each, origin at the centre.
        const int x0 = static_cast<int>(600 + (wx - halfW) * 80), x1 = static_cast<int>(600 + (wx + halfW) * 80);
        const int y0 = static_cast<int>(400 - (wy + halfH) * 80), y1 = static_cast<int>(400 - (wy - halfH) * 80);
        return testing_support::RegionMean(img, x0, y0, x1, y1);
    }
};

TEST_P(MachineScreenshotTest, WinningSpinShowsReelsAndHud) {
    // Three of symbol 0 on the middle row: a small line win, so no popup covers the reels.
    game::ColumnManager::forcedWindow = game::ColumnManager::Window{{{1, 2, 3, 4, 5}, {0, 0, 0, 6, 7}, {5, 4, 3, 2, 1}}};
    Press("Spin Button");
    world.RunFor(4.6);
    sdl::SdlOffscreen img(scenes::GameArt());
    img.Render(world);
    img.SavePng(std::string(SLOTS_BINARY_DIR) + "/machine_" + std::string(game::ThemeName(game::Game::currentTheme)) + ".png");

    // Not blank: the picture varies across the screen.
    const Mean whole = Region(img, 0, 0, 7.4f, 4.9f);
    double spread = 0;
    for (int i = 0; i < 40; ++i) spread += Region(img, -7 + i * 0.35f, 4.4f - (i % 8) * 1.2f, 0.1f, 0.1f).Distance(whole);
    EXPECT_GT(spread / 40, 40);

    // The middle row shows the same symbol on reels 0 to 2 and other symbols elsewhere.
    const float h = L::kSymbolSize.x * 0.3f, v = L::kSymbolSize.y * 0.3f;
    EXPECT_LT(Compare(img, L::kReelX[0], L::kRowY[1], L::kReelX[1], L::kRowY[1], h, v), 45);
    EXPECT_LT(Compare(img, L::kReelX[0], L::kRowY[1], L::kReelX[2], L::kRowY[1], h, v), 45);
    EXPECT_GT(Compare(img, L::kReelX[0], L::kRowY[1], L::kReelX[4], L::kRowY[0], h, v), 60);
    for (int r = 0; r < 5; ++r) EXPECT_GT(Region(img, L::kReelX[r], L::kRowY[2], h, v).Distance(Mean{}), 60) << "reel " << r;

    // The spin button is drawn where it is pressed, in the colour of the machine's skin.
    const Mean spin = Region(img, L::kSpin.x, L::kSpin.y, 0.6f, 0.25f);
    // (Its caption and gloss lighten it: the skin's strongest channel is what shows.)
    const Color own = scenes::ThemeLook::Of(game::Game::currentTheme).spin;
    auto strongest = [](double r, double g, double b) { return r >= g && r >= b ? 0 : g >= b ? 1 : 2; };
    EXPECT_EQ(strongest(spin.r, spin.g, spin.b), strongest(own.r, own.g, own.b)) << spin.r << " " << spin.g << " " << spin.b;

    // Other pictures on the middle-left cell change what is seen there, and only there.
    const Mean before = Region(img, L::kReelX[0], L::kRowY[1], h, v);
    const Mean other = Region(img, L::kReelX[4], L::kRowY[2], h, v);
    game::SlotItem* item = game::ColumnManager::instance->GetSlotItemAt(0, 1).get();
    auto* sprite = item->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    std::string picture = sprite->material.mainTexture;
    sprite->material.mainTexture = picture.substr(0, picture.find('/')) + "/symbol8";
    img.Render(world);
    EXPECT_GT(Region(img, L::kReelX[0], L::kRowY[1], h, v).Distance(before), 30);
    EXPECT_GT(Compare(img, L::kReelX[0], L::kRowY[1], L::kReelX[1], L::kRowY[1], h, v), 60);
    EXPECT_LT(Region(img, L::kReelX[4], L::kRowY[2], h, v).Distance(other), 6);
}

// Seven machines, seven looks: the bars, the buttons and the captions of each
// machine's HUD differ from every other machine's where the player sees them.
TEST(MachineSkins, EveryMachineHasAHudOfItsOwn) {
    struct Look {
        std::string name;
        std::vector<Mean> regions;
    };
    std::vector<Look> looks;
    for (int t = 0; t < game::kThemeCount; ++t) {
        World world;
        scenes::ResetGameWorld();
        scenes::RegisterAllScenes(world);
        game::Game::currentTheme = static_cast<game::Themes>(t);
        world.prefs().SetInt("Instruction Shown Game Play", 1);
        world.scenes().LoadScene("Game Play");
        world.RunFor(0.5);
        sdl::SdlOffscreen img(scenes::GameArt());
        img.Render(world);
        // World units of the main camera: 80 pixels each, origin at the centre.
        auto region = [&](float wx, float wy, float hw, float hh) {
            return testing_support::RegionMean(img, static_cast<int>(600 + (wx - hw) * 80), static_cast<int>(400 - (wy + hh) * 80),
                                               static_cast<int>(600 + (wx + hw) * 80), static_cast<int>(400 - (wy - hh) * 80));
        };
        looks.push_back({std::string(game::ThemeName(game::Game::currentTheme)),
                         {region(L::kSpin.x, L::kSpin.y, 0.6f, 0.25f), region(L::kLinePlus.x, L::kLinePlus.y, 0.4f, 0.2f),
                          region(0, 3.1f, 7, 0.5f), region(-1.5f, -4.85f, 1.5f, 0.1f)}});
    }
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b) {
            double d = 0;
            for (size_t i = 0; i < looks[a].regions.size(); ++i) d += looks[a].regions[i].Distance(looks[b].regions[i]);
            EXPECT_GT(d, 120) << looks[a].name << " and " << looks[b].name << " share a HUD";
        }
}

INSTANTIATE_TEST_SUITE_P(AllMachines, MachineScreenshotTest, ::testing::Range(0, game::kThemeCount),
                         [](const auto& info) { return std::string(game::ThemeName(static_cast<game::Themes>(info.param))); });

}  // namespace
#endif
