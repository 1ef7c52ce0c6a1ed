// The red-hero window: the sky follows the module's colour; a training hero shows the training half with its
// trained stars lit, its module caption and its first cost; reaching training state 4 plays the hero card
// over the window, and the growth half opens on growth module 1 0.3 s after the card ends; a completed
// module's gains float up half a second apart while the card plays.

#include "activities/quests/ItemIconNum.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Skybox.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "heroes/redheroview/RedHeroGrowUpPanel.h"
#include "heroes/redheroview/RedHeroGrowUpView.h"
#include "heroes/redheroview/RedHeroTrainView.h"
#include "heroes/window/RedHeroEntry.h"
#include "items/core/UIHuDTween.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropStatic.h"
#include "proto/PropConfig.h"
#include "proto/RedHeroGrowupConfig.h"
#include "tests/heroes/redheroview/RedHeroViewKit.h"
#include "tests/player/props/PropTestTable.h"

#include <algorithm>

namespace Vek::Module::Hero::Testing {
namespace {

// Assembles the whole window by hand, with card, training half, growth half and floating labels,
// and runs it on a virtual clock. Tests change the hero through Model() and then call SetHero or
// dispatch StateChange, which carries nothing but the uid, so the model has to be changed first.
// Wait moves the clock and the scene together in short frames, so that chained delays such as
// clip, turn and opening of the growth half follow one another. What the window shows is read by
// node path.
class RedHeroWindowTest : public RedHeroViewFixture {
protected:
    RedHeroWindowTest() {
        using Engine::GameObject;
        root = GameObject::Create("RedHeroGrowUpPanel");
        // Inactive until the window component and its skies are in place, so nothing starts on a
        // half-built tree.
        root->SetActive(false);
        GameObject::Create("camera", root)->AddComponent<Engine::Skybox>();
        GameObject::Create("animationMask", root)->AddComponent<Engine::UISprite>();
        GameObject* card = GameObject::Create("preAnimation", root);
        card->AddComponent<RedHeroAnimationPanel>();
        auto* clip = card->AddComponent<Engine::Animation>();
        clip->clipName = RedHeroAnimationPanel::kStyle.openClip;
        // The opening lasts 1 s and the turn 0.5 s; the waits in the card tests are worked out
        // from these two lengths.
        clip->clipLength = 1.f;
        clip->clips = {{RedHeroAnimationPanel::kStyle.turnClip, 0.5f}};
        for (const char* effect : {"upEffect1", "upEffect2", "upEffect3", "upEffect4"})
            GameObject::Create(effect, card);
        GameObject* content = GameObject::Create("animationObj", root);
        GameObject* train = MakeViewNode(
            "train", content, {"ui/trainItemName", "ui/trainDescribe", "ui/trainInfo", "ui/cost/Label"},
            {"ui/button", "ui/infoLable"});
        // The label list above made ui/cost/Label, so this puts the cell on the existing parent of
        // that label.
        Node(train, "ui/cost")->AddComponent<Activity::ItemIconNum>();
        train->AddComponent<RedHeroTrainView>();
        GameObject* label = Node(root, "tweenView/HudLabel");
        label->AddComponent<Engine::UILabel>();
        // Longer than the half second between two gains, so the first label is still floating when
        // the second appears.
        label->AddComponent<Engine::TweenPosition>()->duration = 0.8f;
        // This label is the template the floating ones are told apart from, so it stays hidden.
        label->SetActive(false);
        hud = Node(root, "tweenView")->AddComponent<Inventory::UIHuDTween>();
        hud->GetGameObject()->SetActive(false);
        MakeViewNode("growUp", content, {"ui/name", "ui/info", "ui/warnLabel"},
                     {"ui/props", "ui/buttons", "ui/gift/redPoint", "ui/spell/redPoint"})
            ->AddComponent<RedHeroGrowUpView>();
        window = root->AddComponent<RedHeroGrowUpPanel>();
        // The position in this list is what a module's colour selects: 0 grey, 1 green, 2 blue.
        for (const char* sky : {"SkyGrey", "SkyGreen", "SkyBlue"})
            window->skyboxM.push_back(std::make_shared<Engine::Material>(sky));
        root->SetActive(true);
    }
    bool Shown(std::string_view path) const { return ChildShown(root, path); }
    // Frames of 0.1 s.
    void Wait(double seconds) {
        // The small tolerance absorbs rounding: eleven steps of 0.1 add up to slightly less than
        // 1.1, and without it Wait(1.1) would run a twelfth frame.
        for (double waited = 0; waited < seconds - 1e-6; waited += 0.1) {
            clock->Advance(0.1);
            scene.RunFrame();
        }
    }

