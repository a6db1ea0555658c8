/*
 * Pins the static defaults of GameStash: empty references, a zero counter and which switches start
 * on. It reads statics shared by the whole process, so a test elsewhere that changes one and does
 * not put it back can make this one fail, depending on run order.
 */
#include <gtest/gtest.h>

#include "game/core/GameStash.h"

namespace {

// Tests that write GameStash put it back, so it holds the values the process started with.
TEST(GameStashTest, AtProcessStartEveryReferenceIsEmptyAndOnlyTheOnSwitchesAreOn) {
    EXPECT_FALSE(GameStash::eggFromChoice);
    EXPECT_EQ(GameStash::set, nullptr);
    EXPECT_EQ(GameStash::newSet, nullptr);
    EXPECT_FALSE(GameStash::linkModel);
    EXPECT_EQ(GameStash::newSetType, Unknown);
    // The number is pinned as well as the name, so reordering the enum shows up here.
    EXPECT_EQ(static_cast<int>(GameStash::newSetType), 4);
    EXPECT_FALSE(GameStash::location);
    EXPECT_EQ(GameStash::stickersUsed, 0);
    EXPECT_TRUE(GameStash::stickerSetDatas.empty());

    EXPECT_TRUE(GameStash::useRemote);
    EXPECT_TRUE(GameStash::useEpicStickers);
    EXPECT_FALSE(GameStash::showRealModelOnShelves);
    EXPECT_FALSE(GameStash::showCompleteEnvironmentOnShelves);
    EXPECT_FALSE(GameStash::spawnCompleteFXAfterEveryModel);
    EXPECT_FALSE(GameStash::isAdsOff);
    EXPECT_FALSE(GameStash::useGreen);
    EXPECT_FALSE(GameStash::disableUI);
}

} // namespace
