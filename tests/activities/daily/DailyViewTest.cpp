// The daily window over a hand-made strip: shown cards side by side without gaps, the
// running cards first unless a scenario plays, the snatch card's last level, and the
// board's refresh reaching the cards again after the window was hidden and shown, and the
// strip scrolled back to its first card at every showing.

#include "activities/daily/DailyModel.h"
#include "activities/daily/DailyPorts.h"
#include "activities/daily/DailyView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;
using Engine::GameObject;

namespace {

// The board gets its rows and Ctor but no packet manager and no Initialize, so no daily info binds
// the rows here. A test that needs a card text sets entry.config itself, and values come from a
// port or are written straight into the entry.
class DailyViewTest : public ::testing::Test {
protected:
    DailyViewTest() {
        saved = DailyPorts::Current();
        DailyPorts::Current().isMenuUnlocked = [](int) { return true; };
        scene.MakeActive();
        board.dailyConfigSet = std::make_shared<DailyConfigSet>();
        for (const int id : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16}) {
            DailyConfig row;
            row.id(id);
            row.opid(100 + id);
            row.rank(id);
            row.describe("level {0}|all done|locked");
            board.dailyConfigSet->Add(id, std::move(row));
        }
        board.Ctor();
    }
    ~DailyViewTest() override { DailyPorts::Current() = saved; }

    // Builds the parts the tests measure: a sprite 200 wide, a child with the text and a child for
    // the red dot. The card component goes on last, when its children already exist.
    template <class Card>
    Card* MakeCard(GameObject* parent, const std::string& name) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<Engine::UISprite>()->width(200);
        GameObject::Create("Label", object)->AddComponent<Engine::UILabel>();
        GameObject::Create("RedDot", object);
        return object->AddComponent<Card>();
    }
    std::string Label(const DailyCard* card) {
        return card->GetGameObject()->FindChild("Label")->GetComponent<Engine::UILabel>()->text();
    }

    DailyPorts saved;
    DailyModel board;
    Engine::Scene scene;
    GameObject* holder = GameObject::Create("Cards");
};

