// The city ring: which cities the own player may go to in both wars, the call and SOS
// bits by war and stage, and the two layouts of its buttons.

#include "NationWarTestKit.h"
#include "nationwar/map/EnterCityView.h"
#include "nationwar/map/NationWarManager.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIColorLabel.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Puts an EnterCityView with bare buttons into a small world and checks what it allows for a city.
// Each test enters a map, sets the war, the player and the city's calls, and hands the city to the
// ring with SetCity; the answers are read from gotoEnable, callEnable, SosEnable and the buttons'
// places. UnionWar switches from the ordinary war to the union war, and LiveCall makes a call that
// can still be answered. One test uses the ring of the shipped window instead.
class EnterCityViewTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        // Only the SOS rank has a value here; every other constant is an empty list. sosLord is
        // read at each call, so a test may still change it.
        model->tables.constant = [this](int id) {
            return id == NWUnionService::kSosLord ? std::vector<int>{sosLord} : std::vector<int>{};
        };
        Engine::GameObject* object = Engine::GameObject::Create("enterCityView", worldObject);
        // Every button gets a child named effect, and all of them exist before the ring component
        // is added.
        for (const char* name : EnterCityView::kButtons)
            Engine::GameObject::Create("effect", Engine::GameObject::Create(name, object));
        ring = object->AddComponent<EnterCityView>();
    }
    // Target must be 0, 1 or 2, as it is the index into the allies; the callers check for -1
    // first. Both open flags of the ordinary war are cleared before the target is set.
    void UnionWar(int target) {
        model->IsOpenNW = false;
        if (model->siegeModel) model->siegeModel->IsOpenNW = false;
        unionService.nationWarStatus().targetCountry(target);
        // The allies are the two countries other than the target: target 2 leaves 0 and 1. These
        // numbers start at zero, while the map rows give Wei as 1 and Shu as 2.
        static constexpr std::array<std::array<int, 2>, 3> kRingAllies{{{1, 2}, {0, 2}, {0, 1}}};
        unionService.nationWarStatus().allyCountry = kRingAllies[static_cast<std::size_t>(target)];
    }
    static CallPtr LiveCall() {
        auto call = std::make_shared<NationWarCallVO>();
        call->leftTime.Set(100);
        return call;
    }
    // Reads the button's own flag, so a hidden parent makes no difference.
    bool Shown(const char* name) const { return ring->GetGameObject()->FindChild(name)->ActiveSelf(); }
    int sosLord = 30;
    EnterCityView* ring = nullptr;
};

