#pragma once
// HouseVideoService: the rewarded-video service of our own. There is no ad
// network on a desktop, so the "advertisement" is a short full-screen clip of
// one of our machines, drawn by the engine. A load takes `loadSeconds` of game
// time and fills with the chance `fillRate`; a loaded video fails to show with
// the chance `showFailRate`; it runs `videoSeconds` and pays when it has run
// to the end. The clip's look is a template given by the game; its object
// named "Video Close" (a button) closes it and the text named "Video
// Countdown" shows the time left.
#include <memory>
#include <string>

#include "platform/scene/ref.h"
#include "platform/scene/templates.h"
#include "platform/services/rewarded_video_service.h"

namespace platform {

class HouseVideoPlayer;

class HouseVideoService : public RewardedVideoService {
public:
    struct Settings {
        float fillRate = 1;
        float loadSeconds = 2;
        float videoSeconds = 15;
        float showFailRate = 0;
    };
    HouseVideoService(Settings settings, Template clip);

    void Initialize(std::function<void()> done) override;
    void Load(const std::string& adUnitId, LoadDone done) override;

    const Settings& settings() const { return settings_; }
    const Template& clip() const { return clip_; }
    /// The object that runs the loads and plays the clips (made on first use).
    HouseVideoPlayer& Player();

private:
    Settings settings_;
    Template clip_;
    Ref<HouseVideoPlayer> player_;
};

}  // namespace platform
