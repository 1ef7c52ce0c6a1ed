// The tavern window and its card effects on hand-made parts: the gold balance read in 64
// bits, the auto recruit by level and tokens, the free gold recruit at countdown 0, the
// special notice, double clicks, the rules tip's layout, a recruit result without heroes,
// the cost cells, the particles' render queue, and the ten-card sequence with its waits
// and busy flags.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Material.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "heroes/tavernview/HeroGrogshopView.h"
#include "heroes/tavernview/HeroShopSetRenderQueue.h"
#include "heroes/tavernview/TavernCards.h"
#include "heroes/tavernview/TavernNotices.h"
#include "heroes/tavernview/TavernRules.h"
#include "heroes/tavernview/TavernWindowPorts.h"
#include "heroes/window/UIHeroCardFrontCommon.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemCost.h"
#include "widgets/icons/ItemModel.h"

#include <gtest/gtest.h>

#include <deque>

namespace Vek::Module::Hero {
namespace {

using Engine::GameObject;

// SetCount changes the number without raising OnItemChange, so a view that shows this stack learns
// of a new count only when it is told to draw again.
class Stack final : public CommonUI::Item {
public:
    explicit Stack(std::int64_t count) : count_(count) {}
    std::uint32_t Key() const override { return 1; }
    std::string AssetName() const override { return {}; }
    int Color() const override { return 0; }
    std::int64_t Count() const override { return count_; }
    void SetCount(std::int64_t count) override { count_ = count; }
    std::optional<int> IconStyle() const override { return std::nullopt; }

private:
    std::int64_t count_;
};

// Puts the window on a scene, a model and ports that the test controls. Requests and messages are
// recorded instead of sent, the clock is the plain field now, and delayed calls wait in pending
// until RunDelays is called. Time therefore moves in two separate ways: changing now affects the
// click guards but runs no delayed call, and RunDelays does not advance now.
class TavernWindowTest : public ::testing::Test {
protected:
    TavernWindowTest() {
        scene.MakeActive();
        // Each call makes a new stack from the current tokens, so a test changes the balance by
        // assigning the field.
        model.ports.ownItem = [this](int) { return std::make_shared<Stack>(tokens); };
        ports.model = &model;
        ports.accountLevel = [this] { return level; };
        ports.soulGems = [this] { return soulGems; };
        ports.dungeonLevelPassed = [](int) { return true; };
        ports.recruit = [this](int kind, int count) { sent.emplace_back(kind, count); };
        ports.showMessage = [this](int id, std::vector<std::string>, std::function<void()>) {
            messages.push_back(id);
        };
        ports.realTime = [this] { return now; };
        // The length goes into delays and the action into pending. Nothing clears delays, so it
        // lists every wait of the test in the order requested.
        ports.delay = [this](float seconds, std::function<void()> action) {
            delays.push_back(seconds);
            pending.push_back(std::move(action));
        };
        TavernWindowPorts::current = &ports;
    }
    // The static pointer is cleared while ports still exists. The scene is declared first and so
    // destroyed last; whatever dies with it finds no ports instead of a pointer into a fixture
    // that is already partly gone.
    ~TavernWindowTest() override { TavernWindowPorts::current = nullptr; }

    // Builds only the parts these tests read, with plain labels even for the two buttons, since
    // just their position and active state matter. One frame runs before the window is returned,
    // so a test acts on a component that has been through its first frame. Cost cells and card
    // effects are added later by the tests that need them.
    HeroGrogshopView* Window() {
        GameObject* root = GameObject::Create("HeroGrogshop");
        for (const char* part :
             {"normal_one_btn", "normal_auto_btn", "labelTimeleft", "labelGoldOnceButtonLabel",
              "labelGoldFreeCount", "itemGoldOnceCost", "countLabel"})
            GameObject::Create(part, root)->AddComponent<Engine::UILabel>();
        GameObject* notice = GameObject::Create("getReward", root);
        notice->AddComponent<HeroGrogshopGetReward>();
        GameObject::Create("noticeTipLabel", notice)->AddComponent<Engine::UILabel>();
        auto* window = root->AddComponent<HeroGrogshopView>();
        scene.RunFrame();
        return window;
    }

    // Runs the delayed calls due so far, in order (the ones they add wait for the next run).
    void RunDelays() {
        // The list is moved out first because an action may call ports.delay, which appends to
        // pending and could reallocate the vector under the loop.
        auto due = std::move(pending);
        pending.clear();
        for (auto& action : due) action();
    }

