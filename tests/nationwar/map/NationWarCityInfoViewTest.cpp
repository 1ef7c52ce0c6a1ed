// The city window: one centred defence grid without attackers, two grids with them, the
// narrow cells of three defending countries, one rebuild after an owner change, and the
// officers with their nobility steps.

#include "NationWarTestKit.h"

#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarCityInfoView.h"
#include "nationwar/map/NationwarSideCell.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerNeighbours.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Lord 40 holds the one nobility row, step 2, named "Second grade"; the number text of
// a step differs from the name, so the panel shows which one it took.
class CityInfoNobility : public CommonUI::INobilityModel {
public:
    std::shared_ptr<const CommonUI::NobilityConfig> GetNobilityConfig(std::uint32_t lord) const override {
        if (lord != 40) return nullptr;
        auto row = std::make_shared<CommonUI::NobilityConfig>();
        row->step = 2;
        row->stepName = "Second grade";
        return row;
    }
    std::string StepToString(std::int32_t step) const override { return "Step" + std::to_string(step); }
};

// Builds the window's labels, grids and cell templates by name, with the view added last.
class NationWarCityInfoViewTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        // The model pointer is static and shared by all players, and here it points at a member of
        // this fixture.
        CommonUI::CommonPlayer::nobilityModel = &nobility;
        Engine::GameObject* object = Engine::GameObject::Create("NationWarCityInfo", worldObject);
        for (const char* name :
             {"labelOwner", "labelDefaultOwner", "labelCityName", "labelAttrKey", "NonOfficer"})
            Engine::GameObject::Create(name, object)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("spriteVS", object);
        Engine::GameObject::Create("cityBg", object)->AddComponent<Engine::UISprite>();
        for (const char* name : {"defenseGrid", "attackGrid", "officerGrid"})
            Engine::GameObject::Create(name, object)->AddComponent<Engine::UIGrid>();
        Engine::GameObject* cell = Engine::GameObject::Create("cellTemplate", object);
        Engine::GameObject::Create("num", cell)->AddComponent<Engine::UILabel>();
        cell->AddComponent<NationwarSideCell>();
        Engine::GameObject* officer = Engine::GameObject::Create("officerTemplate", object);
        Engine::GameObject::Create("flag", officer)->AddComponent<Engine::UISprite>();
        Engine::GameObject::Create("label", officer)->AddComponent<Engine::UILabel>();
        view = object->AddComponent<NationWarCityInfoView>();
    }
    void TearDown() override {
        // Cleared before the fixture goes, or the static pointer would outlive the nobility member
        // it points at.
        CommonUI::CommonPlayer::nobilityModel = nullptr;
        NationWarFixture::TearDown();
    }
    // The name must be that of a child with a grid, for the result is dereferenced unchecked.
    Engine::UIGrid& Grid(const char* name) const {
        return *view->GetGameObject()->GetComponentAt<Engine::UIGrid>(name);
    }
    bool Shown(const char* name) const { return view->GetGameObject()->FindChild(name)->ActiveSelf(); }
    CityInfoNobility nobility;
    NationWarCityInfoView* view = nullptr;
};

TEST_F(NationWarCityInfoViewTest, TheSidesAndTheirCellWidthsFollowTheAttackers) {
    // A Wei city with Wei players only; then Shu players come.
    Enter({{1, 1, 0, 0, 0, 0, 0}, {2, 1, 3, 0, 0, 0, 0}});
    // The buff text and the background name are set before SetCityData, because the window reads
    // them while it fills.
    ports.cityBuffText = [](int id) { return "buff of " + std::to_string(id); };
    world->FindCity(2)->citySpriteBg = "NW_CityBg_2";
    view->SetCityData(world->FindCity(2), 0);
    EXPECT_EQ(view->GetGameObject()->GetComponentAt<Engine::UILabel>("labelAttrKey")->text(), "buff of 2");
    EXPECT_EQ(view->GetGameObject()->GetComponentAt<Engine::UISprite>("cityBg")->spriteName, "NW_CityBg_2");
    EXPECT_EQ(Grid("defenseGrid").pivot, Engine::Pivot::Center);
    EXPECT_EQ(Grid("defenseGrid").cellWidth, 150.f);
    EXPECT_TRUE(view->attackCells.empty());
    EXPECT_FALSE(Shown("spriteVS"));
    // Writing a head count into the array tells nobody, so the panel is refreshed by hand.
    City(2).playerNums[Index(Country::Shu)] = 4;
    view->UpdatePanel();
    EXPECT_EQ(Grid("defenseGrid").pivot, Engine::Pivot::Left);
    EXPECT_EQ(Grid("defenseGrid").cellWidth, 120.f);
    // Only Shu has players here, 4 of them, yet Wu gets a cell as well: attack cells go by country
    // and not by who has arrived.
    EXPECT_EQ(view->attackCells.size(), 2u) << "Shu and Wu attack a Wei city";
    EXPECT_TRUE(Shown("spriteVS"));
    EXPECT_TRUE(Shown("NonOfficer")) << "no officer in the city";
}

