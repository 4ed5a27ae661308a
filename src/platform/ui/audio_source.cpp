/*
 * Each source holds at most one backend voice, whose handle Play replaces and Stop clears; mute
 * and mix changes are forwarded only while it is non-zero.
 */
#include "platform/ui/audio_source.h"

#include "platform/audio/audio_backend.h"
#include "platform/scene/world.h"

namespace platform {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    if (voice_) World::Current().audioBackend().SetMuted(voice_, m);
}

float AudioSource::loudness() const { return volume * World::Current().audioMix().Gain(bus); }

void AudioSource::ApplyMix() {
    if (voice_) World::Current().audioBackend().SetVolume(voice_, loudness());
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || clip.empty()) return;
    AudioBackend& audio = World::Current().audioBackend();
    // Once voice_ is overwritten, Stop could no longer reach the earlier sound.
    if (voice_) audio.Stop(voice_);
    voice_ = audio.Play(clip, loudness(), loop, mute_);
    ++playCount_;
}

void AudioSource::Stop() {
    // OnDisable and OnDestroy also come through here, so the world is checked before its backend
    // is used.
    if (!voice_ || !World::HasCurrent()) return;
    World::Current().audioBackend().Stop(voice_);
    voice_ = 0;
}

// A sound that ends by itself leaves voice_ set, so the backend decides.
bool AudioSource::isPlaying() const { return voice_ && World::Current().audioBackend().IsPlaying(voice_); }

}  // namespace platform
