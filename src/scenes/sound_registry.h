#pragma once
// The scene's sound registry: a "Sound Fx Manager" object with one sound
// source per named event ("sfx/<slot>" clips), shared by the lobby and the machine.
namespace game {
class SoundFxManager;
}

namespace scenes {

game::SoundFxManager* BuildSoundRegistry();

}  // namespace scenes
