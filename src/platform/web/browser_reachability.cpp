#include "platform/web/browser_reachability.h"

#include <emscripten.h>

EM_JS(int, slots_browser_online, (), { return navigator.onLine ? 1 : 0; });

namespace platform::web {

Reachability BrowserReachability::internetReachability() const {
    return slots_browser_online() ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

}  // namespace platform::web

namespace platform {

// In the browser the online state is the browser's own.
std::shared_ptr<NetworkReachability> NetworkReachability::MakeDefault() {
    return std::make_shared<web::BrowserReachability>();
}

}  // namespace platform