    // Leaves out the template by pointer, so the count covers the gains alone.
    std::size_t Floating() const {
        std::size_t count = 0;
        for (Engine::UILabel* label : hud->GetGameObject()->GetComponentsInChildren<Engine::UILabel>(false))
            if (label != hud->label) ++count;
        return count;
    }

    // Initialized before the constructor body runs, so the window is already built under the
    // virtual clock.
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    Inventory::UIHuDTween* hud = nullptr;
    Engine::GameObject* root = nullptr;
    RedHeroGrowUpPanel* window = nullptr;
};

TEST_F(RedHeroWindowTest, ATrainingHeroShowsItsModuleWithTheTrainedStarsLit) {
    Model().trainState = 2;
    // One bit per star, lowest first: 0b101 marks stars 0 and 2 as trained and leaves star 1 open.
    Model().trainProgress = 0b101;
    window->SetParameters(std::make_shared<std::vector<std::any>>(std::vector<std::any>{hero}));
    ASSERT_TRUE(Shown("animationObj/train"));
    EXPECT_FALSE(Shown("animationObj/growUp"));
    RedHeroTrainView* train = window->trainView();
    EXPECT_EQ(LitStars(*train->starMap()), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(LabelText(root, "animationObj/train/ui/trainInfo"), "Module 2");
    // Star 0 of module 2 is selected at the start although it is trained, which is why the button
    // is hidden until star 1 is chosen.
    EXPECT_EQ(LabelText(root, "animationObj/train/ui/trainItemName"), "star 2.0");
    EXPECT_FALSE(Shown("animationObj/train/ui/button")) << "star 0 is trained";
    train->starMap()->SelectObj(1);
    EXPECT_TRUE(Shown("animationObj/train/ui/button"));
    EXPECT_FALSE(Shown("animationObj/train/ui/infoLable"));
}

TEST_F(RedHeroWindowTest, TheSkyFollowsTheModulesColourUpToTheLastSky) {
    // Fetches the material anew on each call, since the window changes it with the module.
    auto sky = [this] { return root->GetComponentAt<Engine::Skybox>("camera")->material->shader; };
    // Module 1 has colour 1 and gets the second sky. Module 2 has colour 9, past the end of the
    // list, and gets the last one.
    for (const auto& [state, shader] : {std::pair{1, "SkyGreen"}, std::pair{2, "SkyBlue"}}) {
        Model().trainState = static_cast<std::uint16_t>(state);
        window->SetHero(hero);
        EXPECT_EQ(sky(), shader) << "training module " << state;
    }
}

TEST_F(RedHeroWindowTest, ReachingTrainingState4PlaysTheCardATapTurnsItAndGrowthModule1OpensAfterItsTurn) {
    // The training line has three modules, so 3 is the last of them and 4 means that training is
    // over.
    Model().trainState = 3;
    window->SetHero(hero);
    ASSERT_TRUE(Shown("animationObj/train"));
    Model().trainState = 4;
    manager.StateChange.Dispatch(static_cast<int>(kHeroUid));
    EXPECT_TRUE(window->animating());
    EXPECT_TRUE(Shown("animationMask"));
    EXPECT_FALSE(Shown("animationObj"));
    // Past the 1 s opening but well before the card would turn by itself at 3 s, so the tap below
    // is the sole cause of the turn.
    Wait(1.1);
    EXPECT_TRUE(window->animating()) << "the opening clip is out; the card waits to be turned";
    const auto* card = root->GetComponentInChildren<RedHeroAnimationPanel>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->turns(), 0);
    window->OnClickAnimationMask();
    EXPECT_EQ(card->turns(), 1) << "the tap turns the card rather than ending it";
    EXPECT_TRUE(window->animating());
    // Outlasts the 0.5 s turning clip by one frame.
    Wait(0.6);
    EXPECT_FALSE(window->animating()) << "the turn's clip has ended";
    EXPECT_FALSE(Shown("animationMask"));
    // If the clip ends 0.5 s after the tap, this check falls 0.2 s after that end and the next one
    // 0.4 s after it, on either side of the 0.3 s delay.
    Wait(0.1);
    EXPECT_FALSE(Shown("animationObj/growUp")) << "the growth half waits 0.3 s";
    Wait(0.2);
    ASSERT_TRUE(Shown("animationObj/growUp"));
    EXPECT_FALSE(Shown("animationObj/train"));
    ASSERT_NE(window->growUpView()->selectedStar(), nullptr);
    EXPECT_EQ(window->growUpView()->selectedStar()->uuid(), 10010) << "growth module 1, its first star";
}

TEST_F(RedHeroWindowTest, UntouchedTheCardOfAHeroBelowFullPotentialTurnsByItself) {
    // The turn without a tap is checked for a hero below this limit, so the test first makes sure
    // its hero is one.
    ASSERT_LT(hero->potential(), HeroInfo::REDHERO_FIX);
    Model().trainState = 3;
    window->SetHero(hero);
    Model().trainState = 4;
    manager.StateChange.Dispatch(static_cast<int>(kHeroUid));
    // The red middle at 0.5 s, the turn 2.5 s later, its clip 0.5 s long.
    Wait(2.9);
    // At 2.9 s the turn, due at 0.5 + 2.5 = 3.0 s, has not begun.
    EXPECT_TRUE(window->animating());
    // Reaches 3.6 s, just past the end of the turning clip at 3.5 s.
    Wait(0.7);
    EXPECT_FALSE(window->animating());
    // Reaches 4.0 s, past the 0.3 s that the growth half waits after the card.
    Wait(0.4);
    EXPECT_TRUE(Shown("animationObj/growUp"));
}

TEST_F(RedHeroWindowTest, ACompletedModuleFloatsItsGainsHalfASecondApartAndTheCostCellShowsTheFirstCost) {
    Props::Testing::InstallNamedRows({{Props::PropId::Hp, "Hp"}, {Props::PropId::Atk, "Atk"}});
    // Training module 1: Hp 1 and 2 and Atk 4, the first star costing item 1, a copy of hero 5
    // and two of the hero's own cards.
    for (const auto& row : tables.redHeroGrowupConfigs()->Values()) {
        if (row.type() != 1 || StarRowModule(row) != 1) continue;
        auto& star = const_cast<PB::RedHeroGrowupConfig&>(row);
        const int index = row.uuid() % 10;
        // Two stars give the same attribute, so the window has to add them up: Hp 1 + 2 becomes
        // one gain of 3, not two gains.
        star.props = {index < 2
                          ? Props::PropStatic::Register(Props::PropId::Hp, static_cast<float>(index + 1), 0)
                          : Props::PropStatic::Register(Props::PropId::Atk, 4.f, 0)};
        // The costs below go to star 0 alone, the star the training half selects first.
        if (index != 0) continue;
        star.items.clear();
        PB::ItemNum& item = star.items.emplace_back();
        item.id(1);
        item.num(500);
        star.heroCardIds.clear();
        PB::ItemNum& card = star.heroCardIds.emplace_back();
        card.id(5);
        card.num(1);
        star.heroCard(2);
    }
    std::pair<int, int> detail;
    RedHeroViewPorts::Current().openItemDetail = [&detail](int item, int count) { detail = {item, count}; };
    window->SetHero(hero);
    RedHeroTrainView* train = window->trainView();
    std::vector<std::pair<int, int>> costs;
    for (const auto& cost : train->costs()) costs.emplace_back(cost.id, cost.num);
    // Costs come in a fixed order: items, copies of other heroes, then the hero's own cards. Hero
    // cards appear as item 17000 + hero id, so hero 5 is 17005 and hero 3 is 17003.
    EXPECT_EQ(costs, (std::vector<std::pair<int, int>>{{1, 500}, {17005, 1}, {17003, 2}}));
    EXPECT_EQ(LabelText(root, "animationObj/train/ui/cost/Label"), "x500");
    train->OnClickItemDetail();
    EXPECT_EQ(detail, (std::pair{1, 500}));

    // Moving from module 1 to 2 completes module 1, whose three stars supply the gains.
    Model().trainState = 2;
    manager.StateChange.Dispatch(static_cast<int>(kHeroUid));
    Wait(0.1);
    EXPECT_EQ(Floating(), 1u);
    Wait(0.5);
    ASSERT_EQ(Floating(), 2u) << "Hp 1 + 2 and Atk 4, half a second apart";
    std::vector<std::string> texts;
    for (Engine::UILabel* label : hud->GetGameObject()->GetComponentsInChildren<Engine::UILabel>(false))
        if (label != hud->label) texts.push_back(label->text());
    // Names and values are looked for separately in all the texts, so neither the order of the
    // labels nor the text between name and value matters.
    for (const char* gain : {"Hp:", "[11d311]3[-]", "Atk:", "[11d311]4[-]"})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [gain](const std::string& text) {
            return text.find(gain) != std::string::npos;
        })) << gain;
}

} // namespace
} // namespace Vek::Module::Hero::Testing