TEST_F(DailyViewTest, ShownCardsSitSideBySideWithoutAGapForAHiddenOne) {
    // Shown cards step by 213, the 200 of a card plus 13: 164, 377, 590. Card b is hidden and
    // takes no step, so c gets the second place at 377 instead of the third.
    std::vector<DailyCard*> cards{MakeCard<DailyGemDup>(holder, "a"), MakeCard<DailyCarry>(holder, "b"),
                                  MakeCard<DailyFieldText>(holder, "c"), MakeCard<DailyArena>(holder, "d")};
    cards[1]->isShow = false;
    DailyView::LayOutCards(cards);
    EXPECT_FLOAT_EQ(cards[0]->GetGameObject()->LocalPosition().x, 164.f);
    EXPECT_FALSE(cards[1]->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(cards[2]->GetGameObject()->LocalPosition().x, 377.f);
    EXPECT_FLOAT_EQ(cards[3]->GetGameObject()->LocalPosition().x, 590.f);
    EXPECT_FLOAT_EQ(cards[3]->GetGameObject()->LocalPosition().y, -182.f);
}

TEST_F(DailyViewTest, RunningCardsComeFirstUnlessAScenarioPlays) {
    struct Case {
        bool idle;
        std::vector<int> order;
    };
    // With no scenario playing, the running cards 5 and 9 come before 1, ordered by rankID among
    // themselves; otherwise rankID alone gives 1, 5, 9. The cards are made in the order 9, 1, 5,
    // so neither result is there from the start.
    for (const Case& c : {Case{true, {5, 9, 1}}, Case{false, {1, 5, 9}}}) {
        std::vector<DailyCard*> cards;
        for (const auto& [rank, running] :
             std::vector<std::pair<int, bool>>{{9, true}, {1, false}, {5, true}}) {
            DailyCard* card = MakeCard<DailyGemDup>(holder, std::to_string(rank));
            card->rankID = rank;
            card->isRank = running;
            cards.push_back(card);
        }
        DailyView::ChangeRank(cards, c.idle);
        std::vector<int> order;
        for (const DailyCard* card : cards) order.push_back(card->rankID);
        EXPECT_EQ(order, c.order) << (c.idle ? "no scenario" : "a scenario plays");
    }
    // A null slot must be neither dereferenced nor moved; it stays at index 1.
    std::vector<DailyCard*> withHole{MakeCard<DailyGemDup>(holder, "x"), nullptr};
    DailyView::ChangeRank(withHole, true);
    EXPECT_EQ(withHole[1], nullptr) << "an empty slot stops the sort";
}

TEST_F(DailyViewTest, TheSnatchCardIsFinishedAtLevelSixAndMarkedBelow) {
    DailyDeposer* card = MakeCard<DailyDeposer>(holder, "snatch");
    DailyVO& entry = *board.GetDailyVO(DailyState::deposer);
    // Bound by hand, since the card takes its texts from the row and this board receives no
    // message that would bind it.
    entry.config = (*board.dailyConfigSet)[7];
    // The two levels lie on either side of the limit. At 5 the first text is filled in with the
    // level and the dot is on; at 6 the second text takes over and the dot goes out. Both run on
    // one card, so the dot must really be switched off.
    for (const auto& [level, text, dot] :
         std::vector<std::tuple<int, std::string, bool>>{{5, "level 5", true}, {6, "all done", false}}) {
        card->UpdateCard(&entry);
        // Written after UpdateCard has received the entry, so the UpdateView call that follows
        // draws exactly this level.
        entry.value1 = level;
        card->UpdateView();
        EXPECT_EQ(Label(card), text) << "level " << level;
        EXPECT_EQ(card->GetGameObject()->FindChild("RedDot")->ActiveSelf(), dot) << "level " << level;
    }
}

TEST_F(DailyViewTest, TheBoardStillRefreshesTheCardsAfterAHideAndAShow) {
    GameObject* root = GameObject::Create("DailyView");
    // The strip hangs under CardsPanel and then Cards, and the card object is named after its row
    // id, 7.
    GameObject* strip = GameObject::Create("Cards", GameObject::Create("CardsPanel", root));
    DailyDeposer* card = MakeCard<DailyDeposer>(strip, "7");
    DailyView* view = root->AddComponent<DailyView>();
    // Model and row have to be in place before Initialization, because that call already draws the
    // label, here "level 0".
    view->model = &board;
    for (DailyVO* entry : {board.GetDailyVO(DailyState::deposer)}) entry->config = (*board.dailyConfigSet)[7];
    view->Initialization();
    EXPECT_EQ(Label(card), "level 0");
    // ClearEvent plays the hiding and the second Initialization the new showing. The port answers
    // 3 only after both, so the label can reach "level 3" only through the board's signal, which
    // proves that the cards listen again.
    view->ClearEvent();
    view->Initialization();
    DailyPorts::Current().snatchLevel = [] { return std::optional<int>(3); };
    board.DailyActUpdate.Dispatch();
    EXPECT_EQ(Label(card), "level 3");
}

TEST_F(DailyViewTest, EveryShowingScrollsTheStripBackToItsFirstCard) {
    GameObject* root = GameObject::Create("DailyView");
    GameObject* panelObject = GameObject::Create("CardsPanel", root);
    auto* panel = panelObject->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    // The clip is 600 wide, while five cards 213 apart would span 4 x 213 + 200 = 1052, so there
    // is something to scroll.
    panel->baseClipRegion = {300.f, 0.f, 600.f, 300.f};
    panelObject->AddComponent<Engine::UIScrollView>();
    GameObject* strip = GameObject::Create("Cards", panelObject);
    MakeCard<DailyGemDup>(strip, "1");
    MakeCard<DailyFieldText>(strip, "2");
    MakeCard<DailyCarry>(strip, "3");
    MakeCard<DailyFellows>(strip, "4");
    MakeCard<DailyDeposer>(strip, "7");
    DailyView* view = root->AddComponent<DailyView>();
    view->model = &board;
    view->Initialization();
    auto* scroll = panelObject->GetComponent<Engine::UIScrollView>();
    // Measured after the first showing rather than assumed to be 0, so the test does not depend on
    // where the layout puts the first card.
    const float atFirstCard = panel->clipOffset().x;
    // Moves to the far end; without this the second showing would have nothing to undo.
    scroll->SetDragAmount(1.f, 0.f);
    ASSERT_GT(panel->clipOffset().x, atFirstCard) << "the strip is wider than its panel";
    view->Initialization();
    EXPECT_EQ(panel->clipOffset().x, atFirstCard);
    EXPECT_EQ(scroll->dragAmount().x, 0.f);
}

} // namespace
