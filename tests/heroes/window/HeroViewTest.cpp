// The hero window over a roster of the small ladder: who is listed, when the legend
// tab shows, another player's heroes and the own roster again, hiding back to the
// stars tab; and the red-hero entry ring over the fighting heroes.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "heroes/window/GrowthIcons.h"
#include "heroes/window/HeroView.h"
#include "heroes/window/HeroWindowRules.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/RedHeroEntry.h"
#include "heroes/window/UIHeroStarPanel.h"
#include "tests/heroes/upstep/UpstepTestKit.h"
#include "tests/heroes/window/BuiltTemplateKit.h"
#include "tests/heroes/window/GuideViewKit.h"
#include "widgets/controls/CircleScrollData.h"
#include "widgets/controls/CommonUISignal.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeadList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>

namespace Vek::Module::Hero::Testing {
namespace {

using Engine::GameObject;

// Shared setup for the window tests: one active scene, the roster of the upstep fixture, and a
// service table that the window reaches through the static HeroWindowServices::current. Messages
// the window would show are collected by id in messages, and their callbacks are dropped.
class HeroViewTest : public UpstepFixture {
protected:
    HeroViewTest() {
        scene.MakeActive();
        services.roster = &roster;
        services.showMessage = [this](int id, const std::function<void()>&) { messages.push_back(id); };
        HeroWindowServices::current = &services;
    }
    // The static pointer refers to a member of this fixture, so it is cleared here, before
    // services is destroyed, and the next test starts from null.
    ~HeroViewTest() override { HeroWindowServices::current = nullptr; }

    // Builds the window by hand with the child names and paths that the view looks up, then adds
    // HeroView last and calls Init, so the parts are in place when it starts. It does not show the
    // window; a test calls Show for that, after listing its heroes or before changing them.
    HeroView* MakeView() {
        GameObject* window = GameObject::Create("HeroView");
        // The head column as its template has it: a clipping panel that shows kInView
        // heads, a vertical grid with the proxy template, and the icon template.
        GameObject* heads = GameObject::Create("heads", window);
        auto* panel = heads->AddComponent<Engine::UIPanel>();
        panel->clipping = Engine::UIPanel::Clipping::SoftClip;
        // The region is a centre and a size. With rows of 44 and four in view it is centred at y
        // -88 and is 175 high, one unit less than the four rows' 176, which keeps the fifth row
        // out of view. The long roster test counts on exactly four heads.
        panel->baseClipRegion = {0.f, -kRow * kInView / 2.f, 120.f, kRow * kInView - 1.f};
        heads->AddComponent<Engine::UIScrollView>()->movement = Engine::UIScrollView::Movement::Vertical;
        GameObject* head = GameObject::Create(CommonUI::HeadList::kIconTemplate, heads);
        GameObject::Create("heroName", head)->AddComponent<Engine::UILabel>();
        GameObject::Create("select", head)->AddComponent<Engine::UISprite>();
        for (int i = 0; i < 3; ++i)
            GameObject::Create("star" + std::to_string(i), head)->AddComponent<Engine::UISprite>();
        head->AddComponent<CommonUI::HeadIcon>();
        auto* grid = GameObject::Create("grid", heads)->AddComponent<Engine::UIGrid>();
        grid->arrangement = Engine::UIGrid::Arrangement::Vertical;
        grid->cellHeight = kRow;
        GameObject::Create("proxy", grid->GetGameObject())->AddComponent<CommonUI::HeadListItemProxy>();
        heads->AddComponent<CommonUI::HeadList>();
        GameObject* tabs = GameObject::Create("tabs", window);
        for (int i = 0; i < HeroView::kTabs; ++i)
            GameObject::Create("selected", GameObject::Create("tab" + std::to_string(i), tabs));
        // Bare nodes are enough here, because the tests read just their active flag; the guide
        // test adds real content to starPanel itself.
        for (const char* part : {"starPanel", "legendPanel", "heroAvatarObj", "newSprite", "heroBag"})
            GameObject::Create(part, window);
        auto* view = window->AddComponent<HeroView>();
        view->Init();
        return view;
    }
    // Calls OnShow directly instead of going through the opening of a window. The parameters are
    // replaced on every call, so a plain Show(view) also clears another player's heroes left by an
    // earlier one.
    void Show(HeroView& view, std::shared_ptr<std::vector<std::any>> parameters = nullptr) {
        view.parameters = std::move(parameters);
        view.OnShow();
    }
    // The hero gets its potential and state before it enters the roster. The returned pointer is
    // the roster's own hero, so a test can change it later and the next Show sees the change. An
    // open window is not told of it from here.
    std::shared_ptr<HeroInfo> Listed(int id, std::uint32_t uid, HeroState state, int potential) {
        auto hero = Owned(id, uid, 0, 0);
        hero->config.potential(static_cast<std::uint32_t>(potential));
        hero->state(state);
        roster.AddHero(hero);
        return hero;
    }
    // A missing node counts as not shown, the same as an inactive one. ActiveSelf reads the node's
    // own flag, so a hidden parent does not make the result false.
    static bool Shown(HeroView& view, const std::string& path) {
        GameObject* node = view.GetGameObject()->FindChild(path);
        return node && node->ActiveSelf();
    }

