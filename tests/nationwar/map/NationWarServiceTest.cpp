// The scene service's handlers: the player's information, the cities and their victory
// counts, city changes, head counts, marches, lords, calls, news, the war's end and a
// repeated information message that keeps one handler of each message.

#include "NationWarTestKit.h"
#include "engine/ui/UISprite.h"
#include "proto/NationWarCityConfig.h"
#include "proto/S_NationWar_BKingChange_0x80E.h"
#include "proto/S_NationWar_Cities_0x833.h"
#include "proto/S_NationWar_CityChange_0x802.h"
#include "proto/S_NationWar_EnvoyChange_0x80D.h"
#include "proto/S_NationWar_Info_0x801.h"
#include "proto/S_NationWar_Lords_0x80B.h"
#include "proto/S_NationWar_MyInfoChange_0x807.h"
#include "proto/S_NationWar_NewCalls_0x804.h"
#include "proto/S_NationWar_Over_0x842.h"
#include "proto/S_NationWar_PlayerMove_0x809.h"
#include "proto/S_NationWar_PlayerNum_0x803.h"

namespace Vek::Module::NationWar::Testing {
namespace {

class NationWarServiceTest : public NationWarFixture {
protected:
    template <class M>
    void Deliver(M message) {
        packets.Handle(Core::SocketId::Main,
                       Core::NetObject{std::make_shared<M>(std::move(message)), nullptr});
        packets.Update();
    }
    std::array<int, 5> Victories() const { return model->victories; }
};

TEST_F(NationWarServiceTest, TheInformationBuildsTheOwnRecordCardsAndBoxes) {
    PB::S_NationWar_Info_0x801 info;
    info.cityId = 3;
    info.condition = 40u | (1u << 16);
    info.freeCallCount = 0x285;
    info.food = 80;
    info.heroes = {9u | (60u << 8)};
    info.cards = {0, 2u | (30u << 7), 1u};
    info.treasure = {4u | (100u << 7)};
    info.buff = 3u | (2u << 4);
    info.isKing(1);
    service->OnNationWarInfo(info);
    const NationWarPlayerVO& self = *model->selfPlayerVO;
    EXPECT_EQ(self.cityID, 3);
    EXPECT_EQ(self.id, kOwn);
    EXPECT_EQ(self.tiredCD.Seconds(), 40);
    EXPECT_TRUE(self.isTiredProtected);
    EXPECT_EQ(self.canCallCount, 5);
    EXPECT_EQ(self.callCD.Seconds(), 5);
    EXPECT_TRUE(self.isChampions);
    EXPECT_FLOAT_EQ(model->GetHeroHp(9), 0.6f);
    EXPECT_FLOAT_EQ(model->GetHeroHp(10), 1.f) << "a hero without a health value is full";
    EXPECT_EQ(model->GetCard(1)->usedCount, 2);
    EXPECT_FLOAT_EQ(model->GetCard(1)->cd, 30.f);
    EXPECT_EQ(model->GetCard(2)->usedCount, 1);
    ASSERT_EQ(model->boxVOs.size(), 1u);
    EXPECT_EQ(model->boxVOs[0].cityID, 4);
    EXPECT_EQ(model->buffList[0].count, 3);
    EXPECT_EQ(model->buffList[1].count, 2);
}

TEST_F(NationWarServiceTest, CitiesCountVictoriesByOwnerCodeAndSwitchTheCityBattleModel) {
    int loaded = 0;
    world->signals.onLoadFromServerFinished.Add([&loaded] { ++loaded; });
    world->mAssetList = std::make_shared<NationWarAssetList>();
    world->mAssetList->remain = 26;
    // Owner codes 0 to 7 on cities 1 to 8.
    std::vector<CitySpec> specs;
    for (int code = 0; code < 8; ++code) specs.push_back({code + 1, std::uint32_t(code), 0, 0, 0, 0, 0});
    Enter(specs);
    EXPECT_EQ(Victories(), (std::array<int, 5>{1, 1, 1, 2, 3}))
        << "Wei, Shu, Wu, Neutral (0, 7), Union (3, 5, 6)";
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(world->mAssetList->remain, 1) << "24 for the cities, 1 for the map";
    EXPECT_EQ(model->siegeModel->cityVO, model->GetNationWarCityVO(1));
    // A second cities message moves a victory from the old owner to the new.
    PB::S_NationWar_Cities_0x833 again;
    again.cities = CityWords({{1, 2, 0, 0, 0, 0, 0}});
    int changes = 0;
    City(1).OnCityVOChange.Add([&changes] { ++changes; });
    service->OnNationWarCities(again);
    EXPECT_EQ(Victories(), (std::array<int, 5>{1, 2, 1, 1, 3}));
    EXPECT_EQ(changes, 1);
}

TEST_F(NationWarServiceTest, ACitysDefaultOwnerIsItsRowsCountryAndNeutralWithoutARow) {
    std::array<PB::NationWarCityConfig, 4> rows;
    for (int id = 1; id <= 4; ++id) {
        rows[std::size_t(id - 1)].id(id);
        rows[std::size_t(id - 1)].country(id - 1); // 0 Neutral, 1 Wei, 2 Shu, 3 Wu
    }
    model->tables.cityConfig = [&rows](int cityId) -> const PB::NationWarCityConfig* {
        return cityId >= 1 && cityId <= 4 ? &rows[std::size_t(cityId - 1)] : nullptr;
    };
    Enter({{1, 0, 0, 0, 0, 0, 0},
           {2, 0, 0, 0, 0, 0, 0},
           {3, 0, 0, 0, 0, 0, 0},
           {4, 0, 0, 0, 0, 0, 0},
           {5, 1, 0, 0, 0, 0, 0}});
    const Country expected[] = {Country::Neutral, Country::Wei, Country::Shu, Country::Wu, Country::Neutral};
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(City(id).defaultOwner, expected[id - 1]) << id;
}

TEST_F(NationWarServiceTest, ACityChangeKeepingItsOwnerStillRunsTheVictoryUpdateAndRuinComesAfterTheOwner) {
    Enter({{1, 1, 0, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0, 0}});
    PB::S_NationWar_CityChange_0x802 same;
    same.cityId = 2;
    same.status = 2;
    service->OnNationWarCityChange(same);
    EXPECT_EQ(Victories(), (std::array<int, 5>{1, 1, 0, 0, 0}));
    int owners = 0;
    City(2).OnChangeOwner.Add([&owners] { ++owners; });
    PB::S_NationWar_CityChange_0x802 taken;
    taken.cityId = 2;
    taken.status = 1u | (1u << 3) | (1u << 4) | (2u << 5);
    service->OnNationWarCityChange(taken);
    EXPECT_EQ(Victories(), (std::array<int, 5>{2, 0, 0, 0, 0}));
    EXPECT_EQ(owners, 1);
    EXPECT_EQ(City(2).owner, Country::Wei);
    EXPECT_EQ(City(2).lastOwner, Country::Shu);
    EXPECT_EQ(City(2).status(), CityStatus::Ruin);
    EXPECT_EQ(City(2).barStatus(), CityBarStatus::None);
    EXPECT_TRUE(City(2).surrounded());
    EXPECT_EQ(City(2).burn, 2);
    // A change for a city without a record changes no record but still counts.
    PB::S_NationWar_CityChange_0x802 unknown;
    unknown.cityId = 40;
    unknown.status = 1;
    service->OnNationWarCityChange(unknown);
}

TEST_F(NationWarServiceTest, HeadCountsGoToTheirCountrySlotsAndReEvaluateTheCity) {
    Enter({{1, 1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 3, 0}});
    PB::S_NationWar_PlayerNum_0x803 nums;
    nums.num = {2u | (3u << 7) | (4u << 14), 5, 0, 1, /*unknown city*/ 50u, 1, 1, 1};
    service->OnNationWarPlayerNum(nums);
    EXPECT_EQ(City(2).playerNums, (std::array<int, 6>{5, 0, 1, 3, 0, 4}));
    EXPECT_EQ(City(2).status(), CityStatus::War);
}

TEST_F(NationWarServiceTest, MarchesMoveKnownLordsAndAnonymousSoldiersAndDropTheRest) {
    Enter({{1, 1, 0, 0, 0, 0, 0},
           {2, 1, 0, 0, 0, 0, 0},
           {3, 2, 0, 0, 0, 0, 0},
           {5, 4, 0, 0, 0, 0, 0},
           {6, 4, 0, 0, 0, 0, 0}});
    PB::S_NationWar_Lords_0x80B lords;
    lords.lordsInfo = {42u | (std::uint64_t{1} << 33) | (std::uint64_t{3} << 38), kOwn};
    lords.lordsName = {"S1%Ann"};
    service->OnNationWarLords(lords);
    ASSERT_EQ(model->seniorPlayerVO.count(42), 1u);
    EXPECT_EQ(model->seniorPlayerVO[42]->comPlayer->lord(), 32u);
    EXPECT_EQ(model->seniorPlayerVO[kOwn], model->selfPlayerVO) << "the own id files the own record";

    PB::S_NationWar_PlayerMove_0x809 move;
    move.moves = {
        5, 6, 7 + 128 + 42 * 1024, 3 + 128, 2 + 128 + 99 * 1024, 1 + 128 + std::uint64_t{kOwn} * 1024};
    move.jumps = {0u | (std::uint64_t{42} << 7), 2u | (std::uint64_t{42} << 7)};
    service->OnNationWarPlayerMove(move);
    ASSERT_EQ(model->movePlayers.size(), 2u) << "lord 99 has no record and the own player never marches here";
    const NationWarPlayer& lord = *model->movePlayers[0];
    ASSERT_NE(lord.targetCity, nullptr);
    EXPECT_EQ(lord.targetCity->id, 6) << "city 7 has no record";
    EXPECT_EQ(lord.currCity->id, 6) << "walking the step from 5 to 6";
    EXPECT_EQ(lord.state, NationWarPlayer::playerState::Move);
    EXPECT_EQ(model->movePlayers[1]->playerVO->comPlayer->faction, 1u)
        << "an anonymous soldier of city 3's owner";
    EXPECT_EQ(model->seniorPlayerVO[42]->cityID, 2) << "a jump to city 0 is ignored, one to city 2 is not";
}

TEST_F(NationWarServiceTest, CallsFillTheirSlotAndShortNameAndTimeListsDefault) {
    Enter({{1, 1, 0, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0}});
    // In the union war the own city shows its SOS; a call without a marker leaves the list.
    unionService.IsOpenNW = false;
    int cityCalls = 0;
    world->signals.onCityCallChanged.Add([&cityCalls] { ++cityCalls; });
    // The call list draws the city's window background and its picture on the map.
    NationWarCity* view = City(2).city;
    ASSERT_NE(view, nullptr);
    view->citySpriteBg = "CityBg2";
    Engine::GameObject::Create("sprite", view->GetGameObject())
        ->AddComponent<Engine::UISprite>()
        ->spriteName = "City_Town";
    PB::S_NationWar_NewCalls_0x804 calls;
    calls.cities = {2u | (2u << 7), 1u | (0u << 7), 1u | (7u << 7)};
    calls.names = {"S2%Bo"};
    calls.timeLeft = {30};
    service->OnNationWarNewCalls(calls);
    ASSERT_TRUE(City(2).sosVO);
    EXPECT_EQ(City(2).sosVO->leftTime.Seconds(), 30);
    EXPECT_EQ(City(2).sosVO->cityName, "city2");
    EXPECT_EQ(City(2).sosVO->cityBg, "CityBg2");
    EXPECT_EQ(City(2).sosVO->citySprite, "City_Town");
    ASSERT_TRUE(City(1).callVO);
    EXPECT_EQ(City(1).callVO->playerName, "");
    EXPECT_TRUE(City(1).callVO->inValid()) << "a call without its time is over at once";
    EXPECT_EQ(model->Calls, std::vector<CallPtr>{City(2).sosVO}) << "city 1's call is over: no marker";
    EXPECT_EQ(cityCalls, 1);
    service->OnNationWarNewCalls(calls);
    EXPECT_EQ(model->Calls.size(), 1u) << "each call once";
}

TEST_F(NationWarServiceTest, NewsQueuesHoldTheLastTenOfTheirKind) {
    Enter({{1, 1, 0, 0, 0, 0, 0}});
    for (std::uint32_t i = 0; i < 11; ++i) service->OnNationWarNews({0, {}, {i}});
    service->OnNationWarNews({1, {}, {99}});
    service->OnNationWarNews({50, {}, {}});
    const auto& siege = *model->siegeModel;
    ASSERT_EQ(siege.pendingNews.size(), 10u);
    EXPECT_EQ(siege.pendingNews.front().iParams, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(siege.pendingNews.front().type, 560);
    ASSERT_EQ(siege.pendingWorldNews.size(), 1u);
    EXPECT_EQ(siege.pendingWorldNews.front().type, 561);
    service->EnqueueEnterCityNews(4);
    EXPECT_EQ(siege.pendingWorldNews.back().type, 576);
}

TEST_F(NationWarServiceTest, ASecondInformationMessageKeepsOneHandlerOfEachMessage) {
    Enter({{1, 1, 0, 0, 0, 0, 0}});
    const auto info = [] {
        PB::S_NationWar_Info_0x801 message;
        message.cityId = 1;
        return message;
    };
    const auto cities = [] {
        PB::S_NationWar_Cities_0x833 message;
        message.cities = CityWords({{1, 1, 0, 0, 0, 0, 0}});
        return message;
    };
    Deliver(info());
    Deliver(info());
    int loaded = 0;
    world->signals.onLoadFromServerFinished.Add([&loaded] { ++loaded; });
    Deliver(cities());
    EXPECT_EQ(loaded, 1);
    service->RemoveServiceCallBack();
    Deliver(cities());
    EXPECT_EQ(loaded, 1) << "leaving removes the handlers";
}

TEST_F(NationWarServiceTest, OwnStateChangesRaiseTheAssetAndChainEventsOnlyOnAChange) {
    PB::S_NationWar_MyInfoChange_0x807 early;
    early.food(1);
    service->OnNationWarMyInfoChange(early);
    Enter({{1, 1, 0, 0, 0, 0, 0}});
    NationWarPlayerVO& self = *model->selfPlayerVO;
    int assets = 0, chains = 0, buffs = 0;
    self.onAssetChanged.Add([&assets] { ++assets; });
    self.OnChainChange.Add([&chains] { ++chains; });
    model->OnBuffListChange.Add([&buffs] { ++buffs; });
    const auto change = [this](std::uint32_t food, std::uint32_t chain) {
        PB::S_NationWar_MyInfoChange_0x807 message;
        message.food(food);
        message.chains(chain);
        message.condition(15u | (1u << 16));
        message.buff(5u << 4);
        service->OnNationWarMyInfoChange(message);
    };
    change(100, 0);
    EXPECT_EQ(assets, 0) << "the food the information gave";
    change(70, 2);
    EXPECT_EQ(assets, 1);
    EXPECT_EQ(chains, 1);
    EXPECT_EQ(buffs, 2);
    EXPECT_EQ(self.food(), 70);
    EXPECT_EQ(self.tiredCD.Seconds(), 15);
    EXPECT_EQ(model->buffList[1].count, 5);
}

TEST_F(NationWarServiceTest, TheKingsEventsAndTheEnvoysWord) {
    Enter({{1, 1, 0, 0, 0, 0, 0}});
    int hpChanges = 0;
    model->siegeModel->OnBKingHPChange.Add([&hpChanges] { ++hpChanges; });
    PB::S_NationWar_BKingChange_0x80E moving;
    moving.event = 2;
    moving.info = 3u | (4u << 7) | (9u << 14);
    service->OnNationWarBKingChange(moving);
    EXPECT_EQ(model->bKingVO.state, BKingState::Moving);
    EXPECT_EQ(model->bKingVO.nextCityId, 4);
    EXPECT_TRUE(model->bKingVO.Visible());
    PB::S_NationWar_BKingChange_0x80E dead;
    dead.event = 1;
    dead.info = 0;
    service->OnNationWarBKingChange(dead);
    EXPECT_EQ(model->bKingVO.state, BKingState::Dead);
    EXPECT_FALSE(model->bKingVO.Visible());
    EXPECT_EQ(hpChanges, 1);
    unionService.unionConfigSet = std::make_shared<NWUnionTable>();
    PB::NWUnionConfig route;
    route.id(11);
    route.cityList = {2, 3, 4};
    unionService.unionConfigSet->Add(11, std::move(route));
    PB::S_NationWar_EnvoyChange_0x80D envoy;
    envoy.envoy = 0xBu | (3u << 5) | (40u << 12);
    service->OnNationWarEnvoyChange(envoy);
    const NationWarEnvoyVO& record = model->envoys.at(11);
    EXPECT_EQ(record.country, Country::Shu) << "country bits 1-2 of path 11";
    EXPECT_EQ(record.pathType, 1);
    EXPECT_EQ(record.envoyType, 1);
    EXPECT_EQ(record.timeToWalk, 0) << "constant 928 holds one value here";
    EXPECT_TRUE(record.IsActive());
    EXPECT_EQ(record.cityList, (std::vector<int>{2, 3, 4})) << "the route row of path 11";
}

TEST_F(NationWarServiceTest, TheEndBeforeLoadingFinishedLeavesForTheEntry) {
    world->mAssetList = std::make_shared<NationWarAssetList>();
    world->mAssetList->remain = 2;
    PB::S_NationWar_Over_0x842 over;
    over.win = true;
    service->OnNationWarOver(over);
    EXPECT_TRUE(model->isWin);
    EXPECT_EQ(opened, (std::vector<int>{174}));
    EXPECT_EQ(closed.back(), 130);
    EXPECT_FALSE(model->isOver) << "leaving clears the end mark";
    opened.clear();
    world->mAssetList->remain = 0;
    service->OnNationWarOver(over);
    EXPECT_EQ(opened, (std::vector<int>{177})) << "a loaded world shows the result";
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
