#pragma once
// FreeSpinIndicationScript: the free-spin counter display while a series
// runs; slides in from above and jumps away when the series ends.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class FreeSpinIndicationScript : public platform::Component {
public:
    static inline thread_local platform::Ref<FreeSpinIndicationScript> instance;

    void Awake() override;
    void Start() override;
    /// Moves the display out of view at once and destroys it 4 s later.
    void DestroyFreeSpinIndication();
};

}  // namespace game