TEST_F(NationWarCityInfoViewTest, ThreeDefendingCountriesGetNarrowCells) {
    // The union war against Wu: a Union city held by NPCs, Wei and Shu players.
    Enter({{1, 1, 0, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0}});
    model->IsOpenNW = false;
    unionService.nationWarStatus().targetCountry(2);
    unionService.nationWarStatus().allyCountry = {0, 1};
    City(2).owner = Country::Union;
    // The counts at indices 0, 1 and 3 are 2, 3 and 5, which makes three defenders, while the
    // target at index 2 has none. Three cells take a width of 80, against 150 for a lone defence
    // grid and 120 beside attackers.
    City(2).playerNums = {2, 3, 0, 5, 0, 0};
    view->SetCityData(world->FindCity(2), 0);
    EXPECT_EQ(view->defenseCells.size(), 3u);
    EXPECT_EQ(Grid("defenseGrid").cellWidth, 80.f);
}

TEST_F(NationWarCityInfoViewTest, AnOwnerChangeRebuildsOnceOnTheNextHeadCount) {
    Enter({{1, 1, 0, 0, 0, 0, 0}, {2, 1, 3, 2, 0, 0, 0}});
    view->SetCityData(world->FindCity(2), 0);
    // Kept only to compare addresses; it must not be followed after the rebuild, which replaces
    // the cells.
    const NationwarSideCell* firstDefender = view->defenseCells.front();
    City(2).owner = Country::Shu;
    // The owner change alone only marks the window. The next head count does the rebuild and
    // clears the mark, so the two messages cost one rebuild.
    view->OnCityChangeOwner();
    City(2).playerNums[Index(Country::Wu)] = 1;
    view->OnCityPlayerNumChange();
    ASSERT_EQ(view->defenseCells.size(), 2u);
    EXPECT_EQ(view->defenseCells[1]->country, Country::Shu) << "the sides follow the new owner";
    EXPECT_FALSE(view->ownerChanged);
    const NationwarSideCell* rebuilt = view->defenseCells.front();
    EXPECT_NE(rebuilt, firstDefender);
    // With no owner change pending, the same cells stay and take new numbers. A count that falls
    // to 0 keeps its cell and shows 0.
    City(2).playerNums[Index(Country::Wu)] = 0;
    view->OnCityPlayerNumChange();
    EXPECT_EQ(view->defenseCells.front(), rebuilt) << "a plain head count only renumbers";
    EXPECT_EQ(view->attackCells.back()->num, 0);
}

