/*
 * Checks that Network returns the reachability it was last given and that Reset restores the local
 * network default.
 */
#include <gtest/gtest.h>

#include "engine/device/Network.h"

using namespace engine;

namespace {

TEST(NetworkTest, ReachabilityIsALocalNetworkUntilSetAndResetPutsItBack) {
    // The setting is static, so the test starts from the default whatever ran before it.
    Network::Reset();
    EXPECT_EQ(Network::reachability(), NetworkReachability::ReachableViaLocalArea);
    for (auto setting : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrier,
                         NetworkReachability::ReachableViaLocalArea}) {
        Network::SetReachability(setting);
        EXPECT_EQ(Network::reachability(), setting);
    }
    Network::SetReachability(NetworkReachability::NotReachable);
    Network::Reset();
    EXPECT_EQ(Network::reachability(), NetworkReachability::ReachableViaLocalArea);
}

} // namespace