    // The proxy named for the hero, and the head it made once in view (none before).
    static GameObject* ProxyOf(HeroView& view, const std::shared_ptr<HeroInfo>& hero) {
        return view.GetGameObject()->FindChild(std::string(HeroView::kHeadsPath) + "/Hero" +
                                               std::to_string(hero->uid()));
    }
    // Null can mean that there is no proxy, no proxy component, or no head made yet. The tests use
    // the last case to tell rows that have not come into view.
    static CommonUI::HeadIcon* HeadOf(GameObject* proxy) {
        auto* cell = proxy ? proxy->GetComponent<CommonUI::HeadListItemProxy>() : nullptr;
        return cell ? cell->GetCell() : nullptr;
    }
    static constexpr float kRow = 44.f;
    static constexpr int kInView = 4;

    Engine::Scene scene;
    HeroWindowServices services;
    std::vector<int> messages;
};

// The heroes strong and gone share id 2 and potential 160, so the state alone keeps uid 9 out. The
// hero weak stands one point below the limit of 120; selecting it while the legend tab is open has
// to move the window to tab 0, since that tab is then hidden.
TEST_F(HeroViewTest, HeroesThatLeftTheTeamAreNotListedAndPotential119HasNoLegendTab) {
    auto strong = Listed(2, 7, HeroState::Fight, 160);
    auto weak = Listed(3, 8, HeroState::Idle, 119);
    auto gone = Listed(2, 9, HeroState::Exit_Team, 160);
    HeroView* view = MakeView();
    Show(*view);
    EXPECT_EQ(view->listed().size(), 2u);
    EXPECT_EQ(std::count(view->listed().begin(), view->listed().end(), gone), 0);
    EXPECT_EQ(view->GetGameObject()->FindChild("heads/grid/Hero9"), nullptr);
    view->OnHeadIconSelect(strong);
    EXPECT_TRUE(Shown(*view, HeroView::kTab4Path));
    view->SelectTab(kLegendTab);
    EXPECT_EQ(view->curtab(), kLegendTab);
    EXPECT_TRUE(Shown(*view, "legendPanel"));
    view->OnHeadIconSelect(weak);
    EXPECT_EQ(view->curtab(), 0) << "no legend tab below potential 120";
    EXPECT_FALSE(Shown(*view, HeroView::kTab4Path));
    EXPECT_TRUE(Shown(*view, "starPanel"));
    // The legend tab coming back tells the tab buttons which tab is shown.
    std::vector<int> told;
    // At this point weak is selected and tab 0 is open. Going to strong brings the legend tab back
    // and reports 0; going to weak and selecting it again report nothing, so three selections
    // leave a single entry.
    auto& tabs = Widgets::CommonUISignal::tabButtonSelectSignal();
    const auto listener = tabs.AddListener([&told](int tab) { told.push_back(tab); });
    view->OnHeadIconSelect(strong);
    view->OnHeadIconSelect(weak);
    view->OnHeadIconSelect(weak);
    // The listener holds told by reference and the signal is shared beyond this test, so it is
    // removed before told goes out of scope.
    tabs.RemoveListener(listener);
    EXPECT_EQ(told, std::vector<int>{0});
}

// Both heroes fit in view, so both heads exist. The second is selected by hand because the window
// starts on the first hero, and the mark has to move with the selection instead of staying on
// both.
TEST_F(HeroViewTest, TheHeadListDrawsEachHeroAsAHeadIconAndMarksTheSelectedOne) {
    auto first = Listed(2, 7, HeroState::Fight, 160);
    auto second = Listed(3, 8, HeroState::Idle, 119);
    HeroView* view = MakeView();
    Show(*view);
    view->OnHeadIconSelect(second);
    for (const auto& hero : {first, second}) {
        CommonUI::HeadIcon* head = HeadOf(ProxyOf(*view, hero));
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->source(), hero);
        EXPECT_EQ(head->GetGameObject()->GetComponentAt<Engine::UILabel>("heroName")->text(),
                  hero->htmlName());
        EXPECT_EQ(head->isSelect(), hero == second);
    }
}

// Heads are reused between shows, and this checks that none keeps the name, source or click target
// of an earlier hero. The steps build on each other: the list goes from three heroes to two, three
// and four. Four is also the number of rows in view, so a head can be expected for every listed
// hero at every step.
TEST_F(HeroViewTest, EachShowLeavesOneClickableHeadPerListedHeroAsTheRosterShrinksAndGrows) {
    Listed(2, 7, HeroState::Fight, 160);
    auto b = Listed(3, 8, HeroState::Idle, 119);
    Listed(2, 9, HeroState::Idle, 160);
    HeroView* view = MakeView();
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"first show", [] {}},
        {"a hero leaves the team", [&] { b->state(HeroState::Exit_Team); }},
        {"a new hero comes", [&] { Listed(3, 10, HeroState::Idle, 119); }},
        {"the one that left comes back", [&] { b->state(HeroState::Idle); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // OnHide is called directly, so no close debounce applies, and it also runs before the
        // very first show, which the view has to bear.
        view->OnHide();
        step.change();
        Show(*view);
        std::vector<GameObject*> heads;
        // The grid also holds its template and proxies left over from a longer list. They are
        // inactive, so counting the active children gives the rows in use, in child order, which
        // has to match the order of listed().
        for (GameObject* proxy : view->GetGameObject()->FindChild(HeroView::kHeadsPath)->Children())
            if (proxy->ActiveSelf()) heads.push_back(proxy);
        ASSERT_EQ(heads.size(), view->listed().size());
        for (std::size_t i = 0; i < heads.size(); ++i) {
            const auto& hero = view->listed()[i];
            EXPECT_EQ(heads[i]->Name(), "Hero" + std::to_string(hero->uid()));
            CommonUI::HeadIcon* head = HeadOf(heads[i]);
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(head->source(), hero);
            EXPECT_EQ(head->GetGameObject()->GetComponentAt<Engine::UILabel>("heroName")->text(),
                      hero->htmlName());
        }
        // A head that showed another hero before selects the one it shows now, clicked by
        // its path as a player's script clicks it.
        heads.back()->SendMessage("OnClick");
        // The last row is the one most likely to change hands as the list grows and shrinks, so
        // its click shows whether the handler follows the hero now bound to it.
        EXPECT_EQ(view->currentHero(), view->listed().back());
    }
    EXPECT_EQ(view->listed().size(), 4u);
}

// What a player sees of the head column and what the window reports: the listed heroes in
// order, the selected one, and per proxy its name and the head it shows, if any.
std::vector<std::string> HeadColumnLook(HeroView& view) {
    // Uid 0 stands for no selected hero, so a window without one still gives a line that can be
    // compared.
    std::vector<std::string> look{"selected " +
                                  std::to_string(view.currentHero() ? view.currentHero()->uid() : 0)};
    for (GameObject* proxy : view.GetGameObject()->FindChild(HeroView::kHeadsPath)->Children()) {
        if (!proxy->ActiveSelf()) continue;
        std::string line = proxy->Name();
        auto* cell = proxy->GetComponent<CommonUI::HeadListItemProxy>();
        CommonUI::HeadIcon* head = cell ? cell->GetCell() : nullptr;
        // A proxy out of view may have no head, or an inactive one; both give just the proxy's
        // name, so a window that once scrolled or reused heads can still equal a new one.
        if (head && head->GetGameObject()->ActiveSelf()) {
            line += " shows " + std::to_string(head->source() ? head->source()->uid() : 0) + " " +
                    head->GetGameObject()->GetComponentAt<Engine::UILabel>("heroName")->text() +
                    (head->isSelect() ? " selected" : "");
            // The sprite names of the active stars are added in order, so a change of step or
            // colour that fails to reach a head shows up as a difference in the text.
            for (Engine::UISprite* star : head->stars)
                if (star->GetGameObject()->ActiveSelf()) line += " " + star->spriteName;
        }
        look.push_back(std::move(line));
    }
    // The uids from listed() follow the drawn rows, which catches a window whose list is right
    // while its column is stale, or the other way round.
    for (const auto& hero : view.listed()) look.push_back("listed " + std::to_string(hero->uid()));
    return look;
}

// Whatever the window reuses between shows, the result has to equal that of a window built from
// nothing. Eight heroes against four rows in view make some rows without heads part of the
// comparison.
TEST_F(HeroViewTest, AShowAfterChangesMadeWhileHiddenListsAndDrawsAsAWindowBuiltAfresh) {
    // Two fighters of one formation place keep the roster's order between them.
    auto fighter = Listed(2, 7, HeroState::Fight, 160);
    auto partner = Listed(3, 8, HeroState::Fight, 160);
    std::vector<std::shared_ptr<HeroInfo>> idle;
    // The index in idle is the uid minus 20, and even uids get id 2, odd ones id 3. The later
    // entry that removes uid 22 takes idle[2], which no other entry touches.
    for (std::uint32_t uid = 20; uid < 26; ++uid)
        idle.push_back(Listed(2 + int(uid % 2), uid, HeroState::Idle, 119));
    HeroView* view = MakeView();
    Show(*view);
    OtherPlayerHeroes other;
    other.heros = {Owned(3, 100, 0, 0), Owned(2, 101, 0, 0)};
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The entries are applied in this order and are not undone, so each one works on the roster
    // left by those before it. Moving or removing an entry changes the starting point of all that
    // follow.
    const Change changes[] = {
        {"nothing", [] {}},
        {"a hero comes", [&] { Listed(3, 30, HeroState::Idle, 119); }},
        {"a hero goes", [&] { roster.RemoveHero(22); }},
        {"a fighter goes and comes back behind its partner",
         [&] { roster.AddHero(roster.RemoveHero(fighter->uid())); }},
        {"an idle hero fights", [&] { idle[4]->state(HeroState::Fight); }},
        {"a fighter rests", [&] { partner->state(HeroState::Idle); }},
        {"a hero leaves the team", [&] { idle[0]->state(HeroState::Exit_Team); }},
        {"a fighter moves up in the formation", [&] { fighter->config.formation(3); }},
        {"a hero turns violet", [&] { idle[5]->heroVO->violetStage = 1; }},
        {"a hero takes a step", [&] { idle[3]->heroVO->SetUpstepLevel(2); }},
        // A fighter's place does not follow its colour or stars, only its head does.
        {"a fighter in view takes a step", [&] { fighter->heroVO->SetUpstepLevel(1); }},
        {"a fighter in view turns violet", [&] { fighter->heroVO->violetStage = 1; }},
        {"another player's heroes are shown between",
         [&] { Show(*view, std::make_shared<std::vector<std::any>>(std::vector<std::any>{other})); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        view->lastClickTimeForWindow = -1.f; // past the close debounce
        view->Hide();
        // The change runs between Hide and Show, so the window has to find it by itself on the
        // next show. The last entry calls Show with the other player's heroes, so the plain Show
        // below follows it without a Hide between them.
        change.make();
        Show(*view);
        // The window keeps its hero across shows where a fresh one takes the first.
        HeroView* fresh = MakeView();
        Show(*fresh);
        fresh->OnHeadIconSelect(view->currentHero());
        EXPECT_EQ(HeadColumnLook(*view), HeadColumnLook(*fresh));
        // Both windows live in the same scene over the same roster and services. The fresh one is
        // destroyed at once, so that it is gone before the next change is made.
        GameObject::DestroyImmediate(fresh->GetGameObject());
    }
}

// Twenty idle heroes against four rows in view: the proxies exist for all, while heads are made
// for the rows that can be seen.
TEST_F(HeroViewTest, ALongRosterMakesHeadsOnlyInViewAndMovingToAHeroBringsItsMarkedHeadIntoView) {
    for (std::uint32_t uid = 100; uid < 120; ++uid) Listed(2 + int(uid % 2), uid, HeroState::Idle, 119);
    HeroView* view = MakeView();
    Show(*view);
    ASSERT_EQ(view->listed().size(), 20u);
    auto shownHeads = [&] {
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < view->listed().size(); ++i) {
            // Being made is not enough to count: after scrolling, a head may exist and be
            // inactive, so its active flag is checked too.
            CommonUI::HeadIcon* head = HeadOf(ProxyOf(*view, view->listed()[i]));
            if (head && head->GetGameObject()->ActiveSelf()) shown.push_back(i);
        }
        return shown;
    };
    EXPECT_EQ(shownHeads(), (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(HeadOf(ProxyOf(*view, view->listed()[4])), nullptr) << "no head is made out of view";
    EXPECT_TRUE(HeadOf(ProxyOf(*view, view->listed()[0]))->isSelect()) << "the first hero is selected";

    // The pointer is copied, so it still names the same hero whatever later happens to the list.
    const auto far = view->listed()[15];
    view->OnHeadIconSelect(far);
    auto* heads = view->GetGameObject()->GetComponentAt<CommonUI::HeadList>(HeroView::kHeadListPath);
    ASSERT_NE(heads, nullptr);
    // MoveTo takes the hero's uid, not its row. Row 15 ends up second in view, with rows 14 to 17
    // shown. The last possible view would be rows 16 to 19, so the end of the list does not limit
    // this move.
    heads->MoveTo(static_cast<std::int32_t>(far->uid()));
    EXPECT_EQ(shownHeads(), (std::vector<std::size_t>{14, 15, 16, 17}));
    for (std::size_t i : {14u, 15u, 16u, 17u}) {
        CommonUI::HeadIcon* head = HeadOf(ProxyOf(*view, view->listed()[i]));
        EXPECT_EQ(head->source(), view->listed()[i]);
        EXPECT_EQ(head->isSelect(), i == 15u) << i;
    }
    // A click on a head made late selects its hero.
    ProxyOf(*view, view->listed()[17])->SendMessage("OnClick");
    EXPECT_EQ(view->currentHero(), view->listed()[17]);
    // The hero chosen before is still in view next to the new one, so its head has to lose the
    // mark without being drawn anew by a scroll.
    EXPECT_FALSE(HeadOf(ProxyOf(*view, far))->isSelect());
}

// The other player's heroes travel in the parameters and are not added to the roster, so the
// second, plain show has to list one hero again. No hide comes between the two shows, and both the
// legend tab and the bag node follow the owner.
TEST_F(HeroViewTest, AnotherPlayersHeroesThenAPlainOpenShowTheOwnRosterAgain) {
    auto own = Listed(2, 7, HeroState::Fight, 160);
    HeroView* view = MakeView();
    OtherPlayerHeroes other;
    other.heros = {Owned(3, 100, 0, 0), Owned(2, 101, 0, 0)};
    Show(*view, std::make_shared<std::vector<std::any>>(std::vector<std::any>{other}));
    EXPECT_TRUE(view->showsOtherPlayer());
    ASSERT_EQ(view->listed().size(), 2u);
    EXPECT_EQ(view->currentHero(), other.heros[0]);
    EXPECT_FALSE(Shown(*view, HeroView::kTab4Path)) << "no legend tab for another player's hero";
    EXPECT_FALSE(Shown(*view, HeroView::kNewHeroAnimationPath)) << "no own hero bag beside his heroes";
    Show(*view);
    EXPECT_FALSE(view->showsOtherPlayer());
    ASSERT_EQ(view->listed().size(), 1u);
    EXPECT_EQ(view->currentHero(), own);
    EXPECT_TRUE(Shown(*view, HeroView::kNewHeroAnimationPath));
}

TEST_F(HeroViewTest, AnEntryByListPositionSelectsThatHeadAndTab) {
    Listed(2, 7, HeroState::Fight, 160);
    Listed(3, 8, HeroState::Idle, 100);
    HeroView* view = MakeView();
    Show(*view);
    ASSERT_EQ(view->listed().size(), 2u);
    // The first argument is the tab and the second the zero-based position in listed().
    view->ToPageAndSelectHero(1, 1);
    EXPECT_EQ(view->curtab(), 1);
    EXPECT_EQ(view->currentHero(), view->listed()[1]);
    // The two arguments are handled apart: position 5 is past a list of two, so the hero stays,
    // yet the tab still changes to 0.
    view->ToPageAndSelectHero(0, 5);
    EXPECT_EQ(view->curtab(), 0);
    EXPECT_EQ(view->currentHero(), view->listed()[1]) << "a position past the list keeps the hero";
    // A quest link reaches the same entry by its name once the window is open.
    EXPECT_TRUE(view->CallOperation(HeroView::kSelectPageAndHero,
                                    std::make_shared<std::vector<std::any>>(std::vector<std::any>{2, 0})));
    // The operation's parameters come in the same order as the direct call's, so {2, 0} means tab
    // 2 and the first hero.
    EXPECT_EQ(view->curtab(), 2);
    EXPECT_EQ(view->currentHero(), view->listed()[0]);
}

// A parameter of a foreign type is handed to the otherPlayerHeroes service, which may turn it into
// a hero list. An empty optional means that it is no such record, and the window then falls back
// to the own roster.
TEST_F(HeroViewTest, AnotherFeaturesRecordOfAPlayerShowsThatPlayersHeroes) {
    Listed(2, 7, HeroState::Fight, 160);
    HeroView* view = MakeView();
    OtherPlayerHeroes other;
    other.heros = {Owned(3, 100, 0, 0)};
    services.otherPlayerHeroes = [&other](const std::any& parameter) -> std::optional<OtherPlayerHeroes> {
        // The pointer form of any_cast gives null for another type instead of throwing, so the
        // name is compared only when the parameter really is a string.
        if (const auto* name = std::any_cast<std::string>(&parameter); name && *name == "Lin") return other;
        return std::nullopt;
    };
    Show(*view, std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::string("Lin")}));
    EXPECT_TRUE(view->showsOtherPlayer());
    ASSERT_EQ(view->listed().size(), 1u);
    EXPECT_EQ(view->currentHero(), other.heros[0]);
    Show(*view, std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::string("Mo")}));
    EXPECT_FALSE(view->showsOtherPlayer()) << "a parameter that is no such record shows the own roster";
}

