// The controller's rules: city status in both wars, the countries standing together and
// against each other, moving, rushing, publishing calls, the three hottest cities and
// the map border.

#include "NationWarTestKit.h"
#include "nationwar/map/DragMessage.h"
#include "nationwar/map/INationWarCityView.h"
#include "nationwar/map/NationWarMap.h"
#include "nationwar/map/NationWarMiniMap.h"
#include "nationwar/map/PathSearchWithAStar.h"
#include "ui/framework/Window.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Each test puts the shared world into a known state, usually through Enter(), then drives master
// and compares its answers with exact values. Side effects are read from fixture lists: message
// numbers land in messages, menu numbers in opened and closed, and packet opcodes in sender.
// Several tests change one condition at a time and keep the earlier ones, so the order of the
// statements decides which result is expected. The rows given to Enter() hold a city id, its owner
// (0 Neutral, 1 Wei, 2 Shu) and then head counts that begin with Wei, Shu and Wu.
class NationWarMasterTest : public NationWarFixture {
protected:
    // Switches the model to the union war. The target indexes kAllies, so it must be 0, 1 or 2;
    // target 2 (Wu) makes 0 and 1 (Wei and Shu) the allies.
    void UnionWar(int target) {
        model->IsOpenNW = false;
        unionService.nationWarStatus().targetCountry(target);
        static constexpr std::array<std::array<int, 2>, 3> kAllies{{{1, 2}, {0, 2}, {0, 1}}};
        unionService.nationWarStatus().allyCountry = kAllies[static_cast<std::size_t>(target)];
    }
    // Builds a loose city record that is not part of the world, so EvaluateCityStatus can be asked
    // about any mix of owner and heads without entering a map.
    NationWarCityVO Record(Country owner, std::array<int, 6> heads) {
        NationWarCityVO city;
        city.owner = owner;
        city.playerNums = heads;
        return city;
    }
};

TEST_F(NationWarMasterTest, CityStatusInTheOrdinaryAndTheUnionWar) {
    // The rows with open true use target 3, which is none of the three country indexes. The same
    // heads can give different answers: a single Wei player in a Union city means War in the
    // ordinary war, while Wei and Shu together in one mean Peace when both are allies.
    struct Case {
        bool open;
        int target;
        Country owner;
        std::array<int, 6> heads;
        CityStatus status;
    } const cases[] = {
        {true, 3, Country::Neutral, {0, 0, 0, 5, 0, 4}, CityStatus::Peace}, // guards and barbarians only
        {true, 3, Country::Wei, {3, 0, 0, 0, 0, 0}, CityStatus::Peace},
        {true, 3, Country::Wei, {3, 1, 0, 0, 0, 0}, CityStatus::War},
        {true, 3, Country::Union, {1, 0, 0, 0, 0, 0}, CityStatus::War},
        {false, 2, Country::Shu, {0, 0, 2, 0, 0, 0}, CityStatus::War},   // the target attacks
        {false, 2, Country::Shu, {0, 4, 0, 0, 0, 0}, CityStatus::Peace}, // Shu in its own city
        {false, 2, Country::Wu, {3, 0, 0, 0, 0, 0}, CityStatus::War},    // an ally in the target's city
        {false, 2, Country::Wu, {0, 0, 3, 0, 0, 0}, CityStatus::Peace},
        {false, 2, Country::Union, {1, 1, 0, 0, 0, 0}, CityStatus::Peace},
    };
    for (const Case& c : cases) {
        model->IsOpenNW = c.open;
        unionService.nationWarStatus().targetCountry(c.target);
        EXPECT_EQ(master->EvaluateCityStatus(Record(c.owner, c.heads)), c.status)
            << c.open << " owner " << Index(c.owner);
    }
    // Ruin is kept whatever the heads say. The loop has left the union war against Wu in force,
    // and five Shu players in this Wei city do not replace the status already set on the record.
    NationWarCityVO ruin = Record(Country::Wei, {0, 5, 0, 0, 0, 0});
    ruin.status(CityStatus::Ruin);
    EXPECT_EQ(master->EvaluateCityStatus(ruin), CityStatus::Ruin);
}

