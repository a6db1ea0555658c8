/*
 * Checks that AppServices makes the network unreachable for an offline command line and leaves
 * reachability alone otherwise.
 */
#include "engine/app/AppServices.h"

#include <gtest/gtest.h>

#include "engine/device/Network.h"
#include "engine/storage/DataPaths.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

class AppServicesTest : public ::testing::Test {
protected:
    // Reachability and the data path are process-wide, so they are put back for the tests that
    // follow.
    ~AppServicesTest() override {
        Network::Reset();
        DataPaths::SetPersistentDataPath({});
    }

    CommandLine Line(bool offline) const {
        CommandLine line;
        line.headless = true;
        line.dataDir = folder.path().string();
        line.offline = offline;
        return line;
    }

    testing::TempFolder folder;
};

TEST_F(AppServicesTest, AnOfflineRunReachesNoNetworkAndAnOrdinaryOneLeavesTheSettingAlone) {
    {
        AppServices services(Line(true));
        EXPECT_EQ(Network::reachability(), NetworkReachability::NotReachable);
    }
    // Carrier differs from what the offline run left, so a constructor that wrote either
    // NotReachable or WiFi would be noticed.
    Network::SetReachability(NetworkReachability::ReachableViaCarrier);
    AppServices services(Line(false));
    EXPECT_EQ(Network::reachability(), NetworkReachability::ReachableViaCarrier);
}

} // namespace
} // namespace engine
