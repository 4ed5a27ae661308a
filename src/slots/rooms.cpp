/*
 * Two switches translate a room into its stored spelling and a theme into the pool it pays, both
 * falling back to the casino room.
 */
#include "slots/rooms.h"

namespace game {

std::string_view RoomName(Rooms room) {
    switch (room) {
        case Rooms::Casino: return "Casino";
        case Rooms::Witch: return "Witch";
        case Rooms::Egypt: return "Egypt";
        case Rooms::Zoombie: return "Zoombie";
        case Rooms::Vegas: return "Vegas";
        case Rooms::Farm: return "Farm";
    }
    // Reached only by a value outside the enumeration, such as a cast integer, which then shares
    // the Casino name.
    return "Casino";
}

Rooms RoomForTheme(Themes theme) {
    switch (theme) {
        case Themes::Farm: return Rooms::Farm;
        case Themes::Egypt: return Rooms::Egypt;
        case Themes::Vegas: return Rooms::Vegas;
        case Themes::Witch: return Rooms::Witch;
        case Themes::Zombie: return Rooms::Zoombie;
        case Themes::Casino:
        case Themes::Retro: return Rooms::Casino;
    }
    return Rooms::Casino;
}

}  // namespace game