TEST_F(NationWarMasterTest, AllianceAndEnemyCountries) {
    using V = std::vector<Country>;
    // The vectors are compared element by element, so the order of the countries is part of the
    // expectation: Neutral comes first, then Wei, Shu, Wu.
    EXPECT_EQ(master->GetAllianceCountries(Country::Shu), (V{Country::Neutral, Country::Shu}));
    EXPECT_EQ(master->GetEnemyCountries(Country::Shu), (V{Country::Wei, Country::Wu}));
    EXPECT_EQ(master->GetEnemyCountries(Country::Neutral), (V{Country::Wei, Country::Shu, Country::Wu}));
    EXPECT_EQ(master->GetAllianceCountries(Country::Union), V{});
    EXPECT_EQ(master->GetEnemyCountries(Country::Barbarian), V{});
    // From here Wei and Shu stand together against Wu. Wei's enemies shrink from two countries to
    // Wu alone, and Union, which had no allies in the ordinary war, now answers for both allied
    // countries.
    UnionWar(2);
    EXPECT_EQ(master->GetAllianceCountries(Country::Wei), (V{Country::Neutral, Country::Wei, Country::Shu}));
    EXPECT_EQ(master->GetEnemyCountries(Country::Wei), (V{Country::Wu}));
    EXPECT_EQ(master->GetEnemyCountries(Country::Wu), (V{Country::Wei, Country::Shu}));
    EXPECT_EQ(master->GetAllianceCountries(Country::Union),
              (V{Country::Neutral, Country::Wei, Country::Shu}));
    EXPECT_EQ(master->GetEnemyCountries(Country::Union), (V{Country::Wu}));
    // Two countries: the own country against a city's owner.
    EXPECT_EQ(master->GetAllianceCountries(Country::Wei, Country::Shu), (V{Country::Wei, Country::Wu}));
    // The two-country form follows the city's owner and not the alliance: the union war is still
    // on, yet Shu as owner counts as Wei's enemy, together with Neutral. A Neutral owner leaves
    // only Neutral, and an own city gives an empty alliance list.
    EXPECT_EQ(master->GetEnemyCountries(Country::Wei, Country::Shu), (V{Country::Neutral, Country::Shu}));
    EXPECT_EQ(master->GetEnemyCountries(Country::Wei, Country::Neutral), (V{Country::Neutral}));
    EXPECT_EQ(master->GetAllianceCountries(Country::Wei, Country::Wei), V{});
}

TEST_F(NationWarMasterTest, MovingFromACityAtWarOrWhileMoving) {
    Enter({{1, 1, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0}, {3, 1, 0, 0, 0, 0, 0}});
    NationWarCity* here = world->FindCity(1);
    NationWarCity* there = world->FindCity(2);
    NationWarPlayer& self = *model->selfPlayer;
    EXPECT_EQ(master->CanPlayerMove(there), CanMoveResult::Can);
    EXPECT_EQ(master->CanPlayerMove(here), CanMoveResult::InCityNow);
    // Each step below adds a condition without removing the last, which fixes the precedence for
    // the same target: moving hides InCityNow, a capital hides moving, and war hides them all.
    self.state = NationWarPlayer::playerState::Move;
    EXPECT_EQ(master->CanPlayerMove(here), CanMoveResult::None);
    here->isCapital = true;
    EXPECT_EQ(master->CanPlayerMove(here), CanMoveResult::TargetCityIsCaptial);
    City(1).status(CityStatus::War);
    EXPECT_EQ(master->CanPlayerMove(here), CanMoveResult::CityInWar);
    // The war is in city 1, where the unit stands, and city 2 is refused as well: the city being
    // left blocks the move, whatever the target.
    EXPECT_EQ(master->CanPlayerMove(there), CanMoveResult::CityInWar);
    // A refused move reports itself through exactly one message, here 505 for the war.
    master->MoveToCity(there, 0);
    EXPECT_EQ(messages, (std::vector<int>{505}));
    // Standing in a city that is not a capital opens its battle screen.
    here->isCapital = false;
    // War and the moving state must both be taken back first, since either would win over
    // InCityNow and the battle screen would not open.
    City(1).status(CityStatus::Peace);
    self.state = NationWarPlayer::playerState::Idle;
    master->MoveToCity(here, 0);
    EXPECT_EQ(opened, (std::vector<int>{151}));
    self.isDie = true;
    master->MoveToCity(there, 0);
    EXPECT_EQ(messages.back(), 516);
}

