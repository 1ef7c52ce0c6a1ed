// The barbarian king's figure: his walk between two cities, his stay, and a record
// pointing at no city; and the unit names and ranks the factory writes.

#include "NationWarTestKit.h"

#include "engine/ui/UILabel.h"
#include "nationwar/map/NationWarBKing.h"
#include "nationwar/map/NationWarFactory.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerNeighbours.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Checks the king's figure against the model that moves it, and the factory that builds figures
// and writes names. A test changes the king's state through the model, lets the clock run and
// steps the figure, then reads its position, action and visibility, or the state the figure wrote
// back. The factory tests cover the reuse of unit figures and the coloured name and rank texts.
// The text table and the nobility model are shared by the whole process, so what a test puts there
// lasts beyond it unless it is replaced.
class NationWarBKingTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        Engine::GameObject* templates = Engine::GameObject::Create("templates", worldObject);
        Engine::GameObject::Create("bKing", templates);
        // The template hangs under a parent that is switched off, so that it does not show as a
        // second king.
        templates->SetActive(false);
        Enter({{1, 1, 3, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 5, 0}, {3, 0, 0, 0, 0, 5, 0}}, 1);
        NationWarFactory* factory = worldObject->GetComponent<NationWarFactory>();
        // The template has to be set before CreateBKing, which builds the figure from it.
        factory->bKingTemplate = templates->FindChild("bKing");
        model->bKingVO.timeOnRoad = 60;
        king = factory->CreateBKing(model->bKingVO);
    }
    // In this fixture a city stands at 100 times its id, so x tells directly which city the figure
    // is at: 100, 200 or 300.
    float X() const { return king->GetGameObject()->LocalPosition().x; }
    NationWarBKing* king = nullptr;
};

TEST_F(NationWarBKingTest, AWalkingKingStandsHalfWayAtHalfHisRoadTimeAndStopsAtItsEnd) {
    ASSERT_NE(king, nullptr);
    EXPECT_FALSE(king->GetGameObject()->ActiveSelf()) << "no state yet: hidden";
    // The walk leads from city 1 to city 3 and takes 60 seconds. The figure appears at its start,
    // x = 100, before any step has run.
    model->UpdateBKingState(1, 3, 60, BKingState::Moving);
    EXPECT_TRUE(king->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(X(), 100.f);
    EXPECT_EQ(king->action, "run");
    clock->Advance(30);
    // The position is taken from the time passed, when the figure is stepped: 100 + (300 - 100) *
    // 30 / 60 = 200.
    king->OnPhysicsStep();
    EXPECT_FLOAT_EQ(X(), 200.f) << "half way from 100 to 300";
    // 30 + 31 = 61 seconds exceed the road time of 60, so this step ends the walk and writes
    // InCity into the model's own record.
    clock->Advance(31);
    king->OnPhysicsStep();
    EXPECT_EQ(model->bKingVO.state, BKingState::InCity);
}

TEST_F(NationWarBKingTest, AKingWithoutNextCityStaysRaisedInHisCityWhichHeMarks) {
    // A next city of 0 means that he has none. He then stays in city 2, whose bar shows the king's
    // mark.
    model->UpdateBKingState(2, 0, 120, BKingState::InCity);
    EXPECT_EQ(City(2).barStatus(), CityBarStatus::King);
    EXPECT_FLOAT_EQ(X(), 200.f);
    EXPECT_FLOAT_EQ(king->GetGameObject()->LocalPosition().y, NationWarBKing::kRaisedInCity);
    EXPECT_EQ(king->action, "attack");
}

TEST_F(NationWarBKingTest, AStayCountsDownInTheLanguageShownNow) {
    // A row holds the text's id and then one column per language. ReadToDic's second argument
    // picks the column: 0 gives "Camps", 1 gives "Campe".
    const std::string table = "858;Camps {0};Campe {0}\n";
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, table);
    Engine::GameObject* shown = Engine::GameObject::Create("labelObject", king->GetGameObject());
    auto* label = Engine::GameObject::Create("label", shown)->AddComponent<Engine::UILabel>();
    model->UpdateBKingState(2, 0, 120, BKingState::InCity);
    king->UpdateLabel();
    // A match at position 0 checks only the beginning of the text, so the test does not depend on
    // how the remaining time is written.
    EXPECT_EQ(label->text().rfind("Camps ", 0), 0u) << label->text();
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 1, table);
    // No new king state arrives between the two updates. The label must therefore look its text up
    // each time, or it would keep the old language.
    king->UpdateLabel();
    EXPECT_EQ(label->text().rfind("Campe ", 0), 0u) << "the player switched the language: " << label->text();
}

