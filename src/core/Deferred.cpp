#include "core/Deferred.h"

namespace Vek::Core {

Deferred<>& Deferred<>::Done(std::function<void()> callback) {
    std::lock_guard lock(doneLock_);
    if (state_ == Statuses::Resolved)
        callback();
    else if (state_ == Statuses::Pending)
        DoneCallbacks.push_back(std::move(callback));
    return *this;
}

Deferred<>& Deferred<>::Fail(ErrorCallback callback) {
    std::lock_guard lock(failLock_);
    if (state_ == Statuses::Rejected)
        callback(error_);
    else if (state_ == Statuses::Pending)
        FailCallbacks.push_back(std::move(callback));
    return *this;
}

Deferred<>& Deferred<>::Always(std::function<void()> callback) {
    std::lock_guard lock(alwaysLock_);
    if (state_ != Statuses::Pending)
        callback();
    else
        AlwaysCallbacks.push_back(std::move(callback));
    return *this;
}

namespace {

// Runs the callbacks present at the start; one added meanwhile sees the new state
// and has already run at once. Each is copied first because the list may grow.
template <class Callback, class... Args>
void RunPresent(const std::vector<Callback>& callbacks, const Args&... args) {
    const std::size_t count = callbacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Callback callback = callbacks[i];
        callback(args...);
    }
}

} // namespace

void Deferred<>::Resolve() { ResolveUntyped(); }

void Deferred<>::ResolveUntyped() {
    {
        std::scoped_lock lock(doneLock_, alwaysLock_);
        if (state_ != Statuses::Pending) throw std::logic_error("promise already settled");
        state_ = Statuses::Resolved;
        RunPresent(DoneCallbacks);
        RunPresent(AlwaysCallbacks);
        DoneCallbacks.clear();
        AlwaysCallbacks.clear();
    }
    std::lock_guard lock(failLock_);
    FailCallbacks.clear();
}

void Deferred<>::Reject(std::exception_ptr error) {
    {
        std::scoped_lock lock(failLock_, alwaysLock_);
        if (state_ != Statuses::Pending) throw std::logic_error("promise already settled");
        error_ = error;
        state_ = Statuses::Rejected;
        RunPresent(FailCallbacks, error_);
        RunPresent(AlwaysCallbacks);
        FailCallbacks.clear();
        AlwaysCallbacks.clear();
    }
    std::lock_guard lock(doneLock_);
    DoneCallbacks.clear();
}

std::exception_ptr Deferred<>::Error() const {
    std::lock_guard lock(failLock_);
    return error_;
}

std::shared_ptr<IPromise<>> Deferred<>::Then(std::shared_ptr<IPromise<>> next) {
    if (!next) throw std::invalid_argument("Then needs a promise to wait for");
    auto chained = std::make_shared<Deferred<>>();
    Done([chained, next] {
        next->Done([chained] { chained->Resolve(); });
        next->Fail([chained](std::exception_ptr error) { chained->Reject(error); });
    });
    Fail([chained](std::exception_ptr error) { chained->Reject(error); });
    return chained;
}

std::shared_ptr<Deferred<PromiseList>> Deferred<>::When(PromiseList promises) {
    for (const auto& promise : promises) {
        if (!promise) throw std::invalid_argument("When needs promises, not empty entries");
    }
    auto combined = std::make_shared<Deferred<PromiseList>>();
    if (promises.empty()) {
        combined->Resolve(PromiseList());
        return combined;
    }

    // The group holds its pending members weakly and the settled ones strongly: a
    // pending member holds the group through its callbacks, and a cycle back to it
    // would keep a never-settled group alive for ever.
    struct Group {
        std::mutex mutex;
        std::vector<std::weak_ptr<IPromise<>>> members;
        PromiseList settled;
        std::size_t resolved = 0;
        std::size_t rejected = 0;
        std::shared_ptr<Deferred<PromiseList>> combined;
    };
    auto group = std::make_shared<Group>();
    group->members.assign(promises.begin(), promises.end());
    group->settled.resize(promises.size());
    group->combined = combined;

    const auto settle = [group](std::size_t index, bool resolved) {
        std::shared_ptr<Deferred<PromiseList>> target;
        bool allResolved = false;
        {
            std::lock_guard lock(group->mutex);
            group->settled[index] = group->members[index].lock();
            ++(resolved ? group->resolved : group->rejected);
            if (group->resolved + group->rejected < group->members.size()) return;
            allResolved = group->rejected == 0;
            target = std::move(group->combined);
        }
        if (allResolved)
            target->Resolve(group->settled);
        else
            target->Reject(nullptr);
    };
    for (std::size_t i = 0; i < promises.size(); ++i) {
        promises[i]->Done([settle, i] { settle(i, true); });
        promises[i]->Fail([settle, i](std::exception_ptr) { settle(i, false); });
    }
    return combined;
}

} // namespace Vek::Core
