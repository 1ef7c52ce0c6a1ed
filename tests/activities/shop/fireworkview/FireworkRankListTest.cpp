// The firework passer list: one row per passer however many have passed, the rows in the
// view filled with their passer's name and the rows beyond it made when scrolled to.

#include "activities/shop/fireworkview/FireworkRankView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

namespace Vek::Module::Firework {
namespace {

using Engine::GameObject;

// Hands nine passers to a list built from a clipped panel, a vertical grid, one row proxy and one
// item template, then reads back the rows. One frame runs once the components are in place, and a
// second between source() and the checks. The text table that supplies entry 509 is one instance
// shared by the whole process.
TEST(FireworkRankListTest, EveryPasserHasARowAndTheShownRowsNameTheirPasser) {
    Engine::Scene scene;
    scene.MakeActive();
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, std::string("509;{0} passed\n"));
    GameObject* list = GameObject::Create("proxylist");
    auto* panel = list->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    // The region is 230 high while nine rows of 50 need 450, so the list is longer than its view.
    panel->baseClipRegion = {0.f, -90.f, 400.f, 230.f};
    GameObject* grid = GameObject::Create("Grid", list);
    auto* layout = grid->AddComponent<Engine::UIGrid>();
    layout->arrangement = Engine::UIGrid::Arrangement::Vertical;
    layout->cellWidth = 400.f;
    layout->cellHeight = 50.f;
    GameObject::Create("proxy", grid)->AddComponent<FireworkRankItemProxy>();
    GameObject* item = GameObject::Create("itemTemplate", list);
    GameObject::Create("content", item)->AddComponent<Engine::UILabel>();
    item->AddComponent<FireworkRankItem>();
    auto* rows = list->AddComponent<FireworkRankList>();
    scene.RunFrame();

    std::vector<std::string> passers;
    for (int i = 0; i < 9; ++i) passers.push_back("Passer " + std::to_string(i));
    rows->source(passers);
    scene.RunFrame();
    ASSERT_EQ(rows->cells.size(), passers.size()) << "no passer is left out for want of rows";
    // Rows are numbered from zero, so the ninth is row8. Only its row object is checked; the cell
    // is asked of row 0, which lies in the view.
    EXPECT_EQ(rows->cells[8]->GetGameObject()->Name(), "row8");
    FireworkRankItem* first = rows->cells[0]->GetCell();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Player, "Passer 0");
    // Entry 509 is "{0} passed", and the passer's name takes the place of {0}.
    EXPECT_EQ(first->GetGameObject()->GetComponentAt<Engine::UILabel>("content")->text(), "Passer 0 passed");
    Engine::Object::DestroyImmediate(list);
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, std::string());
}

} // namespace
} // namespace Vek::Module::Firework
