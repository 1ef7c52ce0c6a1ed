#include "SceneFixture.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace SceneTest {
namespace {

using Routines = SceneFixture;

// A component whose routines note what they do in the shared journal, with the frame.
class Runner : public Component {
public:
    explicit Runner(Journal* journal) : journal_(journal) {}

    void Note(const std::string& what) {
        journal_->push_back(what + "@" + std::to_string(Time::FrameCount()));
    }

protected:
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }

private:
    Journal* journal_;
};

TEST_F(Routines, PhasesOfOneFrame) {
    auto* runner = GameObject::Create("Root")->AddComponent<Runner>(&journal);
    Frame();
    journal.clear();
    runner->StartRoutine([](Runner* r) -> Routine {
        r->Note("begin");
        co_await NextFrame{};
        r->Note("next");
        co_await EndOfFrame{};
        r->Note("end-of-frame");
        co_await EndOfFrame{};
        r->Note("end-of-next-frame");
    }(runner));
    Frames(2);
    // Started between frames 1 and 2: the first part runs at once.
    EXPECT_EQ(journal, (Journal{"begin@1", "Update@2", "next@2", "LateUpdate@2", "end-of-frame@2", "Update@3",
                                "LateUpdate@3", "end-of-next-frame@3"}));
}

TEST_F(Routines, TimedWaitsOnTheVirtualClock) {
    struct Case {
        const char* name;
        float timeScale;
        bool real;
        double seconds;
        int expectedFrame; // frame in which the wait ends, frames of 1/60 s
    };
    const Case cases[] = {
        {"one_second", 1.0f, false, 1.0, 60},
        {"five_seconds", 1.0f, false, 5.0, 300},
        {"zero_is_next_frame", 1.0f, false, 0.0, 1},
        {"half_speed_doubles_game_waits", 0.5f, false, 1.0, 120},
        {"real_waits_ignore_scale", 0.5f, true, 1.0, 60},
        {"real_waits_go_on_at_scale_zero", 0.0f, true, 0.5, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto freshClock = Time::UseVirtualClock(); // each case counts frames from zero
        Time::SetTimeScale(c.timeScale);
        auto* runner = GameObject::Create(c.name)->AddComponent<Runner>(&journal);
        std::int64_t endedAt = -1;
        runner->StartRoutine([](Case wait, std::int64_t* ended) -> Routine {
            if (wait.real)
                co_await WaitRealSeconds{wait.seconds};
            else
                co_await WaitSeconds{wait.seconds};
            *ended = Time::FrameCount();
        }(c, &endedAt));
        scene->RunFrames(*freshClock, c.expectedFrame - 1);
        EXPECT_EQ(endedAt, -1);
        scene->RunFrames(*freshClock, 1);
        EXPECT_EQ(endedAt, c.expectedFrame);
        Time::SetTimeScale(1.0f);
    }
    clock = Time::UseVirtualClock();
}

TEST_F(Routines, GameTimeWaitsStopWhilePaused) {
    auto* runner = GameObject::Create("Root")->AddComponent<Runner>(&journal);
    bool done = false;
    runner->StartRoutine([](bool* flag) -> Routine {
        co_await WaitSeconds{1.0};
        *flag = true;
    }(&done));
    Frames(30);
    scene->SendApplicationPause(true);
    Frames(600);
    EXPECT_FALSE(done);
    scene->SendApplicationPause(false);
    Frames(30);
    EXPECT_TRUE(done);
}

TEST_F(Routines, WaitUntilChecksAtOnceThenOncePerFrame) {
    auto* runner = GameObject::Create("Root")->AddComponent<Runner>(&journal);
    int checks = 0;
    bool ready = false;
    bool passed = false;
    runner->StartRoutine([](int* count, bool* flag, bool* out) -> Routine {
        co_await WaitUntil{[=] {
            ++*count;
            return *flag;
        }};
        *out = true;
    }(&checks, &ready, &passed));
    EXPECT_EQ(checks, 1);
    Frames(3);
    EXPECT_EQ(checks, 4);
    ready = true;
    Frame();
    EXPECT_TRUE(passed);

    bool immediate = false;
    runner->StartRoutine([](bool* out) -> Routine {
        co_await WaitWhile{[] { return false; }};
        *out = true;
    }(&immediate));
    EXPECT_TRUE(immediate); // a condition that already holds does not cost a frame
}

// One routine through every kind of wait in turn: each wait reads what its own park wrote,
// not what an earlier wait of another kind left behind.
TEST_F(Routines, OneRoutineThroughEveryKindOfWait) {
    auto* runner = GameObject::Create("Root")->AddComponent<Runner>(&journal);
    Frame();
    journal.clear();
    bool open = false;
    // Handed over through a slot and awaited in a scope of its own, so that once the wait is
    // over the routine's condition is its only owner: a routine's parameters live as long as
    // its frame, and compilers differ on when a temporary awaiter goes.
    std::shared_ptr<int> slot = std::make_shared<int>(7);
    std::weak_ptr<int> watched = slot;
    runner->StartRoutine([](Runner* r, bool* gate, std::shared_ptr<int>* handed) -> Routine {
        {
            WaitUntil opened{[gate, captured = std::move(*handed)] { return *gate && captured; }};
            co_await opened;
        }
        r->Note("gate");
        co_await WaitSeconds{0.05};
        r->Note("seconds");
        co_await EndOfFrame{};
        r->Note("end-of-frame");
        co_await NextFrame{};
        r->Note("next");
        co_await WaitWhile{[gate] { return *gate; }};
        r->Note("closed");
    }(runner, &open, &slot));
    Frame();
    open = true;
    Frames(2);
    // The condition that held the capture was let go once the routine waited for time.
    EXPECT_TRUE(watched.expired());
    Frames(4);
    open = false;
    Frame();
    auto noted = [this](const std::string& what) {
        for (const std::string& line : journal)
            if (line.rfind(what + "@", 0) == 0) return std::stoi(line.substr(what.size() + 1));
        return -1;
    };
    EXPECT_EQ(noted("gate"), 3);
    EXPECT_EQ(noted("seconds"), 6); // 0.05 s of 1/60 s frames: the third frame after
    EXPECT_EQ(noted("end-of-frame"), 6);
    EXPECT_EQ(noted("next"), 7);
    EXPECT_EQ(noted("closed"), 9);
}

Routine Inner(Runner* r, int* steps) {
    ++*steps;
    co_await NextFrame{};
    ++*steps;
    r->Note("inner done");
}

Routine Outer(Runner* r, int* steps) {
    r->Note("outer begin");
    co_await Inner(r, steps);
    r->Note("outer after inner");
    co_await Inner(r, steps);
    r->Note("outer done");
}

TEST_F(Routines, NestedRoutinesRunToTheirEndBeforeTheOuterGoesOn) {
    auto* runner = GameObject::Create("Root")->AddComponent<Runner>(&journal);
    runner->SetEnabled(false); // keep Update out of the journal; routines still run
    int steps = 0;
    RoutineHandle handle = runner->StartRoutine(Outer(runner, &steps));
    Frames(3);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(journal, (Journal{"outer begin@0", "inner done@1", "outer after inner@1", "inner done@2",
                                "outer done@2"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(scene->RoutineCount(), 0u);
}

TEST_F(Routines, AwaitingAnotherRoutineHandle) {
    auto* runner = GameObject::Create("Root")->AddComponent<Runner>(&journal);
    runner->SetEnabled(false);
    RoutineHandle loader = runner->StartRoutine([](Runner* r) -> Routine {
        co_await WaitSeconds{0.5};
        r->Note("loaded");
    }(runner));
    runner->StartRoutine([](Runner* r, RoutineHandle wait) -> Routine {
        co_await wait;
        r->Note("after load");
        co_await wait; // already over: no wait
        r->Note("again");
    }(runner, loader));
    Frames(40);
    EXPECT_EQ(journal, (Journal{"loaded@30", "after load@30", "again@30"}));
}

// Counts the routine frames alive, to show that a stopped routine's locals are released.
struct Alive {
    int* count;
    explicit Alive(int* c) : count(c) { ++*count; }
    ~Alive() { --*count; }
};

Routine Forever(int* alive, int* ticks) {
    Alive guard(alive);
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

TEST_F(Routines, WhatEndsARoutine) {
    struct Case {
        const char* name;
        void (*end)(GameObject*, Component*, RoutineHandle);
        bool ends;
    };
    const Case cases[] = {
        {"StopRoutine", [](GameObject*, Component* c, RoutineHandle h) { c->StopRoutine(h); }, true},
        {"StopAllRoutines", [](GameObject*, Component* c, RoutineHandle) { c->StopAllRoutines(); }, true},
        {"deactivating the object", [](GameObject* g, Component*, RoutineHandle) { g->SetActive(false); },
         true},
        {"deactivating a parent",
         [](GameObject* g, Component*, RoutineHandle) { g->Parent()->SetActive(false); }, true},
        {"destroying the component", [](GameObject*, Component* c, RoutineHandle) { Object::Destroy(c); },
         true},
        {"destroying the object", [](GameObject* g, Component*, RoutineHandle) { Object::Destroy(g); }, true},
        {"disabling the component", [](GameObject*, Component* c, RoutineHandle) { c->SetEnabled(false); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("Object", GameObject::Create("Parent"));
        auto* runner = object->AddComponent<Runner>(&journal);
        int alive = 0;
        int ticks = 0;
        RoutineHandle handle = runner->StartRoutine(Forever(&alive, &ticks));
        Frames(2);
        c.end(object, runner, handle);
        Frames(2);
        EXPECT_EQ(handle.IsRunning(), !c.ends);
        EXPECT_EQ(alive, c.ends ? 0 : 1);
        EXPECT_EQ(ticks, c.ends ? 3 : 5);
        Object::DestroyImmediate(scene->FindRoot("Parent"));
        EXPECT_EQ(alive, 0);
    }
}

TEST_F(Routines, ARoutineMayStopItselfAndEndsAtItsNextWait) {
    auto* runner = GameObject::Create("Root")->AddComponent<Runner>(&journal);
    runner->SetEnabled(false);
    RoutineHandle self;
    self = runner->StartRoutine([](Runner* r, RoutineHandle* me) -> Routine {
        co_await NextFrame{};
        r->StopRoutine(*me);
        r->Note("still running until the wait");
        co_await NextFrame{};
        r->Note("never");
    }(runner, &self));
    Frames(3);
    EXPECT_EQ(journal, (Journal{"still running until the wait@1"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(Routines, AnExceptionEndsOnlyItsRoutineAndReachesAnAwaitingOne) {
    auto* runner = GameObject::Create("Root")->AddComponent<Runner>(&journal);
    runner->SetEnabled(false);
    auto failing = [](Runner*) -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bundle missing");
    };
    runner->StartRoutine(failing(runner));
    runner->StartRoutine([](Runner* r, decltype(failing) f) -> Routine {
        try {
            co_await f(r);
        } catch (const std::runtime_error& e) {
            r->Note(std::string("caught ") + e.what());
        }
        co_await NextFrame{};
        r->Note("goes on");
    }(runner, failing));
    Frames(3);
    EXPECT_EQ(journal, (Journal{"caught bundle missing@1", "goes on@2"}));
    EXPECT_EQ(LogsContaining("Exception in Runner.routine on 'Root': bundle missing"), 1);
}

TEST_F(Routines, StartIsRefusedOnAnInactiveObject) {
    GameObject* object = GameObject::Create("Root");
    auto* runner = object->AddComponent<Runner>(&journal);
    object->SetActive(false);
    int alive = 0;
    int ticks = 0;
    RoutineHandle handle = runner->StartRoutine(Forever(&alive, &ticks));
    EXPECT_FALSE(handle.Valid());
    EXPECT_EQ(alive, 0); // the routine never ran and its frame is gone
    EXPECT_EQ(LogsContaining("Routine not started: Runner on 'Root'"), 1);
}

TEST_F(Routines, AThrowingConditionEndsItsRoutine) {
    auto* runner = GameObject::Create("Root")->AddComponent<Runner>(&journal);
    int alive = 0;
    int checks = 0;
    RoutineHandle handle = runner->StartRoutine([](int* liveCount, int* count) -> Routine {
        Alive guard(liveCount);
        co_await WaitUntil{[count] {
            if (++*count == 2) throw std::logic_error("no such window");
            return false;
        }};
    }(&alive, &checks));
    Frames(3);
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(LogsContaining("Exception in Runner.routine condition on 'Root': no such window"), 1);
}

Routine Holder(int* alive, int* ticks) {
    Alive guard(alive);
    co_await Forever(alive, ticks);
}

TEST_F(Routines, StoppingAnOuterRoutineReleasesTheNestedOneToo) {
    auto* runner = GameObject::Create("Root")->AddComponent<Runner>(&journal);
    int alive = 0;
    int ticks = 0;
    RoutineHandle handle = runner->StartRoutine(Holder(&alive, &ticks));
    Frames(2);
    EXPECT_EQ(alive, 2);
    runner->StopRoutine(handle);
    EXPECT_EQ(alive, 0);
    Frames(2);
    EXPECT_EQ(ticks, 3);
}

Routine NoteWhen(Runner* r, const char* name, const bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    r->Note(name);
}

Routine NoteAfter(Runner* r, const char* name, double seconds, bool* flag) {
    co_await WaitSeconds{seconds};
    *flag = true;
    r->Note(name);
}

// Whatever each waits for, the routines that can go on in a frame do so in the order they
// were started, and a condition is asked in its turn: it sees what the routines started
// before it did in that frame, not what later ones do.
TEST_F(Routines, RoutinesGoOnInTheOrderTheyWereStarted) {
    auto* runner = GameObject::Create("Root")->AddComponent<Runner>(&journal);
    Frame();
    bool aDone = false;
    bool bDone = false;
    runner->StartRoutine(NoteWhen(runner, "z", &aDone));
    runner->StartRoutine(NoteAfter(runner, "a", 0.5, &aDone));
    runner->StartRoutine(NoteAfter(runner, "b", 0.49, &bDone)); // due sooner, in the same frame
    runner->StartRoutine(NoteWhen(runner, "c", &bDone));
    Frames(31);
    std::erase_if(journal, [](const std::string& line) { return line.find("Update") != std::string::npos; });
    EXPECT_EQ(journal, (Journal{"a@31", "b@31", "c@31", "z@32"}));
}

Routine NoteEachFrame(Runner* r, const char* name) {
    for (;;) {
        co_await NextFrame{};
        r->Note(name);
    }
}

// Routines whose timers come due go on among those waiting for the next frame in the order
// all of them were started, whichever timer is due first.
TEST_F(Routines, DueTimersTakeTheirTurnsAmongTheNextFrameWaits) {
    auto* runner = GameObject::Create("Root")->AddComponent<Runner>(&journal);
    Frame();
    bool unused = false;
    runner->StartRoutine(NoteEachFrame(runner, "first"));
    runner->StartRoutine(NoteAfter(runner, "a", 0.5, &unused));
    runner->StartRoutine(NoteEachFrame(runner, "middle"));
    runner->StartRoutine(NoteAfter(runner, "b", 0.49, &unused)); // due sooner, in the same frame
    runner->StartRoutine(NoteEachFrame(runner, "last"));
    Frames(31);
    std::erase_if(journal, [](const std::string& line) { return !line.ends_with("@31"); });
    EXPECT_EQ(journal,
              (Journal{"Update@31", "first@31", "a@31", "middle@31", "b@31", "last@31", "LateUpdate@31"}));
}

Routine NoteAfterWaits(Runner* r, std::string name, double seconds, bool real, bool nextFrameFirst,
                       int times) {
    if (nextFrameFirst) co_await NextFrame{};
    for (int i = 0; i < times; ++i) {
        if (real)
            co_await WaitRealSeconds{seconds};
        else
            co_await WaitSeconds{seconds};
        r->Note(name);
    }
}

// Runs `start` in its Update of frame `at`, so that what it starts parks before the routines
// of that frame go on.
class StarterInUpdate : public Component {
public:
    StarterInUpdate(std::int64_t at, std::function<void()> start) : at_(at), start_(std::move(start)) {}

protected:
    void Update() override {
        if (Time::FrameCount() == at_ && start_) std::exchange(start_, {})();
    }

private:
    std::int64_t at_;
    std::function<void()> start_;
};

// Timers that come due in one frame go on in the order their routines were started, however
// they were parked: in the same frame or not, with the same length or not, while game time
// stood still, after one of them was stopped, on game or real time.
TEST_F(Routines, DueTimersGoOnInStartOrderHoweverTheyWereParked) {
    struct Start {
        const char* name;
        double seconds;
        std::int64_t startFrame = 1; // 1: between the first frames; later: in an Update of that frame
        bool real = false;
        bool nextFrameFirst = false;
        int times = 1;
        std::int64_t stopAfterFrame = 0;
    };
    struct Case {
        const char* name;
        float timeScale;
        std::vector<Start> starts;
        int frames;
        Journal expected;
    };
    const Case cases[] = {
        {"same_wait_parked_out_of_start_order",
         1.0f,
         {{"older", 0.5, 1, false, true}, {"younger", 0.5, 2}},
         40,
         {"older@32", "younger@32"}},
        {"same_wait_parked_a_frame_later_while_time_stands_still",
         0.0f,
         {{"a", 0.0}, {"b", 0.0, 2}, {"c", 0.0}},
         5,
         {"a@2", "c@2", "b@3"}},
        {"stopped_one_is_passed_over",
         1.0f,
         {{"a", 0.5}, {"b", 0.5, 1, false, false, 1, 10}, {"c", 0.5}},
         40,
         {"a@31", "c@31"}},
        {"waiting_again_keeps_the_period",
         1.0f,
         {{"tick", 0.25, 1, false, false, 3}},
         60,
         {"tick@16", "tick@31", "tick@46"}},
        {"game_and_real_waits_due_together",
         1.0f,
         {{"r1", 0.5, 1, true}, {"g", 0.5}, {"r2", 0.5, 1, true}},
         40,
         {"r1@31", "g@31", "r2@31"}},
        {"different_lengths_parked_in_different_frames_due_together",
         1.0f,
         {{"a", 0.5}, {"late", 0.25, 16}, {"c", 0.5}},
         40,
         {"a@31", "c@31", "late@31"}},
        {"many_lengths_in_one_frame",
         1.0f,
         {{"first", 0.5}, {"w1", 0.1}, {"w2", 0.2}, {"w3", 0.3}, {"w4", 0.4}, {"second", 0.5}},
         40,
         {"w1@7", "w2@13", "w3@19", "w4@25", "first@31", "second@31"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        auto freshClock = Time::UseVirtualClock();
        Time::SetTimeScale(c.timeScale);
        GameObject* root = GameObject::Create(c.name);
        auto* runner = root->AddComponent<Runner>(&journal);
        scene->RunFrames(*freshClock, 1);
        std::vector<RoutineHandle> handles(c.starts.size());
        for (std::size_t i = 0; i < c.starts.size(); ++i) {
            const Start& s = c.starts[i];
            auto start = [runner, s, handle = &handles[i]] {
                *handle = runner->StartRoutine(
                    NoteAfterWaits(runner, s.name, s.seconds, s.real, s.nextFrameFirst, s.times));
            };
            if (s.startFrame == 1)
                start();
            else
                GameObject::Create("Starter", root)->AddComponent<StarterInUpdate>(s.startFrame, start);
        }
        for (int f = 0; f < c.frames; ++f) {
            scene->RunFrames(*freshClock, 1);
            for (std::size_t i = 0; i < c.starts.size(); ++i)
                if (c.starts[i].stopAfterFrame == Time::FrameCount()) runner->StopRoutine(handles[i]);
        }
        std::erase_if(journal,
                      [](const std::string& line) { return line.find("Update") != std::string::npos; });
        EXPECT_EQ(journal, c.expected);
        Object::DestroyImmediate(root);
        Time::SetTimeScale(1.0f);
    }
    clock = Time::UseVirtualClock();
}

} // namespace
} // namespace SceneTest
