/*
 * Walks the machine's interface list and reports the local network as soon as one entry qualifies;
 * a failed listing counts as not reachable.
 */
#include "platform/services/interface_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

std::shared_ptr<NetworkReachability> NetworkReachability::MakeDefault() {
    return std::make_shared<InterfaceReachability>();
}

Reachability InterfaceReachability::internetReachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An interface can be listed with no address at all, so the pointer is checked before the
        // family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

}  // namespace platform
