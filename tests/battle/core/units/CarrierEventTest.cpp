// The carriers joining an event are called as a listener of each would be: in the order
// they joined, among the event's other listeners where they joined; a carrier joining
// during a raise from the next raise on, a carrier leaving not any more. The event has a
// listener for them only while one is on.

#include "battle/core/units/BuffListener.h"
#include "battle/core/units/CarrierEvent.h"
#include "battle/core/world/HitVO.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Vek::Module::Battle {
namespace {

// A carrier that writes its name when it hears the event and may then act on it.
class Recorder : public BuffListener {
public:
    Recorder(std::string name, std::string& heard) : name_(std::move(name)), heard_(heard) {}
    bool PlayEffects(EffectOccasion, const std::vector<EffectData*>&, HitVO&) override { return false; }
    void Hear(HitVO*) {
        heard_ += name_;
        if (then) then();
    }
    std::function<void()> then;

private:
    std::string name_;
    std::string& heard_;
};

class CarrierEventTest : public ::testing::Test {
protected:
    void Join(Recorder& carrier) {
        event.Join(carrier, static_cast<CarrierEvent<void(HitVO*)>::Handler>(&Recorder::Hear));
    }
    void Leave(Recorder& carrier) { event.Leave(carrier, 1); }
    Engine::ListenerId Other(const char* name) {
        return event.AddListener([this, name](HitVO*) { heard += name; });
    }
    std::string Raise() {
        heard.clear();
        event.Dispatch(&hit);
        return heard;
    }

    CarrierEvent<void(HitVO*)> event;
    HitVO hit;
    std::string heard;
    Recorder a{"a", heard};
    Recorder b{"b", heard};
    Recorder c{"c", heard};
};

TEST_F(CarrierEventTest, CarriersAreCalledInTheOrderTheyJoinedAmongTheOtherListeners) {
    Join(a);
    Join(b);
    const Engine::ListenerId other = Other("F");
    Join(c);
    EXPECT_EQ(Raise(), "abFc");
    Leave(b);
    EXPECT_EQ(Raise(), "aFc");
    Join(b);
    EXPECT_EQ(Raise(), "aFcb") << "one joining again comes last";
    event.RemoveListener(other);
    Join(a);
    EXPECT_EQ(Raise(), "acba");
    Leave(a);
    EXPECT_EQ(Raise(), "acb") << "one place left per join, the newest first";
}

TEST_F(CarrierEventTest, AChangeDuringARaiseTakesEffectAsForTheEventsOwnListeners) {
    Join(a);
    Join(b);
    a.then = [&] {
        a.then = nullptr;
        Leave(b);
        Join(c);
    };
    EXPECT_EQ(Raise(), "a") << "the leaver is skipped, the joiner waits for the next raise";
    EXPECT_EQ(Raise(), "ac");

    // Joined from a listener called before the carriers' run, a carrier still waits.
    Leave(a);
    Leave(c);
    bool once = true;
    event.AddListener([&](HitVO*) {
        heard += "G";
        if (once) Join(b);
        once = false;
    });
    Join(a);
    EXPECT_EQ(Raise(), "Ga");
    EXPECT_EQ(Raise(), "Gab");
}

TEST_F(CarrierEventTest, ARaiseInsideARaiseCallsThoseOnTheEventThen) {
    Join(a);
    Join(b);
    a.then = [&] {
        a.then = nullptr;
        Leave(b);
        Join(c);
        EXPECT_EQ(Raise(), "ac") << "the joiner of the outer raise included";
        heard += "|";
    };
    EXPECT_EQ(Raise(), "ac|") << "the outer raise goes on where it was";
}

TEST_F(CarrierEventTest, TheEventHasAListenerForTheCarriersOnlyWhileOneIsOn) {
    Join(a);
    Join(a);
    EXPECT_EQ(event.ListenerCount(), 1u);
    EXPECT_EQ(Raise(), "aa") << "joined twice, called twice";
    event.Leave(a, 2);
    EXPECT_EQ(event.ListenerCount(), 0u);
    EXPECT_EQ(Raise(), "");

    // The last carrier leaving during a raise takes the listener off after it.
    Join(a);
    a.then = [&] { Leave(a); };
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(event.ListenerCount(), 0u);
    a.then = nullptr;
    Join(a);
    EXPECT_EQ(Raise(), "a");
}

// A carrier whose handler answers false leaves the event then; the event keeps its listener
// for the carriers joining after, until the last one leaves outside a raise.
TEST_F(CarrierEventTest, ACarrierAnsweringFalseLeavesAtThatRaise) {
    class Asker : public BuffListener {
    public:
        explicit Asker(std::string& heard) : heard_(heard) {}
        bool PlayEffects(EffectOccasion, const std::vector<EffectData*>&, HitVO&) override { return false; }
        bool Hear(double change) {
            heard_ += change > 0.0 ? "+" : "-";
            if (then) then();
            return stays;
        }
        bool stays = false;
        std::function<void()> then;

    private:
        std::string& heard_;
    };
    CarrierEvent<bool(double)> changes;
    const auto join = [&changes](Asker& carrier) {
        changes.Join(carrier, static_cast<CarrierEvent<bool(double)>::Handler>(&Asker::Hear));
    };
    const auto raise = [&](double change) {
        heard.clear();
        changes.Dispatch(change);
        return heard;
    };
    Asker once(heard);
    Asker always(heard);
    always.stays = true;
    join(once);
    join(always);
    EXPECT_EQ(raise(1.0), "++");
    EXPECT_EQ(raise(-1.0), "-") << "the one answering false left";

    // One leaving while it is called is not taken off twice: the other keeps its place.
    Asker leaver(heard);
    join(leaver);
    leaver.then = [&] { changes.Leave(leaver, 1); };
    EXPECT_EQ(raise(1.0), "++");
    EXPECT_EQ(raise(1.0), "+");

    changes.Leave(always, 1);
    EXPECT_EQ(changes.ListenerCount(), 0u) << "the last leaving outside a raise takes the listener off";
    join(once);
    EXPECT_EQ(raise(1.0), "+");
    EXPECT_EQ(changes.ListenerCount(), 1u) << "kept for the carriers joining after";
    join(always);
    EXPECT_EQ(raise(-1.0), "-");
    EXPECT_EQ(changes.ListenerCount(), 1u);
}

} // namespace
} // namespace Vek::Module::Battle
