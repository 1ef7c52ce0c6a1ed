#pragma once
// A hook is what a feature needs from the rest of the client and cannot make itself: a
// function another subsystem answers, an interface or service it talks to, a static
// instance that the owner sets, a signal someone else raises. The program plugs it in.
//
// Every hook carries a name ("UserHeroData.removeNewHero"). While a hook is alive and
// unplugged it stands in one process-wide list, so that a run can name every hook the
// wiring forgot instead of the feature quietly doing nothing. Hooks that stay open on
// purpose (the scripts plug them, or nothing in this client raises them) are named once,
// with the reason, through Hooks::LeaveOpen.
//
// A function hook that is called unplugged answers its fallback, or nothing and a
// value-initialised result, and says so once per name in the log; a plain std::function
// would throw instead.
//
// Copying a hook copies what is plugged in; assigning one hook to another plugs the
// target with the source's function and keeps the target's own name. A hook can also be
// made plugged (a designated initialiser of its owner, `{.now = clock}`): it needs no
// name until something unplugs it, and is then listed as unnamed.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vek::Core {

class HookBase;

class Hooks {
public:
    struct OpenHook {
        std::string name;
        std::string reason;
    };

    // The names of the hooks alive and unplugged now, sorted, each once; hooks left open
    // with a reason are not among them.
    static std::vector<std::string> Unplugged();
    // Marks the hook `name` as open on purpose: it leaves the list of unplugged hooks.
    static void LeaveOpen(std::string name, std::string reason);
    // The hooks left open, sorted by name.
    static std::vector<OpenHook> LeftOpen();
    // Says once per name that the hook `name` answered its neutral default.
    static void Answered(const char* name);

private:
    friend class HookBase;
    static void Link(HookBase* hook);
    static void Unlink(HookBase* hook);
};

// The registration every hook shares: its name, and its place in the list while unplugged.
class HookBase {
public:
    // The hook's name; "(unnamed)" for one made plugged.
    const char* HookName() const { return name_ ? name_ : kUnnamed; }
    static constexpr const char* kUnnamed = "(unnamed)";

protected:
    explicit HookBase(const char* name) noexcept : name_(name) {}
    HookBase(const HookBase& other) noexcept : name_(other.name_) {}
    HookBase& operator=(const HookBase&) noexcept { return *this; }
    ~HookBase() { List(false); }

    // Follows the hook's state: listed exactly while unplugged.
    void List(bool unplugged) {
        if (unplugged != listed_) unplugged ? Hooks::Link(this) : Hooks::Unlink(this);
    }
    void Missed() const { Hooks::Answered(HookName()); }

private:
    friend class Hooks;
    const char* name_;
    bool listed_ = false;
    HookBase* prev_ = nullptr;
    HookBase* next_ = nullptr;
};

template <class T>
class Hook;

// A function the wiring plugs in.
template <class R, class... Args>
class Hook<R(Args...)> : public HookBase {
public:
    using Function = std::function<R(Args...)>;

    explicit Hook(const char* name) : HookBase(name) { List(true); }
    // `fallback` answers while nothing is plugged in; the hook is listed all the same.
    Hook(const char* name, Function fallback) : HookBase(name), fallback_(std::move(fallback)) { List(true); }
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Hook> && !std::is_convertible_v<F, const char*> &&
             std::is_constructible_v<Function, F>) Hook(F&& function)
        : HookBase(nullptr), function_(std::forward<F>(function)) {
        List(!function_);
    }
    Hook(const Hook& other) : HookBase(other), function_(other.function_), fallback_(other.fallback_) {
        List(!function_);
    }
    Hook(Hook&& other) noexcept
        : HookBase(other), function_(std::move(other.function_)), fallback_(std::move(other.fallback_)) {
        other.Plug(nullptr);
        List(!function_);
    }
    Hook& operator=(const Hook& other) {
        if (this != &other) Plug(other.function_);
        return *this;
    }
    Hook& operator=(Hook&& other) noexcept {
        if (this != &other) {
            Plug(std::move(other.function_));
            other.Plug(nullptr);
        }
        return *this;
    }
    Hook& operator=(std::nullptr_t) {
        Plug(nullptr);
        return *this;
    }
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Hook> && std::is_constructible_v<Function, F>) Hook& operator=(
        F&& function) {
        Plug(Function(std::forward<F>(function)));
        return *this;
    }
    ~Hook() = default;

    // True once something is plugged in (a fallback does not count).
    explicit operator bool() const { return static_cast<bool>(function_); }
    bool operator==(std::nullptr_t) const { return !function_; }

    R operator()(Args... args) const {
        if (function_) return function_(std::forward<Args>(args)...);
        Missed();
        if (fallback_) return fallback_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }

    // What is plugged in, for a caller that keeps or forwards it.
    const Function& Plugged() const { return function_; }
    operator const Function&() const { return function_; }

