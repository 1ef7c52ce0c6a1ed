/*
 * Drives the timed-activity views and their helper functions, then checks the labels, sprites,
 * packets and callbacks that come out. The fixture builds a model over a config manager; a test
 * loads rows through Table, adds activities with Act, and then presses a cell or hands data to a
 * view. Requests to the server are read back as sent packets, and calls that leave the module are
 * caught by lambdas placed in ports. ActHeaderTest adds a scene, a tree of named parts and a
 * message listener to this. Whatever a test hooks into a shared object has to be unhooked before
 * its locals or fixture go away.
 */
#include "TimedTestKit.h"
#include "activities/quests/QuestPorts.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/ActDates.h"
#include "activities/timed/views/ActFactory.h"
#include "activities/timed/views/ConveneView.h"
#include "activities/timed/views/OpenActItem.h"
#include "activities/timed/views/OpenActListView.h"
#include "activities/timed/views/OpenActTextView.h"
#include "activities/timed/views/OpenActivityPanelView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "proto/C_WonderActivity_Buy_0x943.h"
#include "proto/C_WonderActivity_CheckShare_0x946.h"
#include "proto/C_WonderActivity_GetAward_0x942.h"
#include "tests/login/LoginTestKit.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;

namespace {

class TimedViewsTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    // The model's pointers are filled in before Initialize runs, so that call can already rely on
    // them.
    TimedViewsTest() {
        model.packetManager = &pm;
        model.configs = &configs;
        model.Initialize();
    }
    ~TimedViewsTest() override { model.Cleanup(); }
    // Enters the activity in both list and actDic, since tests read it through either. A null
    // config stands for an activity without a title row. Using an id again replaces its actDic
    // entry but adds one more to list.
    OpenActPtr Act(int id, int logic, const OpenActConfigPtr& config) {
        auto act = std::make_shared<OpenActVO>();
        act->id = id;
        act->typeId = logic;
        act->config = config;
        model.list.push_back(act);
        model.actDic[id] = act;
        return act;
    }

    // Members are destroyed in reverse order, so the model goes before the manager it points to.
    // Cleanup runs in the destructor's body, while all three are still alive.
    OpenActConfigManager configs;
    Testing::Table table;
    OpenActModel model;
};

TEST_F(TimedViewsTest, TabsLeaveOutTheOldFirstTopUpVipOnlyAndOtherGroups) {
    // Rows 600 and 601 have the same settings apart from the id, so it is the id that keeps 600
    // out of the tabs. Row 630 differs by its logic of 30 and is listed when the last argument of
    // TabActivities is 1, not when it is 0.
    table.Load(configs, {{.id = 600}, {.id = 601}, {.id = 630, .logic = 30}, {.id = 700, .tab = 2}});
    Act(600, 0, configs.titleDic.at(600));
    Act(601, 0, configs.titleDic.at(601));
    Act(630, 30, configs.titleDic.at(630));
    Act(700, 0, configs.titleDic.at(700));
    Act(999, 0, nullptr);
    // Keeps the ids in the order returned, so the comparisons below check the order of the tabs as
    // well as their membership.
    const auto ids = [](const std::vector<OpenActPtr>& tabs) {
        std::vector<int> out;
        for (const OpenActPtr& act : tabs) out.push_back(act->id);
        return out;
    };
    EXPECT_EQ(ids(TabActivities(model, 1, 0)), (std::vector<int>{601, 999}));
    EXPECT_EQ(ids(TabActivities(model, 1, 1)), (std::vector<int>{601, 630, 999}));
    EXPECT_EQ(ids(TabActivities(model, 2, 0)), (std::vector<int>{700, 999}))
        << "an untitled activity is listed in every group";
}

