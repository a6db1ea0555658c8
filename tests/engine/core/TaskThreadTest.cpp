#include "engine/core/TaskThread.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace engine
