#pragma once
// NetworkReachability: how the device reaches the internet right now. The
// default looks at the machine's network interfaces (a running interface
// other than loopback with an address counts as the local network); tests and
// scenarios set a FixedReachability instead.
#include <memory>

namespace platform {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual Reachability internetReachability() const = 0;
    static std::shared_ptr<NetworkReachability> MakeDefault();
};

/// Always answers the reachability it was given.
class FixedReachability : public NetworkReachability {
public:
    explicit FixedReachability(Reachability r) : r_(r) {}
    Reachability internetReachability() const override { return r_; }

private:
    Reachability r_;
};

}  // namespace platform
