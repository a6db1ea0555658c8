#pragma once

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// How the device reaches the internet. A desktop can't tell a carrier from a local network, so
// this is a setting (a local network unless set), which tests and the app's options change.
class Network {
public:
    static NetworkReachability reachability();
    static void SetReachability(NetworkReachability reachability);
    // Back to the default, for tests.
    static void Reset();
};

} // namespace engine
