// The heritage window's checks and request: the same hero on both sides is refused
// before any request, a free heritage goes as type 0 with the cost hidden, none left as
// type 1; a completed heritage gives the derived hero the base hero's stars and shows
// him in the legend animation.

#include "tests/items/core/ItemTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/LegendAnimation.h"
#include "heroes/core/UserHeroData.h"
#include "items/forge/HeritageView.h"
#include "proto/C_Squad_Inherit_0x12D.h"
#include "proto/S_Squad_Inherit_0x12D.h"

namespace Vek::Module::Forge {
namespace {

// Drives a HeritageView built from bare objects through its choice checks, confirmation, request
// and completion. The heroes made here carry little more than a config id, and tests put them
// straight into the two selectors. The usual path is to open the window, choose two heroes, click,
// and then send from the confirmation; the completion is tested by calling it directly.
std::shared_ptr<Hero::HeroInfo> HeritageHero(int id) {
    auto hero = std::make_shared<Hero::HeroInfo>();
    hero->config.id(id);
    return hero;
}

// Publishes the roster and the window's services through their static pointers before a window can
// be opened. Messages are recorded by id and not shown.
class HeritageWindowTest : public Inventory::Testing::ItemFixture {
protected:
    HeritageWindowTest() {
        Hero::UserHeroData::instance = &roster;
        services.packets = &pm;
        services.message = [this](int id) { messages.push_back(id); };
        HeritageServices::current = &services;
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
    }
    ~HeritageWindowTest() override {
        // The window goes while the pointers it may use are still set; only then are they cleared.
        scene.reset();
        HeritageServices::current = nullptr;
        Hero::UserHeroData::instance = nullptr;
    }
    // The window with its two hero slots and its confirmation panel, started.
    HeritageView* Open(int freeTimes) {
        // Set before the view exists, so it starts with the right number of free heritages.
        roster.heritageFreeTimes = freeTimes;
        Engine::GameObject* window = Engine::GameObject::Create("HeritageView");
        for (const char* slot : {"Base", "Derive"}) Engine::GameObject::Create(slot, window);
        Engine::GameObject* confirm = Engine::GameObject::Create("Confirm", window);
        Engine::GameObject::Create("Label", Engine::GameObject::Create("Cost", confirm))
            ->AddComponent<Engine::UILabel>();
        confirm->AddComponent<Hero::HeritageConfirm>();
        // Starts hidden, so a test that finds it active knows that the click opened it.
        confirm->SetActive(false);
        Engine::GameObject* legend = Engine::GameObject::Create("LegendAnimation", window);
        Engine::GameObject::Create("Name", legend)->AddComponent<Engine::UILabel>();
        legend->AddComponent<Hero::LegendAnimation>();
        auto* view = window->AddComponent<HeritageView>();
        // One frame lets the new components start before a test touches them.
        scene->RunFrame();
        return view;
    }
    // Makes two new heroes on each call, so equal ids still mean two separate objects. A refusal
    // for the same hero thus rests on the id and not on the pointer.
    void Choose(HeritageView& view, int baseId, int derivedId) {
        view.baseSelector()->heroInfo = HeritageHero(baseId);
        view.deriveSelector()->heroInfo = HeritageHero(derivedId);
    }
    bool CostShown(HeritageView& view) const {
        return view.GetGameObject()->FindChild("Confirm/Cost")->ActiveSelf();
    }

    // Hides the item fixture's own roster: within this class the name means the hero data
    // published as UserHeroData::instance.
    Hero::UserHeroData roster;
    HeritageServices services;
    std::vector<int> messages;
    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(HeritageWindowTest, TheSameHeroOnBothSidesIsRefusedBeforeAnyRequest) {
    HeritageView* view = Open(1);
    // Nothing is chosen yet, so the click ends in 851. Once both sides hold 102 it ends in 850,
    // and in neither case does the confirmation open.
    view->OnClickHeritage();
    EXPECT_EQ(messages, std::vector<int>{851});
    Choose(*view, 102, 102);
    view->OnClickHeritage();
    EXPECT_EQ(messages, (std::vector<int>{851, 850}));
    EXPECT_FALSE(view->GetGameObject()->FindChild("Confirm")->ActiveSelf());
    EXPECT_TRUE(Sent<Inventory::Testing::PB::C_Squad_Inherit_0x12D>().empty());
}

TEST_F(HeritageWindowTest, AFreeHeritageHidesTheCostAndGoesAsType0AndNoneLeftAsType1) {
    struct Case {
        int freeTimes;
        bool costShown;
        std::uint32_t type;
    };
    for (const Case c : {Case{1, false, 0}, Case{0, true, 1}}) {
        // Each case opens one more window in the same scene, and the list of sent requests keeps
        // growing, which is why the checks read its last entry.
        HeritageView* view = Open(c.freeTimes);
        Choose(*view, 101, 103);
        view->OnClickHeritage();
        EXPECT_TRUE(view->GetGameObject()->FindChild("Confirm")->ActiveSelf()) << c.freeTimes;
        EXPECT_EQ(CostShown(*view), c.costShown) << c.freeTimes;
        // The click only opened the confirmation; this call is what sends the request.
        view->SendMessage();
        AckAll();
        const auto sent = Sent<Inventory::Testing::PB::C_Squad_Inherit_0x12D>();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back()->type, c.type) << c.freeTimes;
        // The request names the derived hero, 103, and not the base hero, 101.
        EXPECT_EQ(sent.back()->id, 103u);
        // Answers the request so that the next case does not start with one still open.
        Deliver(Inventory::Testing::PB::S_Squad_Inherit_0x12D{});
    }
}

TEST_F(HeritageWindowTest, ACompletedHeritageShowsTheDerivedHeroInTheLegendAnimation) {
    // Time moves only with the frames run below, so the waits are exact and the test does not
    // sleep.
    const auto clock = Engine::Time::UseVirtualClock();
    HeritageView* view = Open(1);
    Choose(*view, 101, 103);
    // Set on the base hero before the completion, since the base slot is emptied while it plays
    // and the stars must have been carried over by then.
    view->baseSelector()->heroInfo->rawStarLevel = 4;
    view->baseSelector()->heroInfo->rawStarColor = 5;
    Hero::LegendAnimation* legend = view->Legend();
    ASSERT_NE(legend, nullptr);
    EXPECT_FALSE(legend->GetGameObject()->ActiveSelf()) << "hidden until a heritage completes";
    view->ReheritageCompelete();
    // Ten frames of 0.1 make one second, and the fifteen further down bring it to 2.5. The base is
    // emptied within the first second and the animation opens between the two marks.
    scene->RunFrames(*clock, 10, 0.1);
    EXPECT_FALSE(legend->GetGameObject()->ActiveSelf()) << "the completion plays first";
    EXPECT_EQ(view->baseSelector()->heroInfo, nullptr) << "the base empties during the completion";
    scene->RunFrames(*clock, 15, 0.1);
    ASSERT_TRUE(legend->GetGameObject()->ActiveSelf());
    ASSERT_NE(legend->Hero(), nullptr);
    EXPECT_EQ(legend->Hero()->config.id(), 103);
    EXPECT_EQ(legend->Hero()->rawStarLevel, 4) << "the derived hero takes the base hero's stars";
    EXPECT_EQ(legend->Hero()->starColor(), 5);
    ASSERT_TRUE(legend->closePanelAct) << "its close redraws the crystals";
    legend->OnClick();
    EXPECT_FALSE(legend->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::Forge
