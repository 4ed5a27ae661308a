/*
 * Fills a level-up popup from the scene's rank and then scales it up from nothing. Start reads the
 * level and its bonus, writes the texts, sets the scale to zero and plays the sound; Update then
 * drives the scale from the time gathered in elapsed_.
 */
#include "presentation/rank_up_celebration.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "platform/ui/audio_source.h"
#include "core/format_thousands.h"
#include "slots/rank.h"

namespace game {

std::string RankUpCelebration::UnlocksAt(const std::vector<Unlock>& unlocks, int32_t level) {
    std::string out;
    for (const Unlock& u : unlocks) {
        // Several entries may share a level; each adds its own line, in list order.
        if (u.level != level) continue;
        if (!out.empty()) out += "\n";
        out += u.text;
    }
    return out;
}

void RankUpCelebration::Start() {
    // The popup is made during the rank-up, so its first frame finds the new level.
    const Rank* rank = platform::World::Current().FindObjectOfType<Rank>();
    const int32_t level = rank ? rank->Level() : 0;
    const int32_t bonus = rank ? rank->BonusCoinsOfLevel(level) : 0;
    if (levelText) levelText->text = "LEVEL " + FormatThousands(level);
    if (rewardText) rewardText->text = bonus > 0 ? "LEVEL BONUS +" + FormatThousands(bonus) + " COINS" : "";
    const std::string opened = UnlocksAt(unlocks, level);
    if (unlockText) {
        unlockText->text = opened;
        unlockText->gameObject()->SetActive(!opened.empty());
    }
    transform()->SetLocalScale({0, 0, 1});
    if (auto* sound = GetComponent<platform::AudioSource>()) sound->Play();
}

void RankUpCelebration::Update() {
    // The frame that passes growTime still runs with p held at 1, so the scale ends at exactly 1.
    if (elapsed_ >= growTime) return;
    elapsed_ += platform::Time::deltaTime();
    // Grows a little past its size and settles back, as a back-out easing does.
    const float p = std::min(1.0f, growTime > 0 ? elapsed_ / growTime : 1.0f), q = p - 1;
    // With q running from -1 to 0, s starts at 0, is 1.025 at half time, peaks near 1.05 and ends
    // at 1.
    const float s = 1 + 2.2f * q * q * q + 1.2f * q * q;
    transform()->SetLocalScale({s, s, 1});
}

}  // namespace game