    Engine::Scene scene;
    HeroGrogshopModel model;
    TavernWindowPorts ports;
    int level = 1;
    std::int64_t tokens = 0, soulGems = 0;
    float now = 10.f;
    std::vector<std::pair<int, int>> sent;
    std::vector<int> messages;
    std::vector<float> delays;
    std::vector<std::function<void()>> pending;
};

TEST_F(TavernWindowTest, ABalanceAboveTwoToTheThirtyOneIsNoShortfall) {
    // Three billion does not fit a signed 32-bit integer: cut to 32 bits it would read
    // -1,294,967,296 and look like a shortfall. The result is balance minus price, so a negative
    // value is the amount missing, as in 100 - 280 = -180.
    EXPECT_GT(CheckCurrency(3'000'000'000LL, 280), 0);
    EXPECT_EQ(CheckCurrency(100, 280), -180);
    soulGems = 3'000'000'000LL;
    model.goldCost = 280;
    HeroGrogshopView* window = Window();
    // A running countdown makes the recruit a paid one, so the click has to pass the balance check
    // before it sends kind 1, count 1.
    window->SetGoldTimeleft(60);
    window->OnClickGoldOnce();
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(TavernWindowTest, TheAutoRecruitNeedsLevelOneHundredAndATokenAndMovesTheSingleButton) {
    struct Case {
        int level;
        std::int64_t tokens;
        bool shown;
        Engine::Vector3 one;
    };
    // The first two cases each miss one condition by one: level 99 with tokens, then level 100
    // without. The same window serves all three, so every update has to set both the visibility
    // and the position. The single button stays centred at x 0 and moves left to -83 to make room.
    const Case cases[] = {{99, 5, false, {0.f, -194.f, 0.f}},
                          {100, 0, false, {0.f, -194.f, 0.f}},
                          {100, 1, true, {-83.f, -194.f, 0.f}}};
    HeroGrogshopView* window = Window();
    for (const Case& c : cases) {
        level = c.level;
        tokens = c.tokens;
        window->UpdateAutoBtn();
        EXPECT_EQ(window->GetGameObject()->FindChild("normal_auto_btn")->ActiveSelf(), c.shown) << c.level;
        EXPECT_EQ(window->GetGameObject()->FindChild("normal_one_btn")->LocalPosition(), c.one) << c.level;
    }
}

TEST_F(TavernWindowTest, AtCountdownZeroTheSingleGoldRecruitIsFreeEvenWithoutCurrency) {
    HeroGrogshopView* window = Window();
    GameObject* root = window->GetGameObject();
    window->SetGoldTimeleft(0);
    EXPECT_TRUE(window->isFree());
    EXPECT_FALSE(root->FindChild("itemGoldOnceCost")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("labelTimeleft")->ActiveSelf());
    window->OnClickGoldOnce();
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{1, 1}}));
    // Moves the clock past the double-click guard, so that the second click is judged by price and
    // not dropped as a repeat.
    now += 2.f;
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds.
    window->SetGoldTimeleft(3725);
    EXPECT_EQ(root->FindChild("labelTimeleft")->GetComponent<Engine::UILabel>()->text(), "01:02:05");
    window->OnClickGoldOnce(); // no soul gems, no longer free: the confirm message
    EXPECT_EQ(messages, (std::vector<int>{HeroGrogshopView::kSoulGemMessage}));
}

// The single gold recruit's caption stands in its button, as in the window's template: it
// says free while the countdown is over and names the gold recruit while it runs.
TEST_F(TavernWindowTest, TheCaptionInTheSingleGoldButtonSaysFreeOrGold) {
    // Each line is an id followed by three text columns. The columns hold the same words, so the
    // result does not depend on which of them is read.
    Utils::Localized::Instance().ReadToDic(
        "code_translate2", 0,
        std::to_string(HeroGrogshopView::kGoldCaptionText) + ";Recruit once;Recruit once;Recruit once\n" +
            std::to_string(HeroGrogshopView::kFreeCaptionText) + ";Free;Free;Free\n");
    HeroGrogshopView* window = Window();
    GameObject* root = window->GetGameObject();
    GameObject* button = GameObject::Create("gold_one_btn", root);
    // The caption is moved under the button after the window has had its first frame, so it is no
    // longer a direct child of the root when SetGoldTimeleft has to reach it.
    root->FindChild("labelGoldOnceButtonLabel")->SetParent(button);
    auto* caption = button->FindChild("labelGoldOnceButtonLabel")->GetComponent<Engine::UILabel>();
    window->SetGoldTimeleft(0);
    EXPECT_EQ(caption->text(), "Free");
    window->SetGoldTimeleft(60);
    EXPECT_EQ(caption->text(), "Recruit once");
}

TEST_F(TavernWindowTest, NoGoldRecruitYetShowsTheFirstRecruitNotice) {
    Utils::Localized::Instance().ReadToDic("code_translate2", 0,
                                           std::string("828;first;first;first\n829;next;next;next\n830;in "
                                                       ";in ;in \n831; more; more; more\n"));
    HeroGrogshopView* window = Window();
    // The first argument is the number of recruits left until the special one, the second the
    // number already made. None made gives text 828; one left gives 829. With 4 left, texts 830
    // and 831 are joined around 4 - 1 = 3, and their inner spaces must survive the parsing to give
    // "in 3 more". The count label shows the second argument.
    window->SetGoldNum(model.GetGoldSpecialNum(0), 0);
    auto notice = [window] {
        return window->GetGameObject()
            ->FindChild("getReward/noticeTipLabel")
            ->GetComponent<Engine::UILabel>()
            ->text();
    };
    EXPECT_EQ(notice(), "first");
    window->SetGoldNum(1, 5);
    EXPECT_EQ(notice(), "next");
    window->SetGoldNum(4, 5);
    EXPECT_EQ(notice(), "in 3 more");
    EXPECT_EQ(window->GetGameObject()->FindChild("countLabel")->GetComponent<Engine::UILabel>()->text(), "5");
}

TEST_F(TavernWindowTest, TwoCommonClicksHalfASecondApartSendOnce) {
    HeroGrogshopView* window = Window();
    window->OnClickCommonOnce();
    now += 0.5f;
    window->OnClickCommonOnce();
    // This click comes 1.1 s after the one that was sent, but only 0.6 s after the ignored one.
    // The auto recruit goes out as kind 0 like the single common one, with a count of 10.
    now += 0.6f;
    window->OnClickAuto();
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{0, 1}, {0, 10}}));
}

