// The item-get window: its confirm button appears when the gains have all been shown
// or after showCloseDelay, whichever is first; reward texts; titles; the gain command.

#include "tests/items/core/ItemTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "items/core/ItemCommands.h"
#include "items/core/ItemGetAvatar.h"
#include "items/core/ItemGetView.h"
#include "proto/HeroAvatarConfig.h"
#include "ui/framework/GuideHooks.h"
#include "widgets/icons/ItemIncomeList.h"

namespace Vek::Module::Inventory::Testing {
namespace {

// Puts an ItemGetView on a hand-built window in a scene that runs on a virtual clock, so time
// passes only while Seconds runs frames. The constructor shows the window, and each fixture test
// then feeds it items or a reward text and reads the confirm button, the title or the close
// callbacks. The tests of GetItemCommand and ItemGetAvatar at the end do without the fixture and
// build what they need themselves.
class ItemGetViewTest : public ItemFixture {
protected:
    ItemGetViewTest() {
        // Switched before the scene and the window exist, so nothing they time from the start can
        // read the real clock.
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        // GameObject::Create is given no scene, so one has to be active before the first object is
        // made.
        scene->MakeActive();
        Engine::GameObject* window = Engine::GameObject::Create("ItemGetView");
        Engine::GameObject::Create("Title", window)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("Info", window)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("Confirm", window)->AddComponent<Engine::UIWidget>();
        if (withIncomeList_)
            income =
                Engine::GameObject::Create("IncomeList", window)->AddComponent<CommonUI::ItemIncomeList>();
        view = window->AddComponent<ItemGetView>();
        // The view keeps a pointer to the base fixture's factory, which therefore has to outlive
        // the window.
        view->factory = &factory;
        view->Show();
    }
    // A destructor body runs before members and base are destroyed, so the window goes while the
    // clock and the factory it points to are still alive.
    ~ItemGetViewTest() override { scene.reset(); }

    // Time moves in whole frames of 1/60 s. Adding 0.5 before the cast rounds to the nearest
    // frame, so a product that lands just under a whole number loses none: 1.9 s gives 114 frames
    // and 0.2 s gives 12.
    void Seconds(double seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames) {
            // The clock moves first, so the frame that follows already sees the new time.
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }
    // Reads the active flag and not the alpha, so a button that is still fading in counts as
    // shown.
    bool ConfirmShown() const { return view->ConfirmButton()->ActiveSelf(); }

