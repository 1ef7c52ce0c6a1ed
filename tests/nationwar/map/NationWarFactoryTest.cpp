// The scene's build: the map instance made from its template and kept for later builds,
// the drag layer pointed at it, and the figures dressed from the scene's looks.

#include "NationWarTestKit.h"

#include "battle/core/data/AvatarData.h"
#include "battle/view/AvatarSprite.h"
#include "nationwar/citybattle/NationWarBundle.h"
#include "nationwar/map/NationWarBKing.h"
#include "nationwar/map/NationWarDragObject.h"
#include "nationwar/map/NationWarEnvoy.h"
#include "nationwar/map/NationWarFactory.h"
#include "nationwar/map/NationWarMap.h"
#include "nationwar/map/NationWarPlayer.h"
#include "nationwar/union/NationWarSignals.h"
#include "proto/S_NationWar_Cities_0x833.h"
#include "proto/S_NationWar_Info_0x801.h"
#include "proto/S_NationWar_NewCalls_0x804.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Turns the kit's finished world back into one that still has to be built: its map becomes an
// inactive template, the world's links to it are cleared, and a factory receives that map and the
// figures' templates. Tests then send the city list through the service, call the factory and look
// at the world, the model and the copies. The list comes before the map, because the copied cities
// are bound to its records. Looks come from a bundle that is put on the world before the figures
// are made.
class NationWarFactoryTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        // The kit's map becomes the template the factory copies, its cities in their
        // container.
        mapObject->SetName("mapTemplate");
        Engine::GameObject* container = Engine::GameObject::Create("cities", mapObject);
        // Runs before the world's list is cleared below, as it walks that list. The container
        // gives the cities the path that tests use, such as cities/City2.
        for (NationWarCity* city : world->cities) city->GetGameObject()->SetParent(container);
        mapObject->SetActive(false);
        // The factory keeps a map that is already there, so the world must start without one.
        world->map = nullptr;
        world->cities.clear();
        templates = Engine::GameObject::Create("templates", worldObject);
        for (const char* figure : {"player", "envoy", "bKing"})
            Engine::GameObject::Create("avatar", Engine::GameObject::Create(figure, templates))
                ->AddComponent<Battle::AvatarSprite>();
        Engine::GameObject* npcs = Engine::GameObject::Create("bNPC", templates);
        for (const char* figure : {"npc0", "npc1"})
            Engine::GameObject::Create(figure, npcs)->AddComponent<Battle::AvatarSprite>();
        templates->SetActive(false);
        factory = worldObject->AddComponent<NationWarFactory>();
        factory->world = world;
        factory->model = model;
        factory->mapTemplate = mapObject;
        factory->playerTemplate = templates->FindChild("player");
        factory->envoyTemplate = templates->FindChild("envoy");
        factory->bKingTemplate = templates->FindChild("bKing");
        factory->bNPCTemplate = templates->FindChild("bNPC");
        world->creator = factory;
        // Gives carts a walking time; without one the model makes no cart.
        model->tables.constant = [](int id) {
            return id == NationWarModel::kEnvoyWalkNormal ? std::vector<int>{0, 0, 100} : std::vector<int>{};
        };
    }
    // The info goes first and makes city 1 the own city, where the own lord is later looked for.
    // Three cities are listed while the map has six.
    void CityList() {
        PB::S_NationWar_Info_0x801 info;
        info.cityId = 1;
        service->OnNationWarInfo(info);
        PB::S_NationWar_Cities_0x833 cities;
        cities.cities = CityWords({{1, 1, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0}, {3, 1, 0, 0, 0, 0, 0}});
        service->OnNationWarCities(cities);
    }
    static std::shared_ptr<Battle::AvatarData> Looks(const std::string& name) {
        return std::make_shared<Battle::AvatarData>(name);
    }
    // Null stands both for a part without a sprite and for a sprite without looks.
    static const Battle::AvatarData* WornBy(const Engine::GameObject* figure, const char* part = "avatar") {
        const auto* avatar = figure->GetComponentAt<Battle::AvatarSprite>(part);
        return avatar ? avatar->avatarData.get() : nullptr;
    }
    NationWarFactory* factory = nullptr;
    Engine::GameObject* templates = nullptr;
};