TEST_F(TimedViewsTest, AFestivalCellClaimsWithTheLastDigitOfItsSerial) {
    table.Load(configs, {{.id = 120, .serialId = 23, .logic = 14}, {.id = 645, .serialId = 2, .logic = 1}});
    // The key is id × 100 + serial: 120 with serial 23 gives 12023. With logic 14 the claim
    // carries 120 × 100 + 3 = 12003, while logic 1 sends its key unchanged. Both expected values
    // need the u suffix, because the braced list must hold pairs of one type.
    for (const auto& [key, expected] : {std::pair{12023, 12003u}, std::pair{64502, 64502u}}) {
        OpenActItem cell;
        cell.configVO = configs.allDic.at(key);
        cell.serialId = cell.configVO->serialId;
        cell.state = kClaimable;
        cell.ReceiveGoodsClick();
        const auto sent = Sent<Core::PB::C_WonderActivity_GetAward_0x942>();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back()->activityId, expected);
        AckAll();
    }
}

TEST_F(TimedViewsTest, AnInviteRowClaimsItsWholeSerialAndAShareRowAsksFirst) {
    table.Load(configs, {{.id = 120, .serialId = 23, .logic = 14},
                         {.id = 660, .serialId = 2, .secondId = 3, .logic = 18}});
    // Uses the same logic 14 row as the festival test but another cell class. The difference
    // between 12003 and 12023 therefore comes from ConveneCell, not from the config.
    ConveneCell invite;
    invite.configVO = configs.allDic.at(12023);
    invite.state = kClaimable;
    invite.ReceiveGoodsClick();
    const auto claims = Sent<Core::PB::C_WonderActivity_GetAward_0x942>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->activityId, 12023u) << "the invite row keeps the festival's whole serial";
    AckAll();

    OpenActItem share;
    // This row has a second id, so its key is built with OpenActKey instead of being written as id
    // × 100 + serial.
    share.configVO = configs.allDic.at(OpenActKey(660, 2, 3));
    // The not-reached state matters: in it, pressing a logic 18 row sends a share check. The sid
    // is built from the row's serial and second id and leaves out the activity id 660.
    share.state = kNotReached;
    share.ReceiveGoodsClick();
    const auto asked = Sent<Core::PB::C_WonderActivity_CheckShare_0x946>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->sid, 203u) << "second id + serial × 100";
}

TEST_F(TimedViewsTest, TheFactoryShowsTheBodyOfItsKindOnTheBackgroundOfItsRow) {
    Engine::Scene scene;
    scene.MakeActive();
    // The second showType entry, 4, selects the bigGift body, so listView has to end up inactive
    // although it exists under the same root.
    table.Load(configs, {{.id = 720, .logic = 1, .showType = {"1", "4", "0"}}});
    // The dictionary hands out rows as const, and the cast lets the test set a background on the
    // shared row itself. No copy is made, so the pointer comparison with award->configVO further
    // down can hold.
    auto row = std::const_pointer_cast<OpenActConfigVO>(configs.titleDic.at(720));
    row->bgId = 3;
    Engine::GameObject* root = Engine::GameObject::Create("Factory");
    Engine::GameObject::Create("backImage", root)->AddComponent<Engine::UISprite>();
    Engine::GameObject* gift = Engine::GameObject::Create("bigGift", root);
    auto* award = gift->AddComponent<OpenActOneAwardItem>();
    Engine::GameObject::Create("listView", root);
    auto* factory = root->AddComponent<ActFactory>();

    OpenActPtr act = Act(720, 1, row);
    // At this point cellList is still empty. The body is switched on all the same, but the award
    // item must not be given data, which its null configVO shows.
    factory->CreateModule(true, act, row);
    EXPECT_EQ(root->FindChild("backImage")->GetComponent<Engine::UISprite>()->spriteName, "T_OpenAct_BG3");
    EXPECT_TRUE(gift->ActiveSelf());
    EXPECT_FALSE(root->FindChild("listView")->ActiveSelf());
    EXPECT_EQ(award->configVO, nullptr) << "a big gift without a cell gets no call";

    auto cell = std::make_shared<OpenActCellVO>();
    cell->state = kClaimed;
    act->cellList.push_back(cell);
    // The same activity is shown again, now with one cell. The row and the state of that cell have
    // to reach the award item.
    factory->CreateModule(true, act, row);
    EXPECT_EQ(award->configVO, row);
    EXPECT_EQ(award->state, kClaimed);
    Engine::Object::DestroyImmediate(root);
}

