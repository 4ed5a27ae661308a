#pragma once
// Country flags for the leaderboard, drawn in a 60 x 40 box and named
// "_Flags/" + the lower-case two-letter country code, with "_Flags/default"
// for a player whose country is unknown.
#include <string>
#include <vector>

#include "platform/render/picture_library.h"

namespace scenes {

void AddFlagArt(platform::PictureLibrary& library);
/// The country codes that have a flag, upper case.
std::vector<std::string> FlagCountries();

}  // namespace scenes
