#pragma once
// Process-wide pools of reusable request objects. Items live as long as the
// process; a released item keeps its buffers, so steady traffic allocates nothing.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Vek::Core {

template <class T>
class SimplePool;

// Pooled items know their pool and whether they are in it (so a double release
// stores an item once).
template <class T>
class ISimplePoolItem {
public:
    SimplePool<T>* Pool = nullptr;
    bool inPool = false;
};

template <class T>
class SimplePool {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    static SimplePool& Instance() {
        static SimplePool pool; // initialised once, thread-safe
        return pool;
    }

    void SetFactory(Factory factory) {
        std::lock_guard lock(mutex_);
        factory_ = std::move(factory);
    }

    T* Get() {
        std::lock_guard lock(mutex_);
        if (!free_.empty()) {
            T* item = free_.back();
            free_.pop_back();
            item->inPool = false;
            return item;
        }
        std::unique_ptr<T> made = factory_ ? factory_() : std::make_unique<T>();
        made->Pool = this;
        made->inPool = false;
        all_.push_back(std::move(made));
        return all_.back().get();
    }

    void Put(T* item) {
        if (!item) return;
        std::lock_guard lock(mutex_);
        if (item->inPool) return;
        item->inPool = true;
        free_.push_back(item);
    }

    std::size_t FreeCount() {
        std::lock_guard lock(mutex_);
        return free_.size();
    }
    std::size_t MadeCount() {
        std::lock_guard lock(mutex_);
        return all_.size();
    }

private:
    SimplePool() = default;
    std::mutex mutex_;
    Factory factory_;
    std::vector<std::unique_ptr<T>> all_;
    std::vector<T*> free_;
};

} // namespace Vek::Core
