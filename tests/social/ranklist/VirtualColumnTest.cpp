#include "social/ranklist/VirtualColumn.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vek::Module::Ranklist {
namespace {

// A column's view 30 high over a grid of rows of 10, gone with the test.
struct ColumnView {
    ColumnView() {
        clip->baseClipRegion = {0.f, 0.f, 100.f, 30.f};
        grid->arrangement = Engine::UIGrid::Arrangement::Vertical;
        grid->cellHeight = 10.f;
    }
    ~ColumnView() { Engine::Object::DestroyImmediate(root); }
    ColumnView(const ColumnView&) = delete;
    ColumnView& operator=(const ColumnView&) = delete;

    Engine::GameObject* root = Engine::GameObject::Create("column");
    Engine::UIPanel* clip = root->AddComponent<Engine::UIPanel>();
    Engine::UIGrid* grid = root->AddComponent<Engine::UIGrid>();
};

// A column of 40 rows of 10 under a view 30 high: after every pass exactly the slots the
// view covers, and the one after them, are shown, whichever way and however far it moved.
TEST(VirtualColumnTest, EveryPassLeavesExactlyTheCoveredSlotsShown) {
    const ColumnView view;
    Engine::UIPanel* clip = view.clip;
    Engine::UIGrid* grid = view.grid;
    constexpr int kCount = 40;
    std::vector<bool> shown(kCount, false);
    VirtualColumn column;
    column.needRun = true;
    const auto show = [&shown](int slot, bool visible) { shown[static_cast<std::size_t>(slot)] = visible; };

    struct Step {
        float offsetY;
        int from, to;
    };
    for (const Step step : {Step{0.f, 0, 3}, Step{-15.f, 1, 4}, Step{-250.f, 25, 28}, Step{-5.f, 0, 3},
                            Step{-380.f, 38, 41}, Step{0.f, 0, 3}}) {
        clip->clipOffset({0.f, step.offsetY});
        column.Pass(*clip, *grid, kCount, show);
        for (int slot = 0; slot < kCount; ++slot)
            EXPECT_EQ(shown[static_cast<std::size_t>(slot)], slot >= step.from && slot <= step.to + 1)
                << "slot " << slot << " at offset " << step.offsetY;
    }
}

// A rebuild leaves every slot of a long column hidden: the pass after it tells the slots it
// shows and no other, wherever the view stands, and a pass that follows with the view
// still tells nothing.
TEST(VirtualColumnTest, APassAfterARebuildTellsOnlyTheSlotsItShows) {
    const ColumnView view;
    Engine::UIPanel* clip = view.clip;
    Engine::UIGrid* grid = view.grid;
    constexpr int kCount = 1000;
    std::vector<int> told;
    const auto show = [&told](int slot, bool visible) {
        EXPECT_TRUE(visible) << "slot " << slot << " hidden again after a rebuild";
        told.push_back(slot);
    };

    struct Case {
        float offsetY;
        std::vector<int> shown;
    };
    for (const Case& rebuild : {Case{0.f, {0, 1, 2, 3, 4}}, Case{-2500.f, {250, 251, 252, 253, 254}},
                                Case{-9975.f, {997, 998, 999}}}) {
        SCOPED_TRACE(rebuild.offsetY);
        VirtualColumn column;
        column.needRun = true;
        clip->clipOffset({0.f, rebuild.offsetY});
        told.clear();
        column.Pass(*clip, *grid, kCount, show);
        EXPECT_EQ(told, rebuild.shown);
        told.clear();
        column.Pass(*clip, *grid, kCount, show);
        EXPECT_TRUE(told.empty());
    }
}

} // namespace
} // namespace Vek::Module::Ranklist