TEST_F(TimedViewsTest, ACellListOpensAtItsTopForAChosenTabAndARefreshKeepsItsScroll) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("listView");
    Engine::GameObject* grid = Engine::GameObject::Create("Grid", root);
    auto* panel = grid->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    // The visible area is 380 high, while six cells of 126 need at least 756. The content has to
    // overflow, or there would be no scroll position to keep or reset.
    panel->baseClipRegion = {-152.f, -60.f, 600.f, 380.f};
    auto* scroll = grid->AddComponent<Engine::UIScrollView>();
    scroll->movement = Engine::UIScrollView::Movement::Vertical;
    Engine::GameObject* cell = Engine::GameObject::Create("CellTemplate", root);
    auto* back = cell->AddComponent<Engine::UISprite>();
    back->width(560);
    back->height(126);
    cell->SetActive(false);
    auto* view = root->AddComponent<OpenActListView>();
    // Builds an activity with six cells indexed from 1 and no config, and registers it in the
    // model so that the refresh below can fetch the same object from actDic.
    const auto activity = [this](int id) {
        OpenActPtr act = Act(id, 1, nullptr);
        for (int n = 1; n <= 6; ++n) {
            act->cellList.push_back(std::make_shared<OpenActCellVO>());
            act->cellList.back()->index = n;
        }
        return act;
    };
    view->setData(activity(645), true);
    // The top is measured after the first setData instead of being assumed to be zero, and it
    // serves as the reference for the later tab change.
    const float atTop = panel->clipOffset().y;
    // Drags to the lower end, so the offset differs clearly from the top before the refresh is
    // tried.
    scroll->SetDragAmount(0.f, 1.f);
    ASSERT_NE(panel->clipOffset().y, atTop) << "six cells are taller than the list";
    const float scrolled = panel->clipOffset().y;
    // Passing false marks a refresh of the same activity. The floats are compared exactly, so even
    // a small shift of the list would fail.
    view->setData(model.actDic.at(645), false);
    EXPECT_EQ(panel->clipOffset().y, scrolled) << "a refresh after a claim keeps the player's place";
    view->setData(activity(646), true);
    EXPECT_EQ(panel->clipOffset().y, atTop);
}

