/*
 * Makes the in-memory mode the default one.
 */
#include "platform/services/recording_window_mode.h"

namespace platform {

std::shared_ptr<WindowMode> WindowMode::MakeDefault() { return std::make_shared<RecordingWindowMode>(); }

}  // namespace platform
