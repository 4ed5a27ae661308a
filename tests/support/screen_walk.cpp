#include "support/screen_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/game.h"
#include "core/themes.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/game_object.h"
#include "platform/services/network_reachability.h"
#include "platform/ui/box_collider.h"

namespace testing_support {

using namespace platform;

namespace {

constexpr double kSettle = 1.5;  // long enough for a panel's slide or fade to end

/// 2025-03-01 (the harness's day) with every daily mission complete and, on a
/// claimed day, every reward taken.
void SaveTheDay(PrefsStore& prefs, bool claimed) {
    const std::string today = "2025-03-01";
    for (const char* key : {"LastResetDate", "LastLoginDate", "LastLoginDateAds", "LastResetTime"})
        prefs.SetString(key, today);
    prefs.SetFloat("RemainingTime", 0);
    prefs.SetInt("SpinCount", 1000);
    for (int i = 0; i < 5; ++i) {
        prefs.SetInt("SpinCount_" + std::to_string(i), 1000);
        prefs.SetInt("MissionCompleted_" + std::to_string(i), 1);
        if (claimed) prefs.SetString("MissionCollectedDate_" + std::to_string(i), today);
    }
    for (int n : {5, 10, 15}) {
        prefs.SetInt("AdsWatchedCount_" + std::to_string(n), n);
        if (claimed) prefs.SetInt("AdsRewardClaimed_" + std::to_string(n), 1);
    }
    prefs.SetInt("LevelUpMissionActivated", claimed ? 0 : 1);
    prefs.SetInt("LevelUpMissionCompleted", claimed ? 1 : 0);
    if (claimed)
        for (const char* key : {"RewardCollected", "ShareRewardClaimed_"}) prefs.SetString(key, today);
}

std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    for (const Transform* t = go.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

/// Every collider of the world, active or not, in creation order: the same
/// index names the same control in every fresh start of a scene.
std::vector<BoxCollider*> Colliders(World& world) { return world.FindObjectsOfType<BoxCollider>(true); }

/// The indexes of the controls a player can press now.
std::vector<size_t> Pressable(World& world) {
    std::vector<size_t> out;
    const std::vector<BoxCollider*> all = Colliders(world);
    for (size_t i = 0; i < all.size(); ++i) {
        GameObject& go = *all[i]->gameObject();
        float x = 0, y = 0;
        if (!all[i]->isActiveAndEnabled() || !world.WorldToScreen(go.transform()->position(), x, y)) continue;
        if (world.PickCollider(x, y) == all[i]) out.push_back(i);
    }
    return out;
}

/// The walk looks at screens: what a press logs as an error (the account
/// service offline, a form sent empty) is the screen's own message, not a fault.
struct AcceptLoggedErrors {
    void operator()(SceneHarness* h) const {
        h->expectedErrors = SceneHarness::Errors();
        delete h;
    }
};
using Harness = std::unique_ptr<SceneHarness, AcceptLoggedErrors>;

/// A fresh world on the start's scene, run until it has settled.
Harness Open(const ScreenWalk::Start& start) {
    Harness h(new SceneHarness());
    h->world.services().Set<NetworkReachability>(
        std::make_shared<FixedReachability>(Reachability::ReachableViaLocalAreaNetwork));
    if (start.day != ScreenWalk::Start::Day::Fresh)
        SaveTheDay(h->world.prefs(), start.day == ScreenWalk::Start::Day::Claimed);
    if (start.scene == "Game Play") {
        h->LoadGamePlay(static_cast<game::Themes>(start.theme));
    } else {
        h->LoadScene(start.scene);
        AnswerReminderQuestion(h->world);
    }
    h->Run(kSettle);
    return h;
}

bool PressIndex(SceneHarness& h, size_t index) {
    const std::vector<BoxCollider*> all = Colliders(h.world);
    return index < all.size() && PressAsPlayer(h.world, *all[index]->gameObject());
}

}  // namespace

std::string ScreenWalk::Start::Name() const {
    std::string name = scene == "Game Play" ? std::string(game::ThemeName(static_cast<game::Themes>(theme))) : scene;
    if (day == Day::Complete) return name + " (day complete)";
    return day == Day::Claimed ? name + " (day claimed)" : name;
}

std::string ScreenWalk::TestName(const Start& start) {
    std::string name;
    for (char c : start.Name()) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

std::vector<ScreenWalk::Start> ScreenWalk::EveryScene() {
    std::vector<Start> out{{"Main Menu"}, {"Main Menu", 0, Start::Day::Complete}, {"Main Menu", 0, Start::Day::Claimed}};
    for (int t = 0; t < game::kThemeCount; ++t) out.push_back({"Game Play", t});
    for (const char* scene : {"EgyptBonusGame", "CasinoBonusGame", "Leaderboard", "Ladder Game", "Area Capture Game", "Splash"})
        out.push_back({scene});
    return out;
}

void ScreenWalk::Walk(const Start& start, const Visit& visit) {
    std::vector<size_t> first;
    {
        auto h = Open(start);
        visit(*h, start.Name());
        first = Pressable(h->world);
    }
    for (size_t a : first) {
        std::vector<size_t> second;
        std::string label;
        {
            auto h = Open(start);
            label = start.Name() + " > " + PathOf(*Colliders(h->world)[a]->gameObject());
            if (!PressIndex(*h, a)) continue;
            h->Run(kSettle);
            visit(*h, label);
            for (size_t b : Pressable(h->world))
                if (!std::binary_search(first.begin(), first.end(), b)) second.push_back(b);
        }
        for (size_t b : second) {
            auto h = Open(start);
            if (!PressIndex(*h, a)) continue;
            h->Run(kSettle);
            const std::string path = PathOf(*Colliders(h->world)[b]->gameObject());
            if (!PressIndex(*h, b)) continue;
            h->Run(kSettle);
            visit(*h, label + " > " + path);
        }
    }
}

}  // namespace testing_support
