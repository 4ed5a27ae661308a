#pragma once
// AreaCaptureScore: the area-capture game's score and goal. It shows the share
// of the field captured so far ("CAPTURED 42%") against the goal, and once the
// goal is reached it says so (and plays the win sound once). Nothing is paid:
// the game is played for fun.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/text.h"

namespace game {

class QixGame;

class AreaCaptureScore : public platform::Component {
public:
    platform::Ref<QixGame> field;
    platform::Ref<platform::Text> scoreText, goalText;
    platform::Ref<platform::AudioSource> goalSound;
    int goalPercent = 75;

    void Update() override;

private:
    int shown_ = -1;
    bool reached_ = false;
};

}  // namespace game