TEST_F(NationWarFactoryTest, TheMapIsACopyOfItsTemplateHiddenUntilTheBuildShowsItAndKeptAfterwards) {
    world->dragLayer = Engine::GameObject::Create("dragLayer", worldObject);
    auto* drag = world->dragLayer->AddComponent<NationWarDragObject>();
    // Added to the template so that the copy has one too. Its target must then be the copied map
    // and not the template it came from.
    mapObject->FindChild("cities/City2")->AddComponent<NationWarDragObject>();
    CityList();
    // Where the counter stands once the city list is applied.
    world->mAssetList = std::make_shared<NationWarAssetList>();
    // The build takes one unit from the counter, so 2 becomes 1.
    world->mAssetList->remain = 2;
    // This call only makes and binds the map; LoadAssetAvatar further down is what shows it.
    Engine::GameObject* made = factory->CreateNaitonWarMap();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, mapObject);
    EXPECT_EQ(made->Name(), "map");
    EXPECT_EQ(made->Parent(), worldObject) << "under the factory's object";
    EXPECT_FALSE(made->ActiveSelf()) << "hidden until the build has centred it";
    EXPECT_EQ(drag->target, made) << "drags of the layer move the new map";
    EXPECT_EQ(made->GetComponentAt<NationWarDragObject>("cities/City2")->target, made)
        << "and drags of a city";
    ASSERT_EQ(world->cities.size(), 6u);
    for (const NationWarCity* city : world->cities) EXPECT_TRUE(city->GetGameObject()->IsChildOf(made));
    EXPECT_NE(world->FindCity(1)->cityVO, nullptr) << "bound to its record";
    EXPECT_EQ(mapObject->GetComponentAt<NationWarCity>("cities/City1")->cityVO, nullptr)
        << "the template stays unbound";

    factory->LoadAssetAvatar();
    EXPECT_EQ(world->map, made) << "the map made first is the one built";
    EXPECT_TRUE(made->ActiveSelf());
    EXPECT_EQ(world->mAssetList->remain, 1);
    EXPECT_FALSE(mapObject->ActiveSelf());
    // Counted after the first build, so a second map made by the repeated build would raise the
    // number.
    const std::size_t children = worldObject->ChildCount();
    factory->LoadAssetAvatar();
    EXPECT_EQ(world->map, made) << "a later build keeps the map";
    EXPECT_EQ(worldObject->ChildCount(), children);
}

TEST_F(NationWarFactoryTest, ACallListedBeforeTheMapWasBuiltNamesItsCityOnceTheMapIs) {
    CityList();
    PB::S_NationWar_NewCalls_0x804 calls;
    // The three lists run in parallel: entry 0 of each belongs to the same call.
    calls.cities = {2u};
    calls.names = {"Caller"};
    calls.timeLeft = {60u};
    service->OnNationWarNewCalls(calls);
    ASSERT_EQ(model->Calls.size(), 1u);
    EXPECT_EQ(model->Calls[0]->cityName, "") << "no city on the map yet";
    // Making the map is enough to fill in the name; it does not have to be shown.
    factory->CreateNaitonWarMap();
    EXPECT_EQ(model->Calls[0]->cityName, "city2");
}

TEST_F(NationWarFactoryTest, TheCitiesOfAMapNeverShownLeaveTheSharedHooksWhenTheMapGoes) {
    CityList();
    factory->CreateNaitonWarMap();
    // Confirms that the map was never active, so releasing the hooks cannot depend on its having
    // been shown.
    ASSERT_FALSE(world->map->ActiveSelf());
    ASSERT_FALSE(NationWarSignals::onCartCityChanged().Empty()) << "the map's cities follow the carts";
    Engine::Object::DestroyImmediate(world->map);
    // Destroying the map leaves the world's plain pointers behind, so they are cleared before the
    // teardown can follow them.
    world->map = nullptr;
    world->mapView = nullptr;
    world->cities.clear();
    // The hooks are shared, so this holds only when no listener is left on them.
    EXPECT_TRUE(NationWarSignals::onCartCityChanged().Empty());
    EXPECT_TRUE(NationWarSignals::onAppearTreasure().Empty());
}

TEST_F(NationWarFactoryTest, TheOwnLordJoinsItsCitysSideOnceAndOthersTheSideOfTheirFaction) {
    CityList();
    // Faction 0 is Wei, 1 Shu and 2 Wu. The owner is set before the build, since the lord's side
    // is chosen when he joins.
    model->GetNationWarCityVO(1)->owner = Country::Wei;
    user->Account.faction = 0;
    factory->LoadAssetAvatar();
    NationWarCity* city = world->FindCity(1);
    ASSERT_NE(city, nullptr);
    ASSERT_NE(model->selfPlayerVO, nullptr);
    const std::shared_ptr<CommonUI::CommonPlayer> self = model->selfPlayerVO->comPlayer;
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(city->playersDef, std::vector{self}) << "the owner's lord defends";
    EXPECT_TRUE(city->playersAtk.empty());
    city->AddPlayerDistinct(self);
    EXPECT_EQ(city->playersDef.size(), 1u) << "listed once";

    const auto lord = [](std::uint32_t faction) {
        auto summary = std::make_shared<CommonUI::CommonPlayer>();
        summary->faction = faction;
        return summary;
    };
    const auto wu = lord(2), shu = lord(1), wei = lord(0);
    // wu and shu attack, the second wu is ignored, and wei joins the defenders behind the own
    // lord. Lords are told apart by pointer, so wei is not mistaken for the own lord although both
    // are of faction 0.
    for (const auto& summary : {wu, shu, wu, wei}) city->AddPlayerDistinct(summary);
    EXPECT_EQ(city->playersAtk, (std::vector{wu, shu})) << "the other factions attack, each once";
    EXPECT_EQ(city->playersDef, (std::vector{self, wei}));
}

