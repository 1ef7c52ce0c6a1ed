// The city battle model: the side lists and the own side in both wars, the guards in the
// owner's enemy count, the alliance, the ownership change kinds, the news formatting and
// the count-downs against the real-time clock.

#include "NationWarTestKit.h"

namespace Vek::Module::NationWar::Testing {
namespace {

class NationWarSiegeModelTest : public NationWarFixture {
protected:
    NationWarSiegeModel& Siege() { return *model->siegeModel; }
    // The followed city: `owner`, the head counts, barbarians Npc or not.
    void Follow(Country owner, std::array<int, 6> heads = {1, 2, 3, 4, 0, 5}, bool barbarians = false) {
        auto city = std::make_shared<NationWarCityVO>();
        city->id = 9;
        city->owner = owner;
        city->playerNums = heads;
        if (barbarians) city->barStatus(CityBarStatus::Npc);
        Siege().ChangeCity(city);
    }
    void Union(int target) {
        Siege().IsOpenNW = false;
        unionService.nationWarStatus().targetCountry(target);
        static constexpr std::array<std::array<int, 2>, 3> kAllies{{{1, 2}, {0, 2}, {0, 1}}};
        unionService.nationWarStatus().allyCountry = kAllies[static_cast<std::size_t>(target)];
    }
    static std::vector<int> Factions(const std::vector<SiegeCountryPtr>& list) {
        std::vector<int> out;
        for (const auto& entry : list) out.push_back(entry->faction);
        return out;
    }
    static std::vector<int> Nums(const std::vector<SiegeCountryPtr>& list) {
        std::vector<int> out;
        for (const auto& entry : list) out.push_back(entry->playerNum);
        return out;
    }
};

TEST_F(NationWarSiegeModelTest, SidesAndEnemiesInTheOrdinaryWar) {
    struct Case {
        Country owner;
        bool barbarians;
        std::vector<int> atk, def, enemies;
        int selfSide;
    } const cases[] = {
        {Country::Neutral, false, {0, 1, 2}, {3}, {1, 2, 3}, 0},
        {Country::Neutral, true, {5, 0, 1, 2}, {3}, {1, 2, 3}, 0},
        {Country::Wei, false, {1, 2}, {0, 3}, {1, 2}, 1},
        {Country::Shu, false, {0, 2}, {1, 3}, {1, 2}, 0},
    };
    for (const Case& c : cases) {
        Follow(c.owner, {1, 2, 3, 4, 0, 5}, c.barbarians);
        SCOPED_TRACE(Index(c.owner));
        EXPECT_EQ(Factions(Siege().atkCountries), c.atk);
        EXPECT_EQ(Factions(Siege().defCountries), c.def);
        EXPECT_EQ(Factions(Siege().enemyCountries), c.enemies);
        EXPECT_EQ(Siege().selfSide, c.selfSide);
    }
}

TEST_F(NationWarSiegeModelTest, TheOwnersEnemyEntryCountsTheGuardsAndTheSidesTheirPlayers) {
    Follow(Country::Shu, {1, 2, 3, 4, 0, 5}, true);
    EXPECT_EQ(Nums(Siege().enemyCountries), (std::vector<int>{2 + 4, 3}));
    EXPECT_EQ(Siege().totalPlayerNums, (std::array<int, 2>{5 + 1 + 3, 2 + 4}));
    EXPECT_EQ(Siege().GetEnemeyCount(), 9);
    Siege().cityVO->playerNums = {1, 0, 3, 0, 0, 0};
    Siege().cityVO->OnCityVOChange();
    EXPECT_EQ(Factions(Siege().getSelectEnmeyList()), (std::vector<int>{2}));
}

TEST_F(NationWarSiegeModelTest, SidesAndEnemiesInTheUnionWar) {
    // Wei (own) and Shu allied against Wu.
    Union(2);
    Follow(Country::Union);
    EXPECT_EQ(Factions(Siege().defCountries), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Factions(Siege().atkCountries), (std::vector<int>{2}));
    EXPECT_EQ(Factions(Siege().enemyCountries), (std::vector<int>{2}));
    EXPECT_EQ(Siege().selfSide, 1);
    Follow(Country::Wu);
    EXPECT_EQ(Factions(Siege().enemyCountries), (std::vector<int>{2, 3})) << "the target's guards too";
    EXPECT_EQ(Siege().selfSide, 0);
    Follow(Country::Shu);
    EXPECT_EQ(Siege().selfSide, 1) << "the ally's city";
    EXPECT_EQ(Siege().GetAllyId(0), 1);
    EXPECT_EQ(Siege().GetAllyId(2), -1);
    EXPECT_TRUE(Siege().IsMyAlly(1));
    EXPECT_FALSE(Siege().IsMyAlly(0)) << "not the own country";
}

TEST_F(NationWarSiegeModelTest, TheTargetFightsBothOthersAndTheGuardsOfEveryCityItDoesNotOwn) {
    user->Account.faction = 2;
    Union(2);
    for (const Country owner : {Country::Union, Country::Wei}) {
        Follow(owner);
        EXPECT_EQ(Factions(Siege().enemyCountries), (std::vector<int>{0, 1, 3})) << Index(owner);
    }
    Follow(Country::Wu);
    EXPECT_EQ(Factions(Siege().enemyCountries), (std::vector<int>{0, 1}));
}

TEST_F(NationWarSiegeModelTest, OwnershipChangesAreClassifiedAndKept) {
    Follow(Country::Shu);
    int changes = 0;
    Siege().OnOwerChange.Add([&changes] { ++changes; });
    const CityPtr held = Siege().cityVO;
    NationWarCityVO& city = *held;
    struct Case {
        Country last, owner;
        OwnerChangeType kind;
    } const cases[] = {{Country::Shu, Country::Wei, OwnerChangeType::AtkWin},
                       {Country::Wei, Country::Shu, OwnerChangeType::DefLose},
                       {Country::Shu, Country::Wu, OwnerChangeType::AtkLose}};
    for (const Case& c : cases) {
        city.lastOwner = c.last;
        city.owner = c.owner;
        city.OnChangeOwner();
        EXPECT_EQ(Siege().ownerChange, c.kind) << Index(c.owner);
        EXPECT_EQ(Siege().ownerChangeCity, 9);
    }
    EXPECT_EQ(changes, 3);
    // Switching the city unbinds the old one.
    Follow(Country::Wu);
    city.OnChangeOwner();
    EXPECT_EQ(changes, 3);
}

TEST_F(NationWarSiegeModelTest, NewsFormatsItsArgumentsAndSplitsTheHugeOne) {
    EXPECT_EQ(Siege().FormatNews({560, {}, {7}}), "news 7");
    EXPECT_EQ(Siege().FormatNews({999, {}, {}}), "") << "a type without a row";
    EXPECT_EQ(Siege().FormatNewsHuge({573, {"%Ann"}, {3}}),
              (std::vector<std::string>{"3 took", "Ann", "city"}));
    std::deque<NationWarNews> queue;
    for (int i = 0; i < 12; ++i) NationWarSiegeModel::Enqueue(queue, {i, {}, {}});
    EXPECT_EQ(queue.size(), 10u);
    EXPECT_EQ(queue.front().type, 2);
}

TEST_F(NationWarSiegeModelTest, CountDownsReadTheWholeSecondsElapsed) {
    NationWarCountdown countdown;
    countdown.Set(10);
    EXPECT_EQ(countdown.Seconds(), 10);
    clock->Advance(0.9);
    EXPECT_EQ(countdown.Seconds(), 10);
    clock->Advance(9.1);
    EXPECT_EQ(countdown.Seconds(), 0);
    clock->Advance(3);
    EXPECT_EQ(countdown.Seconds(), -3) << "it goes on below zero";
    Siege().atkCd(10);
    clock->Advance(2.7);
    EXPECT_FLOAT_EQ(Siege().atkCd(), 8.f);
}

TEST_F(NationWarSiegeModelTest, ARevivalTimeReadAsRunOutTellsItsListeners) {
    Enter({{1, 1, 0, 0, 0, 0, 0}});
    std::vector<bool> heard;
    model->selfPlayerVO->onDeathCDChanged.Add([&heard](bool dead) { heard.push_back(dead); });
    model->selfPlayerVO->deathCD(2);
    clock->Advance(2);
    EXPECT_EQ(model->selfPlayerVO->deathCD(), 0);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(NationWarSiegeModelTest, BuffListsShowTheCurrentCitysBurn) {
    Enter({{1, 1, 0, 0, 0, 0, 0}});
    City(1).burn = 3;
    const auto ui = model->GetUIBuffList();
    ASSERT_EQ(ui.size(), 2u) << "the burn and the always-shown buff";
    EXPECT_EQ(ui[0]->count, 3);
    model->selfPlayer->currCity = nullptr;
    EXPECT_EQ(model->GetUIBuffList()[0]->count, 0) << "no current city, no burn";
    ASSERT_EQ(model->GetUIBuffList().size(), 1u);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
