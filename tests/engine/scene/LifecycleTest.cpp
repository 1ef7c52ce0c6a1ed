/*
 * Drives a scene through activation, frames, destruction and shutdown, and checks which hooks run
 * and in what order. Recording components append lines such as "a.Start" to a journal, and
 * comparing the whole journal makes an extra, missing or misplaced hook fail the test.
 * AddComponent on an active object writes Awake and OnEnable at once, so many tests clear the
 * journal between building the tree and the step they examine. Frame() and Frames(n) then move the
 * scene on, and objects marked with Destroy go at the end of such a frame. Where an object may be
 * gone afterwards, the tests ask a Ref or look it up again instead of using the raw pointer.
 */
#include "SceneFixture.h"

#include "engine/scene/DestroyMarks.h"
#include "engine/scene/FrameHooks.h"

#include <algorithm>
#include <functional>

namespace SceneTest {
namespace {

using Lifecycle = SceneFixture;

TEST_F(Lifecycle, AwakeAndOnEnableOnAddStartBeforeTheFirstUpdate) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Recorder>(&journal, "a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    journal.clear();
    // Two frames are needed to show that Start runs once while Update and LateUpdate repeat.
    Frame();
    Frame();
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, AllStartsOfAFrameRunBeforeAnyUpdate) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Recorder>(&journal, "a");
    GameObject::Create("Other")->AddComponent<Recorder>(&journal, "b");
    journal.clear();
    Frame();
    // With two roots the order shows that a frame goes phase by phase over all components, not
    // object by object.
    EXPECT_EQ(journal,
              (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, AnInactiveObjectWakesItsComponentsOnFirstActivation) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>(&journal, "c");
    // This frame would wake the component if its own flag decided. The child is active by itself,
    // but the inactive parent makes it inactive in the hierarchy, and that is what counts.
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
    journal.clear();
    // The parent goes off and on before any active frame has run, so Start is still owed
    // afterwards and comes once, in the frame below.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnEnable"})); // Awake only once
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(Lifecycle, ADisabledComponentWakesButNeitherStartsNorUpdatesUntilEnabled) {
    GameObject* root = GameObject::Create("Root");
    auto* recorder = root->AddComponent<Recorder>(&journal, "a");
    // AddComponent has already run Awake and OnEnable by now, so disabling adds OnDisable as the
    // third line, and the two frames after it add nothing.
    recorder->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    journal.clear();
    // OnEnable runs inside this call, while the Start held back so far waits for the next frame
    // and comes before its Update.
    recorder->SetEnabled(true);
    Frame();
    EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    journal.clear();
    recorder->SetEnabled(false);
    recorder->SetEnabled(false); // no second OnDisable
    Frame();
    EXPECT_EQ(journal, (Journal{"a.OnDisable"}));
    EXPECT_FALSE(recorder->IsActiveAndEnabled());
}

TEST_F(Lifecycle, AComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        Journal* journal = nullptr;
        bool spawned = false;
        void Update() override {
            // Without this guard the second frame would add another recorder, whose Awake and
            // OnEnable would mix into the journal expected there.
            if (spawned) return;
            spawned = true;
            GetGameObject()->AddComponent<Recorder>(journal, "late");
        }
    };
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Spawner>()->journal = &journal;
    Frame();
    // The new recorder wakes inside AddComponent, but in the frame that created it it gets neither
    // Start nor LateUpdate, although LateUpdate runs after the Update that added it.
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<Recorder>(&journal, "parent");
    GameObject* child = GameObject::Create("Child", parent);
    child->AddComponent<Recorder>(&journal, "child");
    // This frame uses up both Starts, so that the journal checked below holds only updates and
    // teardown.
    Frame();
    journal.clear();

    struct Killer : Component {
        GameObject* target = nullptr;
        void Update() override { Object::Destroy(target); }
    };
    // The killer is created last, so its Update follows those of parent and child. Both still get
    // their Update in this frame, and the mark then keeps them from LateUpdate.
    GameObject::Create("Killer")->AddComponent<Killer>()->target = parent;
    // Both objects are freed by the end of the frame, after which the raw pointers may not be
    // used; a Ref can still be asked whether its object lives.
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Frame();
    // The killer starts and destroys in this frame; the victims get no further Update or
    // LateUpdate once marked, and their hooks run at the end of the frame.
    EXPECT_EQ(journal, (Journal{"parent.Update", "child.Update", "child.OnDisable", "child.OnDestroy",
                                "parent.OnDisable", "parent.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene->FindRoot("Parent"), nullptr);
}

// Notes, when destroyed, what its parent still holds: the siblings not yet torn down.
class SiblingWatcher : public Component {
public:
    explicit SiblingWatcher(Journal* journal) : journal_(journal) {}

protected:
    void OnDestroy() override {
        const GameObject* self = GetGameObject();
        const GameObject* parent = self->Parent();
        std::string note = self->Name();
        // The count includes the object itself, which is still attached while its hook runs. The
        // first of three children named "x" notes "x of 3, first"; an object without a parent
        // notes only its name.
        if (parent)
            note +=
                " of " + std::to_string(parent->ChildCount()) + (parent->Child(0) == self ? ", first" : "");
        journal_->push_back(note);
    }

private:
    Journal* journal_;
};

TEST_F(Lifecycle, AParentOfManyChildrenTearsThemDownFirstToLastEachBeforeItself) {
    constexpr int kSiblingsToTear = 300;
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<SiblingWatcher>(&journal);
    Journal expected;
    for (int i = 0; i < kSiblingsToTear; ++i) {
        GameObject* child = GameObject::Create("child" + std::to_string(i), parent);
        child->AddComponent<SiblingWatcher>(&journal);
        GameObject::Create("grandchild" + std::to_string(i), child)->AddComponent<SiblingWatcher>(&journal);
        expected.push_back("grandchild" + std::to_string(i) + " of 1, first");
        // Child i is torn down when i siblings are gone, so 300 - i are left: child0 notes "of
        // 300, first" and child299 "of 1, first". Its grandchild comes before it in the list,
        // because children go before their parent.
        expected.push_back("child" + std::to_string(i) + " of " + std::to_string(kSiblingsToTear - i) +
                           ", first");
    }
    expected.push_back("Parent");
    // No frame has run yet, so nothing here has started. OnDestroy is owed to a component that has
    // woken, whether or not it got its Start.
    Object::Destroy(parent);
    Frame();
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(scene->ObjectCount(), 0u);
}

TEST_F(Lifecycle, DestroyedObjectIsStillThereForTheRestOfTheFrame) {
    GameObject* root = GameObject::Create("Root");
    Object::Destroy(root);
    EXPECT_TRUE(root->IsDestroying());
    EXPECT_EQ(scene->FindRoot("Root"), root);
    Frame();
    EXPECT_EQ(scene->FindRoot("Root"), nullptr);
}

// It stands at namespace scope so that the lambdas below can reach it without a capture. Its value
// outlives a test run, so the test sets it to zero itself.
int destroyRings = 0;

// Who waits for the next mark hears of it as the object is marked, not at the frame's end;
// one who waits again as it is told hears of the mark after.
TEST_F(Lifecycle, TheNextDestroyMarkRingsItsWaitersOnceAsItIsMade) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    destroyRings = 0;
    Vek::Engine::WaitForDestroyMark([] {
        ++destroyRings;
        // The second waiter adds 10 instead of 1, so the total tells which of them rang: 1 after
        // the first mark, 11 after the second. If a mark also rang waiters added while it was
        // ringing, the first check would already see 11.
        Vek::Engine::WaitForDestroyMark([] { destroyRings += 10; });
    });
    Object::Destroy(first);
    EXPECT_EQ(destroyRings, 1);
    Object::Destroy(second);
    EXPECT_EQ(destroyRings, 11);
    Frame();
    EXPECT_EQ(destroyRings, 11) << "the frame's end marks nothing more";
}

TEST_F(Lifecycle, DestroyOfOneComponentLeavesTheObject) {
    GameObject* root = GameObject::Create("Root");
    auto* a = root->AddComponent<Recorder>(&journal, "a");
    root->AddComponent<Recorder>(&journal, "b");
    Frame();
    journal.clear();
    Object::Destroy(a);
    Frame();
    // The mark was set before the frame began, so a gets no Update in it while b runs as usual.
    // The teardown hooks of a follow at the frame's end, after b's LateUpdate.
    EXPECT_EQ(journal, (Journal{"b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(root->ComponentCount(), 1u);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    GameObject* root = GameObject::Create("Root");
    Ref<GameObject> ref(root);
    Object::Destroy(root, 2.0f);
    // The two checks enclose the exact frame: the object outlives 119 frames and goes in the
    // 120th, so a delay of 2 seconds is 120 frames of game time here.
    Frames(119);
    EXPECT_TRUE(ref);
    Frame();
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, NeverActivatedComponentsGetNoOnDestroy) {
    GameObject* root = GameObject::Create("Root");
    root->SetActive(false);
    root->AddComponent<Recorder>(&journal, "a");
    // OnDestroy is the counterpart of Awake. This recorder was added to an inactive object and
    // never woke, so its teardown runs no hook at all.
    Object::Destroy(root);
    Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    GameObject* root = GameObject::Create("Root");
    auto* a = root->AddComponent<Recorder>(&journal, "a");
    a->throwIn = "Update";
    auto* b = GameObject::Create("Other")->AddComponent<Recorder>(&journal, "b");
    b->throwIn = "Start";
    journal.clear();
    // The first frame has b fail in Start, and a fails in Update in both frames. A failure ends
    // only that one hook call: b still gets its updates, its Start is not tried again, and a is
    // updated again in the second frame. Hence two log entries for a and one for b.
    Frames(2);
    EXPECT_EQ(journal, (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_EQ(LogsContaining("exception: Exception in Recorder.Update on 'Root': a failed in Update"), 2);
    EXPECT_EQ(LogsContaining("Recorder.Start on 'Other'"), 1);
}

TEST_F(Lifecycle, ApplicationNotificationsAndShutdown) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Recorder>(&journal, "a");
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(&journal, "hidden");
    Frame();
    journal.clear();

    scene->SendApplicationPause(true);
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_TRUE(Time::IsPaused());
    scene->SendApplicationPause(false);
    scene->SendApplicationFocus(false);
    // Shutdown sends the quit notice while the objects still stand and tears them down afterwards,
    // so a.Quit comes before a.OnDisable. The hidden recorder never woke and is missing from the
    // whole journal, from the notifications as well as the teardown.
    scene->Shutdown();
    EXPECT_EQ(journal, (Journal{"a.Pause", "a.Resume", "a.Blur", "a.Quit", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(scene->ObjectCount(), 0u);
}

TEST_F(Lifecycle, DestroyingTheSceneDestroysEverything) {
    GameObject::Create("Root")->AddComponent<Recorder>(&journal, "a");
    journal.clear();
    // Destroying the scene without Shutdown still runs the teardown hooks, but sends no quit
    // notice, so a.Quit is not expected.
    scene.reset();
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, QuitRequestStopsTheDriverAfterTheCurrentFrame) {
    struct Quitter : Component {
        int updates = 0;
        void Update() override {
            if (++updates == 3) Application::Quit();
        }
    };
    auto* quitter = GameObject::Create("Root")->AddComponent<Quitter>();
    // The third Update asks to quit, and that frame is finished and counted, so the result is 3,
    // far below the limit of 100. Quitting does not tear the scene down, which is why the
    // component can still be read below.
    EXPECT_EQ(scene->RunFrames(*clock, 100), 3);
    EXPECT_EQ(quitter->updates, 3);
}

TEST_F(Lifecycle, UnloadKeepsPersistentRoots) {
    GameObject* kept = GameObject::Create("Kept");
    // Inner starts below an object that is not kept. If it were not moved out first, it would go
    // together with Dropped; instead it ends up as a root after Kept.
    GameObject* inner = GameObject::Create("Inner", GameObject::Create("Dropped"));
    scene->DontDestroyOnLoad(kept);
    scene->DontDestroyOnLoad(inner); // promoted to a root first
    scene->UnloadSceneObjects();
    Frame();
    std::vector<std::string> names;
    for (GameObject* root : scene->Roots()) names.push_back(root->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Kept", "Inner"}));
}

TEST_F(Lifecycle, RealtimeDriverRunsUntilItsLimitOrAQuit) {
    struct Counter : Component {
        int updates = 0;
        // 0 means never, because updates is already at least 1 when the two are compared.
        int quitAt = 0;
        void Update() override {
            if (++updates == quitAt) Application::Quit();
        }
    };
    Application::SetTargetFrameRate(0); // unpaced: no sleeping in a test
    auto* counter = GameObject::Create("Root")->AddComponent<Counter>();
    EXPECT_EQ(scene->RunRealtime(4), 4);
    counter->quitAt = 6;
    // Without a limit only the quit ends this run, so quitAt has to be set before it. The counter
    // stands at 4 after the first run and reaches 6 in the second frame of this one, hence 2.
    EXPECT_EQ(scene->RunRealtime(), 2);
    EXPECT_EQ(counter->updates, 6);
}

// Hooks that tear down other objects while the engine walks the hierarchy.
class Wrecker : public Component {
public:
    GameObject* victim = nullptr;

protected:
    void OnDisable() override {
        // The member is emptied before the call, so a later OnDisable finds null and cannot
        // destroy the same victim twice.
        if (victim) Object::DestroyImmediate(std::exchange(victim, nullptr));
    }
};

TEST_F(Lifecycle, HooksMayDestroyWhatTheEngineIsAboutToVisit) {
    enum class Trigger { Deactivate, Destroy, TearDownScene };
    const std::pair<const char*, Trigger> cases[] = {
        {"deactivation", Trigger::Deactivate},
        {"destruction", Trigger::Destroy},
        {"scene teardown", Trigger::TearDownScene},
    };
    for (const auto& [name, trigger] : cases) {
        SCOPED_TRACE(name);
        // The teardown case leaves the pointer empty. As it is the last case, this matters only if
        // another is added after it.
        if (!scene) scene = std::make_unique<Scene>();
        journal.clear();
        GameObject* parent = GameObject::Create("Parent");
        GameObject* first = GameObject::Create("First", parent);
        GameObject* second = GameObject::Create("Second", parent);
        // The victim is the sibling next in line, so it disappears while the walk over the
        // parent's children is still at the first child.
        first->AddComponent<Wrecker>()->victim = second;
        second->AddComponent<Recorder>(&journal, "second");
        switch (trigger) {
            case Trigger::Deactivate:
                parent->SetActive(false);
                break;
            case Trigger::Destroy:
                Object::Destroy(parent);
                Frame();
                break;
            case Trigger::TearDownScene:
                scene.reset();
                break;
        }
        // The journal is the same for all three triggers: both the wrecker and the engine want to
        // take the second object down, yet each of its hooks runs once. The parent deactivated in
        // the first case is still in the scene at teardown, but its second child is gone by then
        // and adds no lines.
        EXPECT_EQ(journal,
                  (Journal{"second.Awake", "second.OnEnable", "second.OnDisable", "second.OnDestroy"}));
    }
}

// A Recorder that also notes when its memory goes, so a journal shows a hook run on
// something already freed.
class FreedRecorder : public Recorder {
public:
    // The base is constructed before the members, so it gets its label while the parameter is
    // still whole; only then is the text moved into label_.
    FreedRecorder(Journal* journal, std::string label)
        : Recorder(journal, label), journal_(journal), label_(std::move(label)) {}
    // The line is written from the destructor, so the journal has to outlive the component.
    ~FreedRecorder() override { journal_->push_back(label_ + ".freed"); }

private:
    Journal* journal_;
    std::string label_;
};

// Runs a change to the hierarchy once, from its OnEnable or its OnDisable.
class Mutator : public Component {
public:
    std::function<void()> onEnable, onDisable;

protected:
    void OnEnable() override {
        // The function is moved out of the member before it runs. The change may destroy this
        // Mutator, which would otherwise destroy the function in the middle of its own call, and
        // it may cause OnEnable to run again, which then finds nothing left to do.
        if (auto change = std::exchange(onEnable, nullptr)) change();
    }
    void OnDisable() override {
        if (auto change = std::exchange(onDisable, nullptr)) change();
    }
};

// A hook in the middle of an activation walk changes the lists the walk is going through.
// Parent holds a (recorders "a" and "a2" with a Mutator between them), b and c; the
// Mutator's change runs while the walk is at a. Every hook that is due still runs once,
// in order, and nothing runs on an object once it has been freed. What is destroyed is
// followed by a new object under an inactive holder, made where the allocator likely puts it
// in the freed place: a walk that went on over freed memory would wake the stranger.
TEST_F(Lifecycle, AWalkGoesOnThroughWhatItsHooksChange) {
    struct Objects {
        GameObject* parent;
        GameObject* a;
        GameObject* b;
        GameObject* c;
        Component* a1; // a's first recorder
        GameObject* holder;
    };
    using Change = std::function<void(const Objects&)>;
    struct Case {
        const char* name;
        bool activating; // SetActive(true) of an inactive parent, else SetActive(false)
        Change change;
        Journal expected; // without the ".freed" lines
        // Labels in sorted order, since the labels taken from the journal are sorted before the
        // comparison.
        std::vector<std::string> freed;
    };
    Journal* journalOf = &journal;
    // Makes a change out of a function that picks the victim. The victim is a plain function
    // pointer, so lambdas without captures can be passed, and both values are captured by copy
    // because the returned change outlives this call.
    const auto destroying = [journalOf](Object* (*victim)(const Objects&)) -> Change {
        return [journalOf, victim](const Objects& o) {
            Object::DestroyImmediate(victim(o));
            // The holder is inactive, so the stranger must stay asleep. Its label "s" is in no
            // expected journal, and a single hook on it fails the case.
            GameObject::Create("Stranger", o.holder)->AddComponent<FreedRecorder>(journalOf, "s");
        };
    };
    // The return type is spelled out because o.a is a GameObject*: a lambda returning that type
    // would not convert to a pointer to a function returning Object*.
    const Change destroySelf = destroying([](const Objects& o) -> Object* { return o.a; });
    const Change destroyEarlierComponent = destroying([](const Objects& o) -> Object* { return o.a1; });
    const Change destroyNextSibling = destroying([](const Objects& o) -> Object* { return o.b; });
    const Change destroyParent = destroying([](const Objects& o) -> Object* { return o.parent; });
    // As a root the object no longer depends on the parent. During activation it stays on and its
    // walk is completed; during deactivation it becomes active again, so a gets OnEnable right
    // after its OnDisable.
    const Change moveSelfOut = [](const Objects& o) { o.a->SetParent(nullptr); };
    const Change moveNextSiblingAway = [](const Objects& o) {
        GameObject* holder = GameObject::Create("Holder");
        holder->SetActive(false);
        o.b->SetParent(holder);
    };
    // ActiveSelf already has its new value when the hook runs, so this undoes the change still in
    // progress: it calls SetActive(false) from inside SetActive(true), or the reverse.
    const Change flipParentBack = [](const Objects& o) { o.parent->SetActive(!o.parent->ActiveSelf()); };
    // The added recorder wakes inside AddComponent, so d's hooks come between those of a and a2,
    // and the walk does not wake it a second time.
    const Change addChild = [journalOf](const Objects& o) {
        GameObject::Create("D", o.parent)->AddComponent<Recorder>(journalOf, "d");
    };

    // Which hooks a destroyed component gets depends on how far it had come. When A destroys
    // itself during activation, a has woken and gets OnDisable and OnDestroy, while a2 has not
    // been reached and gets nothing, though both are freed. During deactivation a2 is already
    // awake and enabled, so the same change gives it both hooks too.
    const Case cases[] = {
        {"nothing changes",
         true,
         nullptr,
         {"a.Awake", "a.OnEnable", "a2.Awake", "a2.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
          "c.OnEnable"},
         {}},
        {"the object destroys itself",
         true,
         destroySelf,
         {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy", "b.Awake", "b.OnEnable", "c.Awake",
          "c.OnEnable"},
         {"a", "a2"}},
        {"a component already visited goes",
         true,
         destroyEarlierComponent,
         {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy", "a2.Awake", "a2.OnEnable", "b.Awake",
          "b.OnEnable", "c.Awake", "c.OnEnable"},
         {"a"}},
        {"a sibling not yet visited goes",
         true,
         destroyNextSibling,
         {"a.Awake", "a.OnEnable", "a2.Awake", "a2.OnEnable", "c.Awake", "c.OnEnable"},
         {"b"}},
        {"the parent goes",
         true,
         destroyParent,
         {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"},
         {"a", "a2", "b", "c"}},
        {"the object moves out",
         true,
         moveSelfOut,
         {"a.Awake", "a.OnEnable", "a2.Awake", "a2.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
          "c.OnEnable"},
         {}},
        {"a sibling not yet visited moves away",
         true,
         moveNextSiblingAway,
         {"a.Awake", "a.OnEnable", "a2.Awake", "a2.OnEnable", "c.Awake", "c.OnEnable"},
         {}},
        {"a child is added",
         true,
         addChild,
         {"a.Awake", "a.OnEnable", "d.Awake", "d.OnEnable", "a2.Awake", "a2.OnEnable", "b.Awake",
          "b.OnEnable", "c.Awake", "c.OnEnable"},
         {}},
        // a2 is woken as every component the walk meets is, but not enabled on an inactive object.
        {"the parent is deactivated again",
         true,
         flipParentBack,
         {"a.Awake", "a.OnEnable", "a.OnDisable", "a2.Awake"},
         {}},
        {"the object destroys itself while going",
         false,
         destroySelf,
         {"a.OnDisable", "a.OnDestroy", "a2.OnDisable", "a2.OnDestroy", "b.OnDisable", "c.OnDisable"},
         {"a", "a2"}},
        {"a component already visited goes while going",
         false,
         destroyEarlierComponent,
         {"a.OnDisable", "a.OnDestroy", "a2.OnDisable", "b.OnDisable", "c.OnDisable"},
         {"a"}},
        {"a sibling not yet visited goes while going",
         false,
         destroyNextSibling,
         {"a.OnDisable", "b.OnDisable", "b.OnDestroy", "a2.OnDisable", "c.OnDisable"},
         {"b"}},
        {"the parent goes while going",
         false,
         destroyParent,
         {"a.OnDisable", "a.OnDestroy", "a2.OnDisable", "a2.OnDestroy", "b.OnDisable", "b.OnDestroy",
          "c.OnDisable", "c.OnDestroy"},
         {"a", "a2", "b", "c"}},
        {"the object moves out while going",
         false,
         moveSelfOut,
         {"a.OnDisable", "a.OnEnable", "a2.OnDisable", "b.OnDisable", "c.OnDisable"},
         {}},
        // The walk that turns it back on finds a2 still enabled; the one going on finds b and
        // c already where they should be.
        {"the parent is activated again while going",
         false,
         flipParentBack,
         {"a.OnDisable", "a.OnEnable", "a2.OnDisable"},
         {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Assigning the new scene destroys the previous one, whose remaining recorders still write
        // to the journal. The clear after the setup drops those lines.
        scene = std::make_unique<Scene>();
        Objects o{};
        o.holder = GameObject::Create("Holder");
        o.holder->SetActive(false);
        o.parent = GameObject::Create("Parent");
        // The parent is switched off before it has children, so that none of their components
        // wakes during the setup and the walk meets them all for the first time.
        if (test.activating) o.parent->SetActive(false);
        o.a = GameObject::Create("A", o.parent);
        o.a1 = o.a->AddComponent<FreedRecorder>(&journal, "a");
        // The Mutator has to be added between the two recorders: a is then already visited when
        // the change runs, and a2 is still to come.
        auto* mutator = o.a->AddComponent<Mutator>();
        o.a->AddComponent<FreedRecorder>(&journal, "a2");
        o.b = GameObject::Create("B", o.parent);
        o.b->AddComponent<FreedRecorder>(&journal, "b");
        o.c = GameObject::Create("C", o.parent);
        o.c->AddComponent<FreedRecorder>(&journal, "c");
        // It is set after the tree is complete, so the change finds all the pointers in place. The
        // captured references hold, because the change is used up by the SetActive below, within
        // this pass of the loop.
        if (test.change) (test.activating ? mutator->onEnable : mutator->onDisable) = [&] { test.change(o); };
        journal.clear();

        o.parent->SetActive(test.activating);

        Journal hooks;
        std::vector<std::string> freed;
        for (const std::string& line : journal) {
            // The label is cut at the dot, so "a2.Awake" belongs to "a2" and is not taken for a
            // line of "a".
            const std::string label = line.substr(0, line.find('.'));
            if (line.ends_with(".freed")) {
                freed.push_back(label);
                continue;
            }
            // Lines are read in the order they were written, so freed holds just the labels freed
            // before this line. A hook found after its component's ".freed" line fails here.
            EXPECT_EQ(std::count(freed.begin(), freed.end(), label), 0) << line << " after it was freed";
            hooks.push_back(line);
        }
        EXPECT_EQ(hooks, test.expected);
        std::sort(freed.begin(), freed.end());
        EXPECT_EQ(freed, test.freed); // by the end of the walk
        journal.clear();
    }
}

// Components that declare their per-frame hooks in different places of their class tree.
struct Noting : Component {
    explicit Noting(Journal* j) : journal(j) {}
    Journal* journal;
};
struct UpdateOnly : Noting {
    using Noting::Noting;

protected:
    void Update() override { journal->push_back("Update"); }
};
// Declares no hook itself, so it is updated only if the hook of its base class is noticed.
struct InheritsUpdate : UpdateOnly {
    using UpdateOnly::UpdateOnly;
};
struct LateOnly : Noting {
    using Noting::Noting;
    void LateUpdate() override { journal->push_back("LateUpdate"); } // public on purpose
};
// The two hooks sit at different depths: Update is declared here, while LateUpdate comes from
// LateOnly, below the CloneableComponent layer.
struct BothHooks : CloneableComponent<BothHooks, LateOnly> {
    using CloneableComponent::CloneableComponent;

protected:
    void Update() override { journal->push_back("Update"); }
};
struct NoHooks : CloneableComponent<NoHooks, Noting> {
    using CloneableComponent::CloneableComponent;
};

// Only the hooks a component's class tree declares are skipped when absent; wherever a
// class declares one (public or protected, itself or a base), it runs every frame.
TEST_F(Lifecycle, EveryDeclaredFrameHookRunsWhereverItIsDeclared) {
    struct Case {
        const char* name;
        // The component type is a template argument and cannot be stored as data, so each case
        // brings a function that adds its type.
        Component* (*add)(GameObject*, Journal*);
        Journal expected;
    };
    const Case cases[] = {
        {"none", [](GameObject* o, Journal* j) -> Component* { return o->AddComponent<NoHooks>(j); }, {}},
        {"update",
         [](GameObject* o, Journal* j) -> Component* { return o->AddComponent<UpdateOnly>(j); },
         {"Update"}},
        {"inherited_update",
         [](GameObject* o, Journal* j) -> Component* { return o->AddComponent<InheritsUpdate>(j); },
         {"Update"}},
        {"late_update",
         [](GameObject* o, Journal* j) -> Component* { return o->AddComponent<LateOnly>(j); },
         {"LateUpdate"}},
        {"both",
         [](GameObject* o, Journal* j) -> Component* { return o->AddComponent<BothHooks>(j); },
         {"Update", "LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal hooks;
        GameObject* object = GameObject::Create(c.name);
        c.add(object, &hooks);
        Frame();
        EXPECT_EQ(hooks, c.expected);
        // The component writes to the hooks journal of this pass, so it has to be gone before that
        // goes out of scope.
        Object::DestroyImmediate(object);
    }
}

TEST_F(Lifecycle, ACopyRunsTheFrameHooksOfItsOriginal) {
    GameObject* original = GameObject::Create("Original");
    original->AddComponent<BothHooks>(&journal);
    original->AddComponent<NoHooks>(&journal);
    GameObject* copy = Object::Instantiate(*original);
    // The original goes before the frame, so the lines below can come only from the copy; with
    // both alive each hook would be noted twice.
    Object::DestroyImmediate(original);
    ASSERT_EQ(copy->ComponentCount(), 2u);
    Frame();
    EXPECT_EQ(journal, (Journal{"Update", "LateUpdate"}));
}

// Updates while it has work, which its own Update or anyone else may switch.
struct Idler : CloneableComponent<Idler, Noting> {
    using CloneableComponent::CloneableComponent;
    void Updating(bool on) { SetUpdating(*this, on); }
    int workLeft = 0; // Updates to run before it turns itself off

protected:
    void Update() override {
        journal->push_back("Update");
        // With workLeft at 2, the first Update leaves 1 and goes on, and the second leaves 0 and
        // switches off. A component that is on with workLeft at 0 still gets one Update, so one
        // listed by mistake shows up in the journal.
        if (--workLeft <= 0) SetUpdating(*this, false);
    }
};

TEST_F(Lifecycle, AComponentOffTheFrameListIsNotUpdatedUntilItIsOnAgain) {
    GameObject* object = GameObject::Create("Idler");
    auto* idler = object->AddComponent<Idler>(&journal);
    idler->workLeft = 2;
    struct Step {
        const char* what;
        std::function<void()> change;
        // Compared with the journal's size, which works because an Idler writes one line for each
        // Update and nothing else.
        std::size_t updates; // in the next three frames
    };
    // The steps build on each other: each begins with the idler as the one before left it, so they
    // can be neither reordered nor run alone.
    const Step steps[] = {
        {"runs until its own Update turns it off", [] {}, 2},
        {"enabling again does not list it",
         [&] {
             idler->SetEnabled(false);
             idler->SetEnabled(true);
             object->SetActive(false);
             object->SetActive(true);
         },
         0},
        {"a copy keeps the setting", [&] { Object::Instantiate(*object); }, 0},
        {"on again from outside",
         [&] {
             idler->workLeft = 1;
             idler->Updating(true);
         },
         1},
        {"on while disabled waits for the enabling",
         [&] {
             idler->SetEnabled(false);
             // 5 is more than the three frames of a step. The idler waits here, runs 3 times in
             // the next step and has 2 left, so that only the explicit switch in the step after
             // that can stop it.
             idler->workLeft = 5;
             idler->Updating(true);
         },
         0},
        {"enabled", [&] { idler->SetEnabled(true); }, 3},
        {"off from outside", [&] { idler->Updating(false); }, 0},
        {"off before its first Start",
         [&] {
             auto* fresh = GameObject::Create("Fresh")->AddComponent<Idler>(&journal);
             fresh->workLeft = 2;
             // It is switched off after it was enabled but before the frame that would start it.
             // The idler is off by now as well, so a single line in the journal would mean that
             // starting had put the new one on the list.
             fresh->Updating(false);
         },
         0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        journal.clear();
        step.change();
        Frames(3);
        EXPECT_EQ(journal.size(), step.updates);
    }
}

} // namespace
} // namespace SceneTest
