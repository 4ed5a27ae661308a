#pragma once
// The game's sounds, synthesised once per process: "sfx/<slot>" for each of
// the twenty slots of the sound registry (e.g. "sfx/spinSound"), the popups'
// own sounds ("sfx/popup_big_win", ...) and the menu music ("music/menu").
// Every clip peaks below full scale, effects at -3 dBFS and the looping
// sounds lower, so that nothing clips and the music sits under the effects.
#include "platform/audio/clip_library.h"

namespace scenes {

const platform::ClipLibrary& GameSounds();

}  // namespace scenes
