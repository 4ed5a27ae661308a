/*
 * Builds one shared picture library on first use and hands out the same object from then on. The
 * lobby's art goes in last because its cards look up pictures that the themes have added.
 */
#include "scenes/art/game_art.h"

#include <exception>

#include "platform/log/log.h"
#include "scenes/art/bonus_art.h"
#include "scenes/art/common_art.h"
#include "scenes/art/flag_art.h"
#include "scenes/art/lobby_art.h"
#include "scenes/art/online_art.h"
#include "scenes/art/theme_art.h"
#include "scenes/game_data.h"

namespace scenes {

const platform::PictureLibrary& GameArt() {
    static const platform::PictureLibrary library = [] {
        platform::PictureLibrary lib;
        std::shared_ptr<const GameData> data;
        try {
            data = GameData::Default();
        } catch (const std::exception& e) {
            // After a failure data stays empty, so the two calls below get a null pointer and the
            // library is still built.
            platform::Log::Warning(std::string("pictures drawn without the game data: ") + e.what());
        }
        AddCommonArt(lib, data.get());
        AddBonusArt(lib, data.get());
        AddOnlineArt(lib);
        AddFlagArt(lib);
        for (int t = 0; t < game::kThemeCount; ++t) AddThemeArt(lib, static_cast<game::Themes>(t));
        AddLobbyArt(lib);
        return lib;
    }();
    return library;
}

}  // namespace scenes
