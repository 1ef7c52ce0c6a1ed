// The treasure windows over the treasure fixture's tables, with a fourth first-floor
// treasure (5): the floor buttons of a hero, the action button's gate and refusals,
// the reactions to rune replies, the choice list's cells and recast price, and the
// pop-ups' costs, rune texts and placement.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "heroes/treasureview/PreciousInfoCell.h"
#include "heroes/treasureview/PreciousListView.h"
#include "heroes/treasureview/PreciousPopups.h"
#include "heroes/treasureview/PreciousView.h"
#include "heroes/treasureview/PreciousViewPorts.h"
#include "heroes/treasureview/PreciousViewRegistration.h"
#include "heroes/window/UIHeroItemNeed.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/ScreenManager.h"
#include "proto/RequestTable.h"
#include "tests/heroes/treasure/PreciousFixture.h"
#include "tests/net/NetTestKit.h"
#include "tests/player/props/PropTestTable.h"
#include "tests/ui/ShippedWindows.h"
#include "tests/widgets/icons/HeadColumnKit.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeadList.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <any>
#include <functional>

namespace Vek::Module::Hero::Testing {
namespace {

using Engine::GameObject;

// Builds the treasure windows from nodes made by hand, or from the shipped template for the tips,
// and drives them through their handlers. Windows read the hero, floor and treasure from the
// service's model, so a test fills the model or the parameters before it calls InitView or
// UpdateView. What they do comes back through ports that record menus and messages, and through a
// sender that keeps the packets. Clock, gold and held items are plain fields a test changes
// between clicks. Listeners are added by the builders and removed by the test.
struct Opened {
    int menu;
    UI::Parameters parameters;
};

// Adds a scene, a packet manager over fakes and the window ports to the table fixture. The message
// port writes to the same `messages` list as the service's own port, so a test sees both sources
// in one order of arrival.
class PreciousWindowsTest : public PreciousTablesFixture {
protected:
    // Treasure 5 opens at 12, below the second floor's 30, so it joins treasures 1 and 3 on the
    // first floor. Like 3 it gets three levels and no runes, as the tables add runes for ids up to
    // 2.
    PreciousWindowsTest() : PreciousTablesFixture({{1, 10}, {2, 30}, {3, 10}, {4, 50}, {5, 12}}) {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // The recording sender takes the place of a connection, which is how Sent can count what a
        // click sent.
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        service.packetManager = &packets;
        PreciousViewPorts& ports = PreciousViewPorts::Current();
        ports.openMenu = [this](int menu, UI::Parameters parameters) {
            opened.push_back({menu, parameters});
        };
        ports.message = [this](int id, std::vector<std::string> args, std::function<void()> confirm) {
            messages.push_back(id);
            lastArgs = std::move(args);
            // A question is answered with yes at once, after its id and arguments are stored. One
            // click can therefore show a message and send its packet before it returns.
            if (confirm) confirm();
        };
        // Time stands still unless a test moves `now`, so waits between clicks are exact.
        ports.now = [this] { return now; };
        ports.gold = [this] { return gold; };
    }
    ~PreciousWindowsTest() override {
        // The packet manager goes before the service, which lets it go when destroyed.
        service.packetManager = nullptr;
        // The ports are shared by all tests and their functions hold a pointer to this fixture.
        // Emptying them also drops the extra ports some tests set, such as loadEffect and
        // viewWidth.
        PreciousViewPorts::Current() = {};
    }

