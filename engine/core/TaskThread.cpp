/*
 * Runs posted tasks one at a time, in the order posted, on one worker thread; mutex_ guards the
 * queue and both flags.
 */
#include "engine/core/TaskThread.h"

namespace engine {

// thread_ is declared last, so the mutex, conditions and queue exist before Run touches them.
TaskThread::TaskThread() : thread_([this] { Run(); }) {}

TaskThread::~TaskThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void TaskThread::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void TaskThread::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && !running_; });
}

TaskThread& TaskThread::Shared() {
    static TaskThread thread;
    return thread;
}

void TaskThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        // An empty queue here means stopping_, so waiting tasks run before the thread ends.
        if (tasks_.empty()) return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        running_ = true;
        // Unlocked during the task, so that it and other threads can Post meanwhile.
        lock.unlock();
        task();
        lock.lock();
        running_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
}

} // namespace engine
