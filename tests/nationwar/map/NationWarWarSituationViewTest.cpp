// The war situation window: the cities held per country or by the target against the
// union, and the three hottest cities in cells that march there; a cell without a city
// of this opening is hidden.

#include "NationWarTestKit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarWarSituationView.h"
#include "ui/text/Localized.h"

namespace Vek::Module::NationWar::Testing {
namespace {

class NationWarWarSituationViewTest : public NationWarFixture {
protected:
    // The base SetUp must come first, because Enter uses the service and world it creates. The
    // window's objects follow, and the view is added last, when every named child is in place.
    void SetUp() override {
        NationWarFixture::SetUp();
        // Wei stands in its city 1; Shu's cities 4 and 5 burn with Wei players; 2 is Neutral.
        Enter({{1, 1, 0, 0, 0, 0, 0},
               {2, 0, 0, 0, 0, 1, 0},
               {3, 1, 0, 0, 0, 0, 0},
               {4, 2, 2, 0, 0, 0, 0},
               {5, 2, 6, 0, 0, 0, 0},
               {6, 1, 0, 0, 0, 0, 0}});
        root = Engine::GameObject::Create("NationWarWarSituation", worldObject);
        Engine::GameObject* normal = Engine::GameObject::Create("Normal", root);
        Engine::GameObject* unionLayout = Engine::GameObject::Create("union", root);
        // The normal layout has a count for each country, while the union layout has three flags
        // but only two counts, one for each side.
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject::Create("count" + std::to_string(i), normal)->AddComponent<Engine::UILabel>();
            Engine::GameObject::Create("flag" + std::to_string(i), unionLayout)
                ->AddComponent<Engine::UISprite>();
        }
        for (int i = 0; i < 2; ++i)
            Engine::GameObject::Create("count" + std::to_string(i), unionLayout)
                ->AddComponent<Engine::UILabel>();
        // The inner Create runs first, as an argument, so fire0 ends up below fires.
        Engine::GameObject::Create("fire0", Engine::GameObject::Create("fires", root));
        Engine::GameObject* cells = Engine::GameObject::Create("cells", root);
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* cell = Engine::GameObject::Create("cell" + std::to_string(i), cells);
            Engine::GameObject::Create("cityName", cell)->AddComponent<Engine::UILabel>();
            Engine::GameObject::Create("citySprite", cell)->AddComponent<Engine::UISprite>();
            cell->AddComponent<NationwarWarSituationCell>();
        }
        view = root->AddComponent<NationWarWarSituationView>();
    }
    // The path is relative to the window's root. The component is used without a check, so a wrong
    // path crashes the test instead of failing it.
    std::string Label(const std::string& path) const {
        return root->GetComponentAt<Engine::UILabel>(path)->text();
    }
    // The city id of each shown cell, 0 for a hidden one.
    std::vector<int> Cells() const {
        std::vector<int> ids;
        // A cell that is active but has no city also gives 0, so the result keeps one entry for
        // each cell in cell order.
        for (const NationwarWarSituationCell* cell : view->cells())
            ids.push_back(cell->GetGameObject()->ActiveSelf() && cell->cityVO ? cell->cityVO->id : 0);
        return ids;
    }

    Engine::Scene scene;
    Engine::GameObject* root = nullptr;
    NationWarWarSituationView* view = nullptr;
};

TEST_F(NationWarWarSituationViewTest, TheNormalWarCountsEachCountryAndTheHottestCitiesFillTheCells) {
    // The index is the country, so count1 has to show the 7 at index 1.
    model->victories = {4, 7, 1, 0, 0};
    view->DeferShow();
    EXPECT_TRUE(root->FindChild("Normal")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("union")->ActiveSelf());
    EXPECT_EQ(Label("Normal/count1"), Utils::Text(NationWarWarSituationView::kCityCount) + "7");
    // City 5 holds six Wei players, city 4 two and the neutral city 2 a single NPC, which gives
    // the order 5, 4, 2.
    EXPECT_EQ(Cells(), (std::vector<int>{5, 4, 2}));
    EXPECT_EQ(Label("cells/cell0/cityName"), "city5");
    const NationwarWarSituationCell* burning = view->cells()[0];
    // Asserted and not just expected, since the next line follows the pointer.
    ASSERT_TRUE(burning->fire);
    EXPECT_TRUE(burning->fire->ActiveSelf()) << "a city at war burns";
    const NationwarWarSituationCell* neutral = view->cells()[2];
    ASSERT_TRUE(neutral->fire);
    EXPECT_FALSE(neutral->fire->ActiveSelf()) << "a city at peace shows no fire";

    // The local pointer is const, so the click goes through the game object to reach a cell that
    // can be changed. City 2 borders city 1, where the own unit stands.
    neutral->GetGameObject()->GetComponent<NationwarWarSituationCell>()->OnClickParticipate();
    // The packet manager gets its turn to send before the recorded opcodes are read.
    packets.Update();
    ASSERT_FALSE(sender.Opcodes().empty());
    EXPECT_EQ(sender.Opcodes().back(), 0x813) << "the unit marches to the neighbouring city";

    // Fewer cities at the next opening: the third cell no longer offers the earlier city.
    world->FindCity(2)->isCapital = true;
    // City 2, now a capital, drops out of the list, and the same view is shown again, so what the
    // first showing left in the third cell has to be undone.
    view->DeferShow();
    EXPECT_EQ(Cells(), (std::vector<int>{5, 4, 0}));
    // Checked separately because Cells() reports 0 for a hidden cell even if it still holds its
    // old city.
    EXPECT_EQ(view->cells()[2]->cityVO, nullptr);
}

TEST_F(NationWarWarSituationViewTest, TheUnionWarSetsTheTargetAgainstTheAlliesAndTheUnion) {
    model->IsOpenNW = false;
    // Country 1 is the target and 0 and 2 are the allies; the status must be complete before
    // DeferShow reads it.
    unionService.nationWarStatus().targetCountry(1);
    unionService.nationWarStatus().allyCountry = {0, 2};
    model->victories = {3, 5, 2, 0, 4};
    view->DeferShow();
    EXPECT_FALSE(root->FindChild("Normal")->ActiveSelf());
    EXPECT_TRUE(root->FindChild("union")->ActiveSelf());
    const std::string count = Utils::Text(NationWarWarSituationView::kCityCount);
    // The target's side is the entry at index 1 alone, which is 5. The other side adds indices 0,
    // 2 and 4, so 3 + 2 + 4 = 9.
    EXPECT_EQ(Label("union/count0"), count + "5");
    EXPECT_EQ(Label("union/count1"), count + "9") << "Wei 3, Wu 2 and the union's own 4";
    // The target's flag comes first, then the allies in the order of allyCountry.
    const char* flags[] = {"T_CommonUI_CountryFlag1", "T_CommonUI_CountryFlag0", "T_CommonUI_CountryFlag2"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(root->GetComponentAt<Engine::UISprite>("union/flag" + std::to_string(i))->spriteName,
                  flags[i]);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