TEST_F(NationWarFactoryTest, WithoutATemplateOrAMapNothingIsBuiltOnTheMap) {
    factory->mapTemplate = nullptr;
    // The list is still sent, so the missing template is the only reason that no map comes out.
    CityList();
    EXPECT_EQ(factory->CreateNaitonWarMap(), nullptr);
    EXPECT_EQ(world->map, nullptr);
}

TEST_F(NationWarFactoryTest, TheFiguresWearTheirLooksFromTheBundle) {
    auto bundle = std::make_shared<NationWarBundle>("NationWarBundle");
    // Positions matter: the lord's look is picked by sex, 0 man and 1 woman. Of the barbarian
    // looks the first goes to the groups and the second to the king.
    bundle->nationPlayerAvatars = {Looks("man"), Looks("woman")};
    bundle->carriageAvatars = {Looks("cart")};
    bundle->barbarianAvatars = {Looks("barbarian"), Looks("king")};
    world->bundle = bundle;
    user->Account.sex = 1;
    CityList();
    factory->OnLoadFromServerFinished();
    ASSERT_NE(model->selfPlayer, nullptr);
    const Engine::GameObject* lord = model->selfPlayer->figure;
    ASSERT_NE(lord, nullptr);
    ASSERT_NE(WornBy(lord), nullptr);
    EXPECT_EQ(WornBy(lord)->Name(), "woman");
    EXPECT_EQ(lord->GetComponentAt<Battle::AvatarSprite>("avatar")->action(), "idle");

    // The report alone makes the cart, because SetUp made this factory the world's creator.
    model->UpdateEnvoy(1, false, 1, 0, {1, 2, 3});
    const NationWarEnvoy* cart = model->envoys.at(1).envoy;
    ASSERT_NE(cart, nullptr);
    ASSERT_NE(WornBy(cart->GetGameObject()), nullptr);
    EXPECT_EQ(WornBy(cart->GetGameObject())->Name(), "cart");

    const NationWarBKing* king = model->bKingVO.bKing;
    ASSERT_NE(king, nullptr);
    ASSERT_NE(WornBy(king->GetGameObject()), nullptr);
    EXPECT_EQ(WornBy(king->GetGameObject())->Name(), "king");
    EXPECT_EQ(king->GetGameObject()->GetComponentAt<Battle::AvatarSprite>("avatar")->action(), "attack");
    // The action changes within this call, with no frame or physics step between.
    model->UpdateBKingState(1, 2, 60, BKingState::Moving);
    EXPECT_EQ(king->GetGameObject()->GetComponentAt<Battle::AvatarSprite>("avatar")->action(), "run")
        << "the figure follows the king's walk";

    // Called directly, and both figures of the group are checked since each has a sprite to dress.
    const Engine::GameObject* group = factory->CreateBNPC(*world->FindCity(2));
    ASSERT_NE(group, nullptr);
    for (const char* figure : {"npc0", "npc1"}) {
        ASSERT_NE(WornBy(group, figure), nullptr) << figure;
        EXPECT_EQ(WornBy(group, figure)->Name(), "barbarian");
    }
}

TEST_F(NationWarFactoryTest, WithoutLooksTheFiguresKeepTheirTemplateLooks) {
    auto bundle = std::make_shared<NationWarBundle>("NationWarBundle");
    // The list has index 0 only, while sex 1 asks for index 1. The lord is still made, and he does
    // not fall back to the man's look.
    bundle->nationPlayerAvatars = {Looks("man")};
    world->bundle = bundle;
    user->Account.sex = 1;
    CityList();
    factory->LoadAssetAvatar();
    ASSERT_NE(model->selfPlayer, nullptr);
    EXPECT_EQ(WornBy(model->selfPlayer->figure), nullptr) << "no woman in the list: nothing worn";
    // The bundle has no barbarian looks either, yet the king is made and stands undressed.
    ASSERT_NE(model->bKingVO.bKing, nullptr);
    EXPECT_EQ(WornBy(model->bKingVO.bKing->GetGameObject()), nullptr);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
