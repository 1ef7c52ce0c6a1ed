// Scrolling a list of 10,000 rows: both recycling lists must touch only the rows in
// view, so a scroll step costs the same whatever the length of the list.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "widgets/controls/CommonProxyList.h"
#include "widgets/controls/ProxyList.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Vek::Engine;
using namespace Vek::Module::Widgets;

class Row : public CloneableComponent<Row>, public ISource<int> {
public:
    void source(const int& value) override { value_ = value; }
    const int& source() const override { return value_; }

private:
    int value_ = 0;
};
class RingProxy : public CloneableComponent<RingProxy, CommonProxyListCell<Row, int>> {};
class RingList : public CommonProxyList<RingProxy, Row, int> {};
class LightProxy : public CloneableComponent<LightProxy, ProxyListCell<Row, int>> {};
class LightList : public ProxyList<LightProxy, Row, int> {};

struct ListScene {
    std::shared_ptr<VirtualClockSource> clock = Time::UseVirtualClock();
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    UIPanel* panel = nullptr;

    template <class List, class Proxy>
    List* Make(int rows) {
        scene->MakeActive();
        GameObject* root = GameObject::Create("UIRoot");
        root->AddComponent<UIRoot>();
        GameObject* listObject = GameObject::Create("List", root);
        panel = listObject->AddComponent<UIPanel>();
        panel->clipping = UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0.f, -300.f, 400.f, 600.f};
        GameObject* gridObject = GameObject::Create("Grid", listObject);
        auto* grid = gridObject->AddComponent<UIGrid>();
        grid->arrangement = UIGrid::Arrangement::Vertical;
        grid->cellHeight = 60.f;
        GameObject* cellTemplate = GameObject::Create("Row", root);
        cellTemplate->AddComponent<Row>();
        GameObject* proxyTemplate = GameObject::Create("Proxy", gridObject);
        proxyTemplate->AddComponent<Proxy>()->cellPrefab = cellTemplate;
        auto* list = listObject->AddComponent<List>();
        std::vector<int> records(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i) records[static_cast<std::size_t>(i)] = i;
        list->source(std::move(records));
        Frame();
        Frame();
        return list;
    }
    void Frame() {
        clock->Advance(1.0 / 60.0);
        scene->RunFrame();
    }
};

// One frame after the view scrolled by one row; the ring lays out its few proxies.
void BM_RingListScrollStep(benchmark::State& state) {
    ListScene s;
    s.Make<RingList, RingProxy>(static_cast<int>(state.range(0)));
    float y = 0.f;
    for (auto _ : state) {
        y -= 60.f;
        if (y < -60.f * 9000.f) y = 0.f;
        s.panel->clipOffset({0.f, y});
        s.Frame();
    }
}
BENCHMARK(BM_RingListScrollStep)->Arg(100)->Arg(10000);

// One scroll event on the list with a proxy per row; only rows entering and leaving the
// view change.
void BM_LightListScrollStep(benchmark::State& state) {
    ListScene s;
    s.Make<LightList, LightProxy>(static_cast<int>(state.range(0)));
    float y = 0.f;
    for (auto _ : state) {
        y -= 60.f;
        if (y < -60.f * 90.f) y = 0.f;
        s.panel->clipOffset({0.f, y});
    }
}
BENCHMARK(BM_LightListScrollStep)->Arg(100)->Arg(10000);

// Setting 10,000 records on the ring list and building it: the cost of the ring, not of
// the rows.
void BM_RingListRebuild(benchmark::State& state) {
    ListScene s;
    RingList* list = s.Make<RingList, RingProxy>(10);
    const std::vector<int> records(static_cast<std::size_t>(state.range(0)), 7);
    for (auto _ : state) {
        list->source(records);
        s.Frame();
        s.Frame();
    }
}
BENCHMARK(BM_RingListRebuild)->Arg(100)->Arg(10000);

} // namespace
