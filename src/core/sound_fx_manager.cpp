/*
 * Slots returns pointers to the fields themselves, so a slot can be filled through it. Start
 * copies the references as they are then into allClips; a slot assigned later still plays through
 * PlaySound but is not reached by MuteAllClips.
 */
#include "core/sound_fx_manager.h"

namespace game {

std::vector<Ref<AudioSource>*> SoundFxManager::Slots() {
    return {&buttonTapSound,     &spinSound,        &columnSpinCompleteSound, &scatterScound,
            &freeSpinScound,     &bigWinSound,      &bonusRoundScound,        &WinSound,
            &loseScound,         &MultiplierWinSound, &above_2XMultiplierWinSound, &BonusPopupSound,
            &UseMagicSpinSound,  &LevelUpSound,     &MaxLineButtonSound,      &dailyRewardSound,
            &specialPopupSound,  &jackpotPopupSound, &singleLineIndicationSound, &instructionChageSound};
}

void SoundFxManager::Awake() { instance = this; }

void SoundFxManager::Start() {
    for (Ref<AudioSource>* slot : Slots()) allClips.push_back(*slot);
}

void SoundFxManager::MuteAllClips() {
    // Each source flips its own flag, so a source muted on its own becomes audible when the others
    // go silent.
    for (auto& clip : allClips)
        if (AudioSource* s = clip.get()) s->SetMute(!s->mute());
}

// The slot is a pointer to member, looked up in whichever registry is current at the call.
void PlaySound(Ref<AudioSource> SoundFxManager::*slot) {
    SoundFxManager* fx = SoundFxManager::instance.get();
    if (!fx) return;
    if (AudioSource* s = (fx->*slot).get()) s->Play();
}

void StopSound(Ref<AudioSource> SoundFxManager::*slot) {
    SoundFxManager* fx = SoundFxManager::instance.get();
    if (!fx) return;
    if (AudioSource* s = (fx->*slot).get()) s->Stop();
}

}  // namespace game
