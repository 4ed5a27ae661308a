#pragma once
// RankUpCelebration: the level-up popup's content. On its first frame it reads
// the level just reached from the scene's rank, and shows it with the level's
// bonus coins (collected in the lobby) and what the level opens ("Witch
// unlocked!") and plays its own sound; the popup then grows in and stays until its builder's timer
// removes it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace game {

class RankUpCelebration : public platform::Component {
public:
    /// What a level opens, as the player is told it.
    struct Unlock {
        int32_t level;
        std::string text;
    };

    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> rewardText;
    platform::Ref<platform::Text> unlockText;
    std::vector<Unlock> unlocks;
    /// Seconds the popup takes to grow to its full size.
    float growTime = 0.3f;

    void Start() override;
    void Update() override;

    /// The unlock texts of `level`, one per line; empty when it opens nothing.
    static std::string UnlocksAt(const std::vector<Unlock>& unlocks, int32_t level);

private:
    float elapsed_ = 0;
};

}  // namespace game
