#pragma once
// LoadSCene: a control that opens a scene: the lobby ("Main Menu"), or the
// scene named in `sceneToLoad` (the lobby's mini-game buttons). A name that no
// scene is registered under is logged and the present scene keeps running.
#include <string>

#include "platform/scene/component.h"

namespace game {

class LoadSCene : public platform::Component {
public:
    std::string sceneToLoad = "Main Menu";

    LoadSCene();

    void LoadMain();
    void LoadByName();
};

}  // namespace game