TEST_F(NationWarCityInfoViewTest, OnceHiddenTheWindowNoLongerFollowsItsCitysHeadCounts) {
    Enter({{1, 1, 0, 0, 0, 0, 0}, {2, 1, 3, 0, 0, 0, 0}});
    // The stub hands the ready view to the callback at once, in place of a menu that opens later.
    ports.openMenuThen = [this](int, std::function<void(UI::Window&)> opened) { opened(*view); };
    // Opening through the master, rather than calling SetCityData, brings in the link between the
    // window and the city's head count event.
    master->OpenNationWarCityInfoView(world->FindCity(2));
    // Wei is looked up in both lists, so the test does not depend on which side Wei stands in this
    // city.
    NationwarSideCell* wei = nullptr;
    for (NationwarSideCell* cell : view->defenseCells)
        if (cell->country == Country::Wei) wei = cell;
    for (NationwarSideCell* cell : view->attackCells)
        if (cell->country == Country::Wei) wei = cell;
    ASSERT_NE(wei, nullptr);
    ASSERT_EQ(wei->num, 3);
    City(2).playerNums[Index(Country::Wei)] = 5;
    City(2).OnPlayerNumChange();
    EXPECT_EQ(wei->num, 5) << "shown, the window follows the head count";
    // The view and its cells live on after hiding. A listener left on the city would therefore
    // turn the 5 into 7 below.
    view->OnDeferHide();
    City(2).playerNums[Index(Country::Wei)] = 7;
    City(2).OnPlayerNumChange();
    EXPECT_EQ(wei->num, 5) << "hidden, it does not";
}

TEST_F(NationWarCityInfoViewTest, ACityWithoutOwnerNamesNoneInColourIdThree) {
    Enter({{1, 1, 0, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0}});
    City(2).owner = Country::Neutral;
    view->SetCityData(world->FindCity(2), 0);
    // The whole text is compared, so a wrong colour fails as well as a wrong name.
    EXPECT_EQ(view->GetGameObject()->GetComponentAt<Engine::UILabel>("labelOwner")->text(),
              Utils::StringUtils::AddColor(Utils::Text(NationWarCityInfoView::kNeutralOwner), "d7bd70"));
}

TEST_F(NationWarCityInfoViewTest, OfficersShowTheirStepOnlyWithANobilityRow) {
    Enter({{1, 1, 0, 0, 0, 0, 0}, {2, 1, 1, 0, 0, 0, 0}});
    // Lord 40 has a nobility row and lord 7 has none. The officers get the keys 901 and 902, and
    // their rows are expected in that order.
    for (const auto& [id, lord, name] : {std::tuple{1u, 40u, "Ranked"}, std::tuple{2u, 7u, "Unranked"}}) {
        auto officer = std::make_shared<NationWarPlayerVO>();
        // Officers are kept in the model and not in the city; this id is what ties them to the
        // window of city 2.
        officer->cityID = 2;
        officer->playerName = name;
        officer->comPlayer = std::make_shared<CommonUI::CommonPlayer>();
        officer->comPlayer->lord(lord);
        officer->comPlayer->faction = id == 1 ? 0 : 3;
        model->seniorPlayerVO[900 + id] = officer;
    }
    view->SetCityData(world->FindCity(2), 0);
    const auto rows = Grid("officerGrid").GetGameObject()->Children();
    ASSERT_EQ(rows.size(), 2u);
    const auto text = [](Engine::GameObject* row) {
        return row->GetComponentAt<Engine::UILabel>("label")->text();
    };
    // Without a rank format loaded only the presence of the grade name is checked. The exact text
    // follows once the format is known.
    EXPECT_NE(text(rows[0]).find("Second grade"), std::string::npos);
    // The rank format takes the grade name alone, in colour id 6; the name follows in colour id 9.
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "321;<{0}>\n");
    // The texts are made while the window fills, so a new format needs a second fill. The rows
    // fetched earlier are read again afterwards, which relies on the window reusing its row
    // objects.
    view->SetCityData(world->FindCity(2), 0);
    EXPECT_EQ(text(rows[0]), Utils::StringUtils::AddColor("<Second grade>", "e88d21") +
                                 Utils::StringUtils::AddColor("Ranked", "ffe11a"));
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "");
    EXPECT_EQ(text(rows[1]).find("grade"), std::string::npos) << "no row, no step name";
    EXPECT_NE(text(rows[1]).find("Unranked"), std::string::npos);
    EXPECT_EQ(rows[1]->GetComponentAt<Engine::UISprite>("flag")->spriteName, "") << "faction 3 shows no flag";
    // Two officers are listed, so the line for a city without officers must go.
    EXPECT_FALSE(Shown("NonOfficer"));
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
