/*
 * Plays the assigned source on request, and stays silent when none is set.
 */
#include "lobby/play_button_sound.h"

namespace game {

void PlayButtonSound::PlaySound() {
    if (audioSource) audioSource->Play();
}

}  // namespace game
