#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// A list that copies of its holder share until one of them changes it; the one changing it
// first takes a list of its own. Copying a holder only counts a share, so a const holder may be
// copied from several threads at once.
template <typename T>
class SharedStream {
public:
    const std::vector<T>& get() const {
        static const std::vector<T> none;
        return list_ ? *list_ : none;
    }

    // The list to change in place; copied first while shared.
    std::vector<T>& edit() {
        if (!list_) list_ = std::make_shared<std::vector<T>>();
        else if (!alone()) list_ = std::make_shared<std::vector<T>>(*list_);
        return *list_;
    }

    // The list to write whole: a shared one is let go rather than copied; one of its own keeps
    // its storage.
    std::vector<T>& overwrite() {
        if (!list_ || !alone()) list_ = std::make_shared<std::vector<T>>();
        return *list_;
    }

    template <typename Iterator>
    void assign(Iterator first, Iterator last) {
        if (first == last) clear();
        else overwrite().assign(first, last);
    }

    // Takes the storage of `values`.
    void assign(std::vector<T>&& values) {
        if (list_ && alone()) *list_ = std::move(values);
        else list_ = std::make_shared<std::vector<T>>(std::move(values));
    }

    // Empty; a list of its own keeps its storage.
    void clear() {
        if (!list_) return;
        if (alone()) list_->clear();
        else list_.reset();
    }

    // The heap bytes of the block make_shared lays the list out in (its counts, its table and the
    // vector itself); the elements are apart.
    size_t blockBytes() const { return list_ ? sizeof(std::vector<T>) + 2 * sizeof(void*) : 0; }

private:
    bool alone() const {
        if (list_.use_count() != 1) return false;
        // The share another holder dropped was released; this orders its last reads of the list
        // before the writes to come.
        std::atomic_thread_fence(std::memory_order_acquire);
        return true;
    }

    std::shared_ptr<std::vector<T>> list_;
};

} // namespace engine