TEST_F(HeroViewTest, HidingTheWindowResetsTheTab) {
    Listed(2, 7, HeroState::Fight, 160);
    HeroView* view = MakeView();
    Show(*view);
    view->SelectTab(2);
    EXPECT_EQ(view->curtab(), 2);
    view->lastClickTimeForWindow = -1.f; // past the close debounce
    view->Hide();
    // The tab is already 0 while the window is hidden, so the reset belongs to hiding; the second
    // check shows that the next show keeps it.
    EXPECT_EQ(view->curtab(), 0);
    Show(*view);
    EXPECT_EQ(view->curtab(), 0);
}

// The window is never shown here: setView has to find its targets from the node tree alone.
// Variable 12 leads to the close control and 2 and 5 to the growth icon of that number, while 7
// leads nowhere.
TEST_F(HeroViewTest, TheGuidePointsAtTheCloseControlOrAGrowthIconByItsVariable) {
    HeroView* view = MakeView();
    GameObject* window = view->GetGameObject();
    GameObject::Create("closeButton", window);
    GameObject* starPanel = window->FindChild("starPanel");
    GameObject::Create(UIHeroStarPanel::kOldContainerParentPath, starPanel);
    GameObject* pre = GameObject::Create(UIHeroStarPanel::kNewContainerPrePath, starPanel);
    // The container is an inactive template, and setView has to make the shown one from it. The
    // icons are therefore looked up below container afterwards, not below pre.
    pre->SetActive(false);
    for (int pos = 0; pos < HeroView::kGuideGrowthIcons; ++pos)
        GameObject::Create("growup" + std::to_string(pos), pre)->AddComponent<UIHeroStarGrowupIcon>();
    pre->AddComponent<UIStarContainer>();
    starPanel->AddComponent<UIHeroStarPanel>();

    const std::vector<UI::IQuideView*> views = GuideViews({12, 2, 7, 5});
    RecordingGuideScenario scenario;
    view->setView(views, scenario);
    GameObject* container = starPanel->FindChild(UIHeroStarPanel::kContainerPath);
    ASSERT_NE(container, nullptr) << "the shown container is made from its template";
    EXPECT_EQ(views[0]->sObject(), window->FindChild("closeButton")->GetComponent<UI::ScenarioObject>());
    EXPECT_EQ(views[1]->sObject(), container->FindChild("growup2")->GetComponent<UI::ScenarioObject>());
    // The comparison above would also hold if both sides were null, so this makes sure that the
    // icon was given a real scenario object.
    EXPECT_NE(views[1]->sObject(), nullptr);
    EXPECT_EQ(views[2]->sObject(), nullptr) << "6 to 9 point at nothing";
    EXPECT_EQ(views[3]->sObject(), container->FindChild("growup5")->GetComponent<UI::ScenarioObject>());
    // Each view is bound under its variable plus 100, in the order given. 107 is among them
    // although variable 7 has no object to point at.
    EXPECT_EQ(scenario.bound, (std::vector<int>{112, 102, 107, 105}));
}

