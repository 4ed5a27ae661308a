#include "presentation/ray_rotation_script.h"

#include <cmath>

#include "platform/scene/transform.h"
#include "platform/time/frame_time.h"

namespace game {

void RayRotationScript::FixedUpdate() {
    platform::Vector3 angles = transform()->localEulerAngles();
    // Kept within one turn so that the angle never loses precision on long sessions.
    angles.z = std::fmod(angles.z + speed * platform::Time::fixedDeltaTime(), 360.0f);
    transform()->SetLocalEulerAngles(angles);
}

}  // namespace game