TEST_F(TimedViewsTest, AMenuRowNotReachedOpensItsMenuOrTheContest) {
    table.Load(configs,
               {{.id = 830, .logic = 11, .condition2 = "118"}, {.id = 840, .logic = 11, .condition2 = "28"}});
    // QuestPorts::Current() is shared beyond this test, and the lambda put into it refers to a
    // local counter. The saved ports must go back before that counter goes out of scope. The loop
    // uses EXPECT, which does not return on failure, so the last line is still reached.
    const QuestPorts saved = QuestPorts::Current();
    int contests = 0;
    std::vector<int> menus;
    QuestPorts::Current().openContest = [&contests] { ++contests; };
    model.ports.openMenu = [&menus](int menu) { menus.push_back(menu); };
    // The expected values are running totals, since neither counter is reset between cases.
    // Condition 118 opens the contest and no menu; condition 28 then adds menu 28 and leaves the
    // contest count at 1.
    const struct {
        int key;
        int contests;
        std::vector<int> menus;
    } cases[] = {{83001, 1, {}}, {84001, 1, {28}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        OpenActItem cell;
        cell.configVO = configs.allDic.at(c.key);
        cell.state = kNotReached;
        cell.ReceiveGoodsClick();
        EXPECT_EQ(contests, c.contests);
        EXPECT_EQ(menus, c.menus);
        // Integer division takes the serial off the key: 83001 / 100 = 830, the id of the
        // activity.
        EXPECT_EQ(model.SelectTitleId, c.key / 100) << "the panel opens on this activity again";
    }
    QuestPorts::Current() = saved;
}

TEST(OpenActItemLookTest, ProgressByKindAndState) {
    OpenActConfigVO row;
    row.get_condition = 10;
    // Kinds 1, 2 and 3 ignore the words. Kind 1 counts to 1 whatever the row's condition is, while
    // 2 and 3 set the level or the battle points against the condition of 10. The points are not
    // capped, hence 1234/10.
    const struct {
        const char* name;
        std::uint32_t kind;
        int state;
        // Each word holds a count above its low byte and a serial in that byte: 4u << 8 | 9 is
        // count 4 for serial 9. The lookup below asks for serial 2, yet a lone word counts
        // whatever its serial. Among several, the last match wins, so 1 and then 6 for serial 2
        // gives 6. With no match the count shown is 1.
        std::vector<std::uint32_t> words;
        std::string progress;
        bool pressable;
    } cases[] = {
        {"once, claimable", 1, kClaimable, {}, "(1/1)", true},
        {"once, not reached", 1, kNotReached, {}, "(0/1)", false},
        {"level", 2, kNotReached, {}, "7/10", false},
        {"battle points", 3, kNotReached, {}, "1234/10", false},
        {"one word counts for all", 0, kNotReached, {4u << 8 | 9}, "4/10", false},
        {"the serial's last word", 0, kNotReached, {1u << 8 | 2, 3u << 8 | 5, 6u << 8 | 2}, "6/10", false},
        {"no word of the serial", 0, kClaimed, {1u << 8 | 3, 3u << 8 | 5}, "1/10", false},
    };
    for (const auto& c : cases) {
        row.listProType = c.kind;
        const OpenActItemLook look = LookOf(row, c.state, c.words, 2, {.level = 7, .battlePoints = 1234});
        EXPECT_EQ(look.progress, c.progress) << c.name;
        EXPECT_EQ(look.pressable, c.pressable) << c.name;
    }
}

TEST(OpenActItemLookTest, ACellThatLeadsElsewhereSaysSoWhileItIsNotReached) {
    constexpr const char* red = "T_CommonUI_ButtonRed4";
    constexpr const char* blue = "T_CommonUI_ButtonBlue3";
    // Logic 11 appears in two states to show that the special caption, blue sprite and colour
    // belong to the not-reached state alone. Once claimable, it gets caption 315 and the red
    // sprite. Logic 1 is the ordinary cell, which cannot be pressed until it is reached.
    const struct {
        int logic, state;
        int caption;
        bool pressable;
        const char* sprite;
        int captionColour;
    } cases[] = {
        {11, kNotReached, 237, true, blue, 3}, {32, kNotReached, 237, true, blue, 3},
        {18, kNotReached, 346, true, blue, 0}, {1, kNotReached, 315, false, red, 8},
        {11, kClaimable, 315, true, red, 0},
    };
    for (const auto& c : cases) {
        OpenActConfigVO row;
        row.typeId = c.logic;
        const OpenActItemLook look = LookOf(row, c.state, {}, 1, {});
        EXPECT_EQ(look.caption, c.caption) << "logic " << c.logic << " state " << c.state;
        EXPECT_EQ(look.pressable, c.pressable) << "logic " << c.logic << " state " << c.state;
        EXPECT_EQ(look.sprite, c.sprite) << "logic " << c.logic << " state " << c.state;
        // The colour is optional. A missing one reads as -1, which no case expects, so each case
        // also requires that a colour was set.
        EXPECT_EQ(look.captionColour.value_or(-1), c.captionColour)
            << "logic " << c.logic << " state " << c.state;
    }
}

TEST(ActDatesTest, DatesReadAtTheServersZoneAndNoneForZeroes) {
    // 2026-12-28 02:00 UTC is 10:00 at UTC+8.
    EXPECT_EQ(FormatActDate(1798423200, "yyyy-MM-dd HH:mm"), "2026-12-28 10:00");
    // A start and end of zero give an empty text, without even the separator.
    EXPECT_EQ(ActDateRange(0, 0, "yyyy", "-"), "");
}

TEST(InviteLinkTest, TheCodeIsEscapedInTheLinkOnly) {
    // The code is percent-encoded byte by byte as UTF-8: the space becomes %20, the ampersand %26,
    // and ü its two bytes C3 BC. The rest of the template keeps its own ? and = unescaped.
    EXPECT_EQ(InviteLink("https://x/?c={0}", "AB 1&ü"), "https://x/?c=AB%201%26%C3%BC");
    // Without a {0} the template comes back as it is and the code is not appended.
    EXPECT_EQ(InviteLink("no placeholder", "AB"), "no placeholder");
}

// The header: each header kind's layout, the growth fund's buy and its fund label, the
// event currencies of header kind 14.
class ActHeaderTest : public TimedViewsTest {
protected:
    ActHeaderTest() {
        scene.MakeActive();
        // Each line is an id, a semicolon and a text. The expected labels are built from these:
        // 351 is the date format, 352 the separator between two dates, 353 the lead of the rules,
        // and 349 the tail after the gold total.
        Utils::Localized::Instance().ReadToDic(
            Utils::Localized::path, 0,
            std::string("351;yyyy-MM-dd\n352; - \n353;Rule: \n349; gold to come\n"));
        root = Engine::GameObject::Create("headView");
        for (const char* part :
             {"act_time", "act_content", "growPlane/recharge_need_lave", "numLabels/0", "numLabels/1"})
            Find(part, true)->AddComponent<Engine::UILabel>();
        for (const char* part : {"writingImage", "images/0", "images/1", "CurrentSp",
                                 "growPlane/recharge_buy_btn", "growPlane/recharge_had_buy"})
            Find(part, true)->AddComponent<Engine::UISprite>();
        view = root->AddComponent<OpenActTextView>();
        // Records messages instead of showing them. The confirm callback is stored too, so a test
        // can press OK later and see what happens before and after it.
        sysmsgListener = Module::Sysmsg::SysmsgManager::Signal().AddListener([this](int id,
                                                                                    Core::SysmsgArgs args,
                                                                                    Core::SysmsgOk ok,
                                                                                    Core::SysmsgClose) {
            messages.push_back({id, args.empty() ? std::string() : args.front().ToString(), std::move(ok)});
        });
    }
    ~ActHeaderTest() override {
        // The signal outlives the fixture and the listener captured this, so leaving it registered
        // would let a later message write into a destroyed object.
        Module::Sysmsg::SysmsgManager::Signal().RemoveListener(sysmsgListener);
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, std::string());
    }

    // Walks a slash-separated path down from root, one child per name. With make set, missing
    // steps are created and existing ones reused, so numLabels/0 and numLabels/1 share one parent.
    // Without it, a missing step ends the walk and returns null.
    Engine::GameObject* Find(std::string_view path, bool make = false) {
        Engine::GameObject* at = root;
        std::size_t start = 0;
        while (at && start <= path.size()) {
            // After the last name find returns npos, which is cut to the path's length; start then
            // becomes length + 1 and ends the loop. For growPlane/recharge_buy_btn the slash is at
            // 9, the next start is 10, and the final start is 27 against a length of 26.
            const std::size_t slash = std::min(path.find('/', start), path.size());
            const std::string name(path.substr(start, slash - start));
            Engine::GameObject* next = at->FindChild(name);
            if (!next && make) next = Engine::GameObject::Create(name, at);
            at = next;
            start = slash + 1;
        }
        return at;
    }
    // The path must exist and carry a UILabel, as neither lookup is checked for null.
    std::string Label(std::string_view path) { return Find(path)->GetComponent<Engine::UILabel>()->text(); }
    // Shows activity 640 in the one shared view with the given header kind, which is the first
    // showType entry. The VIP need of 2 is there for the growth fund test and the two ids in
    // condition2 for the currency test. Each call registers a new activity object.
    OpenActPtr Show(int headKind, int logic, std::uint32_t state = 0) {
        table.Load(configs, {{.id = 640,
                              .logic = logic,
                              .vip = 2,
                              .showType = {std::to_string(headKind), "1", "0"},
                              .condition2 = "501,17005"}});
        auto row = std::const_pointer_cast<OpenActConfigVO>(configs.titleDic.at(640));
        row->text_content = "rules";
        row->writingId = 7;
        auto act = Act(640, logic, row);
        act->state = state;
        act->startTime = 1798423200;
        // One day after the start, so the two ends of the range print as different dates.
        act->endTime = 1798423200 + 86400;
        view->setData(row, act);
        return act;
    }
    struct Shown {
        int id;
        std::string argument;
        Core::SysmsgOk ok;
    };

    Engine::Scene scene;
    Engine::GameObject* root = nullptr;
    OpenActTextView* view = nullptr;
    std::vector<Shown> messages;
    Engine::ListenerId sysmsgListener{};
};

