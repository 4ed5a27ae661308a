// data/pictures.md is the art list for whoever draws the pictures: it must
// name every picture the scenes and their templates show.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "bonus/wheel_game.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_renderer.h"
#include "presentation/game_effects.h"
#include "presentation/gui_manager.h"
#include "presentation/line_animation_script.h"
#include "presentation/my_button_script.h"
#include "slots/game_operations.h"
#include "slots/rank.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "support/found.h"
#include "support/scene_harness.h"

namespace {

using testing_support::SceneHarness;

/// Every picture named by the live objects of the world.
void CollectPictures(platform::World& world, std::set<std::string>& out) {
    // Each component type is tested independently, because one object may carry several of them
    // and each adds its own names. Objects with no picture set put an empty name into the set,
    // which the caller has to erase.
    for (platform::GameObject* go : world.AllObjects()) {
        if (auto* s = go->GetComponent<platform::SpriteRenderer>()) out.insert(s->material.mainTexture);
        if (auto* i = go->GetComponent<platform::Image>()) out.insert(i->sprite);
        // The clicked material is held apart from the one being drawn, so the renderer check above
        // would miss its texture on a button at rest.
        if (auto* b = go->GetComponent<game::MyButtonScript>(); b && b->clickedMaterial)
            out.insert(b->clickedMaterial->mainTexture);
        if (auto* item = go->GetComponent<game::SlotItem>()) out.insert(item->slotItemTextures.begin(), item->slotItemTextures.end());
        if (auto* g = go->GetComponent<game::WheelGame>()) out.insert(g->icons.begin(), g->icons.end());
    }
}

// Gathers names over one fresh harness per machine and one for the lobby into a single set, then
// looks each name up in the list. A picture shared by several machines is therefore checked and
// reported once.
TEST(Pictures, TheArtListNamesEveryPictureTheMachinesAndTheLobbyShow) {
    std::set<std::string> used;
    for (int t = 0; t < game::kThemeCount; ++t) {
        SceneHarness h;
        h.LoadGamePlay(static_cast<game::Themes>(t));
        std::vector<platform::Template> templates;
        auto& fx = testing_support::Found(game::GameEffects::instance.get(), "the effects");
        // Popups and effects exist only as templates until something shows them, so they are
        // gathered here and instantiated before the collection below walks the live objects.
        for (auto* tmpl : {&fx.bigWinPrefeb, &fx.superbigWinPrefeb, &fx.jeckPotPrefeb, &fx.freeSpinPopupPrefeb,
                           &fx.bonusPopupPrefeb, &fx.spacialWinEffectPrefeb, &fx._2XPopupPrefeb, &fx._3XPopupPrefeb,
                           &fx._4XPopupPrefeb, &fx._5XPopupPrefeb})
            templates.push_back(*tmpl);
        templates.push_back(game::LineAnimationScript::instance->highlightBoxPrefab);
        templates.push_back(game::GameOperations::instance->freeSpinIndicationPrefeb);
        templates.push_back(h.world.FindObjectOfType<game::Rank>()->RankUpPrefab);
        templates.push_back(game::GUIManager::instance->tutorialPrefab);
        templates.push_back(game::GUIManager::instance->payTablePopupPrefab);
        for (const auto& tmpl : templates) h.world.Instantiate(tmpl, {200, 200, 0});
        CollectPictures(h.world, used);
    }
    {
        SceneHarness lobby;
        lobby.world.scenes().LoadScene("Main Menu");
        lobby.Frames(2);
        CollectPictures(lobby.world, used);
    }
    // Without this, an object that has no picture would be reported as a missing entry with an
    // empty name.
    used.erase("");

    std::ifstream in(std::string(SLOTS_DATA_DIR) + "/pictures.md");
    ASSERT_TRUE(in) << "data/pictures.md is missing";
    std::stringstream text;
    text << in.rdbuf();
    std::string missing;
    // The backquotes on both sides make the match exact: an entry `coin2` does not satisfy a
    // search for `coin`. Misses are joined into one message, so a single run shows everything the
    // list lacks.
    for (const auto& name : used)
        if (text.str().find("`" + name + "`") == std::string::npos) missing += "\n- `" + name + "`";
    EXPECT_TRUE(missing.empty()) << "data/pictures.md does not list:" << missing;
}

}  // namespace
