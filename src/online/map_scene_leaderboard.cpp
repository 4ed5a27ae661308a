/*
 * Mirrors the saved "LeaderboardPosition" in a text while "isLogin" is 1. Start sets the first
 * text and the icons; Update then rereads both preferences each time it runs and rewrites the
 * text, so a position saved by other code appears without any notification.
 */
#include "online/map_scene_leaderboard.h"

#include <string>

#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace game {
namespace {

platform::PrefsStore& Prefs() { return platform::World::Current().prefs(); }

}  // namespace

void MapSceneLeaderboard::Start() {
    if (IconImage) IconImage->SetActive(false);
    if (Prefs().GetInt("isLogin") == 1) {
        // The default -1 lies outside 1 to 100, so a player with no saved position is handled like
        // one ranked below the list.
        const int p = Prefs().GetInt("LeaderboardPosition", -1);
        if (p >= 1 && p <= 100) {
            leaderboardPositionText->text = "Pos: " + std::to_string(p);
            if (IconImage) IconImage->SetActive(true);
            return;
        }
        leaderboardPositionText->text = "OUT";
    } else {
        leaderboardPositionText->text = "NA";
    }
    if (GreenIconImage) GreenIconImage->SetActive(false);
}

void MapSceneLeaderboard::Update() {
    if (Prefs().GetInt("isLogin") != 1) {
        leaderboardPositionText->text = "NA";
        return;
    }
    const int p = Prefs().GetInt("LeaderboardPosition", -1);
    leaderboardPositionText->text = p <= 0 || p > 100 ? "OUT" : " " + std::to_string(p);
    if (IconImage) IconImage->SetActive(true);
}

void MapSceneLeaderboard::SetPlayerFound(bool found) {
    if (IconImage) IconImage->SetActive(found);
}

}  // namespace game