TEST_F(TavernWindowTest, ThreeRuleLinesMakeABackOfOneHundredSeventyFive) {
    GameObject* tip = GameObject::Create("tipView");
    auto* back = GameObject::Create("back", tip)->AddComponent<Engine::UISprite>();
    GameObject* content = GameObject::Create("content", tip);
    GameObject::Create("contentLabel", content)->AddComponent<Engine::UILabel>();
    content->AddComponent<HeroGrogTipCell>();
    GameObject::Create("tileLabel", tip)->AddComponent<Engine::UILabel>();
    auto* view = tip->AddComponent<HeroGrogTipView>();
    view->Build({"a", "b", "c"}, "Rules");
    EXPECT_EQ(back->height(), 175);
    std::vector<float> ys;
    // The copies made for the extra lines keep the template's name as a prefix, which separates
    // them from back and tileLabel. The contentLabel nodes sit one level deeper and are not
    // visited. The rows start at 5 and go down by 35 each.
    for (GameObject* child : tip->Children())
        if (child->Name().starts_with("content")) ys.push_back(child->LocalPosition().y);
    EXPECT_EQ(ys, (std::vector<float>{5.f, -30.f, -65.f}));
}

// The single-card effect, with its one card front.
HeroGroshopEffect* SingleEffect(GameObject* window) {
    // Tests attach this after Window() has run its frame, so the window cannot have found it
    // during its own start.
    GameObject* effect = GameObject::Create("Once_left", window);
    GameObject* panel = GameObject::Create("effectPanel", effect);
    GameObject::Create("card0", panel)->AddComponent<UIHeroCardFrontCommon>();
    return effect->AddComponent<HeroGroshopEffect>();
}

TEST_F(TavernWindowTest, ASuccessWithoutHeroesDealsNothing) {
    HeroGrogshopView* window = Window();
    HeroGroshopEffect* effect = SingleEffect(window->GetGameObject());
    window->play(0, {});
    EXPECT_EQ(effect->DealtClip(), "");
    // The same call with one hero does deal, which shows that the empty clip above came from the
    // empty list and not from an effect the window failed to reach.
    window->play(0, {std::make_shared<HeroInfo>()});
    EXPECT_EQ(effect->DealtClip(), "anim_outcard_once_left_1");
}