    // Returns the node, not the label, so calls can be nested to build a button with its text in
    // one line.
    static GameObject* Child(GameObject* parent, const std::string& name, bool label = false) {
        GameObject* node = GameObject::Create(name, parent);
        if (label) node->AddComponent<Engine::UILabel>();
        return node;
    }
    // The treasure panel with its six slots and flashes.
    PreciousInfoCell* MakePanel(GameObject* parent = nullptr) {
        // The names are the paths by which tests look up the parts, so they must change together.
        // The panel component is added last, when its whole tree is in place.
        GameObject* root = GameObject::Create("piCell1", parent);
        Child(root, "preciousIcon")->AddComponent<CommonUI::UIImage>();
        for (const char* name : {"preciousName", "preciousHint", "costLabel"}) Child(root, name, true);
        Child(Child(root, "actBtn"), "actLabel", true);
        // These start hidden, so a flash found active later was switched on by the panel.
        for (const char* name : {"upLevelEffect", "runeEffect", "buttonEffect", "costIcon"})
            Child(root, name)->SetActive(false);
        Child(root, "effectPanel")->AddComponent<Engine::UIPanel>();
        GameObject* runes = Child(root, "runeContainer");
        // Slots are named rune0 to rune5, counted from zero, while rune ids count from one.
        for (int i = 0; i < 6; ++i) {
            GameObject* slot = Child(runes, "rune" + std::to_string(i));
            Child(slot, "icon")->AddComponent<CommonUI::UIImage>();
            Child(slot, "facula")->SetActive(false);
            slot->AddComponent<PreciousRuneCell>();
        }
        return root->AddComponent<PreciousInfoCell>();
    }
    // Shows hero `hero` on floor `floor` as the treasure window would.
    PreciousInfoCell* ShowPanel(const std::shared_ptr<HeroInfo>& hero, int floor) {
        service.model().selectHero = hero;
        service.model().selectFloor = floor;
        // Floors count from one and the list from zero: floor 2 reads index 1. The hero must hold
        // at least `floor` treasures, or the index runs past the end.
        service.model().selectPreciousId = hero->heroVO->preciousIds[static_cast<std::size_t>(floor - 1)];
        // A new panel is built on each call, so nothing an earlier panel remembers, such as its
        // last click, carries over.
        PreciousInfoCell* panel = MakePanel();
        panel->UpdateView(hero, floor);
        return panel;
    }
    // The treasure window with its panel, head list, floor-button template and buttons;
    // the head list and the workshop button stand in the left block, the others one in
    // each right block, as the window's template has them.
    PreciousView* MakeView() {
        // Leaves the window listening but without a hero. The caller sets parameters and calls
        // InitView, or calls OnSelectHeroChange itself, and later calls RemoveListener.
        GameObject* root = GameObject::Create("PreciousView");
        Child(root, "background")->AddComponent<Engine::UISprite>()->SetDimensions(1140, 640);
        GameObject* left = Child(root, "leftUIObj");
        auto* block = left->AddComponent<Engine::UIWidget>();
        block->pivot(Engine::Pivot::Left);
        block->SetDimensions(220, 640);
        // The background is 1140 wide, so -570 is its left edge, where the block's left pivot
        // lies.
        left->SetLocalPosition({-570.f, 0.f, 0.f});
        // The order matters: entry i goes into block rightBtn(i + 1), and the tests use paths such
        // as rightBtn1/recastBtn.
        const char* rightButtons[] = {"recastBtn", "onekeyBtn", "closeBtn"};
        for (int i = 0; i < 3; ++i) {
            GameObject* right = Child(root, "rightBtn" + std::to_string(i + 1));
            right->AddComponent<Engine::UIWidget>()->SetDimensions(72, 640);
            right->SetLocalPosition({524.f, 0.f, 0.f});
            Child(right, rightButtons[i]);
        }
        Child(left, "workshopBtn");
        GameObject* scroll = Child(root, "scrollView");
        scroll->AddComponent<Engine::UIPanel>()->baseClipRegion = {0.f, 0.f, 200.f, 400.f};
        GameObject* templ = Child(root, "floorTemplate");
        templ->AddComponent<Engine::UISprite>()->height(80);
        Child(templ, "nameLabel", true);
        Child(templ, "icon")->AddComponent<CommonUI::UIImage>();
        Child(templ, "select")->SetActive(false);
        templ->AddComponent<PreciousFloorBtnCell>();
        // A tilted template: the buttons stand upright whatever it carries.
        templ->SetLocalEulerAngles({0.f, 0.f, 30.f});
        // The template itself stays hidden, so a test that skips inactive buttons counts just the
        // floors on show.
        templ->SetActive(false);
        auto* clip = Child(root, "floorAnim")->AddComponent<Engine::Animation>();
        clip->clipName = "PreciousFloor";
        clip->clipLength = 0.6f;
        // Without this the clip could start by itself, and a test could not tell that choosing a
        // hero started it.
        clip->playAutomatically = false;
        // The panel hangs under the window's root as piCell1.
        MakePanel(root);
        CommonUI::Testing::MakeHeadColumn(left, "headList", 2);
        // The view is added after its parts, so they exist by the time it looks for them.
        auto* view = root->AddComponent<PreciousView>();
        view->AddListener();
        return view;
    }
    // The frames are never cleared, so this counts from the start of the test; a loop over cases
    // sees the packets of earlier cases too.
    std::size_t Sent(int opcode) const {
        return static_cast<std::size_t>(
            std::count_if(sender.frames.begin(), sender.frames.end(),
                          [opcode](const auto& f) { return f.opcode == opcode; }));
    }
    std::vector<int> OpenedMenus() const {
        std::vector<int> menus;
        for (const Opened& open : opened) menus.push_back(open.menu);
        return menus;
    }
    // Throws when the first parameter is not an int, so check the menu id before calling it.
    static int FirstInt(const Opened& open) { return std::any_cast<int>(open.parameters->front()); }

