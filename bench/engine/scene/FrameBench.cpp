// Cost of one frame over many components and routines, on a virtual clock.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

#include <chrono>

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

// Components without per-frame hooks, as most UI pieces are.
class Quiet : public Component {};

// The per-component time of the smallest scene of each kind, the reference the larger ones
// are reported against ("vs_smallest": 1.0 means the same cost per component).
double& SmallestCost(bool routines) {
    static double cost[2] = {0.0, 0.0};
    return cost[routines ? 1 : 0];
}

// Objects of 10 components each, in a tree 3 levels deep; with routines, half of the
// components also run one (half of those every frame, the rest every half second).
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
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - begin;
    benchmark::DoNotOptimize(ticks);
    const double components = objects * 10.0;
    state.SetItemsProcessed(state.iterations() * objects * 10);
    const double perComponent = spent.count() / static_cast<double>(state.iterations()) / components;
    state.counters["ns_per_component"] = perComponent;
    double& smallest = SmallestCost(routines);
    if (objects == 100) smallest = perComponent;
    if (smallest > 0.0) state.counters["vs_smallest"] = perComponent / smallest;
    state.counters["routines"] = static_cast<double>(scene.RoutineCount());
}
BENCHMARK(BM_Frame)->ArgsProduct({{100, 1000, 10000}, {0, 1}})->ArgNames({"objects", "routines"});

// Components without per-frame hooks cost a frame nothing, however many there are.
void BM_FrameOfQuietComponents(benchmark::State& state) {
    auto clock = Time::UseVirtualClock();
    Scene scene;
    GameObject* root = GameObject::Create("Root");
    for (int i = 0; i < 10000; ++i) {
        GameObject* object = GameObject::Create("Item", root);
        for (int c = 0; c < 10; ++c) object->AddComponent<Quiet>();
    }
    scene.RunFrames(*clock, 1);
    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_FrameOfQuietComponents);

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

// Destroying a parent of many children (a long list, a map's pieces): the cost per child
// should not grow with the count. Reported against the 100-child parent ("vs_smallest").
void BM_DestroyParentOfManyChildren(benchmark::State& state) {
    const int children = static_cast<int>(state.range(0));
    auto clock = Time::UseVirtualClock();
    Scene scene;
    std::chrono::duration<double, std::nano> spent{0};
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* parent = GameObject::Create("List");
        for (int i = 0; i < children; ++i) GameObject::Create("Row", parent)->AddComponent<Ticker>();
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        Object::DestroyImmediate(parent);
        spent += std::chrono::steady_clock::now() - begin;
    }
    static double smallest = 0.0;
    const double perChild = spent.count() / static_cast<double>(state.iterations()) / children;
    if (children == 100) smallest = perChild;
    state.counters["ns_per_child"] = perChild;
    if (smallest > 0.0) state.counters["vs_smallest"] = perChild / smallest;
}
BENCHMARK(BM_DestroyParentOfManyChildren)->Arg(100)->Arg(1000)->Arg(10000)->ArgName("children");

} // namespace
