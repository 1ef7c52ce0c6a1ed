// The clash's cart map as its shipped template builds it: nine carts placed on three
// lanes by a seeded generator, the crews filling the carts three by three, the fire, the
// own-country toggle, rob notices, the end of the event, and the carts' and the ground's
// movers step by step.

#include "GuildPldTestKit.h"
#include "engine/ui/Animation.h"
#include "guild/clash/view/CartCell.h"
#include "guild/clash/view/GuildCartAI.h"
#include "guild/clash/view/GuildCartMapAI.h"
#include "guild/clash/view/GuildCartView.h"
#include "proto/S_GuildClash_CartsPanel_0x4E0.h"
#include "widgets/icons/CommonPlayer.h"

#include <set>

namespace Vek::Module::GuildPlunder::Testing {
namespace {

// Feeds crews to the service as a carts packet, opens the cart map over them and reads back which
// of the nine carts are shown, where they stand and what they carry. Rob notices and status
// changes then reach the open map through signals and the service. The packet has to be delivered
// before the window opens, since the tests look at the map after its first frame. The two movers
// at the end need no window: they run on bare objects, with FixedUpdate called by hand.
class GuildCartViewTest : public GuildPldViewFixture {
protected:
    void SetUp() override {
        GuildPldViewFixture::SetUp();
        // The own country is told by server and faction together, so both are set; the base
        // fixture has to run first.
        user->Account.serverName_ = "S1";
        user->Account.faction = 1;
    }
    // Crew entries with their robbed counts; entry k of faction `factions[k / 3]`.
    void Panel(const std::vector<int>& robbed, std::vector<std::string> names,
               const std::vector<std::uint32_t>& factions = {}) {
        PB::S_GuildClash_CartsPanel_0x4E0 panel;
        for (std::size_t k = 0; k < robbed.size(); ++k) {
            PB::CommonPlayerInfo info =
                Player(600 + static_cast<std::uint32_t>(k), static_cast<std::uint64_t>(robbed[k]));
            // Three entries in a row form one crew: entry 5 is the third member of cart 1.
            const std::size_t cart = k / 3;
            // The faction is ORed in, so whatever Player put into info stays. Carts without a
            // given faction get 2, which is not the user's 1, and so count as foreign.
            info.info |= cart < factions.size() ? factions[cart] : 2;
            panel.carts.push_back(std::move(info));
        }
        // Two bits per cart from the low end: 0x6 is binary 01 10, so cart 0 reads 2 and cart 1
        // reads 1.
        panel.type = 0x6; // carts 0 and 1 of qualities 2 and 1
        panel.guildNames = std::move(names);
        service.OnCartsPanel(panel);
    }
    GuildCartView* Map(unsigned seed = 7) {
        GuildCartView* map = Window<GuildCartView>("GuildPldCart");
        // The seed goes in between opening and the first frame. Carts placed with an earlier draw
        // would not repeat for equal seeds.
        map->ran.seed(seed);
        Seconds(1.0 / 60.0);
        return map;
    }
    // This overload hides the base fixture's Shown(object, name) inside the class, which is why
    // tests here call that one with its class name in front.
    static std::vector<bool> Shown(const GuildCartView& map) {
        std::vector<bool> shown;
        for (const CartCell* cell : map.list) shown.push_back(cell->GetGameObject()->ActiveSelf());
        return shown;
    }
};

// Seven entries make two full crews and one of a single member, so three carts show. The other six
// are placed on the road as well but stay inactive.
TEST_F(GuildCartViewTest, NineCartsStandOnThreeLanesWithinTheirStretchesAndCrewsFillThemInThrees) {
    Panel({0, 0, 0, 0, 0, 0, 0}, {"S2%Tide", "%Wolves", "Plain"});
    GuildCartView* map = Map();
    ASSERT_EQ(map->list.size(), 9u);
    EXPECT_EQ(Shown(*map), (std::vector<bool>{true, true, true, false, false, false, false, false, false}));
    std::set<float> lanes;
    for (int i = 0; i < 9; ++i) {
        const Engine::Vector3 at = map->list[static_cast<std::size_t>(i)]->GetGameObject()->LocalPosition();
        // Cart i has a stretch of 49 beginning at 80 + 70 * i, so cart 1 lies between 150 and 199
        // and stretches never overlap.
        EXPECT_GE(at.x, 80 + 70 * i) << i;
        EXPECT_LE(at.x, 80 + 70 * i + 49) << i;
        lanes.insert(at.y);
        // Three carts in a row take the three lanes.
        const Engine::Vector3 next =
            map->list[static_cast<std::size_t>((i + 1) % 9)]->GetGameObject()->LocalPosition();
        // The last cart of a triple is not compared with the next one, since a new triple may
        // begin on the lane where the last ended.
        if (i % 3 != 2) {
            EXPECT_NE(at.y, next.y) << i;
        }
        EXPECT_FLOAT_EQ(map->list[static_cast<std::size_t>(i)]->GetGameObject()->LocalScale().x, 0.78f);
    }
    EXPECT_EQ(lanes, (std::set<float>{-524, -380, -300}));
    EXPECT_EQ(map->list[2]->list.size(), 1u);
    EXPECT_EQ(map->list[0]->quality, 2);
    // The percent sign parts server from guild and is shown as a dot. With no server before it the
    // sign is dropped, and a name without one stays as it is.
    EXPECT_EQ(map->list[0]->guildName, "S2.Tide");
    EXPECT_EQ(map->list[1]->guildName, "Wolves");
    EXPECT_EQ(map->list[2]->guildName, "Plain");
    EXPECT_EQ(LabelText(map->list[0]->GetGameObject(), "GuildName"), "S2.Tide");
    // The same seed places the carts the same way.
    GuildCartView* again = Map();
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(again->list[i]->GetGameObject()->LocalPosition().x,
                  map->list[i]->GetGameObject()->LocalPosition().x);
}

// The crew's counts are added up: 3 + 3 + 3 = 9 sets cart 0 on fire, 3 + 3 + 2 = 8 does not yet do
// so for cart 1.
TEST_F(GuildCartViewTest, AFireBurnsAboveEightRobberiesAndRobNoticesReachOnlyTheirCart) {
    Panel({3, 3, 3, 3, 3, 2}, {"a%b", "a%b"});
    GuildCartView* map = Map();
    EXPECT_TRUE(GuildPldViewFixture::Shown(map->list[0]->GetGameObject(), "fire"));
    EXPECT_FALSE(GuildPldViewFixture::Shown(map->list[1]->GetGameObject(), "fire"));
    // A copy is changed, so the new count reaches the map through the notice. Entry 5 sits in cart
    // 1, whose sum rises to 9 and lights the fire.
    GuildPldCartVO robbed = service.cartModel().CartPlayers[5];
    robbed.robbedCount = 3;
    GuildPldSignal::robSignal.Dispatch(robbed);
    EXPECT_TRUE(GuildPldViewFixture::Shown(map->list[1]->GetGameObject(), "fire"));
    EXPECT_EQ(map->list[0]->list[2].robbedCount, 3);
    EXPECT_EQ(map->list[1]->list[2].robbedCount, 3);
    EXPECT_EQ(map->list[0]->list[0].player->playerId, 600u);
}

// Both crews are of the user's faction but of different servers, so hiding takes S1 away and
// leaves S2. Showing again must bring back the two crewed carts and not the seven empty ones.
TEST_F(GuildCartViewTest, TheOwnCountryToggleHidesOnlyOwnCartsAndNeverShowsAnEmptyOne) {
    Panel({0, 0, 0, 0, 0, 0}, {"S1%Oak", "S2%Tide"}, {1, 1});
    GuildCartView* map = Map();
    EXPECT_EQ(LabelText(map->GetGameObject(), "Panel/CountryBtn/BtnLabel"), Text(90));
    map->OnClickHideCountry();
    EXPECT_EQ(Shown(*map), (std::vector<bool>{false, true, false, false, false, false, false, false, false}));
    EXPECT_EQ(LabelText(map->GetGameObject(), "Panel/CountryBtn/BtnLabel"), Text(89));
    map->OnClickHideCountry();
    EXPECT_EQ(Shown(*map), (std::vector<bool>{true, true, false, false, false, false, false, false, false}));
}

TEST_F(GuildCartViewTest, TheEndOfTheEventHidesTheMapAndARoundRefreshesIt) {
    Panel({0}, {"a%b"});
    GuildCartView* map = Map();
    int hidden = 0;
    map->OnHide.Add([&hidden] { ++hidden; });
    Seconds(1.0);
    // Status 5 makes the map ask for the carts again and leaves it open; status 0 ends the event
    // and hides it.
    Status(5);
    Written();
    EXPECT_EQ(SentCount(0x4DF), 1u);
    EXPECT_EQ(hidden, 0);
    Status(0);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(closed, std::vector<int>{GuildPldWindows::kMainUI});
}

TEST_F(GuildCartViewTest, TheLootShowsInTheItemWindowOnlyWhenThereIsSome) {
    Panel({0}, {"a%b"});
    GuildCartView* map = Map();
    map->OpenGetImpanel({});
    EXPECT_TRUE(shownItems.empty());
    map->OpenGetImpanel({{2, 300}});
    ASSERT_EQ(shownItems.size(), 1u);
    // The pair is packed into one number, the first value in the low 16 bits and the second above:
    // 2 + 300 * 65536 = 19660802.
    EXPECT_EQ(shownItems[0], (std::vector<std::uint64_t>{2 | std::uint64_t{300} << 16}));
}

TEST(GuildCartAITest, ACartBehindItsMarkSurgesAndOnePastItDriftsBack) {
    Engine::GameObject* cart = Engine::GameObject::Create("cart");
    auto* ai = cart->AddComponent<GuildCartAI>();
    auto* animator = cart->AddComponent<Engine::Animator>();
    double now = 0;
    // The mover takes its time from this function, so the test decides when the next decision
    // falls due.
    ai->clock = [&now] { return now; };
    ai->anm = animator;
    ai->Begin(11);
    EXPECT_EQ(ai->fixMin, 100);
    EXPECT_GE(ai->time, 4.f);
    EXPECT_LE(ai->time, 6.1f);
    // Before the first decision the cart keeps the template's speed.
    ai->speed = 1.f;
    ai->FixedUpdate();
    EXPECT_FLOAT_EQ(cart->LocalPosition().x, 1.f);
    // fixMin is drawn anew between 20 and 199, so x = 0 is behind it and x = 500 past it whatever
    // the draw. That makes the expected speeds exact despite the randomness.
    struct Case {
        float x;
        float frame, speed;
    } const cases[] = {{0.f, 1.2f, 2.5f}, {500.f, 0.75f, -0.1f}};
    for (const Case& c : cases) {
        cart->SetLocalPosition({c.x, 0, 0});
        // 6.2 seconds exceed the longest wait of 6.1, so a decision is due in each case.
        now += 6.2;
        ai->FixedUpdate();
        EXPECT_GE(ai->fixMin, 20);
        EXPECT_LE(ai->fixMin, 199);
        EXPECT_FLOAT_EQ(ai->frame, c.frame);
        EXPECT_FLOAT_EQ(ai->speed, c.speed);
        EXPECT_FLOAT_EQ(animator->speed, c.frame);
        EXPECT_FLOAT_EQ(cart->LocalPosition().x, c.x + c.speed);
        // Until the next decision is due the cart goes on at that speed.
        ai->FixedUpdate();
        EXPECT_FLOAT_EQ(cart->LocalPosition().x, c.x + 2 * c.speed);
    }
    Engine::Object::DestroyImmediate(cart);
}

// The ground scrolls under two tiles standing 50 apart. When one has been reached, the other is
// moved 100 ahead, past it, so two tiles make an endless road.
TEST(GuildCartMapAITest, TheTileUnderTheCartsSendsTheOtherAheadOncePerArrival) {
    Engine::GameObject* ground = Engine::GameObject::Create("ground");
    Engine::GameObject* parent = Engine::GameObject::Create("Tparent");
    parent->SetParent(ground);
    for (const char* name : {"terrain0", "terrain1"}) Engine::GameObject::Create(name)->SetParent(parent);
    Engine::GameObject::Create("came")->SetParent(ground);
    auto* ai = ground->AddComponent<GuildCartMapAI>();
    ai->Reset();
    EXPECT_FLOAT_EQ(ai->terrainList[0]->LocalPosition().x, -5.f);
    EXPECT_FLOAT_EQ(ai->terrainList[1]->LocalPosition().x, 45.f);
    EXPECT_FLOAT_EQ(ground->FindChild("came")->LocalPosition().x, 38.97f);
    // One unit per step makes the number of steps equal to the distance scrolled.
    ai->speed = -1.f;
    // Steps: the parent's x after the step, and the tiles' x then.
    struct Step {
        int steps;
        float tile0, tile1;
    } const table[] = {{44, -5, 45}, {1, 95, 45}, {1, 95, 45}, {49, 95, 145}, {50, 195, 145}};
    for (const Step& s : table) {
        for (int k = 0; k < s.steps; ++k) ai->FixedUpdate();
        EXPECT_FLOAT_EQ(ai->terrainList[0]->LocalPosition().x, s.tile0) << ai->posX;
        EXPECT_FLOAT_EQ(ai->terrainList[1]->LocalPosition().x, s.tile1) << ai->posX;
    }
    Engine::Object::DestroyImmediate(ground);
}

} // namespace
} // namespace Vek::Module::GuildPlunder::Testing