    std::unique_ptr<Engine::Scene> scene;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    // Declared after the sockets, sender, flow and login it is given pointers to, so it is
    // destroyed before them.
    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    // Hides the base fixture's list of the same name: that one takes menu ids from the service's
    // port, this one takes menus and parameters from the window port.
    std::vector<Opened> opened;
    // Holds the arguments of the newest message alone; each message replaces them, even with an
    // empty list.
    std::vector<std::string> lastArgs;
    float now = 100.f;
    // Well above the recast price of 50, so gold stands in the way only where a test lowers it.
    std::int64_t gold = 1000;
};

// A hero without treasures still gets one button, floor one with picture 0. With treasures 1 and 2
// there are two buttons, and the last is selected both on screen and in the model.
TEST_F(PreciousWindowsTest, FloorButtonsFollowTheHerosTreasuresAndSelectTheLastFloor) {
    const struct {
        std::vector<int> treasures;
        std::vector<std::string> icons;
        int selected;
    } cases[] = {{{}, {"T_Precious_Small0"}, 1}, {{1, 2}, {"T_Precious_Small1", "T_Precious_Small2"}, 2}};
    for (const auto& c : cases) {
        // Fewer than five red heroes: no hero gets past its own floors.
        auto hero = Red(c.treasures.empty() ? 40 : 41, c.treasures, 1, 0);
        PreciousView* view = MakeView();
        view->OnSelectHeroChange(hero);
        std::vector<std::string> icons;
        int selected = 0;
        for (PreciousFloorBtnCell* button : view->floorButtons()) {
            // The view may keep buttons it does not show, so inactive ones are passed over.
            if (!button->GetGameObject()->ActiveSelf()) continue;
            icons.push_back(
                button->GetGameObject()->GetComponentAt<CommonUI::UIImage>("icon")->LoadAssetName());
            // The template is tilted by 30 degrees, so a zero rotation proves that the button was
            // turned upright and did not just copy it.
            EXPECT_EQ(button->GetGameObject()->LocalEulerAngles(), Engine::Vector3{}) << button->FloorId;
            if (button->GetGameObject()->FindChild("select")->ActiveSelf()) selected = button->FloorId;
        }
        EXPECT_EQ(icons, c.icons) << c.treasures.size() << " treasures";
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(service.model().selectFloor, c.selected);
        // The window of this case stays in the scene, so it must stop listening before the next
        // case chooses a hero.
        view->RemoveListener();
        roster.Clear();
    }
}

// The floor column's clip rests until a hero is chosen and runs again from its start for
// each hero chosen after.
TEST_F(PreciousWindowsTest, EachHeroChosenReplaysTheFloorClipFromItsStart) {
    auto first = Red(41, {1}, 1, 0);
    auto second = Red(42, {}, 1, 0);
    PreciousView* view = MakeView();
    Engine::Animation* clip = view->GetGameObject()->GetComponentAt<Engine::Animation>("floorAnim");
    EXPECT_FALSE(clip->Enabled());
    view->OnSelectHeroChange(first);
    EXPECT_TRUE(clip->Enabled());
    EXPECT_TRUE(clip->isPlaying());
    // Puts the 0.6 second clip in the middle of its run; the time of 0 after the next choice then
    // means a restart, not a clip that simply goes on.
    clip->SetTime(0.4f);
    view->OnSelectHeroChange(second);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->time(), 0.f);
    view->RemoveListener();
}

TEST_F(PreciousWindowsTest, AFullyUpgradedTreasureShowsItsLoadedEffectAndALateAnswerIsDropped) {
    // Keeps each request with its callback, so the test decides when and in what order the answers
    // arrive.
    std::vector<std::pair<std::string, std::function<void(GameObject*)>>> asked;
    PreciousViewPorts::Current().loadEffect = [&asked](const std::string& name,
                                                       std::function<void(GameObject*)> done) {
        asked.emplace_back(name, std::move(done));
    };
    GameObject* effect = GameObject::Create("P_Precious_Effect");
    // The size is unlike any other here, so finding 210 by 190 on the picture shows that it was
    // taken from the effect.
    effect->AddComponent<Engine::UISprite>()->SetDimensions(210, 190);
    auto* order = Child(effect, "sparks")->AddComponent<Widgets::SetRenderQueue>();
    // The template is inactive while the shown child must be active, so the panel has to switch on
    // its own copy.
    effect->SetActive(false);

    ShowPanel(Red(43, {1}, 1, 0), 1);
    EXPECT_TRUE(asked.empty()) << "a treasure below its top level shows its picture";
    // Level 3 and rune 12 complete treasure 2, and treasure 1 is complete as the earlier one. Both
    // floors therefore ask for an effect.
    auto hero = Red(42, {1, 2}, 3, 12);
    PreciousInfoCell* panel = ShowPanel(hero, 1);
    // Moves on to floor 2 while the request for floor 1 is still open, which makes the first
    // answer a late one.
    panel->UpdateView(hero, 2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].first, "P_Precious_Effect1") << "an earlier floor's treasure is complete";
    EXPECT_EQ(asked[1].first, "P_Precious_Effect2");
    GameObject* image = panel->GetGameObject()->FindChild("preciousIcon");
    asked[0].second(effect);
    EXPECT_TRUE(image->Children().empty()) << "the answer for the floor no longer shown";
    asked[1].second(effect);
    ASSERT_EQ(image->Children().size(), 1u);
    GameObject* shown = image->Children().front();
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(image->GetComponent<CommonUI::UIImage>()->width(), 210);
    EXPECT_EQ(image->GetComponent<CommonUI::UIImage>()->height(), 190);
    // The copy's draw order is tied to this panel's effectPanel. Setting it on the template
    // instead would pass the link on to later copies.
    EXPECT_EQ(shown->GetComponentAt<Widgets::SetRenderQueue>("sparks")->mPanel,
              panel->GetGameObject()->GetComponentAt<Engine::UIPanel>("effectPanel"));
    EXPECT_EQ(order->mPanel, nullptr) << "the loaded template itself is left as it is";