TEST_F(EnterCityViewTest, TheCurrentCityIsAlwaysAGoToTargetAndAnAllyCityNeverInTheUnionWar) {
    // Wei's own 1 (here), Shu's 2 next door, Shu's 3 behind it, Neutral 4.
    struct Case {
        const char* name;
        int target; // -1: the ordinary war
        int city;
        bool go;
    } const cases[] = {
        {"ordinary: the current city", -1, 1, true},        {"ordinary: a foreign neighbour", -1, 2, true},
        {"ordinary: two foreign steps away", -1, 3, false}, {"union: the current city", 2, 1, true},
        {"union: an ally's neighbour city", 2, 2, false},   {"union: an ally's city further on", 2, 3, false},
    };
    Enter({{1, 1, 1, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0, 0}, {3, 2, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 1, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from the ordinary war, and UnionWar clears the flag again for the cases
        // with a target.
        model->IsOpenNW = true;
        if (c.target >= 0) UnionWar(c.target);
        // With Wu as the target, Shu is an ally, so city 2, open to the player as a foreign
        // neighbour in the ordinary war, is closed in the union war.
        ring->SetCity(world->FindCity(c.city));
        EXPECT_EQ(ring->gotoEnable, c.go);
    }
}

TEST_F(EnterCityViewTest, CallAndSosBitsFollowTheCallsTheWarAndTheStage) {
    Enter({{1, 1, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0}});
    ring->SetCity(world->FindCity(1));
    NationWarCityVO& city = City(1);
    // The result is a set of bits: 1 for a live call to answer, 2 for the right to publish one. A
    // live city call sets the first and takes away the second, while a group call sets the first
    // and leaves the second, giving 3.
    EXPECT_EQ(ring->callEnable(), 2u) << "nothing to answer, a call may be published";
    city.callVO = LiveCall();
    EXPECT_EQ(ring->callEnable(), 1u) << "a live call is answered, not published again";
    // The dead call stays in callVO, so the 3 below also shows that only a live one counts.
    city.callVO->Invalidate();
    city.groupVO = LiveCall();
    EXPECT_EQ(ring->callEnable(), 3u) << "a group call to answer, a call to publish";
    model->thpStage = ThousPeopleStage::Open;
    EXPECT_EQ(ring->callEnable(), 0u) << "the thousand-people war asks for champions and kings";
    // The group call is still live but gave 0 above, so the champion's rank and the king's call
    // must bring both bits back between them.
    model->selfPlayerVO->isChampions = true;
    city.kingVO = LiveCall();
    EXPECT_EQ(ring->callEnable(), 3u);
    UnionWar(2);
    // The bits follow the present state: neither the change of war nor the new SOS needs another
    // SetCity. Here 2 is the right to ask and 1 a live SOS to answer; the cooldown takes away the
    // 2 alone.
    EXPECT_EQ(ring->SosEnable(), 2u);
    city.sosVO = LiveCall();
    EXPECT_EQ(ring->SosEnable(), 3u);
    model->selfPlayerVO->sosCD.Set(30);
    EXPECT_EQ(ring->SosEnable(), 1u) << "cooling down: only the SOS to answer";
}

TEST_F(EnterCityViewTest, AnSosIsAskedForAfterAConfirmationAndAnsweredInTheCallWindow) {
    Enter({{1, 1, 1, 0, 0, 0, 0}});
    UnionWar(2);
    ring->SetCity(world->FindCity(1));
    ring->OnClickSos();
    EXPECT_EQ(messages, (std::vector<int>{EnterCityView::kSosConfirm}));
    ASSERT_TRUE(lastOk);
    // Calling the kept callback plays the player's confirmation; Update then lets the request go
    // out.
    lastOk();
    packets.Update();
    EXPECT_EQ(sender.Opcodes().back(), 0x810) << "the SOS call goes out on confirmation";
    City(1).sosVO = LiveCall();
    std::vector<int> asked;
    // The port only notes the menu's number and drops the callback, so no window is made.
    ports.openMenuThen = [&asked](int menu, std::function<void(UI::Window&)>) { asked.push_back(menu); };
    ring->SetCity(world->FindCity(1));
    ring->OnClickSos();
    EXPECT_EQ(asked, (std::vector<int>{170})) << "a live SOS opens the city's call window";
    // Still the one message from the first click: answering a live SOS asks for no confirmation.
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(EnterCityViewTest, TheSosLayoutNeedsTheUnionWarTheLordRankAndAnotherCountryThanTheTarget) {
    Enter({{1, 1, 1, 0, 0, 0, 0}});
    struct Case {
        const char* name;
        int target, lord;
        bool withSos;
    } const cases[] = {
        {"the ordinary war", -1, 30, false},
        {"a lord of the SOS rank against Wu", 2, 30, true},
        {"a lord below the SOS rank", 2, 29, false},
        {"the own country is the target", 0, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->IsOpenNW = true;
        if (c.target >= 0) UnionWar(c.target);
        // The rank needed is 30, so 30 is enough and 29 is one short. War and rank are both set
        // before SetCity, which applies the layout.
        user->Account.lord(static_cast<std::uint32_t>(c.lord));
        ring->SetCity(world->FindCity(1));
        EXPECT_EQ(Shown("sos"), c.withSos);
        // The place of the rush button, entry 1 in both lists, tells which layout is in use.
        const auto& places = c.withSos ? EnterCityView::unionPos : EnterCityView::normalPos;
        const Engine::Vector3 rush = ring->GetGameObject()->FindChild("rush")->LocalPosition();
        EXPECT_EQ(rush.x, places[1].x);
        EXPECT_EQ(rush.y, places[1].y);
    }
}

// Builds on the plain fixture, so that the ring comes from the shipped template and not from the
// bare buttons above.
TEST_F(NationWarFixture, TheShippedRingGreysAButtonAndItsCaptionKeepingTheCaptionsText) {
    // The component types have to be registered before the template that names them is built.
    RegisterNationWarTemplateComponents();
    std::string error;
    Engine::GameObject* built =
        UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("NationWar"), &error);
    ASSERT_NE(built, nullptr) << error;
    Engine::GameObject* shipped = built->FindChild("enterCityView");
    ASSERT_NE(shipped, nullptr);
    // The copy must stand on its own, as the whole built window is destroyed next and shipped
    // points to nothing from then on.
    Engine::GameObject* copy = Engine::Object::Instantiate(*shipped, worldObject);
    Engine::Object::DestroyImmediate(built);
    copy->SetActive(true);
    auto* ring = copy->GetComponent<EnterCityView>();
    ASSERT_NE(ring, nullptr);
    // Without a city there is nothing to go to or call on, which must grey both buttons.
    ring->SetCity(nullptr);
    for (const char* name : {"goTo", "call"}) {
        SCOPED_TRACE(name);
        Engine::GameObject* button = copy->FindChild(name);
        auto* effect = button->GetComponent<Widgets::ColorEffect>();
        ASSERT_NE(effect, nullptr) << "the button can be greyed";
        EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Gray) << "nothing to go to or call on";
        auto* caption = button->GetComponentAt<CommonUI::UIColorLabel>("Label");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->MColorId(), 8);
        EXPECT_FALSE(caption->text().empty()) << "the caption's text survives the template";
    }
    EXPECT_EQ(copy->GetComponentAt<CommonUI::UIColorLabel>("goTo/Label")->text(), "Go");
    for (const char* name : EnterCityView::kButtons) {
        // A button without a glow passes too; only a glow that is visible with all its parents
        // fails.
        const Engine::GameObject* glow = copy->FindChild(std::string(name) + "/effect");
        EXPECT_FALSE(glow && glow->ActiveInHierarchy()) << name << ": nothing to answer or do, no glow";
    }
}

TEST_F(EnterCityViewTest, ATouchOpensTheRingExceptOnACapitalARuinOrUnderTheCityBattle) {
    // The ring the master copies onto a touched city.
    world->enterCityView = ring->GetGameObject();
    bool battleShown = false;
    ports.isMenuVisible = [&battleShown](int menu) { return battleShown && menu == 151; };
    Enter({{1, 1, 1, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0, 0}, {3, 2, 0, 0, 0, 0, 0}});
    // Touches a city and tells whether the ring came to it. The ring is looked for under the
    // city's parent and must be active and hold this very city, so one that still belongs to
    // another city does not count.
    const auto touch = [this](int id) {
        world->FindCity(id)->GetGameObject()->SendMessage("OnClick");
        const Engine::GameObject* made =
            world->FindCity(id)->GetGameObject()->Parent()->FindChild("enterCityView");
        return made && made->ActiveSelf() &&
               made->GetComponent<EnterCityView>()->city() == world->FindCity(id);
    };
    world->FindCity(1)->isCapital = true;
    City(3).status(CityStatus::Ruin);
    // The flag is raised before the refused touches and the accepted one comes last, since that
    // one clears it.
    world->moveMap = true;
    EXPECT_FALSE(touch(1)) << "a capital";
    EXPECT_FALSE(touch(3)) << "a ruin";
    EXPECT_TRUE(world->moveMap) << "an ignored touch leaves the map following";
    battleShown = true;
    EXPECT_FALSE(touch(2)) << "under the city battle";
    battleShown = false;
    // The same city was refused a moment ago, so the visible battle was the only obstacle.
    EXPECT_TRUE(touch(2));
    EXPECT_FALSE(world->moveMap) << "a touched city stops the map following the own unit";
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
