#pragma once
// BrowserReachability: the browser's own online state (navigator.onLine).
// A page cannot tell a phone's carrier network from a local one, so online
// counts as the local network.
#include "platform/services/network_reachability.h"

namespace platform::web {

class BrowserReachability : public NetworkReachability {
public:
    Reachability internetReachability() const override;
};

}  // namespace platform::web