    panel->UpdateView(hero, 2);
    // The picture is checked after a frame has run, so the old effect has to be gone by then, not
    // at the moment of the call.
    scene->RunFrame();
    EXPECT_TRUE(image->Children().empty()) << "the next drawing starts without the old effect";
}

// The hero is made without Red, so it never enters the player's own roster.
TEST_F(PreciousWindowsTest, AnotherPlayersHeroesAreShownReadOnly) {
    // Another player's hero with a forged first-floor treasure whose next level is affordable.
    auto other = HeroInfo::CreateOwned(3, 60, false);
    other->redFlag = true;
    other->heroVO->preciousIds = {3};
    other->heroVO->currentPreciousLevel = 1;
    // Level 2 of treasure 3 costs 20, so 100 is plenty: the missing button and cost come from the
    // read-only view and not from a lack of items.
    held[2] = 100;
    PreciousView* view = MakeView();
    // The first parameter is the hero list, the second says that the heroes belong to another
    // player.
    view->SetParameters(std::make_shared<std::vector<std::any>>(
        std::vector<std::any>{std::vector<std::shared_ptr<HeroInfo>>{other}, true}));
    view->InitView();
    GameObject* root = view->GetGameObject();
    EXPECT_EQ(service.model().selectHero, other);
    EXPECT_TRUE(service.model().isOtherPlayer);
    // The head list draws the hero as a head icon, selected; no head stands for nobody.
    CommonUI::HeadIcon* head = CommonUI::Testing::HeadOf(root, "leftUIObj/headList/grid/head0");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->source(), other);
    EXPECT_TRUE(head->isSelect());
    EXPECT_EQ(head->GetGameObject()->GetComponentAt<Engine::UILabel>("heroName")->text(), other->htmlName());
    EXPECT_EQ(CommonUI::Testing::HeadOf(root, "leftUIObj/headList/grid/head1"), nullptr);
    for (const char* path : {"leftUIObj/workshopBtn", "rightBtn1/recastBtn", "rightBtn2/onekeyBtn",
                             "piCell1/actBtn", "piCell1/costIcon"})
        EXPECT_FALSE(root->FindChild(path)->ActiveSelf()) << path;
    EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("piCell1/costLabel")->text(), "");
    // Calls the handler directly, as the hidden button could not be tapped; the handler has to
    // stay quiet by itself.
    view->OnOneKeyBtnClick();
    EXPECT_EQ(messages, std::vector<int>{}) << "no one-key step waits: the button does nothing";
    view->RemoveListener();
}

// The head list opens on the hero the model already holds, else on the first; a tap on
// another head selects that hero and moves the mark to its head.
TEST_F(PreciousWindowsTest, TheHeadListOpensOnTheKeptOrFirstHeroAndATapSelectsAnother) {
    auto first = Red(51, {1});
    auto second = Red(52, {1, 2});
    // In the second case the kept hero is the second in the list, so opening on the first would
    // fail; the tap then goes the other way.
    const struct {
        std::shared_ptr<HeroInfo> kept, opened, tapped;
        const char* tap;
    } cases[] = {{nullptr, first, second, "head1"}, {second, second, first, "head0"}};
    for (const auto& c : cases) {
        PreciousView* view = MakeView();
        // Set before InitView, which decides from the model which head to open on.
        service.model().selectHero = c.kept;
        view->SetParameters(std::make_shared<std::vector<std::any>>(
            std::vector<std::any>{std::vector<std::shared_ptr<HeroInfo>>{first, second}}));
        view->InitView();
        GameObject* root = view->GetGameObject();
        // Collects the heroes of all marked heads. Comparing with a list of one also catches an
        // old mark that was left behind.
        auto marked = [&] {
            std::vector<std::shared_ptr<CommonUI::IHeadHero>> shown;
            for (const char* at : {"head0", "head1"})
                if (CommonUI::HeadIcon* head =
                        CommonUI::Testing::HeadOf(root, std::string("leftUIObj/headList/grid/") + at);
                    head && head->isSelect())
                    shown.push_back(head->source());
            return shown;
        };
        EXPECT_EQ(service.model().selectHero, c.opened);
        EXPECT_EQ(marked(), (std::vector<std::shared_ptr<CommonUI::IHeadHero>>{c.opened}));
        root->FindChild(std::string("leftUIObj/headList/grid/") + c.tap)->SendMessage("OnClick");
        EXPECT_EQ(service.model().selectHero, c.tapped);
        // Selecting a hero goes to its last floor: one treasure gives floor 1, two give floor 2.
        EXPECT_EQ(service.model().selectFloor, static_cast<int>(c.tapped->heroVO->preciousIds.size()));
        EXPECT_EQ(marked(), (std::vector<std::shared_ptr<CommonUI::IHeadHero>>{c.tapped}));
        view->RemoveListener();
        // Removes the whole window, heads included, before the next case builds another under the
        // same names.
        Engine::Object::DestroyImmediate(root);
    }
}