// The uid 999 belongs to no bond member in either call. The tab changes both times, and a missing
// growth state or member must not stop the call halfway.
TEST_F(HeroViewTest, TheBondsPageOfAHeroWithoutThatMemberOnlySwitchesTabAndHero) {
    Listed(2, 7, HeroState::Fight, 160);
    auto second = Listed(3, 8, HeroState::Idle, 160);
    HeroView* view = MakeView();
    Show(*view);
    view->ToYokePage(2, 999, HeroInfo::CreateInstance(3, true)); // no growth state
    EXPECT_EQ(view->curtab(), 2);
    EXPECT_NE(view->currentHero(), second);
    view->ToYokePage(2, 999, second); // a uid in none of its bonds
    EXPECT_EQ(view->curtab(), 2);
    EXPECT_EQ(view->currentHero(), second);
}

// Adds the entry window to the shared setup. Tests list their fighters first and then call
// MakeEntry, because the frame it runs fills the ring; ring stays null until that has succeeded.
class RedHeroEntryTest : public HeroViewTest {
protected:
    // The entry window as the content build made it, through its first frame (its
    // start step): the ring has its cards and stands at slot 0.
    RedHeroEntryPanel* MakeEntry() {
        GameObject* window = BuiltTemplateCopy("RedHeroEntryPanel");
        // Without a template copy there is nothing to run, so null goes back and the tests stop at
        // their ASSERT_NE instead of following a null pointer.
        if (!window) return nullptr;
        scene.RunFrame();
        ring = window->GetComponentAt<Widgets::UICircleScrollView>("circleScrollView");
        return window->GetComponent<RedHeroEntryPanel>();
    }
    // One whole gesture: press, drag sideways by dx, release. A negative dx drags left; Turn(-5.f)
    // moves the ring by one slot.
    void Turn(float dx) {
        ring->OnPress(true);
        ring->OnDrag({dx, 0.f});
        ring->OnPress(false);
    }
    static bool EnterShown(RedHeroEntryPanel& entry) {
        return entry.GetGameObject()->FindChild("enterButton")->ActiveSelf();
    }

