/*
 * Checks where windows land in the draw order: the depth a root panel gets when its window opens,
 * and how depths are packed again as windows open, close or are raised by hand. OpenNow shows a
 * menu, RootDepth reads the result, and Frame runs the update in which the re-packing shows. The
 * last two tests turn to render queues and to the UI roots and cameras.
 */
#include "UiTestFixture.h"

namespace Vek::Module::UI::Testing {
namespace {

class DepthBands : public UiFixture {
protected:
    TemplateSpec SpecFor(std::int32_t menuId) override {
        TemplateSpec spec = UiFixture::SpecFor(menuId);
        // Depths relative to the root panel: with the root at 201, 3 and 10 become 204 and 211.
        // The 600 is left as it is.
        if (menuId == 40) spec.childPanelDepths = {3, 10, 600};
        return spec;
    }
};

TEST_F(DepthBands, EachClassOpensAtItsBandStart) {
    const std::pair<int, int> cases[] = {{30, 1}, {4, 101}, {42, 201}, {50, 301}, {60, 401}};
    progress.logined = false;
    for (auto [menu, depth] : cases) {
        // Menu 30, opened first, asks for menu 4, so that one already shows.
        if (menu != 4) OpenNow(menu);
        EXPECT_EQ(RootDepth(menu), depth) << menu;
    }
}

TEST_F(DepthBands, SecondPopupStacksAboveTheFirstAndMovesDownWhenItCloses) {
    OpenNow(40); // root 201, panels 204 and 211, one at 600
    OpenNow(42);
    // One above 211, the highest shifted panel of menu 40; its panel at 600 does not count.
    EXPECT_EQ(RootDepth(42), 212);
    Frame(); // re-pack keeps it there
    EXPECT_EQ(RootDepth(42), 212);
    menus->CloseMenu(40);
    Frame();
    EXPECT_EQ(RootDepth(42), 201);
    std::vector<int> depths;
    for (Engine::UIPanel* p : Win(40)->AllPanels_DepthSorted()) depths.push_back(p->depth());
    EXPECT_EQ(depths.back(), 600); // never moved
}

// A part made under an open window (the other player's gear loaded into the equipment
// window) draws above the window's panels, its own keeping their order, and moves with the
// window when it opens again at another depth.
TEST_F(DepthBands, APartMadeAfterTheWindowOpenedDrawsAboveItAndMovesWithIt) {
    OpenNow(40); // root 201, panels 204 and 211
    Engine::GameObject* part = Engine::GameObject::Create("Part", Win(40)->GetGameObject());
    part->AddComponent<Engine::UIPanel>()->depth(240);
    Engine::GameObject* list = Engine::GameObject::Create("List", part);
    list->AddComponent<Engine::UIPanel>()->depth(242);
    Win(40)->AdoptPanels(*part);
    // The part moves from 240 to 212, one above 211, and its list from 242 to 214, so the gap of 2
    // stays.
    EXPECT_EQ(part->GetComponent<Engine::UIPanel>()->depth(), 212);
    EXPECT_EQ(list->GetComponent<Engine::UIPanel>()->depth(), 214);
    OpenNow(42);
    // Menu 40 is kept when closed, so the part lives on. Menu 42 stays in the band, which makes 40
    // open above it next time.
    menus->CloseMenu(40);
    Frame();
    OpenNow(40);
    EXPECT_EQ(part->GetComponent<Engine::UIPanel>()->depth() - RootDepth(40),
              list->GetComponent<Engine::UIPanel>()->depth() - RootDepth(40) - 2)
        << "the part keeps its panels' order";
    EXPECT_GT(part->GetComponent<Engine::UIPanel>()->depth(), RootDepth(40));
    EXPECT_GT(RootDepth(40), RootDepth(42)) << "the window opened again above the other";
}

TEST_F(DepthBands, RaisedWindowIsPulledBackIntoItsBand) {
    OpenNow(42);
    // 260 is still below 301, where the next band starts, yet a lone popup goes back to 201.
    Win(42)->MPanel()->depth(260);
    Frame();
    EXPECT_EQ(RootDepth(42), 201);
}

TEST_F(DepthBands, StartAtPanelsAreRebasedOnTheRootPanel) {
    GameObject* t = AddTemplate("queued", {});
    GameObject* child = GameObject::Create("fx", t);
    auto* fx = child->AddComponent<Engine::UIPanel>();
    fx->renderQueue = Engine::UIPanel::RenderQueue::StartAt;
    fx->startingRenderQueue = 3010;
    MenuConfig row = *table->Get(42);
    row.menuId = 47;
    row.prefabName = "queued";
    table->Add(row);
    OpenNow(47);
    Engine::UIPanel* rootPanel = Win(47)->MPanel();
    rootPanel->startingRenderQueue = 3200;
    Frame();
    // The 10 by which the template's 3010 exceeds 3000 now counts from the root's 3200.
    EXPECT_EQ(Win(47)->AllPanels_StartAt().at(0)->startingRenderQueue, 3210);
}

TEST_F(DepthBands, CamerasArePinnedToTheirLayers) {
    GameObject* other = GameObject::Create("OtherRoot");
    other->AddComponent<Engine::UIRoot>();
    root->GetComponent<Engine::UIRoot>()->manualHeight = 720;
    MUIRootModel::ResetUIRootAndCamera();
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_TRUE(root->ActiveSelf());
    // The masks are single bits, 16 and 17, so the two cameras share no layer.
    EXPECT_EQ(MUIRootModel::M3DCamera()->cullingMask, 0x10000u);
    EXPECT_EQ(MUIRootModel::M2DCamera()->cullingMask, 0x20000u);
    EXPECT_FLOAT_EQ(MUIRootModel::M3DCamera()->fieldOfView, 67.5f);
}

} // namespace
} // namespace Vek::Module::UI::Testing
