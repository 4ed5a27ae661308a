// The SDL_mixer backend on SDL's dummy sound device: voices play, stop, mute
// end and change loudness; an unknown clip plays nothing and is reported once.
#ifdef SLOTS_HAVE_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/clip_library.h"
#include "platform/log/log.h"
#include "platform/sdl/sdl_audio.h"

namespace {

using namespace platform;

TEST(SdlAudioTest, PlaysStopsMutesAndReportsUnknownClips) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ClipLibrary clips;
    AudioClip tone;
    tone.sampleRate = 22050;  // resampled to the device rate
    for (int i = 0; i < 22050 * 2; ++i) tone.samples.push_back(0.5f * static_cast<float>((i / 50) % 2 ? 1 : -1));
    clips.Add("tone", tone);
    auto audio = sdl::SdlAudio::Open(clips);
    ASSERT_NE(audio, nullptr);
    Log::Clear();

    const int a = audio->Play("tone", 0.8f, false, false);
    const int b = audio->Play("tone", 1.0f, true, true);
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio->IsPlaying(a));
    EXPECT_TRUE(audio->IsPlaying(b));  // muted voices keep playing, silently
    EXPECT_EQ(audio->channelVolume(b), 0);
    audio->SetVolume(b, 0.3f);  // a new volume keeps a muted voice silent
    EXPECT_EQ(audio->channelVolume(b), 0);
    audio->SetMuted(b, false);
    EXPECT_EQ(audio->channelVolume(b), 38);  // 30 % of the mixer's 128
    audio->SetVolume(a, 0.5f);
    EXPECT_EQ(audio->channelVolume(a), 64);
    audio->Stop(a);
    EXPECT_FALSE(audio->IsPlaying(a));
    EXPECT_TRUE(audio->IsPlaying(b));

    EXPECT_EQ(audio->Play("missing", 1, false, false), 0);
    EXPECT_EQ(audio->Play("missing", 1, false, false), 0);
    int lines = 0;
    for (const auto& l : Log::All()) lines += l.text.find("'missing'") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
#endif