TEST_F(ActHeaderTest, EachHeaderKindPlacesItsParts) {
    using V = Engine::Vector3;
    // One view goes through all the cases in turn, so a part that one kind hides must come back
    // with the next kind that shows it. Kind 11 hides writingImage and 12 shows it; 27 hides
    // act_time and 8 shows it.
    const struct {
        int kind;
        bool timeShown;
        V time, text, writing;
        bool writingShown;
    } cases[] = {
        {1, true, {165, 158, 0}, {165, 135, 0}, {167, 234, 0}, true},
        {4, true, {165, 128, 0}, {165, 83, 0}, {167, 234, 0}, true},
        {6, true, {165, 145, 0}, {-5, 0, 0}, {167, 234, 0}, true},
        {11, true, {186, 119, 0}, {165, 135, 0}, {167, 234, 0}, false},
        {12, true, {163, 131, 0}, {173, 114, 0}, {156, 217, 0}, true},
        {27, false, {163, 131, 0}, {-5, 0, 0}, {167, 234, 0}, true},
        {8, true, {163, 131, 0}, {-5, 0, 0}, {167, 234, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Show(c.kind, 1);
        EXPECT_EQ(Find("act_time")->ActiveSelf(), c.timeShown);
        // A hidden time label has no position worth checking, so the coordinates listed for kind
        // 27 are not compared.
        if (c.timeShown) {
            EXPECT_EQ(Find("act_time")->LocalPosition(), c.time);
        }
        EXPECT_EQ(Find("act_content")->LocalPosition(), c.text);
        EXPECT_EQ(Find("writingImage")->LocalPosition(), c.writing);
        EXPECT_EQ(Find("writingImage")->ActiveSelf(), c.writingShown);
        // The sprite name comes from writingId 7 and is expected even for the kinds that keep the
        // image hidden.
        EXPECT_EQ(Find("writingImage")->GetComponent<Engine::UISprite>()->spriteName, "T_Act_Title7");
        EXPECT_FALSE(Find("growPlane")->ActiveSelf());
    }
    Show(1, 1);
    EXPECT_EQ(Label("act_time"), "[ffe11a]2026-12-28 - 2026-12-29[-]");
    EXPECT_EQ(Label("act_content"), "rules");
    Show(6, 6);
    EXPECT_EQ(Find("act_content")->GetComponent<Engine::UILabel>()->alignment,
              Engine::UILabel::Alignment::Left);
    EXPECT_EQ(Label("act_content"), "[d7bd70]Rule: [-][ffe11a]rules[-]") << "logic 6 leads with text 353";
    // Kind 8 keeps the time label active, so its text has to be emptied, or the dates from an
    // earlier kind would still be seen.
    Show(8, 1);
    EXPECT_EQ(Label("act_time"), "") << "a kind without dates empties them";
}

TEST_F(ActHeaderTest, TheGrowthFundBuysPastItsVipGateAndThenShowsWhatIsLeft) {
    // State 0 is the fund before it is bought: the buy button shows and the label carries the
    // rules text.
    Show(OpenActTextView::kGrowthHead, 1, 0);
    EXPECT_TRUE(Find("growPlane")->ActiveSelf());
    EXPECT_TRUE(Find("growPlane/recharge_buy_btn")->ActiveSelf());
    EXPECT_FALSE(Find("growPlane/recharge_had_buy")->ActiveSelf());
    EXPECT_EQ(Label("growPlane/recharge_need_lave"), "rules");

    // The row needs VIP 2. Level 1 gets message 601 and goes no further, while level 2 gets
    // message 600, whose OK leads to the purchase.
    model.ports.vipLevel = [] { return 1; };
    view->BuyGrowthPlan();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].id, 601);
    EXPECT_EQ(messages[0].argument, "1");
    model.ports.vipLevel = [] { return 2; };
    view->BuyGrowthPlan();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].id, 600);
    EXPECT_TRUE(Sent<Core::PB::C_WonderActivity_Buy_0x943>().empty())
        << "nothing is bought before the confirm";
    // Plays the player's OK. Only this sends the packet, and it carries the plain activity id 640,
    // without a serial as in the claims.
    messages[1].ok(0);
    const auto bought = Sent<Core::PB::C_WonderActivity_Buy_0x943>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->activityId, 640u);

    // The total is set before Show, because no other call comes between it and the check of the
    // label. State 1 swaps the buy button for the bought mark.
    model.totalGodNumber = 300;
    Show(OpenActTextView::kGrowthHead, 1, 1);
    EXPECT_FALSE(Find("growPlane/recharge_buy_btn")->ActiveSelf());
    EXPECT_TRUE(Find("growPlane/recharge_had_buy")->ActiveSelf());
    EXPECT_EQ(Label("growPlane/recharge_need_lave"), "[ffe11a]300 gold to come[-]");
}

