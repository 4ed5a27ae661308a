// The game's pictures: every machine has twelve distinct, visible symbols,
// and every picture the scenes and their templates name is in the library.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/picture_rasterizer.h"
#include "platform/scene/world.h"
#include "platform/sdl/ttf_fonts.h"
#include "presentation/game_effects.h"
#include "presentation/gui_manager.h"
#include "presentation/line_animation_script.h"
#include "presentation/my_button_script.h"
#include "scenes/art/game_art.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"
#include "slots/game_operations.h"

namespace {

using namespace platform;

// Averages the absolute difference over all bytes, alpha included, so for byte channels the result
// runs from 0 for equal pictures to 255. Both pictures must have the same size, because the index
// is bounded by the first one only, and they must not be empty, or the division is zero by zero.
double MeanDifference(const Pixmap& a, const Pixmap& b) {
    double sum = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return sum / static_cast<double>(a.rgba.size());
}

TEST(GameArtTest, EveryMachineHasTwelveDistinctVisibleSymbols) {
    sdl::TtfFonts fonts;
    PictureRasterizer raster(&fonts);
    const auto& art = scenes::GameArt();
    for (int t = 0; t < game::kThemeCount; ++t) {
        std::string lower(game::ThemeName(static_cast<game::Themes>(t)));
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char may hold.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::vector<Pixmap> symbols;
        for (int i = 0; i < 12; ++i) {
            const Picture* p = art.Find(lower + "/symbol" + std::to_string(i));
            // Stops the test on a missing symbol, since the next line dereferences the pointer.
            ASSERT_NE(p, nullptr) << lower << " symbol " << i;
            // All symbols are drawn at one size, which MeanDifference relies on.
            symbols.push_back(raster.Rasterize(*p, 75, 50));
        }
        for (const std::string part : {"/backdrop", "/reel_frame", "/paytable_backing"})
            EXPECT_TRUE(art.Has(lower + part)) << lower + part;
        // Starting j after i compares each pair once and never a symbol with itself, which makes
        // 66 pairs per machine.
        for (int i = 0; i < 12; ++i)
            for (int j = i + 1; j < 12; ++j)
                EXPECT_GT(MeanDifference(symbols[i], symbols[j]), 12) << lower << " symbols " << i << " and " << j;
    }
}

// Builds each machine, creates every popup, panel and viewer its templates make,
// and gathers the pictures of every object, hidden ones included.
TEST(GameArtTest, EveryPictureTheScenesNameExists) {
    for (int t = 0; t < game::kThemeCount; ++t) {
        // A new world for each theme keeps one machine's objects out of the next one's picture
        // names. Game state kept outside the world is reset separately.
        World world;
        scenes::ResetGameWorld();
        scenes::RegisterAllScenes(world);
        // The theme is chosen before the load because LoadScene receives only the scene name.
        game::Game::currentTheme = static_cast<game::Themes>(t);
        world.prefs().SetInt("Instruction Shown Game Play", 0);  // the tutorial shows too
        world.scenes().LoadScene("Game Play");
        world.RunFor(0.2);
        auto* fx = game::GameEffects::instance.get();
        // The template list below reads its members through fx, so the test cannot go on without
        // it.
        ASSERT_NE(fx, nullptr);
        for (const Template* tmpl : {&fx->bigWinPrefeb, &fx->superbigWinPrefeb, &fx->jeckPotPrefeb, &fx->freeSpinPopupPrefeb,
                                     &fx->bonusPopupPrefeb, &fx->spacialWinEffectPrefeb, &fx->_2XPopupPrefeb,
                                     &fx->_3XPopupPrefeb, &fx->_4XPopupPrefeb, &fx->_5XPopupPrefeb,
                                     &game::GUIManager::instance->payTablePopupPrefab,
                                     &game::LineAnimationScript::instance->highlightBoxPrefab,
                                     &game::GameOperations::instance->freeSpinIndicationPrefeb})
            Instantiate(*tmpl, {0, 0, 0});
        std::set<std::string> names;
        for (GameObject* go : world.AllObjects()) {
            go->SetActive(true);  // hidden panels, pages and looks too
            if (auto* s = go->GetComponent<SpriteRenderer>()) names.insert(s->material.mainTexture);
            if (auto* i = go->GetComponent<Image>()) names.insert(i->sprite);
            // A button's pressed look is a picture of its own that the renderers may not be
            // showing, so it is gathered here; buttons without one are passed over.
            if (auto* b = go->GetComponent<game::MyButtonScript>(); b && b->clickedMaterial) names.insert(b->clickedMaterial->mainTexture);
        }
        names.erase("");
        const auto& art = scenes::GameArt();
        // EXPECT lets the loop go on after a failure, so one run lists every missing name together
        // with its theme.
        for (const std::string& n : names) EXPECT_TRUE(art.Has(n)) << game::ThemeName(static_cast<game::Themes>(t)) << ": " << n;
    }
}

}  // namespace
#endif