// The own side needs at least twice the enemy heads, and the enemy count must be above zero: 10
// against 5 just passes, 9 against 5 fails, and 10 against 0 fails although the ratio alone would
// hold.
TEST_F(NationWarMasterTest, RushNeedsTwiceTheEnemiesAndSomeEnemies) {
    // The own unit (Wei) stands in city 1, owned by Shu and at war.
    struct Case {
        int allies, enemies;
        bool rush;
    } const cases[] = {{10, 5, true}, {9, 5, false}, {10, 0, false}, {2, 1, true}};
    Enter({{1, 2, 0, 0, 0, 0, 0}});
    for (const Case& c : cases) {
        City(1).playerNums = {c.allies, c.enemies, 0, 0, 0, 0};
        City(1).status(CityStatus::War);
        EXPECT_EQ(master->CanPlayerRush(), c.rush) << c.allies << ":" << c.enemies;
    }
    // Without the guards 10 against 2 would pass. With them the owner's side has 2 + 4 = 6 heads,
    // so 12 would be needed.
    City(1).playerNums = {10, 2, 0, 4, 0, 0};
    EXPECT_FALSE(master->CanPlayerRush()) << "the guards stand with the owner";
    // At 10 against 1 the ratio is more than met, so the refusal can only come from the capital
    // flag.
    world->FindCity(1)->isCapital = true;
    City(1).playerNums = {10, 1, 0, 0, 0, 0};
    EXPECT_FALSE(master->CanPlayerRush()) << "no rush in a capital";
}

// CanPublishCall returns 0 when the call is allowed and otherwise the number of the message that
// explains the refusal. Its last argument decides whether that message is also shown.
TEST_F(NationWarMasterTest, PublishingACallByType) {
    Enter({{1, 1, 2, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0, 0}});
    NationWarPlayerVO& self = *model->selfPlayerVO;
    const NationWarCityVO& own = City(1);
    EXPECT_EQ(master->CanPublishCall(CallType::call, City(2), false), 512) << "no Wei player in a Shu city";
    EXPECT_TRUE(messages.empty()) << "without show nothing is shown";
    EXPECT_EQ(master->CanPublishCall(CallType::call, own, true), 0);
    user->Account.lord(29);
    EXPECT_EQ(master->CanPublishCall(CallType::call, own, true), 500);
    EXPECT_EQ(master->CanPublishCall(CallType::Sos, own, true), 500);
    // The lord value is still 29, which gave 500 for Sos a moment ago. Getting 504 now shows that
    // the running cooldown is tested before the lord value.
    self.sosCD.Set(75);
    EXPECT_EQ(master->CanPublishCall(CallType::Sos, own, true), 504);
    EXPECT_EQ(master->CanPublishCall(CallType::group, own, true), 501);
    // The group call passes with the lord value still at 29, so it depends on the guild job and
    // not on the limit that stops call and Sos.
    guildJob = 2;
    EXPECT_EQ(master->CanPublishCall(CallType::group, own, true), 0);
    EXPECT_EQ(master->CanPublishCall(CallType::Champions, own, true), 550);
    self.isChampions = true;
    EXPECT_EQ(master->CanPublishCall(CallType::Champions, own, true), 0);
    EXPECT_EQ(master->CanPublishCall(CallType::king, own, true), 551);
    user->Account.lord(32);
    EXPECT_EQ(master->CanPublishCall(CallType::king, own, true), 0);
    self.kingCD.Set(5);
    EXPECT_EQ(master->CanPublishCall(CallType::king, own, true), 552);
    self.callCD.Set(3);
    EXPECT_EQ(master->CanPublishCall(CallType::call, own, true), 511);
    // Eight refusals were asked with show and each left one message, in order. The 512 is absent
    // because it was asked without show, and allowed calls add nothing.
    EXPECT_EQ(messages, (std::vector<int>{500, 500, 504, 501, 550, 551, 552, 511}));
}

TEST_F(NationWarMasterTest, AnOrdinaryCallWithoutFreeCallsAsksForFood) {
    Enter({{1, 1, 0, 0, 0, 0, 0}});
    // With no free calls left the call has to be paid in food: 40 is too little and ends in 509,
    // while 60 is enough and leads to the question 503, whose confirmation is kept in lastOk.
    model->selfPlayerVO->canCallCount = 0;
    model->selfPlayerVO->food(40);
    master->SendNationWarCall(CallType::call, City(1), true);
    EXPECT_EQ(messages, (std::vector<int>{509}));
    model->selfPlayerVO->food(60);
    master->SendNationWarCall(CallType::call, City(1), true);
    EXPECT_EQ(messages.back(), 503);
    // Invoking an empty std::function would throw, so the test stops here if no confirmation was
    // handed over. The packet is looked for only after lastOk() and packets.Update() have both
    // run.
    ASSERT_TRUE(lastOk);
    lastOk();
    packets.Update();
    EXPECT_EQ(sender.Opcodes().back(), 0x810);
}

