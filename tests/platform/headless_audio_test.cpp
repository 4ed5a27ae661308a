#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

using platform::HeadlessAudio;

TEST(HeadlessAudioTest, VoicesLastTheirClipUntilStoppedAndTheLatestIsHeard) {
    HeadlessAudio audio;
    audio.SetClipLength("short", 0.5f);
    const int a = audio.Play("short", 0.4f, false, false);
    const int b = audio.Play("long", 0.6f, false, false);
    const int c = audio.Play("short", 0.8f, false, true);
    const int music = audio.Play("music", 1.0f, true, false);
    const int d = audio.Play("long", 0.3f, false, false);

    float loudness = -1;
    ASSERT_TRUE(audio.Hearing("short", loudness));
    EXPECT_EQ(loudness, 0.0f);  // the latest of "short" is muted
    audio.SetMuted(c, false);
    ASSERT_TRUE(audio.Hearing("short", loudness));
    EXPECT_EQ(loudness, 0.8f);

    audio.Stop(c);  // a voice between others: they keep their places
    audio.SetVolume(a, 0.2f);
    ASSERT_TRUE(audio.Hearing("short", loudness));
    EXPECT_EQ(loudness, 0.2f);

    audio.Update(0.5f);  // "short" ends, "long" plays on
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_FALSE(audio.Hearing("short", loudness));
    for (int id : {b, d, music}) EXPECT_TRUE(audio.IsPlaying(id)) << id;
    ASSERT_TRUE(audio.Hearing("long", loudness));
    EXPECT_EQ(loudness, 0.3f);

    audio.Update(0.5f);  // only the loop is left
    for (int id : {b, d}) EXPECT_FALSE(audio.IsPlaying(id)) << id;
    audio.Update(100.0f);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Stop(music);
    audio.Stop(music);  // stopping twice, or an unknown voice, does nothing
    audio.SetMuted(999, true);
    EXPECT_FALSE(audio.IsPlaying(music));

    std::vector<std::string> clips;
    for (const auto& p : audio.played()) clips.push_back(p.clip());
    EXPECT_EQ(clips, (std::vector<std::string>{"short", "long", "short", "music", "long"}));
    EXPECT_TRUE(audio.played()[2].muted);
    EXPECT_EQ(audio.played()[1].volume, 0.6f);
}

TEST(HeadlessAudioTest, TheRecordKeepsTheLatestStartsOnceItIsFull) {
    HeadlessAudio audio;
    for (int i = 0; i < 10001; ++i) audio.Stop(audio.Play("clip" + std::to_string(i % 7), 1.0f, false, false));
    ASSERT_EQ(audio.played().size(), 5001u);
    EXPECT_EQ(audio.played().front().clip(), "clip" + std::to_string(5000 % 7));
    EXPECT_EQ(audio.played().back().clip(), "clip" + std::to_string(10000 % 7));
}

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

TEST(HeadlessAudioTest, VoiceEndsAtTheUpdateItsTimeRunsOut) {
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

}  // namespace
