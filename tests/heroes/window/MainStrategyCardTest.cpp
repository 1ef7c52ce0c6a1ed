// The nation war's large strategy card as the content build compiled its template: the
// use count and its colour, the cool-down in place of the use button and the cost, and
// the cost once the free uses are spent.

#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "heroes/window/MainStrategyCard.h"
#include "tests/heroes/window/BuiltTemplateKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Hero {
namespace {

class MainStrategyCardTest : public ::testing::Test {
protected:
    MainStrategyCardTest() {
        scene.MakeActive();
        if (Engine::GameObject* copy = Testing::BuiltTemplateCopy("MainStrategyCard"))
            card = copy->GetComponent<MainStrategyCard>();
    }
    void Show(int maxUse, int used, int freeCount, float cd) {
        auto vo = std::make_shared<NationWar::NationWarCardVO>();
        vo->config = {.name = "Fire",
                      .description = "Burns a camp.",
                      .maxUse = maxUse,
                      .cost = 50,
                      .freeCount = freeCount};
        vo->usedCount = used;
        vo->cd = cd;
        card->source(vo);
    }
    bool Shown(const char* path) const { return card->GetGameObject()->FindChild(path)->ActiveSelf(); }
    std::string Label(const char* path) const {
        return card->GetGameObject()->GetComponentAt<Engine::UILabel>(path)->text();
    }

    Engine::Scene scene;
    MainStrategyCard* card = nullptr;
};

TEST_F(MainStrategyCardTest, AUsedUpCardShowsItsCountInColour8AndNoCooldownButtonOrCost) {
    ASSERT_NE(card, nullptr);
    Show(3, 3, 1, 5.f);
    EXPECT_EQ(card->useColorId(), MainStrategyCard::kUsedUpColor);
    EXPECT_NE(Label("useLabel").find(" 3/3"), std::string::npos);
    EXPECT_EQ(Label("descriptionLabel"), "Burns a camp.");
    EXPECT_EQ(Label("costGO/costLabel"), "50");
    for (const char* part : {"cdGO", "useButton", "costGO"}) EXPECT_FALSE(Shown(part)) << part;
}

TEST_F(MainStrategyCardTest, ACoolingCardShowsWholeSecondsInPlaceOfTheButtonAndTheCost) {
    ASSERT_NE(card, nullptr);
    Show(3, 1, 1, 12.7f);
    EXPECT_EQ(card->useColorId(), MainStrategyCard::kUsableColor);
    EXPECT_TRUE(Shown("cdGO"));
    EXPECT_FALSE(Shown("useButton"));
    EXPECT_FALSE(Shown("costGO"));
    EXPECT_EQ(Label("cdGO/cdLabel").substr(Label("cdGO/cdLabel").size() - 5), "00:12");
    // The cool-down over, the free use spent: the button and the cost.
    card->source()->cd = 0.f;
    card->RefreshFrame();
    EXPECT_FALSE(Shown("cdGO"));
    EXPECT_TRUE(Shown("useButton"));
    EXPECT_TRUE(Shown("costGO"));
    // Free uses left: no cost.
    Show(3, 0, 1, 0.f);
    EXPECT_FALSE(Shown("costGO"));
}

} // namespace
} // namespace Vek::Module::Hero
