#pragma once
// TimeTracker: a play-time counter for scene controls, starting from the
// challenge's saved active time. One copy lives across scene loads.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class TimeTracker : public platform::Component {
public:
    static inline thread_local platform::Ref<TimeTracker> Instance;

    float ActiveTime = 0;
    bool isTracking = false;

    TimeTracker();
    void Awake() override;
    void Update() override;

    void PauseTracking() { isTracking = false; }
    void ResumeTracking() { isTracking = true; }
    void ResetActiveTime() { ActiveTime = 0; }
    void LoadActiveTime();
    void SaveActiveTime();
};

}  // namespace game