// On a notched screen the left block moves 60 in from the window's left edge and each
// right block spans 142 to 70 in from its right edge; a plain screen keeps the places
// the template gives them.
TEST_F(PreciousWindowsTest, ANotchedScreenMovesTheSideBlocksInFromTheEdges) {
    // The edges are at -570 and 570. Left: -570 + 60 = -510. Right: from 570 - 142 = 428 to 570 -
    // 70 = 500, which is 72 wide with its centre at 464.
    const struct {
        bool notched;
        float left, right;
        int rightWidth;
    } cases[] = {{false, -570.f, 524.f, 72}, {true, -510.f, 464.f, 72}};
    for (const auto& c : cases) {
        GameObject* screen = GameObject::Create("Screen");
        // The screen must exist before InitView runs, since the blocks are expected in their
        // places right after it.
        screen->AddComponent<Core::ScreenManager>(std::make_shared<Core::HeadlessScreen>(c.notched));
        PreciousView* view = MakeView();
        view->SetParameters(std::make_shared<std::vector<std::any>>(
            std::vector<std::any>{std::vector<std::shared_ptr<HeroInfo>>{Red(40, {}, 1, 0)}}));
        view->InitView();
        GameObject* root = view->GetGameObject();
        EXPECT_FLOAT_EQ(root->FindChild("leftUIObj")->LocalPosition().x, c.left) << c.notched;
        for (const char* path : {"rightBtn1", "rightBtn2", "rightBtn3"}) {
            EXPECT_FLOAT_EQ(root->FindChild(path)->LocalPosition().x, c.right) << path << c.notched;
            EXPECT_EQ(root->GetComponentAt<Engine::UIWidget>(path)->width(), c.rightWidth) << path;
        }
        view->RemoveListener();
        // Otherwise the plain screen of the first case would still be there beside the notched
        // one.
        Engine::Object::DestroyImmediate(screen);
    }
}

TEST_F(PreciousWindowsTest, TheActionButtonTakesOneClickIn0Point6Seconds) {
    auto hero = Red(7, {3}, 0);
    // The treasure is chosen but at level 0, so with a full status the button forges it.
    hero->heroVO->currentForgeStatus = PreciousModel::FULL_FORGE_STATUS;
    PreciousInfoCell* panel = ShowPanel(hero, 1);
    EXPECT_TRUE(panel->GetGameObject()->FindChild("actBtn")->ActiveSelf()) << "all six materials are in";
    panel->OnActBtnClick();
    // 0.5 is less than the 0.6 second wait, so the second click is swallowed.
    now += 0.5f;
    panel->OnActBtnClick();
    EXPECT_EQ(Sent(0x991), 1u) << "two clicks 0.5 seconds apart forge once";
    // A waiting rune refuses every click the gate lets through.
    auto waiting = Red(8, {1}, 1, 0);
    panel = ShowPanel(waiting, 1);
    // Clicks come at 0, 0.5 and 0.7 seconds. The second is swallowed and must not restart the
    // wait: counted from it the third would come after 0.2 seconds and be lost, giving one message
    // instead of two.
    for (float step : {0.f, 0.5f, 0.2f}) {
        now += step;
        panel->OnActBtnClick();
    }
    EXPECT_EQ(messages.size(), 2u) << "the third click comes 0.7 seconds after the first";
}

TEST_F(PreciousWindowsTest, TheActionButtonRefusesAWaitingRuneALimitedLevelAndMissingItems) {
    // Each case meets one refusal alone. With rune 0 the next rune wants level 1, which is
    // reached. After rune 8 the next wants 1 + 8 / 4 = 3, so the level comes first and its limit
    // stops it. Treasure 3 has neither runes nor a limit, which leaves the 19 items against a cost
    // of 20.
    const struct {
        int treasure, level, rune, held, message;
        const char* why;
    } cases[] = {
        {1, 1, 0, 100, PreciousInfoCell::kMaxLevelMessage, "rune 1 waits at level 1"},
        {1, 2, 8, 100, PreciousInfoCell::kLevelLimitMessage, "level 3 waits for four more red heroes"},
        {3, 1, 0, 19, PreciousInfoCell::kLackMessage, "level 2 costs 20"},
    };
    for (const auto& c : cases) {
        held[2] = c.held;
        messages.clear();
        auto hero = Red(8, {c.treasure}, c.level, c.rune);
        ShowPanel(hero, 1)->OnActBtnClick();
        EXPECT_EQ(messages, std::vector<int>{c.message}) << c.why;
        EXPECT_EQ(Sent(0x992), 0u) << c.why;
        now += 1.f;
        roster.Clear();
    }
    // The limit case before it stored an argument, so an empty list shows that the lack message
    // really replaced it.
    EXPECT_EQ(lastArgs, std::vector<std::string>{}) << "the lack message takes no argument";
    // Exactly the price is enough; 19 was refused above.
    held[2] = 20;
    auto hero = Red(8, {3}, 1, 0);
    ShowPanel(hero, 1)->OnActBtnClick();
    EXPECT_EQ(Sent(0x992), 1u) << "with 20 held the level is bought";
}