TEST_F(NationWarBKingTest, AKingInNoKnownCityIsHidden) {
    // City 40 is not on the map, so there is no place to start from. A valid next city, here 2, is
    // not enough to show him.
    model->UpdateBKingState(40, 2, 60, BKingState::Moving);
    EXPECT_FALSE(king->GetGameObject()->ActiveSelf());
}

// Gives a nobility row to rank 32 alone and null to every other rank, so one object serves both
// the ranked lord and the lord without a row.
class FixedNobility final : public CommonUI::INobilityModel {
public:
    std::shared_ptr<const CommonUI::NobilityConfig> GetNobilityConfig(std::uint32_t lord) const override {
        if (lord != 32) return nullptr;
        auto row = std::make_shared<CommonUI::NobilityConfig>();
        row->stepName = "First grade";
        row->color = 3;
        return row;
    }
    std::string StepToString(std::int32_t) const override { return {}; }
};

TEST_F(NationWarBKingTest, AnArrivedUnitIsReusedForTheNextMarchWithTheNewLordsName) {
    NationWarFactory* factory = worldObject->GetComponent<NationWarFactory>();
    Engine::GameObject* figure = Engine::GameObject::Create("unit", worldObject);
    Engine::GameObject::Create("name", figure)->AddComponent<Engine::UILabel>();
    factory->playerTemplate = figure;
    auto lord = std::make_shared<NationWarPlayerVO>();
    lord->playerName = "Ma Dai";
    lord->cityID = 2;
    lord->comPlayer = std::make_shared<CommonUI::CommonPlayer>();
    lord->comPlayer->lord(32);
    const std::shared_ptr<NationWarPlayer> first = factory->GetPlayer(lord);
    ASSERT_NE(first->figure, nullptr);
    EXPECT_TRUE(first->figure->FindChild("name")->ActiveSelf());
    // Disabling hides the figure and hands the unit back to the pool, from which the next
    // GetPlayer takes it.
    factory->DisablePlayer(first);
    EXPECT_FALSE(first->figure->ActiveSelf());
    auto soldier = std::make_shared<NationWarPlayerVO>();
    soldier->playerName = "soldier";
    soldier->cityID = 3;
    soldier->comPlayer = std::make_shared<CommonUI::CommonPlayer>();
    // A reused unit still carries its last lord's data. The object name, the place (city 3, x =
    // 300) and the name label must all be set again, or the soldier would march as "Ma Dai".
    const std::shared_ptr<NationWarPlayer> again = factory->GetPlayer(soldier);
    EXPECT_EQ(again, first) << "taken from the pool";
    EXPECT_EQ(again->figure->Name(), "soldier");
    EXPECT_FLOAT_EQ(again->figure->LocalPosition().x, 300.f);
    EXPECT_FALSE(again->figure->FindChild("name")->ActiveSelf()) << "a lord below rank 32 shows no name";
}

// The colour is checked as the hex code inside the returned text, since the name comes wrapped in
// its country's colour.
TEST(NationWarFactoryNames, AnUnknownCountryIsGoldAndALordWithoutARowHasNoRank) {
    const std::string unknown = NationWarFactory::GetPlayerName(Country::Neutral, "Kong");
    EXPECT_NE(unknown.find("ffe11a"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("Kong"), std::string::npos);
    EXPECT_NE(NationWarFactory::GetPlayerName(Country::Shu, "Liu").find("11d311"), std::string::npos);
}

TEST(NationWarFactoryNames, TheRankLineIsTheGradeOrTheChampionsTitleInTheRowsColourId) {
    FixedNobility nobility;
    // The static pointer refers to a local object, so it must be cleared before the test ends. The
    // loop uses EXPECT and not ASSERT, so a failing case still reaches that cleanup.
    CommonUI::CommonPlayer::nobilityModel = &nobility;
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "876;Champion\n");
    using Utils::StringUtils;
    struct Case {
        const char* name;
        std::uint32_t lord;
        bool champion;
        std::string line;
    } const cases[] = {
        // Colour id 3 of the row is "d7bd70" (the quality palette's 3 would be "10AFEA").
        {"a ranked lord shows the grade name", 32, false, StringUtils::AddColor("<First grade>", "d7bd70")},
        {"a lord without a row shows nothing", 30, false, ""},
        {"a champion shows the title in the row's colour", 32, true,
         StringUtils::AddColor("Champion", "d7bd70")},
        {"a champion without a row shows the bare title", 30, true, "Champion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pattern "<{0}>" wraps the grade name only. The champion's title replaces the whole
        // line and stands without the brackets.
        EXPECT_EQ(NationWarFactory::GetPlayerRank(c.lord, "<{0}>", c.champion), c.line);
    }
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "");
    CommonUI::CommonPlayer::nobilityModel = nullptr;
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
