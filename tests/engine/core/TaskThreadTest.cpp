#include "engine/core/TaskThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Tasks run off the posting thread, one after another in the order posted; those still
// waiting when the thread goes are run before it does.
TEST(TaskThreadTest, TasksRunInTurnOffThePosterAndTheWaitingOnesBeforeItGoes) {
    std::vector<int> order;
    std::thread::id ranOn;
    std::promise<void> release;
    {
        TaskThread tasks;
        tasks.Post([&] {
            ranOn = std::this_thread::get_id();
            release.get_future().wait();
        });
        for (int i = 0; i < 50; ++i) tasks.Post([&order, i] { order.push_back(i); });
        release.set_value();
    }
    EXPECT_NE(ranOn, std::this_thread::get_id());
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

TEST(TaskThreadTest, FlushReturnsOnceEveryTaskPostedHasRun) {
    TaskThread tasks;
    std::atomic<int> ran{0};
    for (int i = 0; i < 20; ++i)
        tasks.Post([&ran] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++ran;
        });
    tasks.Flush();
    EXPECT_EQ(ran.load(), 20);
    tasks.Flush();
}

} // namespace
} // namespace engine
