#pragma once
// An event of a unit that every buff and stack laid on it hears, whatever their records
// (its attacks, its death, its parries and dodges). A carrier joins the event instead of
// adding a listener of its own: the carriers that joined one after another, with no other
// listener added in between, share one listener, which calls them in the order they
// joined. So each carrier is called where its own listener would be, as the event's
// listeners are: one joining while the event is raised is called from its next raise on,
// one leaving is not called any more. On an event whose handlers answer, a carrier whose
// handler answers false leaves it then, as a listener taking itself off would.

#include "engine/inject/Signal.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vek::Module::Battle {

class BuffListener;

template <class Signature>
class CarrierEvent;

// `Result` is void, or bool for carriers that leave once their handler answers false.
template <class Result, class... Args>
class CarrierEvent<Result(Args...)> : public Engine::Signal<Args...> {
    using Base = Engine::Signal<Args...>;
    static constexpr bool kDropping = !std::is_void_v<Result>;

public:
    using typename Base::ErasedListener;
    using typename Base::Listener;
    using Handler = Result (BuffListener::*)(Args...);

    CarrierEvent() = default;
    CarrierEvent(const CarrierEvent&) = delete;
    CarrierEvent& operator=(const CarrierEvent&) = delete;

    // Every other listener: a carrier joining after it is called after it.
    Engine::ListenerId AddListener(Listener listener) {
        ++others_;
        return Base::AddListener(std::move(listener));
    }
    Engine::ListenerId AddOnce(Listener listener) {
        ++others_;
        return Base::AddOnce(std::move(listener));
    }
    Engine::ListenerId AddErasedListener(ErasedListener listener) override {
        ++others_;
        return Base::AddErasedListener(std::move(listener));
    }

    void Dispatch(Args... args) {
        ++raising_;
        Base::Dispatch(args...);
        --raising_;
    }
    template <class Invoke>
    void DispatchThrough(Invoke&& invoke, Args... args) {
        ++raising_;
        Base::DispatchThrough(std::forward<Invoke>(invoke), args...);
        --raising_;
    }

    // Each raise calls the carrier's `handler`; every carrier of the event has the same.
    void Join(BuffListener& carrier, Handler handler) {
        handler_ = handler;
        // Joined during a raise, the carrier waits for the next one, as a listener added then
        // would: it goes on a listener of its own, at the end.
        Run* last = runs_.empty() ? nullptr : runs_.back().get();
        if (last == nullptr || last->othersAt != others_ || raising_ > 0) last = Open();
        last->carriers.push_back(&carrier);
    }

    // Takes the carrier's `places` (one per join) off the event. The newest carriers are
    // looked at first: they tend to leave first.
    void Leave(const BuffListener& carrier, std::size_t places) {
        for (std::size_t i = runs_.size(); i-- > 0 && places > 0;) {
            Run& run = *runs_[i];
            bool found = false;
            for (std::size_t k = run.carriers.size(); k-- > 0 && places > 0;) {
                if (run.carriers[k] != &carrier) continue;
                run.carriers[k] = nullptr;
                ++run.left;
                --places;
                found = true;
            }
            // An emptied run leaves the list: the runs before it stay where they are.
            if (found) Settle(run, false);
        }
    }

private:
    // Carriers that share a listener; null where one left.
    struct Run {
        Engine::ListenerId id = 0;
        std::uint64_t othersAt = 0; // the other listeners added before the run's
        std::vector<BuffListener*> carriers;
        std::size_t left = 0;
        int raising = 0;
    };

    Run* Open() {
        std::unique_ptr<Run> run;
        if (spares_.empty()) {
            run = std::make_unique<Run>();
            // A unit carries a few buffs at a time, often more than one or two.
            run->carriers.reserve(kCarriersAtFirst);
        } else {
            run = std::move(spares_.back());
            spares_.pop_back();
        }
        Run* opened = run.get();
        opened->othersAt = others_;
        opened->id = Base::AddListener([this, opened](Args... args) { Raise(*opened, args...); });
        runs_.push_back(std::move(run));
        return opened;
    }

    void Raise(Run& run, Args... args) {
        ++run.raising;
        // The run may grow meanwhile; a carrier joining it now waits for the next raise.
        const std::size_t count = run.carriers.size();
        for (std::size_t i = 0; i < count; ++i) {
            BuffListener* carrier = run.carriers[i];
            if (carrier == nullptr) continue;
            if constexpr (kDropping) {
                // Unless it left while it was called.
                if (!(carrier->*handler_)(args...) && run.carriers[i] == carrier) {
                    run.carriers[i] = nullptr;
                    ++run.left;
                }
            } else {
                (carrier->*handler_)(args...);
            }
        }
        --run.raising;
        Settle(run, true);
    }

    // Outside the run's raise: closes up the places left, and takes an empty run off the
    // event, keeping it for a run opened later. A run whose carriers dropped off in a raise
    // stays on, empty: carriers that leave at their first raise come and go by the dozen,
    // and the next to join, with no other listener added since, joins it.
    void Settle(Run& run, bool raised) {
        if (run.raising > 0 || run.left == 0) return;
        if (run.left == run.carriers.size() && kDropping && raised) {
            run.carriers.clear();
            run.left = 0;
            return;
        }
        if (run.left == run.carriers.size()) {
            Base::RemoveListener(run.id);
            run.carriers.clear();
            run.left = 0;
            const auto at =
                std::find_if(runs_.begin(), runs_.end(), [&run](const auto& r) { return r.get() == &run; });
            spares_.push_back(std::move(*at));
            runs_.erase(at);
            return;
        }
        if (run.left * 2 < run.carriers.size()) return;
        std::erase(run.carriers, nullptr);
        run.left = 0;
    }

    static constexpr std::size_t kCarriersAtFirst = 8;
    std::vector<std::unique_ptr<Run>> runs_; // in the order their listeners were added
    std::vector<std::unique_ptr<Run>> spares_;
    Handler handler_ = nullptr;
    std::uint64_t others_ = 0;
    int raising_ = 0;
};

} // namespace Vek::Module::Battle