// The argument is the limitLevel of treasure 1's third row, which is 2, and not the level 3 the
// player wants to buy.
TEST_F(PreciousWindowsTest, TheLimitMessageNamesTheLevelTheOthersMustReach) {
    held[2] = 100;
    auto hero = Red(8, {1}, 2, 8);
    ShowPanel(hero, 1)->OnActBtnClick();
    EXPECT_EQ(lastArgs, std::vector<std::string>{"2"});
}

TEST_F(PreciousWindowsTest, OnlyTheSixthRuneOfAGroupOpensTheResultWindow) {
    // Groups hold six, so 6 and 12 end one and 5 does not. Rune 99 is in no table row: the panel
    // must take it without a flash or a window.
    const struct {
        int rune;
        bool result, flash;
    } cases[] = {{5, false, true}, {6, true, true}, {12, true, true}, {99, false, false}};
    for (const auto& c : cases) {
        opened.clear();
        // Level 3 satisfies runes up to 12, as 1 + (12 - 1) / 4 = 3, so the level never holds back
        // a case.
        auto hero = Red(9, {1}, 3, c.rune);
        PreciousInfoCell* panel = ShowPanel(hero, 1);
        panel->OnPRuned(9, 1, c.rune);
        // The menu is compared first: other menus may carry a first parameter that is not an int,
        // on which FirstInt would throw.
        const bool result = std::any_of(opened.begin(), opened.end(), [](const Opened& open) {
            return open.menu == PreciousViews::kEffectMenu &&
                   FirstInt(open) == PreciousEffectView::kRunesDone;
        });
        EXPECT_EQ(result, c.result) << "rune " << c.rune;
        EXPECT_EQ(panel->GetGameObject()->FindChild("runeEffect")->ActiveSelf(), c.flash)
            << "rune " << c.rune << ": a rune the treasure does not list moves no flash";
        roster.Clear();
    }
}

// Adds a choice list built by hand to the window fixture; the list's type, forge or recast, is its
// single parameter.
class PreciousListTest : public PreciousWindowsTest {
protected:
    // Does not call InitView: the tests check the cells after calling it themselves, with hero and
    // floor already in the model.
    PreciousListView* MakeList(int type) {
        GameObject* root = GameObject::Create("PreciousList");
        for (const char* name : {"titleLabel", "hintLabel1", "hintLabel2"}) Child(root, name, true);
        Child(Child(root, "actBtn"), "actLabel", true);
        Child(root, "scrollView")->AddComponent<Engine::UIPanel>()->baseClipRegion = {0.f, 0.f, 800.f, 340.f};
        GameObject* templ = Child(root, "cellTemplate");
        templ->AddComponent<Engine::UISprite>()->width(250);
        Child(templ, "preciousIcon")->AddComponent<CommonUI::UIImage>();
        for (const char* name : {"preciousName", "wearName"}) Child(templ, name, true);
        Child(templ, "effectImage");
        Child(templ, "wearIcon");
        templ->AddComponent<PreciousListCell>();
        // Tilted on purpose, like the floor template, so that upright cells show a reset rotation.
        templ->SetLocalEulerAngles({0.f, 0.f, 30.f});
        templ->SetActive(false);
        auto* view = root->AddComponent<PreciousListView>();
        view->SetParameters(std::make_shared<std::vector<std::any>>(std::vector<std::any>{type}));
        view->AddListener();
        return view;
    }
    // The positions come in the order of the cells, so a comparison also checks that they run from
    // left to right.
    static std::vector<float> Xs(const PreciousListView& view) {
        std::vector<float> xs;
        for (const PreciousListCell* cell : view.cells())
            xs.push_back(cell->GetGameObject()->LocalPosition().x);
        return xs;
    }
};

TEST_F(PreciousListTest, ShortListsAreCentred) {
    // Floor one offers treasures 1, 3 and 5, less those another red hero holds. Three cells of
    // width 250 stand 260 apart, two stand 320 apart, and a single one sits at 0; the positions
    // add up to 0 each time.
    const struct {
        std::vector<int> heldByOther;
        std::vector<float> xs;
    } cases[] = {{{}, {-260.f, 0.f, 260.f}}, {{1}, {-160.f, 160.f}}, {{1, 3}, {0.f}}};
    for (const auto& c : cases) {
        // The chooser's floor 1 is empty; another red hero may hold first-floor treasures.
        auto hero = Red(20, {});
        // With nothing to hold, no second hero is added, so the chooser is alone in the roster.
        if (!c.heldByOther.empty()) Red(21, c.heldByOther, 1);
        service.model().selectHero = hero;
        service.model().selectFloor = 1;
        PreciousListView* view = MakeList(PreciousModel::FORGE);
        view->InitView();
        EXPECT_EQ(Xs(*view), c.xs) << c.heldByOther.size() << " held by the other hero";
        for (const PreciousListCell* cell : view->cells())
            EXPECT_EQ(cell->GetGameObject()->LocalEulerAngles(), Engine::Vector3{}) << "cells stand upright";
        view->RemoveListener();
        // Uids 20 and 21 come back in the next case, and a treasure still held would shorten its
        // list.
        roster.Clear();
    }
}

