// The own defeat: shown at once over the world, or kept until the map shows again; and
// the defeat window's lines.

#include "NationWarTestKit.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarDefeatView.h"
#include "nationwar/map/NationWarMap.h"
#include "proto/S_NationWar_DefeatBoard_0x840.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Sends defeat reports to the service and checks whether the defeat window opens at once or the
// report stays with the own player. The menu ports are stubs: one records the ids asked for, the
// other says whether the world is visible. A held report is shown, and dropped, by the map's
// ShowPending. The window itself is tested apart, by calling Fill on a hand-built view.
class NationWarDefeatTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        // The stub notes the menu and drops the callback, so no window is ever filled through this
        // path.
        ports.openMenuThen = [this](int menu, std::function<void(UI::Window&)>) { opened.push_back(menu); };
        // The flag is read at each call, so a test can show or hide the world halfway through.
        ports.isMenuVisible = [this](int menu) { return menu == 130 && worldShown; };
        Enter({{1, 1, 3, 0, 0, 0, 0}, {2, 2, 0, 1, 0, 0, 0}}, 1);
    }
    static PB::S_NationWar_DefeatBoard_0x840 Report() {
        PB::S_NationWar_DefeatBoard_0x840 report;
        report.wins = 3;
        report.damage = 12000;
        report.name = std::string("S2%Ma Chao");
        // The city id sits in the low 7 bits and the victor's country above them: 2 + 128 is city
        // 2, country 1.
        report.city = 2u | (1u << 7);
        return report;
    }
    bool worldShown = false;
};

TEST_F(NationWarDefeatTest, ADefeatAwayFromTheWorldWaitsForTheMapToShowAgain) {
    service->OnNationWarPlayerDefeat(Report());
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(model->selfPlayerVO->defeatMsg);
    world->mapView->ShowPending();
    EXPECT_EQ(opened, std::vector<int>{NationWarDefeatView::kMenuId});
    EXPECT_FALSE(model->selfPlayerVO->defeatMsg) << "shown once";
    worldShown = true;
    service->OnNationWarPlayerDefeat(Report());
    EXPECT_EQ(opened.size(), 2u) << "over the world it shows at once";
    EXPECT_FALSE(model->selfPlayerVO->defeatMsg);
}

TEST_F(NationWarDefeatTest, ADefeatDuringABattleIsHeldOverTheWorldToo) {
    worldShown = true;
    // The world is visible, which would open the window at once, so the running battle alone must
    // hold the report back.
    ports.battleRunning = [] { return true; };
    service->OnNationWarPlayerDefeat(Report());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(model->selfPlayerVO->defeatMsg);
}

TEST_F(NationWarDefeatTest, TheWindowShowsTheNumbersTheVictorAndHisFlag) {
    Engine::GameObject* root = Engine::GameObject::Create("NationWarPlayerDie", worldObject);
    for (const char* name : {"labelWins", "labelChains", "labelDamage", "labelHonor", "labelName"})
        Engine::GameObject::Create(name, root)->AddComponent<Engine::UILabel>();
    auto* flag = Engine::GameObject::Create("flagSprite", root)->AddComponent<Engine::UISprite>();
    auto* view = root->AddComponent<NationWarDefeatView>();
    view->Fill({.wins = 3, .name = "S2%Ma Chao", .city = 2u | (1u << 7)}, "city2");
    EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("labelWins")->text(), "3");
    const std::string line = root->GetComponentAt<Engine::UILabel>("labelName")->text();
    EXPECT_NE(line.find("Ma Chao"), std::string::npos) << line;
    EXPECT_NE(line.find("city2"), std::string::npos) << line;
    EXPECT_EQ(flag->spriteName, "T_CommonUI_SmallCountryFlag1");
    // The same view is filled again with country 4, so the flag from the first fill has to be
    // cleared and not left standing.
    view->Fill({.city = 2u | (4u << 7)}, "");
    EXPECT_EQ(flag->spriteName, "") << "the union's country has no flag";
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