    bool withIncomeList_ = true;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    CommonUI::ItemIncomeList* income = nullptr;
    ItemGetView* view = nullptr;
};

TEST_F(ItemGetViewTest, ASlowListShowsTheButtonAfterTheDelay) {
    EXPECT_FALSE(ConfirmShown()) << "hidden on showing";
    income->delay = 5.f; // the list takes longer than the window's delay
    view->UpdateViewList({factory.MakeItem(kBread, 2), nullptr});
    EXPECT_EQ(income->Items().size(), 1u) << "missing entries are dropped";
    Seconds(1.9);
    EXPECT_FALSE(ConfirmShown());
    // 114 + 12 frames make 2.1 s, so the button has to appear between 1.9 s and 2.1 s, well before
    // the list's 5 s.
    Seconds(0.2);
    EXPECT_TRUE(ConfirmShown());
}

TEST_F(ItemGetViewTest, AListThatCompletesEarlyShowsTheButtonThenAndTheDelayChangesNothing) {
    view->UpdateViewList({factory.MakeItem(kBread, 2)});
    Seconds(0.5);
    // Completion is raised by hand and no frame runs before the next check, so the button has to
    // appear within the callback itself.
    income->OnComplete.Invoke();
    EXPECT_TRUE(ConfirmShown());
    const float alpha = view->ConfirmButton()->GetComponent<Engine::UIWidget>()->alpha();
    // This brings the total to 2.5 s, past the window's own delay, which has then had its chance
    // to act on a button already shown.
    Seconds(2.0);
    EXPECT_TRUE(ConfirmShown());
    EXPECT_GE(view->ConfirmButton()->GetComponent<Engine::UIWidget>()->alpha(), alpha)
        << "no second fade from 0";
}

TEST_F(ItemGetViewTest, ARewardTextSkipsEntriesWithoutACount) {
    // "|" parts the entries and "," parts id from count: "501,5" gives five of item 501, while
    // "1001" has no count and is skipped.
    view->UpdateView("501,5|1001", "|", ",");
    ASSERT_EQ(income->Items().size(), 1u);
    EXPECT_EQ(income->Items()[0]->Count(), 5);
    view->UpdateView("", "|", ",");
    EXPECT_EQ(income->Items().size(), 1u) << "an empty text changes nothing";
}

TEST_F(ItemGetViewTest, ARewardTextLetsAGuideStepOnTheConfirmButtonCloseOnItsTap) {
    // The guide component has to be on the button before UpdateView, which sets the flag on it.
    auto* scenario = view->ConfirmButton()->AddComponent<UI::ScenarioObject>();
    view->UpdateView("", "|", ",");
    EXPECT_FALSE(scenario->closeOnClick) << "an empty text changes nothing";
    view->UpdateView("501,5", "|", ",");
    EXPECT_TRUE(scenario->closeOnClick);
}

TEST_F(ItemGetViewTest, ACustomTitleLastsUntilTheWindowIsDisabled) {
    view->CustomTitle("Sweep rewards");
    EXPECT_EQ(view->TitleLabel()->text(), "Sweep rewards");
    view->GetGameObject()->SetActive(false);
    view->Show();
    // Show follows the disabling without a new CustomTitle, so a title left over from the last
    // opener would be seen here.
    EXPECT_EQ(view->TitleLabel()->text(), ItemGetView::defname());
}

TEST_F(ItemGetViewTest, TheConfirmHidesTheWindowAndTellsTheOpener) {
    int closed = 0;
    view->OnClose.Add([&] { ++closed; });
    Seconds(1.0); // the window ignores clicks in its first moments
    view->OnClickConfirm();
    EXPECT_EQ(closed, 1);
}

TEST_F(ItemGetViewTest, AnOpenersCloseOnceActionRunsAtTheNextCloseOnly) {
    int first = 0, second = 0;
    view->CloseOnce([&] { ++first; });
    Seconds(1.0);
    view->OnClickConfirm();
    // The reused window opens again for another opener.
    view->CloseOnce([&] { ++second; });
    // No wait is needed this time: the clock already stands at one second and Show is not called
    // again.
    view->OnClickConfirm();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(GetItemCommandTest, OnlyKindsTwoAndThreeReachTheBagStrip) {
    for (const int kind : {1, 2, 3, 4}) {
        // A new command and signal for each kind keep the count at 0 or 1 per pass.
        GetItemCommand command;
        command.showSignal = std::make_shared<ShowGetItemSignal>();
        int shownLists = 0;
        command.showSignal->AddListener([&](ItemList) { ++shownLists; });
        command.type = kind;
        command.Execute();
        EXPECT_EQ(shownLists, kind == 2 || kind == 3 ? 1 : 0) << kind;
    }
}

} // namespace
} // namespace Vek::Module::Inventory::Testing

namespace Vek::Module::Inventory::Testing {
namespace {

TEST(ItemGetAvatarTest, TheAvatarsNameShowsUntilAClick) {
    auto scene = std::make_unique<Engine::Scene>();
    scene->MakeActive();
    Engine::GameObject* window = Engine::GameObject::Create("ItemGetAvatar");
    Engine::UILabel* desc = Engine::GameObject::Create("Desc", window)->AddComponent<Engine::UILabel>();
    auto* avatar = window->AddComponent<ItemGetAvatar>();
    PB::HeroAvatarConfig row;
    row.heroId(5);
    row.name("Guan Yu");
    avatar->UpdateView(row);
    EXPECT_EQ(desc->text(), "Guan Yu");
    ASSERT_NE(avatar->Hero(), nullptr);
    EXPECT_EQ(avatar->Hero()->id, 5);
    int clicked = 0;
    avatar->clickAction = [&] { ++clicked; };
    // One click does both things checked below: it hides the name label and runs clickAction.
    avatar->OnClick();
    EXPECT_FALSE(desc->GetGameObject()->ActiveSelf());
    EXPECT_EQ(clicked, 1);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
