/*
 * Turns the backend's "CoinsRanking" entries into rows and picks out the player's own. Start
 * stores the player's id and sends the request; the reply goes through OnLeaderboard, which calls
 * BuildRow for each named entry and then asks for the player's overall place. BuildRow compares
 * entries with playerBackendId and sets playerRow, which OnLeaderboard and ScrollToPlayer read
 * afterwards, so the id must be known before the first reply.
 */
#include "online/leaderboard.h"

#include <algorithm>

#include "core/format_thousands.h"
#include "online/account_controller.h"
#include "online/map_scene_leaderboard.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"

namespace game {
namespace {

using platform::Color;
using platform::World;

constexpr Color kOwnText{0, 1, 0, 1};
constexpr Color kOwnBackground{0.9f, 0.9f, 0.9f, 1};
constexpr int kTop = 100;

// Changes ASCII letters only, whatever the locale; other bytes pass through as they are.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

void Leaderboard::Start() {
    if (!AccountController::HasLogedIn) {
        messageText->text = "Go to settings to login!";
        return;
    }
    playerBackendId = World::Current().services().Get<platform::BackendClient>().PlayerId();
    GetLeaderboard();
}

void Leaderboard::GetLeaderboard() {
    // The reply comes through a callback, so it holds a Ref and tests it: once this component is
    // gone, the reply is dropped.
    platform::Ref<Leaderboard> self(this);
    World::Current().services().Get<platform::BackendClient>().GetLeaderboard(
        "CoinsRanking", 0, kTop,
        [self](const std::vector<platform::LeaderboardEntry>& entries) {
            if (self) self->OnLeaderboard(entries);
        },
        [](const platform::BackendError& e) { platform::Log::Error(e.Report()); });
}

void Leaderboard::GetPlayerPosition() {
    platform::Ref<Leaderboard> self(this);
    World::Current().services().Get<platform::BackendClient>().GetPlayerPosition(
        "CoinsRanking",
        [self](std::optional<int> position) {
            // Positions count from zero: 1233 reads "You: #1,234". Without a position the text is
            // cleared.
            if (self && self->playerPositionText)
                self->playerPositionText->text = position ? "You: #" + FormatThousands(*position + 1) : "";
        },
        [](const platform::BackendError& e) { platform::Log::Error(e.Report()); });
}

void Leaderboard::OnLeaderboard(const std::vector<platform::LeaderboardEntry>& entries) {
    World& world = World::Current();
    for (platform::Transform* child : rowParent->children()) world.Destroy(child->gameObject());
    // BuildRow sets this only on a match, so a row left from an earlier list would make the player
    // count as found.
    playerRow = nullptr;
    int rows = 0;
    for (const auto& entry : entries) {
        // A skipped entry uses up no row index, so the list has no gap, while the rank shown still
        // comes from the entry's own position.
        if (!entry.displayName) continue;
        BuildRow(entry, rows++);
    }
    // Set before ScrollToPlayer starts, which divides by it. With a spacing of 0.85, 100 rows give
    // a height of 85.
    if (scrollRect) scrollRect->contentHeight = static_cast<float>(rows) * rowSpacing;
    const bool found = static_cast<bool>(playerRow);
    if (auto* widget = world.FindObjectOfType<MapSceneLeaderboard>()) widget->SetPlayerFound(found);
    if (found) StartCoroutine(ScrollToPlayer());
    GetPlayerPosition();
}

void Leaderboard::BuildRow(const platform::LeaderboardEntry& entry, int index) {
    World& world = World::Current();
    platform::GameObject* row = world.Instantiate(rowPrefab, rowParent.get());
    // The half step puts the row's centre, not its edge, at this depth: at a spacing of 0.85, row
    // 0 lies at -0.425 and row 1 at -1.275.
    row->transform()->SetLocalPosition({0, -(static_cast<float>(index) + 0.5f) * rowSpacing, 0});
    // The indices follow the order of the images in the prefab: 0 is the background, 2 the flag, 3
    // to 5 the medals. Reordering the prefab breaks them.
    auto images = row->GetComponentsInChildren<platform::Image>(true);
    for (size_t m = 3; m <= 5 && m < images.size(); ++m) images[m]->gameObject()->SetActive(false);

    auto texts = row->GetComponentsInChildren<platform::Text>(true);
    texts.at(0)->text = " " + std::to_string(entry.position + 1);
    texts.at(1)->text = *entry.displayName;
    texts.at(2)->text = FormatThousands(entry.value) + " ";
    if (!entry.country.empty()) images.at(2)->sprite = "_Flags/" + Lower(entry.country);
    // Position 0 shows image 3 and position 2 shows image 5; the loop above has hidden all three.
    if (entry.position >= 0 && entry.position <= 2) images.at(static_cast<size_t>(entry.position) + 3)->gameObject()->SetActive(true);

    // Without the check for an empty id, an entry with an empty id would pass for the player.
    if (!playerBackendId.empty() && entry.playerId == playerBackendId) {
        auto& prefs = world.prefs();
        prefs.SetInt("LeaderboardPosition", entry.position + 1);
        prefs.Save();
        for (size_t t = 0; t < 3; ++t) texts[t]->color = kOwnText;
        images.at(0)->color = kOwnBackground;
        playerRow = row;
    }
}

platform::Routine Leaderboard::ScrollToPlayer() {
    co_await platform::EndOfFrame{};
    // Checked after the wait, since the row or the scroll view may have gone in the meantime.
    if (!playerRow || !scrollRect) co_return;
    const float H = scrollRect->contentHeight;
    if (H <= 0) co_return;
    // The row's depth below the top of the list.
    const float y = -playerRow->transform()->localPosition().y;
    // 1 is the top of the list and 0 the bottom: of 100 rows, the first gives 0.995 and the last
    // 0.005.
    scrollRect->SetVerticalNormalizedPosition(std::clamp((H - y) / H, 0.0f, 1.0f));
}

void Leaderboard::GoToMainMenu() { World::Current().scenes().LoadScene("Main Menu"); }

}  // namespace game
