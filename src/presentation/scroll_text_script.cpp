/*
 * Counts a text from one number to another in fixed ticks. Scroll finds or adds the component on
 * the text's own object and ScrollTo sets up the range and the repeating call; each _ScrollText
 * tick then advances tempScore, the distance covered so far, and rewrites the text. The last tick
 * lands on the final value, punches the text and removes the component.
 */
#include "presentation/scroll_text_script.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/format_thousands.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

namespace game {

namespace {

constexpr float kTickSeconds = 0.08f;
constexpr double kTicksPerSecond = 12.5;

/// The shown whole number: truncated toward zero and kept inside the 32-bit range.
int64_t Shown(double value) {
    double t = std::trunc(value);
    // The bounds are checked while the value is still a double, since casting one that does not
    // fit the integer type is undefined.
    if (t > static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (t < static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<int64_t>(t);
}

}  // namespace

ScrollTextScript::ScrollTextScript() { Expose("_ScrollText", [this] { _ScrollText(); }); }

ScrollTextScript* ScrollTextScript::ScriptOn(platform::Text* text) {
    platform::GameObject* go = text->gameObject();
    // One roll per text: a roll still running is restarted rather than
    // joined by a second component that would fight it over the text.
    if (auto* running = go->GetComponent<ScrollTextScript>()) return running;
    return go->AddComponent<ScrollTextScript>();
}

void ScrollTextScript::Scroll(platform::Text* text, double initialScore, double finalScore, float duration,
                              float initialDelay) {
    // A roll taken over here keeps the click sound it was given before.
    ScriptOn(text)->ScrollTo(text, initialScore, finalScore, duration, initialDelay);
}

void ScrollTextScript::Scroll(platform::Text* text, double initialScore, double finalScore, float duration,
                              float initialDelay, platform::Ref<platform::AudioSource> audio) {
    ScrollTextScript* script = ScriptOn(text);
    script->AssignAudio(audio);
    script->ScrollTo(text, initialScore, finalScore, duration, initialDelay);
}

void ScrollTextScript::AssignAudio(platform::Ref<platform::AudioSource> audio) { clickSound = audio; }

void ScrollTextScript::ScrollTo(platform::Text* text, double initialScore, double finalScore, float duration,
                                float initialDelay) {
    scoreText = text;
    tempScore = 0;
    _initialScore = initialScore;
    _difference = finalScore - initialScore;
    // A roll of no duration lands on the first tick.
    scrollStep = duration > 0 ? _difference / (duration * kTicksPerSecond) : _difference;
    // Ends the ticks of a roll being restarted, which would otherwise run alongside the new ones.
    CancelInvoke("_ScrollText");
    InvokeRepeating("_ScrollText", initialDelay, kTickSeconds);
}

void ScrollTextScript::_ScrollText() {
    tempScore += scrollStep;
    if (clickSound) clickSound->Play();
    // The test follows the direction of the roll. With equal start and end it holds on the first
    // tick.
    bool reached = _difference > 0 ? tempScore >= _difference : tempScore <= _difference;
    // Removes any overshoot or rounding left by the summed steps.
    if (reached) tempScore = _difference;
    scoreText->text = FormatThousands(Shown(tempScore + _initialScore));
    if (!reached) return;
    CancelInvoke("_ScrollText");
    platform::World::Current().tweens().PunchScale(scoreText->gameObject(), {0.2f, 0.2f, 0.2f}, 1.0f);
    platform::Destroy(this);
}

}  // namespace game
