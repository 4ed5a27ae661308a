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
