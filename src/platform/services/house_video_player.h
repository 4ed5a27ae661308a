#pragma once
// HouseVideoPlayer: the object behind the house-video service. It finishes
// loads when their time has passed and plays one clip at a time: a countdown
// while it runs, the reward when it has run to the end, and the close button
// that ends it at any time (early: no reward).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/services/rewarded_video_service.h"

namespace platform {

class HouseVideoAd;
class HouseVideoService;

class HouseVideoPlayer : public Component {
public:
    HouseVideoService* service = nullptr;

    void QueueLoad(const std::string& adUnitId, RewardedVideoService::LoadDone done);
    /// Starts the clip of `ad`; `onReward` runs once it has played to the end.
    void Play(std::shared_ptr<HouseVideoAd> ad, std::function<void()> onReward);
    /// Ends the clip now (the close button).
    void Close();
    bool playing() const { return static_cast<bool>(clip_); }
    /// Seconds of the clip still to run (0 when it has ended or none plays).
    float remaining() const;
    size_t pendingLoads() const { return loads_.size(); }

    void Update() override;

private:
    struct PendingLoad {
        std::string adUnitId;
        RewardedVideoService::LoadDone done;
        double due;
    };
    void FinishLoad(PendingLoad& load);
    void ShowCountdown();

    std::vector<PendingLoad> loads_;
    Ref<GameObject> clip_;
    std::shared_ptr<HouseVideoAd> ad_;
    std::function<void()> onReward_;
    float shown_ = 0;
    bool rewarded_ = false;
    int loadsDone_ = 0;
};

}  // namespace platform
