#pragma once
// ScrollTextScript: rolls a displayed whole number from one value to another
// in 12.5 ticks per second, then punches the text and removes itself.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/text.h"

namespace game {

class ScrollTextScript : public platform::Component {
public:
    // Scores are kept in double so that every 32-bit coin amount rolls and
    // lands exactly (a float cannot hold amounts above 16,777,216).
    double scrollStep = 0;
    double tempScore = 0;
    platform::Ref<platform::Text> scoreText;
    double _initialScore = 0;
    double _difference = 0;
    platform::Ref<platform::AudioSource> clickSound;

    ScrollTextScript();

    /// Rolls `text` from initialScore to finalScore over `duration` seconds,
    /// starting after initialDelay. A roll still running on the same text is
    /// taken over and restarted from the given start value.
    static void Scroll(platform::Text* text, double initialScore, double finalScore, float duration,
                       float initialDelay);
    /// The same, playing `audio` on every tick.
    static void Scroll(platform::Text* text, double initialScore, double finalScore, float duration,
                       float initialDelay, platform::Ref<platform::AudioSource> audio);

    void AssignAudio(platform::Ref<platform::AudioSource> audio);
    void ScrollTo(platform::Text* text, double initialScore, double finalScore, float duration, float initialDelay);
    /// One tick of the roll (called by name every 0.08 s).
    void _ScrollText();

private:
    static ScrollTextScript* ScriptOn(platform::Text* text);
};

}  // namespace game
