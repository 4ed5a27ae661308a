/*
 * Runs timed loads and the playing clip from one per-frame Update. A queued load ends in
 * FinishLoad, which hands its caller either an ad or a reason for having none; Play then creates
 * the clip object and resets the timer that Update advances. Reaching the full length pays the
 * reward but leaves the clip up, and only Close, from the button or after the clip object has
 * vanished, tells the ad that it is over.
 */
#include "platform/services/house_video_player.h"

#include <cmath>
#include <cstdio>

#include "platform/random/random.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/services/house_video_ad.h"
#include "platform/services/house_video_service.h"
#include "platform/time/frame_time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace platform {

void HouseVideoPlayer::QueueLoad(const std::string& adUnitId, RewardedVideoService::LoadDone done) {
    const double seconds = service ? service->settings().loadSeconds : 0;
    loads_.push_back({adUnitId, std::move(done), Time::time() + seconds});
}

void HouseVideoPlayer::Update() {
    // Loads finish in the order they were asked for; a finished one may queue another.
    while (!loads_.empty() && loads_.front().due <= Time::time() + 1e-9) {
        // Taken out of the list before its handler runs, because that handler may call QueueLoad
        // and change the vector.
        PendingLoad load = std::move(loads_.front());
        loads_.erase(loads_.begin());
        FinishLoad(load);
    }
    if (!clip_) {
        if (ad_) Close();  // the clip went with a scene reset: end it as closed
        return;
    }
    shown_ += Time::deltaTime();
    const float length = service ? service->settings().videoSeconds : 0;
    if (!rewarded_ && shown_ >= length) {
        // Set before the handler runs, so the reward is paid once per Play; the handler may itself
        // close the clip, which ShowCountdown tolerates.
        rewarded_ = true;
        if (auto reward = std::move(onReward_)) reward();
    }
    ShowCountdown();
}

void HouseVideoPlayer::FinishLoad(PendingLoad& load) {
    if (!load.done) return;
    if (load.adUnitId.empty()) return load.done(nullptr, "no ad unit identifier is set");
    const float fill = service ? service->settings().fillRate : 1;
    // With a fill rate of 0.3, a draw of 0.45 gives no video and 0.2 gives one. At 1 or more no
    // random number is drawn.
    if (fill < 1 && World::Current().random().Value() >= fill) return load.done(nullptr, std::string(RewardedVideoService::kNoFill) + ": no house video is available");
    ++loadsDone_;
    const float fail = service ? service->settings().showFailRate : 0;
    auto ad = std::make_shared<HouseVideoAd>(Ref<HouseVideoPlayer>(this), fail,
                                             "house video " + std::to_string(loadsDone_) + " for " + load.adUnitId);
    load.done(ad, "");
}

void HouseVideoPlayer::Play(std::shared_ptr<HouseVideoAd> ad, std::function<void()> onReward) {
    ad_ = std::move(ad);
    onReward_ = std::move(onReward);
    shown_ = 0;
    rewarded_ = false;
    GameObject* go = nullptr;
    if (service && service->clip()) go = World::Current().Instantiate(service->clip());
    if (!go) go = World::Current().CreateGameObject("House Video Clip");
    World::Current().DontDestroyOnLoad(go);
    clip_ = go;
    if (Transform* close = go->transform()->Find("Video Close"))
        if (auto* button = close->gameObject()->GetComponent<Button>()) {
            // The listener holds a Ref and tests it, since the button may still be pressed after
            // this player is gone.
            Ref<HouseVideoPlayer> self(this);
            button->AddListener([self] {
                if (self) self->Close();
            });
        }
    ShowCountdown();
}

void HouseVideoPlayer::Close() {
    if (clip_) Destroy(clip_.get());
    clip_ = {};
    onReward_ = nullptr;
    // ad_ is emptied before Closed is called, so a nested or repeated Close does not report the
    // same ad twice.
    if (auto ad = std::move(ad_)) ad->Closed();
}

float HouseVideoPlayer::remaining() const {
    if (!clip_ || !service) return 0;
    return std::max(0.0f, service->settings().videoSeconds - shown_);
}

void HouseVideoPlayer::ShowCountdown() {
    Transform* t = clip_ ? clip_->transform()->Find("Video Countdown") : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<Text>() : nullptr;
    if (!text) return;
    if (rewarded_) {
        text->text = "Reward earned";
        return;
    }
    // Rounded up, so 11.2 seconds left reads "Reward in 12 s" and 0 does not appear while time
    // remains.
    text->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining()))) + " s";
}

}  // namespace platform
