#include "lobby/splash.h"

#include "platform/scene/world.h"
#include "platform/time/frame_time.h"

namespace game {

void Splash::Update() {
    timer += platform::Time::deltaTime();
    loadBar->fillAmount = loadTime > 0 ? timer / loadTime : 1.0f;
    // The lobby load is asked for once: a load takes effect at the end of the frame.
    if (timer >= loadTime && !loading_) {
        loading_ = true;
        platform::World::Current().scenes().LoadScene("Main Menu");
    }
}

}  // namespace game
