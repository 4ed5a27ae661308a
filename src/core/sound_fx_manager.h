#pragma once
// SoundFxManager: the scene's registry of sound effects, one configured sound
// source per named event, and the list the sound switch mutes at once.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/audio_source.h"

namespace game {

using platform::AudioSource;
using platform::Ref;

class SoundFxManager : public platform::Component {
public:
    static inline thread_local Ref<SoundFxManager> instance;

    Ref<AudioSource> buttonTapSound;
    Ref<AudioSource> spinSound;
    Ref<AudioSource> columnSpinCompleteSound;
    Ref<AudioSource> scatterScound;
    Ref<AudioSource> freeSpinScound;
    Ref<AudioSource> bigWinSound;
    Ref<AudioSource> bonusRoundScound;
    Ref<AudioSource> WinSound;
    Ref<AudioSource> loseScound;
    Ref<AudioSource> MultiplierWinSound;
    Ref<AudioSource> above_2XMultiplierWinSound;
    Ref<AudioSource> BonusPopupSound;
    Ref<AudioSource> UseMagicSpinSound;
    Ref<AudioSource> LevelUpSound;
    Ref<AudioSource> MaxLineButtonSound;
    Ref<AudioSource> dailyRewardSound;
    Ref<AudioSource> specialPopupSound;
    Ref<AudioSource> jackpotPopupSound;
    Ref<AudioSource> singleLineIndicationSound;
    Ref<AudioSource> instructionChageSound;

    std::vector<Ref<AudioSource>> allClips;

    /// The slots in registry order, for the scene builder and the sound switch.
    std::vector<Ref<AudioSource>*> Slots();
    /// Flips the mute flag of every registered source that still exists.
    void MuteAllClips();

    void Awake() override;
    void Start() override;
};

/// Plays a registry slot if the scene has a registry and the slot is set.
void PlaySound(Ref<AudioSource> SoundFxManager::*slot);
/// Stops a registry slot, under the same conditions.
void StopSound(Ref<AudioSource> SoundFxManager::*slot);

}  // namespace game