TEST_F(TavernWindowTest, TheWindowFollowsTheModelWhileItExistsAndNotAfter) {
    HeroGrogshopView* window = Window();
    GameObject* root = window->GetGameObject();
    HeroGroshopEffect* effect = SingleEffect(root);
    // From here the test speaks only to the model; the label and the card change because the
    // window listens to its signals.
    model.timeChange.Dispatch(3725);
    EXPECT_EQ(root->FindChild("labelTimeleft")->GetComponent<Engine::UILabel>()->text(), "01:02:05");
    model.luckSignal.Dispatch(0, {std::make_shared<HeroInfo>()});
    EXPECT_EQ(effect->DealtClip(), "anim_outcard_once_left_1");
    Engine::Object::Destroy(root);
    // The destruction takes effect with this frame. The model outlives the window, so a listener
    // left on any of the four signals would later call into a destroyed component.
    scene.RunFrame();
    EXPECT_EQ(model.timeChange.ListenerCount(), 0u);
    EXPECT_EQ(model.luckSignal.ListenerCount(), 0u);
    EXPECT_EQ(model.infoSignal.ListenerCount(), 0u);
    EXPECT_EQ(model.heroGrogPassDay.ListenerCount(), 0u);
}

// A cost cell with its three parts, as the window template holds it.
CommonUI::ItemCostCell* AddCostCell(GameObject* window, const std::string& name) {
    GameObject* node = GameObject::Create(name, window);
    GameObject::Create("icon", node)->AddComponent<Engine::UITexture>();
    for (const char* label : {"countLabel", "hintLabel"})
        GameObject::Create(label, node)->AddComponent<Engine::UILabel>();
    return node->AddComponent<CommonUI::ItemCostCell>();
}

TEST_F(TavernWindowTest, TheCostCellsShowTheirItemsAndTheTokenStackAsItChanges) {
    Utils::Localized::Instance().ReadToDic("code_translate2", 0,
                                           std::string("227;cost;cost;cost\n228;held;held;held\n"));
    auto stack = std::make_shared<Stack>(3);
    // Replaces the fixture's port, which makes a new stack per call. Returning one shared stack
    // means the second SetTavernData gets the same pointer with a different count.
    model.ports.ownItem = [stack](int) { return stack; };
    model.ports.makeItem = [](int, int count) { return std::make_shared<Stack>(count); };
    model.commonCostItemNum = 5;
    HeroGrogshopView* window = Window();
    GameObject* root = window->GetGameObject();
    std::vector<CommonUI::ItemCostCell*> costs, counts;
    // The template holds each cell twice, plain and with the "_card" suffix, and both twins must
    // show the same values.
    for (const char* twin : {"", "_card"}) {
        costs.push_back(AddCostCell(root, std::string("itemCommonOnceCost") + twin));
        counts.push_back(AddCostCell(root, std::string("itemCommonOnceCount") + twin));
    }
    window->SetDataOnce();
    window->SetTavernData();
    for (CommonUI::ItemCostCell* cell : costs) {
        EXPECT_EQ(cell->hintLabel->text(), "cost");
        EXPECT_EQ(cell->countLabel->text(), cell->symbolStr + "5");
    }
    // The pack's own stack comes back as the same item: its new count is drawn all the same.
    stack->SetCount(2);
    window->SetTavernData();
    for (CommonUI::ItemCostCell* cell : counts) {
        EXPECT_EQ(cell->hintLabel->text(), "held");
        EXPECT_EQ(cell->MItem(), stack);
        EXPECT_EQ(cell->countLabel->text(), cell->symbolStr + "2");
    }
}

// Setting the queue on the shared material would move everything else drawn with it, so the
// component has to give its renderer a copy. The test checks both sides: the copy has the tavern
// queue and the same shader, while the original stays at 3000.
TEST_F(TavernWindowTest, ATavernParticleSystemDrawsAtItsOwnQueueOnACopiedMaterial) {
    auto shared = std::make_shared<Engine::Material>("Particles/Additive");
    shared->renderQueue = 3000;
    GameObject* burst = GameObject::Create("burst");
    burst->AddComponent<Engine::ParticleSystem>();
    auto* renderer = burst->AddComponent<Engine::Renderer>();
    renderer->material(shared);
    burst->AddComponent<HeroShopSetRenderQueue>();
    // A renderer without a material has nothing to copy; the component must get through the frame
    // and leave it empty.
    GameObject* bare = GameObject::Create("bare");
    bare->AddComponent<Engine::ParticleSystem>();
    bare->AddComponent<Engine::Renderer>();
    bare->AddComponent<HeroShopSetRenderQueue>();
    scene.RunFrame();
    ASSERT_NE(renderer->material(), nullptr);
    EXPECT_NE(renderer->material(), shared);
    EXPECT_EQ(renderer->material()->renderQueue, HeroShopSetRenderQueue::kTavernParticleQueue);
    EXPECT_EQ(renderer->material()->shader, "Particles/Additive");
    EXPECT_EQ(shared->renderQueue, 3000);
    EXPECT_EQ(bare->GetComponent<Engine::Renderer>()->material(), nullptr);
}