TEST_F(PreciousListTest, TheChoiceWaitsForACellAndSendsTheChosenTreasure) {
    auto hero = Red(20, {});
    Red(21, {1}, 1);
    service.model().selectHero = hero;
    service.model().selectFloor = 1;
    PreciousListView* view = MakeList(PreciousModel::FORGE);
    view->InitView();
    EXPECT_FALSE(view->GetGameObject()->FindChild("actBtn")->ActiveSelf());
    // Treasure 1 is taken, so the cells are 3 and 5 and the last is treasure 5. Tapping it brings
    // up the button.
    view->cells().back()->OnIconClick();
    EXPECT_TRUE(view->GetGameObject()->FindChild("actBtn")->ActiveSelf());
    view->OnActBtnClick();
    // The question is confirmed by the fixture at once, so the packet counted next belongs to this
    // same click.
    EXPECT_EQ(messages, std::vector<int>{PreciousListView::kChooseMessage});
    EXPECT_EQ(Sent(0x991), 1u);
    view->RemoveListener();
}

TEST_F(PreciousListTest, ARecastWithTooLittleGoldSendsNothing) {
    auto hero = Red(20, {1}, 2);
    Red(21, {3}, 1);
    service.model().selectHero = hero;
    service.model().selectFloor = 1;
    // Names the treasure to give away; a recast works on this one, not on an empty floor.
    service.model().selectPreciousId = 1;
    PreciousListView* view = MakeList(PreciousModel::RECAST);
    view->InitView();
    // Unlike the forge list, a recast also offers treasures that another hero wears, marked with
    // an icon; the hero's own treasure 1 is left out.
    ASSERT_EQ(view->cells().size(), 2u) << "treasures 3 (held by the other hero) and 5";
    EXPECT_EQ(view->cells().front()->GetGameObject()->FindChild("wearIcon")->ActiveSelf(), true);
    view->cells().front()->OnIconClick();
    // One below the price of 50; the next try with exactly 50 goes through.
    gold = 49;
    view->OnActBtnClick();
    EXPECT_EQ(messages, std::vector<int>{PreciousListView::kNoGoldMessage});
    gold = 50;
    view->OnActBtnClick();
    EXPECT_EQ(messages.back(), PreciousListView::kRecastMessage);
    // Counts both clicks, so the refused one is shown to have sent nothing.
    EXPECT_EQ(Sent(0x993), 1u);
    view->RemoveListener();
}

TEST_F(PreciousWindowsTest, ARuneWithOneCostLeavesTheOtherCostCellsEmpty) {
    auto hero = Red(9, {1}, 1);
    service.model().selectHero = hero;
    service.model().selectPreciousId = 1;
    GameObject* root = GameObject::Create("PreciousRuneActivate");
    for (const char* name : {"nameLabel", "propLabel1", "propLabel2", "hintLabel"}) Child(root, name, true);
    Child(root, "icon")->AddComponent<CommonUI::UIImage>();
    Child(root, "button");
    GameObject* list = Child(root, "itemList");
    // Three cost cells are built although a rune in these tables costs a single item, which leaves
    // two to be emptied.
    for (int i = 0; i < 3; ++i) {
        GameObject* cell = Child(list, "cell" + std::to_string(i));
        for (const char* name : {"icon", "look"}) Child(cell, name);
        for (const char* name : {"countLabel", "hasLabel"}) Child(cell, name, true);
        cell->AddComponent<UIHeroItemNeed>();
    }
    // Added after the cells, so the list finds them all in place.
    list->AddComponent<UIHeroItemNeedList>();
    auto* view = root->AddComponent<PreciousRuneActivateView>();
    const auto runes = service.PreciousRuneConfigSet_();
    // std::any gives a value back only under its exact type, so the row is cast to the const
    // pointer type by name. The key joins treasure and rune: "1_5" is rune 5 of treasure 1.
    view->SetParameters(std::make_shared<std::vector<std::any>>(
        std::vector<std::any>{static_cast<const PB::PreciousRuneConfig*>((*runes)["1_5"])}));
    view->InitView();
    EXPECT_TRUE(list->FindChild("cell0/icon")->ActiveSelf());
    EXPECT_FALSE(list->FindChild("cell1/icon")->ActiveSelf());
    EXPECT_FALSE(list->FindChild("cell2/icon")->ActiveSelf());
    // Rune 5 wants level 1 + (5 - 1) / 4 = 2 and the hero stands at 1, so a hint takes the place
    // of the button.
    EXPECT_FALSE(root->FindChild("button")->ActiveSelf()) << "rune 5 wants level 2";
    EXPECT_NE(root->GetComponentAt<Engine::UILabel>("hintLabel")->text(), "");
}

