#pragma once
// The state machines of the battle simulation, stepped by the world like every
// simulated object, so a state set during one step takes effect in the owner's next.
//
// FSM runs an entry action (OnStateChange) once in the first step after a change and
// a per-step check (OnStateUpdate) otherwise; only the state current at the step is
// entered. FSM2 only announces a change to its listeners. In both, the pending flag
// is cleared by the step alone: setting the state back before the step still counts.

#include "battle/core/world/BaseAI.h"

#include <functional>
#include <vector>

namespace Vek::Module::Battle {

template <class T>
class FSM : public BaseAI {
public:
    // Not virtual: nearly every step reads states, its own and others'.
    T state() const { return _state; }
    virtual void state(T value) {
        _state = value;
        ValidateState();
    }
    // The state whose entry action last ran (still the previous one during OnStateChange).
    T lastState() const { return _lastState; }

    void DoUpdate() override {
        if (_isStateChanged) {
            _isStateChanged = false;
            T entered = state();
            OnStateChange();
            _lastState = entered;
        } else {
            OnStateUpdate();
        }
    }

protected:
    virtual void OnStateChange() {}
    virtual void OnStateUpdate() {}
    void ValidateState() {
        if (_state != _lastState) _isStateChanged = true;
    }

    bool _isStateChanged = false;
    T _state{};
    T _lastState{};
};

template <class T>
class FSM2 : public BaseAI {
public:
    using Listener = std::function<void()>;

    T state() const { return _state; }
    virtual void state(T value) {
        _state = value;
        ValidateState();
    }
    T lastState() const { return _lastState; }

    // Listener ids let a listener be removed again; removal takes the last one added.
    int AddStateChange(Listener listener) {
        stateChange.push_back({++nextListener_, std::move(listener)});
        return nextListener_;
    }
    void RemoveStateChange(int id) {
        for (auto it = stateChange.rbegin(); it != stateChange.rend(); ++it) {
            if (it->first != id) continue;
            stateChange.erase(std::next(it).base());
            return;
        }
    }

    void DoUpdate() override {
        if (_isStateChanged) AnnounceState();
    }

    std::vector<std::pair<int, Listener>> stateChange;

protected:
    void OnDestroy() override {
        stateChange.clear();
        BaseAI::OnDestroy();
    }
    // A change to announce is work for the next step: a dozing machine wakes for it.
    void ValidateState() {
        if (_state == _lastState) return;
        _isStateChanged = true;
        Wake();
    }

    bool _isStateChanged = false;
    T _state{};
    T _lastState{};

private:
    // Out of line: the units' steps inline the check above and seldom find a change.
    [[gnu::noinline]] void AnnounceState() {
        T announced = state();
        // A copy: a listener may add or remove listeners while it is told. It is made in the
        // storage of the last announcement's copy, taken out of the member while it is read,
        // so an announcement a listener might start meanwhile copies into a list of its own.
        auto listeners = std::move(announcing_);
        listeners.assign(stateChange.begin(), stateChange.end());
        for (auto& [id, listener] : listeners) listener();
        listeners.clear();
        announcing_ = std::move(listeners);
        _lastState = announced;
        // A state a listener set meanwhile is not announced.
        _isStateChanged = false;
    }

    int nextListener_ = 0;
    std::vector<std::pair<int, Listener>> announcing_;
};

} // namespace Vek::Module::Battle
