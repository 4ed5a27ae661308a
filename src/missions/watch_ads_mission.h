#pragma once
// WatchAdsMission: three daily missions of 5, 10 and 15 rewarded videos. Every
// video that paid counts for all three (each stops at its target); each
// mission is claimed once per local day, and all three start over on the
// first frame of a new day.
#include <array>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

class WatchAdsMission : public platform::Component {
public:
    static inline thread_local platform::Ref<WatchAdsMission> Instance;

    platform::Ref<platform::Text> missionText_5Ads, missionText_10Ads, missionText_15Ads;
    platform::Ref<platform::Button> missionButton_5Ads, missionButton_10Ads, missionButton_15Ads;
    static constexpr int requiredAdsWatched_5 = 5;
    static constexpr int requiredAdsWatched_10 = 10;
    static constexpr int requiredAdsWatched_15 = 15;
    int adsWatchedCount_5 = 0, adsWatchedCount_10 = 0, adsWatchedCount_15 = 0;

    WatchAdsMission();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// A rewarded video paid out.
    void OnAdWatched();
    void ClaimReward_5Ads() { Claim(0); }
    void ClaimReward_10Ads() { Claim(1); }
    void ClaimReward_15Ads() { Claim(2); }

private:
    struct Mission {
        int required;
        int* count;
        platform::Ref<platform::Text>* text;
        platform::Ref<platform::Button>* button;
    };
    std::array<Mission, 3> Missions();
    void UpdateMissionUI();
    void CheckForDailyReset();
    void ResetAdMissions();
    void Claim(int mission);
    void SaveDay();

    /// The day the counters belong to ("yyyy-MM-dd").
    std::string day_;
    /// The day the buttons were last set for.
    std::string shownDay_;
};

}  // namespace game
