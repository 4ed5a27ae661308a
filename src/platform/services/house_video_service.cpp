/*
 * Ties the rewarded-video interface to a player object in the scene. The service holds the
 * settings and the clip template; Load passes its request to the player, which reads both back
 * through its service pointer.
 */
#include "platform/services/house_video_service.h"

#include "platform/scene/world.h"
#include "platform/services/house_video_player.h"

namespace platform {

std::shared_ptr<RewardedVideoService> RewardedVideoService::MakeDefault() {
    return std::make_shared<HouseVideoService>(HouseVideoService::Settings{}, Template{});
}

HouseVideoService::HouseVideoService(Settings settings, Template clip) : settings_(settings), clip_(std::move(clip)) {}

void HouseVideoService::Initialize(std::function<void()> done) {
    // Nothing to connect to: the videos are our own.
    if (done) World::Current().mainThread()->Post(std::move(done));
}

void HouseVideoService::Load(const std::string& adUnitId, LoadDone done) { Player().QueueLoad(adUnitId, std::move(done)); }

HouseVideoPlayer& HouseVideoService::Player() {
    // A player that is gone, or bound to another service, is replaced by a new one that outlives
    // scene loads.
    if (!player_ || player_->service != this) {
        World& world = World::Current();
        GameObject* go = world.CreateGameObject("House Video");
        world.DontDestroyOnLoad(go);
        player_ = go->AddComponent<HouseVideoPlayer>();
        player_->service = this;
    }
    return *player_;
}

}  // namespace platform
