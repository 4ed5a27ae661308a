/*
 * Creates the registry object, then fills the manager's slots by position: entry i of the name
 * table supplies both the object name and the clip key for slot i.
 */
#include "scenes/sound_registry.h"

#include <string>

#include "core/sound_fx_manager.h"
#include "scenes/scene_widgets.h"

namespace scenes {

using namespace platform;

game::SoundFxManager* BuildSoundRegistry() {
    GameObject* go = MakeObject("Sound Fx Manager", nullptr);
    auto* fx = go->AddComponent<game::SoundFxManager>();
    static const char* const kSlotNames[] = {
        "buttonTapSound",     "spinSound",          "columnSpinCompleteSound",    "scatterScound",
        "freeSpinScound",     "bigWinSound",        "bonusRoundScound",           "WinSound",
        "loseScound",         "MultiplierWinSound", "above_2XMultiplierWinSound", "BonusPopupSound",
        "UseMagicSpinSound",  "LevelUpSound",       "MaxLineButtonSound",         "dailyRewardSound",
        "specialPopupSound",  "jackpotPopupSound",  "singleLineIndicationSound",  "instructionChageSound"};
    auto slots = fx->Slots();
    // Slots() must list its fields in the order of kSlotNames and hold no more than twenty, or
    // sounds would land in the wrong slot or names be read past the table.
    for (size_t i = 0; i < slots.size(); ++i) {
        std::string name = kSlotNames[i];
        // The reels' hum runs until the spin controller stops it.
        *slots[i] = MakeSound(name, go->transform(), "sfx/" + name, name == "spinSound");
    }
    return fx;
}

}  // namespace scenes
