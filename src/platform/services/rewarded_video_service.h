#pragma once
// RewardedVideoService: the ad service, rewarded video only. Initialise it,
// ask it to load a video for an ad unit, and show what it loaded. Every answer
// comes through a callback that may run on another thread.
//
// The default is a HouseVideoService with its built-in settings and no clip;
// the game installs one with its configured settings and clip.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/rewarded_ad.h"

namespace platform {

class RewardedVideoService {
public:
    /// What `error` begins with when the service simply has no video to give
    /// now (an empty fill): expected from time to time, not a fault.
    static constexpr std::string_view kNoFill = "No fill";
    static bool IsNoFill(std::string_view error) { return error.starts_with(kNoFill); }

    /// Either `ad` is set, or `error` says why nothing was loaded.
    using LoadDone = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;

    virtual ~RewardedVideoService() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(const std::string& adUnitId, LoadDone done) = 0;
    static std::shared_ptr<RewardedVideoService> MakeDefault();
};

}  // namespace platform
