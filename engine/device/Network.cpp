#include "engine/device/Network.h"

#include <atomic>

namespace engine {
namespace {

constexpr NetworkReachability kDefault = NetworkReachability::ReachableViaLocalArea;

// Read from any thread a publisher library calls back on.
std::atomic<NetworkReachability>& Current() {
    static std::atomic<NetworkReachability> reachability{kDefault};
    return reachability;
}

} // namespace

NetworkReachability Network::reachability() { return Current().load(); }

void Network::SetReachability(NetworkReachability reachability) { Current().store(reachability); }

void Network::Reset() { Current().store(kDefault); }

} // namespace engine