TEST_F(ActHeaderTest, CurrencyHeadersCountTheirItemsAndHeroes) {
    // Both items report a count of 12, but 17005 has type 31, which marks a hero item. Its label
    // must then ignore the 12.
    model.ports.ownedItem = [](int id) {
        return std::optional<OpenActPorts::OwnedItem>(
            {.name = "", .asset = "Icon_" + std::to_string(id), .count = 12, .typeId = id == 17005 ? 31 : 1});
    };
    // Answers 3 for hero 5 and 0 for others, so x3 also proves that item 17005 was asked about as
    // hero 5.
    model.ports.heroCurrency = [](int heroId) { return heroId == 5 ? 3 : 0; };
    Show(OpenActTextView::kCurrencyHead, 1);
    EXPECT_EQ(Label("numLabels/0"), "x12");
    EXPECT_EQ(Label("numLabels/1"), "x3") << "a hero item counts the heroes that may pay";
    EXPECT_EQ(Find("images/1")->GetComponent<Engine::UISprite>()->spriteName, "Icon_17005");
    EXPECT_TRUE(Find("CurrentSp")->ActiveSelf());

    // From here on no item is found. The dispatch that follows must not blank the label or turn it
    // into a zero.
    model.ports.ownedItem = [](int) { return std::optional<OpenActPorts::OwnedItem>(); };
    OpenActSignal::festivalSignal.Dispatch(1);
    EXPECT_EQ(Label("numLabels/0"), "x12") << "a missing item leaves the places as they were";

    // The same view goes from a currency header to a plain one, so the images and CurrentSp shown
    // before have to be switched off again.
    Show(1, 1);
    EXPECT_FALSE(Find("images/0")->ActiveSelf()) << "other header kinds show no currency";
    EXPECT_FALSE(Find("CurrentSp")->ActiveSelf());
}

} // namespace
