#pragma once
// A small promise: an operation that finishes later is pending, then resolved or
// rejected exactly once. Callbacks for each outcome run in the order they were
// added, on the thread that settles the promise; a callback added after the
// outcome runs at once. Deferred<T> carries a result.
//
// Promises are shared objects: make them with std::make_shared. Once settled, a
// promise lets go of its callbacks, so chains and groups free themselves.

#include <atomic>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Vek::Core {

enum class Statuses { Pending = 0, Resolved = 1, Rejected = 2 };

template <class T = void>
class IPromise;
template <class T = void>
class Deferred;

template <>
class IPromise<void> {
public:
    using ResultType = void;
    using ErrorCallback = std::function<void(std::exception_ptr)>;

    virtual ~IPromise() = default;
    virtual IPromise& Done(std::function<void()> callback) = 0;
    virtual IPromise& Fail(ErrorCallback callback) = 0;
    virtual IPromise& Always(std::function<void()> callback) = 0;
    // A new promise that settles like `next` once this one resolves, and is rejected
    // with this one's error when this one is rejected.
    virtual std::shared_ptr<IPromise> Then(std::shared_ptr<IPromise> next) = 0;
    virtual bool IsPending() const = 0;
    virtual bool IsResolved() const = 0;
    virtual bool IsRejected() const = 0;
    virtual std::exception_ptr Error() const = 0;
};

template <class T>
class IPromise : public virtual IPromise<void> {
public:
    using ResultType = T;
    using IPromise<void>::Done;

    virtual IPromise& Done(std::function<void(const T&)> callback) = 0;
    IPromise& Fail(ErrorCallback callback) override = 0;
    IPromise& Always(std::function<void()> callback) override = 0;
    // Empty until resolved.
    virtual std::optional<T> Result() const = 0;
};

using PromiseList = std::vector<std::shared_ptr<IPromise<>>>;

template <>
class Deferred<void> : public virtual IPromise<void>, public std::enable_shared_from_this<Deferred<void>> {
public:
    Deferred& Done(std::function<void()> callback) override;
    Deferred& Fail(ErrorCallback callback) override;
    Deferred& Always(std::function<void()> callback) override;
    std::shared_ptr<IPromise<>> Then(std::shared_ptr<IPromise<>> next) override;

    // Both throw std::logic_error when the promise is no longer pending.
    virtual void Resolve();
    void Reject(std::exception_ptr error);

    bool IsPending() const override { return state_ == Statuses::Pending; }
    bool IsResolved() const override { return state_ == Statuses::Resolved; }
    bool IsRejected() const override { return state_ == Statuses::Rejected; }
    std::exception_ptr Error() const override;
    Statuses State() const { return state_; }
    std::shared_ptr<IPromise<>> Promise() { return shared_from_this(); }

    // Resolved with the list once every promise of it is resolved; rejected without
    // an error once all have settled and at least one was rejected. An empty list
    // resolves at once. Throws std::invalid_argument for a null entry.
    static std::shared_ptr<Deferred<PromiseList>> When(PromiseList promises);

protected:
    void ResolveUntyped();

    std::atomic<Statuses> state_{Statuses::Pending};

private:
    mutable std::recursive_mutex doneLock_;
    mutable std::recursive_mutex failLock_;
    mutable std::recursive_mutex alwaysLock_;
    std::vector<std::function<void()>> DoneCallbacks;
    std::vector<ErrorCallback> FailCallbacks;
    std::vector<std::function<void()>> AlwaysCallbacks;
    std::exception_ptr error_;
};

namespace Detail {
template <class P>
struct IsPromisePointer : std::false_type {};
template <class X>
requires std::is_base_of_v<IPromise<>, X>
struct IsPromisePointer<std::shared_ptr<X>> : std::true_type {
};
} // namespace Detail

template <class T>
class Deferred : public Deferred<void>, public IPromise<T> {
public:
    using ResultType = T;

    Deferred& Done(std::function<void()> callback) override {
        Deferred<void>::Done(std::move(callback));
        return *this;
    }
    Deferred& Done(std::function<void(const T&)> callback) override;
    Deferred& Fail(ErrorCallback callback) override {
        Deferred<void>::Fail(std::move(callback));
        return *this;
    }
    Deferred& Always(std::function<void()> callback) override {
        Deferred<void>::Always(std::move(callback));
        return *this;
    }
    std::optional<T> Result() const override;

    // A typed promise resolves only with a result: throws std::logic_error.
    void Resolve() override { throw std::logic_error("a promise with a result must be resolved with one"); }
    // Throws std::logic_error when the promise is no longer pending.
    void Resolve(T result);

    std::shared_ptr<IPromise<T>> Promise() { return std::static_pointer_cast<Deferred>(shared_from_this()); }

    using Deferred<void>::Then;
    // With a filter (result -> value): a new promise resolved with the filter's value.
    // With a factory (result -> promise): a new promise that settles like the
    // promise the factory returns. Either is rejected with this one's error.
    template <class F>
    requires std::invocable<F&, const T&>
    auto Then(F function);

private:
    mutable std::recursive_mutex typedDoneLock_;
    std::vector<std::function<void(const T&)>> DoneCallbacksT;
    std::optional<T> result_;
};

template <class T>
Deferred<T>& Deferred<T>::Done(std::function<void(const T&)> callback) {
    std::lock_guard lock(typedDoneLock_);
    if (result_)
        callback(*result_);
    else
        DoneCallbacksT.push_back(std::move(callback));
    return *this;
}

template <class T>
std::optional<T> Deferred<T>::Result() const {
    std::lock_guard lock(typedDoneLock_);
    return result_;
}

template <class T>
void Deferred<T>::Resolve(T result) {
    std::lock_guard lock(typedDoneLock_);
    if (state_ != Statuses::Pending || result_) throw std::logic_error("promise already settled");
    result_ = std::move(result);
    // Callbacks added from inside a callback see the result and run at once, so
    // only the ones present now are run here (copied: the list may grow meanwhile).
    const std::size_t count = DoneCallbacksT.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto callback = DoneCallbacksT[i];
        callback(*result_);
    }
    DoneCallbacksT.clear();
    ResolveUntyped();
}

template <class T>
template <class F>
requires std::invocable<F&, const T&>
auto Deferred<T>::Then(F function) {
    using R = std::invoke_result_t<F&, const T&>;
    if constexpr (Detail::IsPromisePointer<R>::value) {
        using M = typename R::element_type::ResultType;
        auto next = std::make_shared<Deferred<M>>();
        Done([next, function](const T& result) mutable {
            const R follow = function(result);
            if (!follow) throw std::invalid_argument("promise factory returned no promise");
            if constexpr (std::is_void_v<M>) {
                follow->Done([next] { next->Resolve(); });
            } else {
                follow->Done(std::function<void(const M&)>([next](const M& value) { next->Resolve(value); }));
            }
            follow->Fail([next](std::exception_ptr error) { next->Reject(error); });
        });
        Fail([next](std::exception_ptr error) { next->Reject(error); });
        return next;
    } else {
        static_assert(!std::is_void_v<R>, "a filter must return the next result");
        using M = std::decay_t<R>;
        auto next = std::make_shared<Deferred<M>>();
        Done([next, function](const T& result) mutable { next->Resolve(function(result)); });
        Fail([next](std::exception_ptr error) { next->Reject(error); });
        return next;
    }
}

} // namespace Vek::Core