// Uses the shipped template in place of nodes made by hand, so these tests also notice when its
// paths change.
class PreciousTipsTest : public PreciousWindowsTest {
protected:
    // Registered before a test makes a tip, as the template's components have to be known when it
    // is instantiated.
    PreciousTipsTest() { RegisterPreciousTemplateComponents(); }
    // A tip of the shipped template, whose parts lie on its background.
    PreciousTipsView* MakeTips() {
        GameObject* root = Vek::Testing::InstantiateShippedWindow("PreciousTips");
        // Null when the template cannot be made; the tests assert on it before they go on.
        return root ? root->GetComponent<PreciousTipsView>() : nullptr;
    }
    // Gives the texts in the order of the children. Each child must carry a label, since the
    // pointer is used unchecked.
    static std::vector<std::string> Texts(GameObject* list) {
        std::vector<std::string> texts;
        for (GameObject* label : list->Children())
            texts.push_back(label->GetComponent<Engine::UILabel>()->text());
        return texts;
    }
    // The empty third value means that no hero comes with the tip; the test of forged gains passes
    // one there.
    void Show(PreciousTipsView& tips, int id, float x) {
        tips.SetParameters(std::make_shared<std::vector<std::any>>(
            std::vector<std::any>{id, Engine::Vector2{x, 300.f}, std::any()}));
        tips.InitView();
    }
};

TEST_F(PreciousTipsTest, ATipSitsBesideTheClickOnTheFarSide) {
    PreciousViewPorts::Current().viewWidth = [] { return 1000.f; };
    PreciousViewPorts::Current().pixelAdjustment = [] { return 1.f; };
    // With a view 1000 wide the middle is at 500, so clicks at 100 and 900 lie at -400 and 400.
    // The tip goes to the right of the first, at -312, and to the left of the second, at -48.
    const struct { float click, x; } cases[] = {{100.f, -400.f + 88.f}, {900.f, 400.f - 88.f - 360.f}};
    for (const auto& c : cases) {
        PreciousTipsView* tips = MakeTips();
        ASSERT_NE(tips, nullptr);
        Show(*tips, 1, c.click);
        EXPECT_EQ(tips->GetGameObject()->FindChild("bg")->LocalPosition().x, c.x) << "click at " << c.click;
    }
}

TEST_F(PreciousTipsTest, TheTreasureIsShownOnTheTipsBackground) {
    PreciousTipsView* tips = MakeTips();
    ASSERT_NE(tips, nullptr);
    Show(*tips, 1, 100.f);
    GameObject* back = tips->GetGameObject()->FindChild("bg");
    // The picture's name ends in the treasure id.
    EXPECT_EQ(back->GetComponentAt<CommonUI::UIImage>("icon")->LoadAssetName(), "T_Precious_Small1");
    for (const char* label : {"preciousName", "descLabel"})
        EXPECT_NE(back->GetComponentAt<Engine::UILabel>(label)->text(), "") << label;
}

TEST_F(PreciousTipsTest, ATreasureWithFewerRunesThanLabelsLeavesTheRestEmpty) {
    // Treasure 3 has no runes; treasure 1 twelve, each with one attribute.
    PreciousTipsView* tips = MakeTips();
    ASSERT_NE(tips, nullptr);
    GameObject* back = tips->GetGameObject()->FindChild("bg");
    Show(*tips, 3, 100.f);
    // Six empty strings: the labels stay in place and lose their text.
    EXPECT_EQ(Texts(back->FindChild("runePropos")), std::vector<std::string>(6));
    EXPECT_NE(Texts(back->FindChild("basicProps")).front(), "") << "level 1's attribute";
    // The same tip is filled again, so the texts must be replaced and not kept from treasure 3.
    Show(*tips, 1, 100.f);
    for (const std::string& text : Texts(back->FindChild("runePropos")))
        EXPECT_EQ(text.rfind(PreciousViews::ColorCode(5), 0), 0u) << "the id-5 colour: " << text;
}

TEST_F(PreciousTipsTest, AForgedTreasuresGainsCarryOnePlusWhateverTheirFormat) {
    // Attack's format gives its own sign; HP's gives none.
    Props::Testing::InstallTestTable();
    // Changes the loaded rows in place. All levels get the same two attributes, so the expected 20
    // and 40 do not depend on which level the tip reads.
    for (const auto& row : service.PreciousLevelConfigSet_()->Values())
        const_cast<PB::PreciousLevelConfig&>(row).props = {
            Props::PropStatic::Register(Props::PropId::AtkAdd, 20.f, 0),
            Props::PropStatic::Register(Props::PropId::Hp, 40.f, 0)};
    PreciousTipsView* tips = MakeTips();
    ASSERT_NE(tips, nullptr);
    // Here the third value is a hero, held as the same shared pointer type that Red returns, with
    // treasure 1 at level 2.
    tips->SetParameters(std::make_shared<std::vector<std::any>>(
        std::vector<std::any>{1, Engine::Vector2{100.f, 300.f}, Red(43, {1}, 2, 5)}));
    tips->InitView();
    const std::vector<std::string> basics = Texts(tips->GetGameObject()->FindChild("bg/basicProps"));
    const std::string value = PreciousViews::ColorCode(2);
    // Name and value have a colour each, closed by [-]. The plus must appear once: not doubled for
    // attack, whose format brings its own, and not missing for HP, whose format has none.
    EXPECT_EQ(basics[0], PreciousViews::ColorCode(3) + "Attack[-]" + value + " +20[-]");
    EXPECT_EQ(basics[1], PreciousViews::ColorCode(3) + "HP[-]" + value + " +40[-]");
}

} // namespace
} // namespace Vek::Module::Hero::Testing