class TavernCardsTest : public TavernWindowTest {
protected:
    HeroGroshopCardTen* Ten() {
        GameObject* effect = GameObject::Create("Ten_right");
        GameObject* panel = GameObject::Create("effectPanel", effect);
        GameObject* ten = GameObject::Create("cardTen", panel);
        GameObject::Create("uipanel", ten);
        for (int i = 0; i < HeroGroshopCardTen::kCards; ++i) {
            GameObject* card = GameObject::Create("card" + std::to_string(i), ten);
            GameObject::Create("cardTurn", card);
            card->AddComponent<HeroGroshopCardTurn>();
        }
        auto* sequence = ten->AddComponent<HeroGroshopCardTen>();
        // The values are colours by card index. Cards 3 and 6 get 4 and 5 and are the ones that
        // fly in enlarged; the others, up to colour 3, turn in place.
        sequence->SetCardData({1, 2, 3, 4, 1, 1, 5, 1, 1, 1});
        return sequence;
    }
    // A snapshot in card order, so that one comparison also catches a card that changed when it
    // should not have.
    std::vector<CardState> States(HeroGroshopCardTen& ten) {
        std::vector<CardState> states;
        for (int i = 0; i < HeroGroshopCardTen::kCards; ++i) states.push_back(ten.Card(i)->cardState());
        return states;
    }
};

TEST_F(TavernCardsTest, HighColoursFlyInAndWaitForATouchBeforeTheNextCardTurns) {
    using S = CardState;
    HeroGroshopCardTen* ten = Ten();
    // Starts a chain in which each card's delayed call begins the next card. The fourth wait is
    // 0.6 s instead of 0.4 s because card 3 flies in. Once it has arrived nothing is pending, and
    // the chain stands still until a touch.
    ten->PlayTurn();
    for (int i = 0; i < 3; ++i) RunDelays(); // cards 0 to 2 turn in place, 0.4 s each
    EXPECT_EQ(delays, (std::vector<float>{0.4f, 0.4f, 0.4f, 0.6f}));
    RunDelays(); // card 3 arrives enlarged and waits
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(States(*ten), (std::vector<S>{S::FrontSmall, S::FrontSmall, S::FrontSmall, S::FrontBig, S::Back,
                                            S::Back, S::Back, S::Back, S::Back, S::Back}));
    // A first-pass card waiting enlarged holds neither the ten-gold button nor the close.
    EXPECT_FALSE(model.isCanClickBtn);
    ten->OnClick();
    RunDelays(); // the drop (0.3 s), then the shake's 0.1 s
    RunDelays(); // back in place: card 4 turns
    EXPECT_EQ(ten->Card(3)->cardState(), S::FrontSmall);
    // While a card turns, its back and front are drawn at the moving pair of queues.
    EXPECT_EQ(ten->Card(4)->Queues(),
              (std::pair(HeroGroshopCardTurn::kMovingBack, HeroGroshopCardTurn::kMovingFront)));
    RunDelays();
    RunDelays(); // card 5 turns, card 6 flies in
    RunDelays();
    EXPECT_EQ(ten->Card(6)->cardState(), S::FrontBig);
    EXPECT_TRUE(pending.empty());
    // A second touch on the sequence needs the clock moved on, or the click guard would drop it.
    now += 1.f;
    ten->OnClick();
    // A run with nothing pending does nothing, so the number of runs only has to be large enough
    // to finish card 6 and turn the last three.
    for (int i = 0; i < 8; ++i) RunDelays();
    EXPECT_TRUE(ten->GetGameObject()->FindChild("uipanel")->ActiveSelf());
    for (int i = 0; i < HeroGroshopCardTen::kCards; ++i) EXPECT_TRUE(ten->Card(i)->EnableClick()) << i;
}