private:
    void Plug(Function function) {
        function_ = std::move(function);
        List(!function_);
    }

    Function function_;
    Function fallback_;
};

// An interface, service, record or signal the wiring (or its owner) points to.
template <class T>
class Hook<T*> : public HookBase {
public:
    explicit Hook(const char* name) : HookBase(name) { List(true); }
    Hook(const Hook& other) : HookBase(other), target_(other.target_) { List(!target_); }
    Hook& operator=(const Hook& other) { return *this = other.target_; }
    Hook& operator=(T* target) {
        target_ = target;
        List(!target_);
        return *this;
    }
    ~Hook() = default;

    operator T*() const { return target_; }
    T* get() const { return target_; }
    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }

private:
    T* target_ = nullptr;
};

// A shared service, record or signal the wiring (or its owner) hands over. `fallback` (a
// neutral service) answers while nothing is plugged in; the hook is listed all the same.
template <class T>
class Hook<std::shared_ptr<T>> : public HookBase {
public:
    explicit Hook(const char* name) : HookBase(name) { List(true); }
    Hook(const char* name, std::shared_ptr<T> fallback) : HookBase(name), fallback_(std::move(fallback)) {
        List(true);
    }
    Hook(const Hook& other) : HookBase(other), target_(other.target_), fallback_(other.fallback_) {
        List(!target_);
    }
    Hook& operator=(const Hook& other) { return *this = other.target_; }
    Hook& operator=(std::shared_ptr<T> target) {
        target_ = std::move(target);
        List(!target_);
        return *this;
    }
    ~Hook() = default;

    // What answers: the plugged service, else the fallback.
    const std::shared_ptr<T>& Plugged() const { return target_ ? target_ : fallback_; }
    explicit operator bool() const { return static_cast<bool>(Plugged()); }
    bool operator==(std::nullptr_t) const { return !Plugged(); }
    operator const std::shared_ptr<T>&() const { return Plugged(); }
    T* get() const { return Plugged().get(); }
    T* operator->() const { return Plugged().get(); }
    T& operator*() const { return *Plugged(); }

private:
    std::shared_ptr<T> target_;
    std::shared_ptr<T> fallback_;
};

// A service the wiring hands over and that may go first: plugged once it is given one.
template <class T>
class Hook<std::weak_ptr<T>> : public HookBase {
public:
    explicit Hook(const char* name) : HookBase(name) { List(true); }
    Hook(const Hook& other) : HookBase(other), target_(other.target_), given_(other.given_) { List(!given_); }
    Hook& operator=(const Hook& other) {
        target_ = other.target_;
        given_ = other.given_;
        List(!given_);
        return *this;
    }
    Hook& operator=(const std::shared_ptr<T>& target) {
        target_ = target;
        given_ = static_cast<bool>(target);
        List(!given_);
        return *this;
    }
    ~Hook() = default;

    std::shared_ptr<T> lock() const { return target_.lock(); }
    bool expired() const { return target_.expired(); }
    operator const std::weak_ptr<T>&() const { return target_; }

private:
    std::weak_ptr<T> target_;
    bool given_ = false;
};

// A stand-in object answering for an interface that nothing plugged in: it stands in the
// list while it lives, and its methods call Answered() before they answer neutrally.
class HookStandIn : public HookBase {
public:
    explicit HookStandIn(const char* name) : HookBase(name) { List(true); }
    HookStandIn(const HookStandIn& other) : HookBase(other) { List(true); }
    HookStandIn& operator=(const HookStandIn&) { return *this; }
    ~HookStandIn() = default;
    void Answered() const { Missed(); }
};

} // namespace Vek::Core