TEST_F(NationWarMasterTest, TheThreeHottestCitiesFallBackToReachableNeutralCities) {
    // Wei stands in its own city 1; Shu's cities 4 and 5 burn with Wei players; 2, 3 and 6 are Neutral.
    Enter({{1, 1, 0, 0, 0, 0, 0},
           {2, 0, 0, 0, 0, 1, 0},
           {3, 0, 0, 0, 0, 1, 0},
           {4, 2, 2, 0, 0, 0, 0},
           {5, 2, 6, 0, 0, 0, 0},
           {6, 0, 0, 0, 0, 1, 0}});
    PathSearchWithAStar search(true, 3);
    auto cities = master->GetTheMostThreeFirestCities(search);
    // ASSERT and not EXPECT, because the lines below index three elements and a shorter list would
    // be read out of bounds.
    ASSERT_EQ(cities.size(), 3u);
    // The burning cities are ordered by their heads: city 5 with 6 Wei players comes before city 4
    // with 2.
    EXPECT_EQ(cities[0]->id, 5);
    EXPECT_EQ(cities[1]->id, 4);
    EXPECT_EQ(cities[2]->id, 2) << "the first reachable Neutral city completes the list";
    // A capital in the way shuts every Neutral city off: the two burning cities are all.
    world->FindCity(2)->isCapital = true;
    cities = master->GetTheMostThreeFirestCities(search);
    EXPECT_EQ(cities.size(), 2u);
}

// A city window that counts what reaches it.
class CountingCityView : public Engine::CloneableComponent<CountingCityView, UI::Window>,
                         public INationWarCityView {
public:
    CountingCityView() = default;
    // Only the base part is copied. The members fall back to their initialisers, so a copy starts
    // with no city, type -1 and all counters at zero.
    CountingCityView(const CountingCityView& other) : CloneableComponent(other) {}
    void SetCityData(NationWarCity* shown, int shownType) override {
        city = shown;
        type = shownType;
    }
    void OnCityPlayerNumChange() override { ++nums; }
    void OnCityChangeOwner() override { ++owners; }
    void UpdatePanel() override { ++panels; }
    NationWarCity* city = nullptr;
    int type = -1, nums = 0, owners = 0, panels = 0;
};

TEST_F(NationWarMasterTest, ReopeningACityWindowBindsItsHandlersOnce) {
    Enter({{1, 1, 0, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0}});
    Engine::GameObject* windowObject = Engine::GameObject::Create("cityWindow", worldObject);
    auto* view = windowObject->AddComponent<CountingCityView>();
    std::vector<int> asked;
    // Every menu number is answered at once with the same view, so its counters add up what all
    // the windows would receive. asked is captured by reference and must outlive the port's use.
    ports.openMenuThen = [&asked, view](int menu, std::function<void(UI::Window&)> opened) {
        asked.push_back(menu);
        opened(*view);
    };
    NationWarCity* first = world->FindCity(1);
    NationWarCity* second = world->FindCity(2);
    master->OpenNationWarCityInfoView(first);
    master->OpenNationWarCityInfoView(first);
    // City 1 was opened twice. Handlers bound a second time would make each counter 2.
    City(1).OnPlayerNumChange();
    City(1).OnChangeOwner();
    EXPECT_EQ(view->nums, 1);
    EXPECT_EQ(view->owners, 1);
    // Opened on another city, the window follows that one only.
    master->OpenNationWarCityInfoView(second);
    // Only the event of city 2 may count, taking nums from 1 to 2. A handler left on city 1 would
    // make it 3.
    City(1).OnPlayerNumChange();
    City(2).OnPlayerNumChange();
    EXPECT_EQ(view->nums, 2);
    EXPECT_EQ(view->city, second);
    for (int i = 0; i < 2; ++i) master->OpenNationWarCallInCity(first);
    master->OpenNationWarCallOutCity();
    world->signals.onCityCallChanged();
    EXPECT_EQ(view->panels, 2) << "the in-city and out-of-city lists, each once";
    for (int i = 0; i < 3; ++i) master->OpenNationWarCallOnCity(second, 2);
    EXPECT_EQ(view->type, 2);
    City(2).OnCallChange();
    EXPECT_EQ(view->panels, 3);
    // Repeated openings still request the menu each time; only the binding of the handlers happens
    // once.
    EXPECT_EQ(asked, (std::vector<int>{155, 155, 155, 158, 158, 159, 170, 170, 170}));
    // A window that is gone hears nothing more.
    Engine::Object::DestroyImmediate(windowObject);
    City(2).OnCallChange();
    world->signals.onCityCallChanged();
}