    Widgets::UICircleScrollView* ring = nullptr;
};

// Four is one fewer than the ring's five cards. The ring is not filled in part: every card stays
// without a hero and the enter button is hidden.
TEST_F(RedHeroEntryTest, FourFightersLeaveTheRingEmpty) {
    for (std::uint32_t uid = 1; uid <= 4; ++uid) Listed(2, uid, HeroState::Fight, 160);
    RedHeroEntryPanel* entry = MakeEntry();
    ASSERT_NE(entry, nullptr);
    for (int i = 0; i < RedHeroEntryPanel::kCards; ++i) EXPECT_EQ(entry->card(i)->hero(), nullptr) << i;
    EXPECT_FALSE(EnterShown(*entry));
}

TEST_F(RedHeroEntryTest, TurningTheRingBringsItsHeroToTheFrontAndTheFrontCardEntersIt) {
    std::vector<std::shared_ptr<HeroInfo>> fighters;
    for (std::uint32_t uid = 1; uid <= 5; ++uid) fighters.push_back(Listed(2, uid, HeroState::Fight, 160));
    // The levels 11 and 12 lie on both sides of the entry limit, on the card in front at the start
    // and on the one that one turn brings there.
    fighters[0]->rawStarLevel = 11;
    fighters[4]->rawStarLevel = 12;
    std::vector<int> opened;
    services.openWindow = [&opened](int menu, const std::function<void(UI::Window&)>&) {
        opened.push_back(menu);
    };
    RedHeroEntryPanel* entry = MakeEntry();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->items.size(), static_cast<std::size_t>(RedHeroEntryPanel::kCards));
    for (int i = 0; i < RedHeroEntryPanel::kCards; ++i)
        EXPECT_EQ(entry->card(i)->hero(), fighters[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(entry->front(), 0);
    EXPECT_FALSE(EnterShown(*entry)) << "step 11 in front";
    // Card 1 is not in front, so its click does nothing, not even a refusal. The same click on the
    // front card is answered with the step message, because its hero stands at 11.
    entry->card(1)->OnClick();
    EXPECT_TRUE(messages.empty()) << "a card behind does not enter";
    entry->card(0)->OnClick();
    EXPECT_EQ(messages, std::vector<int>{kStepTooLowMessage});

    Turn(-5.f);
    EXPECT_EQ(ring->off, 1);
    // With five cards and off at 1 this is (5 - 1) mod 5 = 4; before the turn it was (5 - 0) mod 5
    // = 0. The card keeps its hero and its number, and just its slot changes.
    EXPECT_EQ(entry->front(), 4) << "(n - off) mod n";
    EXPECT_EQ(entry->card(4)->data()->index, 0) << "the card moved to the front slot";
    EXPECT_TRUE(EnterShown(*entry));
    entry->card(4)->OnClick();
    EXPECT_EQ(opened, std::vector<int>{kRedHeroWindowMenu});
}

} // namespace
} // namespace Vek::Module::Hero::Testing
