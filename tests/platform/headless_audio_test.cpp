#include "platform/audio/audio_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::HeadlessAudio;

namespace {

// The update (counted from 1) at which a voice of `length` seconds started
// after `startAfter` updates stops playing, counting its time down by each
// step in turn; 0 if it plays through all of them.
int EndByCountdown(float length, size_t startAfter, const std::vector<float>& steps) {
    float remaining = length;
    for (size_t i = startAfter; i < steps.size(); ++i)
        if ((remaining -= steps[i]) <= 0) return static_cast<int>(i + 1);
    return 0;
}

int EndByBackend(float length, size_t startAfter, const std::vector<float>& steps) {
    HeadlessAudio audio;
    audio.SetClipLength("clip", length);
    audio.SetClipLength("other", 0.25f);
    audio.Play("clip", 1, false, false);  // one of the same length, counted down from earlier steps
    for (size_t i = 0; i < startAfter; ++i) audio.Update(steps[i]);
    const int voice = audio.Play("clip", 1, false, false);
    audio.Play("other", 1, false, false);
    const int music = audio.Play("music", 1, true, false);
    for (size_t i = startAfter; i < steps.size(); ++i) {
        audio.Update(steps[i]);
        EXPECT_TRUE(audio.IsPlaying(music));
        if (!audio.IsPlaying(voice)) return static_cast<int>(i + 1);
    }
    return 0;
}

std::vector<float> Steps(std::initializer_list<std::pair<int, float>> runs) {
    std::vector<float> out;
    for (auto [n, dt] : runs) out.insert(out.end(), static_cast<size_t>(n), dt);
    return out;
}

TEST(HeadlessAudio, VoiceEndsAtTheUpdateItsTimeRunsOut) {
    const float f = 1.0f / 60.0f;
    struct Case {
        float length;
        size_t startAfter;
        std::vector<float> steps;
    };
    const std::vector<Case> cases = {
        {1.0f, 0, Steps({{200, f}})},
        {1.0f, 7, Steps({{200, f}})},
        {0.5f, 3, Steps({{10, f}, {10, 1.0f / 30.0f}, {50, f}})},  // the step changes while it plays
        {0.0f, 0, Steps({{3, f}})},
        {0.1f, 0, Steps({{5, 0.0f}, {20, f}})},                    // steps of nothing, then time
        {80.0f, 2, Steps({{6000, f}})},                           // longer than one look ahead
        {2.0f, 1, Steps({{30, 0.05f}, {1, -0.0f}, {100, 0.02f}})},
        {0.5f, 45, Steps({{40, f}, {40, 1.0f / 30.0f}})},          // started after the step changed
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        const int expected = EndByCountdown(c.length, c.startAfter, c.steps);
        EXPECT_NE(expected, 0) << "case " << k;
        EXPECT_EQ(EndByBackend(c.length, c.startAfter, c.steps), expected) << "case " << k;
    }
}

TEST(HeadlessAudio, StopMuteAndHearingFollowTheirVoice) {
    HeadlessAudio audio;
    const int a = audio.Play("spin", 0.5f, true, false);
    const int b = audio.Play("spin", 0.8f, true, false);
    const int c = audio.Play("win", 1.0f, false, false);
    float loudness = -1;
    ASSERT_TRUE(audio.Hearing("spin", loudness));
    EXPECT_FLOAT_EQ(loudness, 0.8f);  // the latest voice of the clip
    audio.SetMuted(b, true);
    ASSERT_TRUE(audio.Hearing("spin", loudness));
    EXPECT_FLOAT_EQ(loudness, 0.0f);
    audio.Stop(b);
    audio.SetVolume(a, 0.3f);
    ASSERT_TRUE(audio.Hearing("spin", loudness));
    EXPECT_FLOAT_EQ(loudness, 0.3f);
    EXPECT_TRUE(audio.IsPlaying(a));
    EXPECT_FALSE(audio.IsPlaying(b));
    EXPECT_TRUE(audio.IsPlaying(c));
    audio.Stop(a);
    audio.Stop(a);  // stopping twice is harmless
    EXPECT_FALSE(audio.Hearing("spin", loudness));
    EXPECT_FALSE(audio.IsPlaying(12345));
}

}  // namespace