TEST_F(NationWarMasterTest, TheMainInterfaceHidesTheLoadingOnlyAtTheLastUnit) {
    Engine::GameObject* mainUI = Engine::GameObject::Create("mainUI", worldObject);
    mainUI->SetActive(false);
    world->mainUI = mainUI;
    world->mAssetList = std::make_shared<NationWarAssetList>();
    // With 2 remaining, the finished signal shows the main interface but leaves the count alone.
    // Only when 1 remains does showing it take the last unit, down to 0.
    world->mAssetList->remain = 2;
    world->signals.onLoadingFinished();
    EXPECT_TRUE(mainUI->ActiveSelf());
    EXPECT_EQ(world->mAssetList->remain, 2) << "still counting: the panel stays";
    world->mAssetList->remain = 1;
    master->ShowMainUIView();
    EXPECT_EQ(world->mAssetList->remain, 0);
}

TEST_F(NationWarMasterTest, TheMainInterfaceShowsTheMiniMapWithItsPictureAndLetsItsRectangleFollow) {
    Engine::GameObject* panel = Engine::GameObject::Create("miniMap", worldObject);
    Engine::GameObject* picture = Engine::GameObject::Create("map", panel);
    world->miniMap = panel->AddComponent<NationWarMiniMap>();
    world->mapView = mapObject->AddComponent<NationWarMap>();
    world->mapView->world = world;
    world->dragLayer = Engine::GameObject::Create("dragLayer", worldObject);
    world->dragLayer->AddComponent<DragMessage>();
    // Picture and panel are both switched off beforehand, so the checks prove that each was
    // switched on and not just the parent.
    picture->SetActive(false);
    panel->SetActive(false);
    master->ShowMainUIView();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(picture->ActiveSelf());
    EXPECT_TRUE(world->mapView->isDrag()) << "the view rectangle follows the map once";
}

TEST_F(NationWarMasterTest, LeavingClosesTheWorldsWindowsAndReopensTheEntryOfTheWarKind) {
    int left = 0;
    ports.chatServer.LeaveGlobalGroup = [&left] { ++left; };
    for (const auto& [kind, entry] : std::vector<std::pair<int, int>>{{0, 174}, {1, 413}, {2, 414}}) {
        opened.clear();
        closed.clear();
        unionService.NWType = kind;
        // Set again in every pass because ExitNationWar clears it.
        model->isOver = true;
        master->ExitNationWar();
        EXPECT_EQ(opened, (std::vector<int>{entry})) << kind;
        EXPECT_FALSE(model->isOver);
    }
    // closed is emptied at the start of each pass, so this is the list of the last one (kind 2)
    // only, with order and the repeated 155 included. left is never reset and counts all three
    // passes.
    EXPECT_EQ(closed, (std::vector<int>{176, 158, 159, 170, 157, 155, 28, 156, 173, 175, 32, 55, 155, 155,
                                        190, 151, 153, 152, 130}));
    EXPECT_EQ(left, 3);
}

TEST_F(NationWarMasterTest, TheMapStaysInsideItsBorder) {
    world->panelWidth = 1280;
    world->panelHeight = 720;
    world->mapWidth = 3001;
    world->mapHeight = 2001;
    master->SetMapBorder();
    // The limits are minimum x, maximum x, minimum y, maximum y, each half of what the map exceeds
    // the panel by: (3001 - 1280) / 2 = 860.5 and (2001 - 720) / 2 = 640.5, with the half dropped.
    EXPECT_EQ(master->mapBorder, (std::array<float, 4>{-860, 860, -640, 640}));
    struct Case {
        float x, y, wantX, wantY;
    } const cases[] = {{0, 0, 0, 0}, {2000, -2000, 860, -640}, {-900, 700, -860, 640}, {860, 640, 860, 640}};
    // Each axis is limited on its own, and a position exactly on the border stays as it is.
    for (const Case& c : cases) {
        master->SetMapLocalPosition(c.x, c.y);
        EXPECT_EQ(mapObject->LocalPosition().x, c.wantX);
        EXPECT_EQ(mapObject->LocalPosition().y, c.wantY);
    }
    // The limits are reversed here, minimum 10 and maximum 1, so 5 breaks both. Testing the
    // minimum first would give 10.
    EXPECT_EQ(NationWarMaster::CullingBorder(5, 10, 1), 1) << "the maximum is tested first";
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
