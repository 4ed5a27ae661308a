/*
 * Assembles the coin counter and the rank display from scene objects and returns the component
 * that drives each. The builders create the parts and store them in that component's fields; the
 * rank starts as "1" with no name and an empty bar until the component writes to them.
 */
#include "scenes/machine_displays.h"

#include <string>

#include "core/sound_fx_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/game_play_templates.h"
#include "scenes/scene_widgets.h"

namespace scenes {

using namespace platform;

game::CoinsUpdate* BuildCoinsDisplay(Transform* parent, Vector3 at, Color captionColor) {
    // The wallet: credits a confirmed jackpot and counts up to the new balance.
    MakeText("Coins Caption", parent, {at.x, at.y + 0.45f, at.z}, "COINS", Style(0.26f, {2.4f, 0.4f, 0}, captionColor, true));
    auto* coins = MakeObject("Coins Display", parent, at)->AddComponent<game::CoinsUpdate>();
    // The mesh sits on the counter's own object, so the number is drawn at `at`, 0.45 below its
    // caption.
    coins->texMesh = coins->gameObject()->AddComponent<TextMesh>();
    coins->texMesh->fontSize = 0.42f;
    coins->texMesh->size = {2.6f, 0.6f, 0};
    coins->texMesh->bold = true;
    return coins;
}

game::Rank* BuildRankDisplay(const GameData& data, Transform* parent, Vector3 at, const std::string& barFrame) {
    GameObject* rankGo = MakeObject("Rank", parent, at);
    auto* rank = rankGo->AddComponent<game::Rank>();
    rank->userRanks = data.userRanks;
    rank->rankText = MakeText("Rank Text", rankGo->transform(), {-0.9f, 0, 0}, "1", Style(0.5f, {0.8f, 0.7f, 0}, kGold, true));
    rank->rankName = MakeText("Rank Name", rankGo->transform(), {0.4f, 0.3f, 0}, "", Style(0.24f, {2.2f, 0.35f, 0}));
    // The frame lies 0.01 behind the fill and is 0.1 wider and 0.08 higher, so it shows as a
    // border.
    MakeSprite("Rank Bar Frame", rankGo->transform(), {0.4f, -0.1f, 0.01f}, {1.9f, 0.26f, 0}, barFrame);
    auto* bar = MakeObject("Rank Bar", rankGo->transform(), {0.4f, -0.1f, 0})->AddComponent<Image>();
    bar->sprite = "hud/rank_bar_fill";
    bar->size = {1.8f, 0.18f, 0};
    bar->filled = true;
    bar->fillAmount = 0;
    rank->rankBar = bar;
    rank->RankUpPrefab = RankUpTemplate();
    // Pointers to the fields let one loop fill them. Row order sets the badge number: the
    // UnlockLevel3 pair is row 0 and gets badge 1.
    Ref<GameObject>* pairs[3][2] = {{&rank->UnlockLevel3, &rank->HideLevel3},
                                    {&rank->UnlockLevel4, &rank->HideLevel4},
                                    {&rank->UnlockLevel5, &rank->HideLevel5}};
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        // Gives x -0.2, 0.25 and 0.7. Both pictures of a pair share the spot, so which one is
        // active decides what is seen.
        Vector3 badge{-0.2f + 0.45f * static_cast<float>(i), -0.42f, 0};
        *pairs[i][0] = MakeSprite("Badge " + n + " Unlocked", rankGo->transform(), badge, {0.36f, 0.36f, 0},
                                  "rank/badge" + n + "_unlocked")->gameObject();
        *pairs[i][1] = MakeSprite("Badge " + n + " Locked", rankGo->transform(), badge, {0.36f, 0.36f, 0},
                                  "rank/badge_locked")->gameObject();
    }
    return rank;
}

}  // namespace scenes
