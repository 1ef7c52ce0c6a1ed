// Cost of one frame over many components and routines, on a virtual clock.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Vek::Engine;

class Ticker : public Component {
public:
    long ticks = 0;

protected:
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
};

Routine Pulse(long* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

Routine Timer(long* ticks) {
    for (;;) {
        co_await WaitSeconds{0.5};
        ++*ticks;
    }
}

// Objects of 10 components each, in a tree 3 levels deep; half of them also run a routine.
void BM_Frame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const bool routines = state.range(1) != 0;
    auto clock = Time::UseVirtualClock();
    Scene scene;
    long ticks = 0;
    GameObject* root = GameObject::Create("Root");
    for (int i = 0; i < objects; ++i) {
        GameObject* group = GameObject::Create("Group", root);
        GameObject* object = GameObject::Create("Item", group);
        for (int c = 0; c < 10; ++c) {
            auto* ticker = object->AddComponent<Ticker>();
            if (routines && c % 2 == 0) ticker->StartRoutine(c % 4 == 0 ? Pulse(&ticks) : Timer(&ticks));
        }
    }
    scene.RunFrames(*clock, 1); // all Starts out of the way
    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * objects * 10);
}
BENCHMARK(BM_Frame)->ArgsProduct({{100, 1000, 10000}, {0, 1}})->ArgNames({"objects", "routines"});

// Making and destroying a small hierarchy per frame, as list views do.
void BM_CreateAndDestroy(benchmark::State& state) {
    auto clock = Time::UseVirtualClock();
    Scene scene;
    GameObject* list = GameObject::Create("List");
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            GameObject* row = GameObject::Create("Row", list);
            row->AddComponent<Ticker>();
            GameObject::Create("Label", row)->AddComponent<Ticker>();
            Object::Destroy(row);
        }
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_CreateAndDestroy);

} // namespace