TEST_F(TavernCardsTest, ADealtCardRestsOnTheBackPoseOfItsTurnAndItsSmallSize) {
    GameObject* card = GameObject::Create("card0");
    const auto player = [](GameObject* node, std::vector<std::string> names) {
        auto* clips = node->AddComponent<Engine::Animation>();
        clips->playAutomatically = false;
        for (const std::string& name : names) clips->clips[name] = 1.f;
        return clips;
    };
    Engine::Animation* turn =
        player(GameObject::Create("cardTurn", card), {"anim_card_turn", "anim_card_turnDrop"});
    Engine::Animation* size = player(card, {"anim_card_small_to_big", "anim_card_big_to_small"});
    auto* cardTurn = card->AddComponent<HeroGroshopCardTurn>();
    cardTurn->PlayTurnFly();        // drop-turns and grows
    cardTurn->PlayTurnFlyReverse(); // shrinks
    // These two checks make sure both players have really left their starting clips; otherwise the
    // expectations after SetCardData could hold without any reset.
    ASSERT_EQ(turn->clipName, "anim_card_turnDrop");
    ASSERT_EQ(size->clipName, "anim_card_big_to_small");
    // Dealing again must change the clip as well as the time. The turn player goes back to
    // anim_card_turn, held still at 0.3 s, and the size player to the first frame of
    // anim_card_small_to_big, so neither keeps the end pose of the earlier flight.
    cardTurn->SetCardData(2);
    EXPECT_EQ(turn->clipName, "anim_card_turn");
    EXPECT_FLOAT_EQ(turn->time(), 0.3f);
    EXPECT_FALSE(turn->isPlaying());
    EXPECT_EQ(size->clipName, "anim_card_small_to_big");
    EXPECT_FLOAT_EQ(size->time(), 0.f);
    EXPECT_FALSE(size->isPlaying());
}

// Both model flags are true while something is held, so false means that clicks are accepted.
// isCanClickCard covers only the flight of a card, whereas isCanClickBtn stays set from the look
// until shortly after the card has dropped back.
TEST_F(TavernCardsTest, ALookedAtCardHoldsTheButtonsUntilItHasDroppedBack) {
    HeroGroshopCardTen* ten = Ten();
    ten->PlayTurn();
    // Plays the whole first pass, with 40 runs as a limit in case it never ends. An enlarged card
    // leaves pending empty, so it has to be touched within the same round; its drop then adds the
    // delay that keeps the loop going.
    for (int i = 0; i < 40 && !pending.empty(); ++i) {
        RunDelays();
        for (int c = 0; c < HeroGroshopCardTen::kCards; ++c)
            if (ten->Card(c)->cardState() == CardState::FrontBig) {
                now += 1.f;
                ten->OnClick();
            }
    }
    HeroGroshopCardTurn* card = ten->Card(1);
    now += 1.f;
    card->OnClick(); // look at it
    EXPECT_TRUE(model.isCanClickCard);
    EXPECT_TRUE(model.isCanClickBtn);
    now += 0.1f;
    ten->Card(2)->OnClick(); // another card while one flies in: ignored
    EXPECT_EQ(ten->Card(2)->cardState(), CardState::FrontSmall);
    RunDelays();
    EXPECT_EQ(card->cardState(), CardState::FrontBig);
    EXPECT_FALSE(model.isCanClickCard);
    // Together with the 0.1 s above, this puts the touch 0.4 s after the first one on this card,
    // still too soon to send it back.
    now += 0.3f;
    card->OnClick(); // 0.3 s after the look: one touch only
    EXPECT_EQ(card->cardState(), CardState::FrontBig);
    HeroGrogshopView* window = Window();
    window->OnClickGoldTen();
    EXPECT_TRUE(sent.empty());
    HeroGroshopEffect* single = SingleEffect(window->GetGameObject());
    single->PlayCardOnceLeft(std::make_shared<HeroInfo>());
    single->Close(); // held too
    EXPECT_TRUE(single->GetGameObject()->FindChild("effectPanel")->ActiveSelf());
    // This touch counts and starts the drop. Two runs later the buttons are still held, and the
    // third releases them; the same Close() that left the panel open before now hides it.
    now += 1.f;
    card->OnClick();
    RunDelays();
    RunDelays();
    EXPECT_TRUE(model.isCanClickBtn); // cleared 0.1 s after the drop
    RunDelays();
    EXPECT_FALSE(model.isCanClickBtn);
    single->Close();
    EXPECT_FALSE(single->GetGameObject()->FindChild("effectPanel")->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::Hero
