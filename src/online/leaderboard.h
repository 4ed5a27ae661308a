#pragma once
// Leaderboard: the "Leaderboard" scene's list of the top 100 by coin balance.
// On its first frame a logged-in player's list is fetched; each entry with a
// display name becomes a row with rank, name, flag and score, the top three
// get medals, and the player's own row is highlighted, remembered as
// "LeaderboardPosition" and scrolled to. The player's own place, also past
// the top 100, reads "You: #1,234" above the list. A guest is told to log in.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/templates.h"
#include "platform/services/backend_client.h"
#include "platform/time/routine.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace game {

class Leaderboard : public platform::Component {
public:
    platform::Template rowPrefab;
    platform::Ref<platform::Transform> rowParent;
    platform::Ref<platform::Text> messageText;
    /// The player's place on the whole leaderboard; empty until known.
    platform::Ref<platform::Text> playerPositionText;
    platform::Ref<platform::ScrollRect> scrollRect;
    /// Distance between the centres of two rows, the list's layout.
    float rowSpacing = 0.85f;

    std::string playerBackendId;
    platform::Ref<platform::GameObject> playerRow;

    void Start() override;
    void GetLeaderboard();
    /// The back button.
    void GoToMainMenu();

private:
    void OnLeaderboard(const std::vector<platform::LeaderboardEntry>& entries);
    void GetPlayerPosition();
    void BuildRow(const platform::LeaderboardEntry& entry, int index);
    platform::Routine ScrollToPlayer();
};

}  // namespace game
