#pragma once
// InterfaceReachability: the desktop's answer to "is there a network": some
// interface other than loopback is up, running and has an IPv4 or IPv6 address.
#include "platform/services/network_reachability.h"

namespace platform {

class InterfaceReachability : public NetworkReachability {
public:
    Reachability internetReachability() const override;
};

}  // namespace platform
