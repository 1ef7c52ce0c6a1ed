// Activity bodies: the returning player's bar and tiers, the seven-day login's days and
// their rows, the ordered packs' title, the VIP gift's box and countdown, the
// questionnaire's claim and page, the treasure boxes, daily gifts and first-fight rows, the
// phone binding's checks and its code countdown, the account authentication's buttons, the
// hero poll's cards.

#include "TimedTestKit.h"
#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/ActiveRewardView.h"
#include "activities/timed/views/ContactViews.h"
#include "activities/timed/views/HeroUpgradeView.h"
#include "activities/timed/views/OpenActItem.h"
#include "activities/timed/views/OrderBuyView.h"
#include "activities/timed/views/PackViews.h"
#include "activities/timed/views/RegressView.h"
#include "activities/timed/views/SevenDayLoginView.h"
#include "activities/timed/views/SmallActViews.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "proto/C_Player_BindPhoneNumber_0x1055.h"
#include "proto/C_Player_SendPhoneCode_0x1054.h"
#include "proto/C_WonderActivity_GetAward_0x942.h"
#include "proto/C_WonderActivity_GetQuestionnaireReward_0x1072.h"
#include "proto/S_ActPoll_Info_0x96D.h"
#include "proto/S_ActPoll_Vote_0x96E.h"
#include "proto/S_WonderActivity_GetQuestionnaireReward_0x1072.h"
#include "tests/core/LogCapture.h"
#include "tests/login/LoginTestKit.h"
#include "ui/text/TimeToString.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;
using Engine::GameObject;

namespace {

using Conditions = std::vector<std::optional<std::uint32_t>>;

TEST(RegressFractionTest, TheBarStandsBetweenTheTiers) {
    // Between two tiers the bar moves in a straight line. The value 200 is halfway from 100 to
    // 300, so its fraction is halfway from 0.09 to 0.30, which is 0.195. Below the first tier it
    // rises from zero: 50 of 100 gives half of 0.09. Far past the last tier it stops at 1.
    const Conditions tiers{100, 300, 600};
    const struct {
        Conditions conditions;
        std::uint32_t value;
        float fraction;
    } cases[] = {
        {tiers, 0, 0.f},
        {tiers, 50, 0.045f},
        {tiers, 100, 0.09f},
        {tiers, 200, 0.195f},
        {tiers, 600, 0.51f},
        {tiers, 1100, 0.61f},
        {tiers, 1600, 1.f},
        {tiers, 5000, 1.f},
        // A tier without a row is passed over: 200 lies between 100 and 600.
        {{100, std::nullopt, 600}, 200, 0.09f + (0.51f - 0.09f) / 500.f * 100.f},
        // Two tiers at one threshold: reaching it counts as the second tier, nothing divides by 0.
        {{100, 100, 600}, 100, 0.09f},
        {{0, 300}, 0, 0.09f},
    };
    // The fractions come from float divisions, so they are compared with a small tolerance instead
    // of exactly.
    for (const auto& c : cases)
        EXPECT_NEAR(RegressFraction(c.conditions, c.value, RegressView::progArr), c.fraction, 1e-5f)
            << c.value;
}

// Holds a real config manager and model on a test packet manager. Activities are put straight into
// the model by Act, and config rows come from Load, so each test states its own data. The views
// are created in the scene and are not owned by the fixture's members.
class TimedBodiesTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    // The model is given its packet manager and its configs before it is initialised, and the
    // configs are initialised before the model that uses them.
    TimedBodiesTest() {
        scene.MakeActive();
        model.packetManager = &pm;
        model.configs = &configs;
        configs.Initialize();
        model.Initialize();
    }
    // Cleans up in the reverse order of the set-up, so the model is finished while its configs are
    // still there.
    ~TimedBodiesTest() override {
        model.Cleanup();
        configs.Cleanup();
    }
    // Builds an activity with one cell per state, indexed from 1. Rows are matched to states by
    // position, and a missing or null row leaves the cell without one. The record replaces an
    // earlier one with the same id in the model. The returned pointer is that same record, so a
    // test that edits it also changes what the model sees.
    OpenActPtr Act(int id, int logic, std::vector<int> states, std::vector<OpenActConfigPtr> rows = {}) {
        auto act = std::make_shared<OpenActVO>();
        act->id = id;
        act->typeId = logic;
        for (std::size_t i = 0; i < states.size(); ++i) {
            auto cell = std::make_shared<OpenActCellVO>();
            cell->index = static_cast<int>(i + 1);
            cell->state = states[i];
            if (i < rows.size()) cell->configVO = rows[i];
            act->cellList.push_back(cell);
        }
        model.actDic[id] = act;
        return act;
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        return GameObject::Create(name, parent);
    }

    Engine::Scene scene;
    OpenActConfigManager configs;
    Testing::Table table;
    OpenActModel model;
};

TEST_F(TimedBodiesTest, ReturningPlayerTiersClaimUntilTakenAndTheBarFollowsTheProgress) {
    // Rows are looked up by id * 100 + serial, so activity 900 with serial 2 is 90002. The first
    // row names no serial and is found under 90001, so the serial is 1 unless given.
    table.Load(configs, {{.id = 900, .logic = 1, .condition = 100},
                         {.id = 900, .serialId = 2, .logic = 1, .condition = 300},
                         {.id = 900, .serialId = 3, .logic = 1, .condition = 600}});
    OpenActPtr act = Act(900, 1, {kNotReached, kClaimed, kNotReached},
                         {configs.allDic.at(90001), configs.allDic.at(90002), configs.allDic.at(90003)});
    // The progress word carries its value above the low 8 bits, so this says the player has
    // reached 200.
    act->progressList = {200u << 8};
    GameObject* root = GameObject::Create("regressView");
    Child(root, "tierParent");
    GameObject* tier = Child(root, "tierTemplate");
    Child(tier, "received");
    tier->AddComponent<RegressItem>();
    tier->SetActive(false);
    Child(root, "numParent");
    Child(root, "numTemplate")->SetActive(false);
    GameObject* bar = Child(root, "bar");
    bar->AddComponent<Engine::UIWidget>()->width(400);
    Child(bar, "front")->AddComponent<Engine::UISprite>();
    Child(bar, "light");
    auto* view = root->AddComponent<RegressView>();

    view->setData(act, true);
    ASSERT_EQ(view->itemList().size(), 3u);
    // Neighbouring tiers are 118 apart, which puts the third at -141 + 2 * 118 = 95.
    EXPECT_FLOAT_EQ(view->itemList()[0]->GetGameObject()->LocalPosition().x, -141.f);
    EXPECT_FLOAT_EQ(view->itemList()[2]->GetGameObject()->LocalPosition().x, -141.f + 236.f);
    EXPECT_TRUE(view->itemList()[1]->GetGameObject()->FindChild("received")->ActiveSelf());
    view->setData(act, false);
    // One fraction drives three things that must agree: the stored value, the fill of the front
    // sprite and the place of the light. On a bar 400 wide the light stands at 0.195 * 400 = 78.
    EXPECT_FLOAT_EQ(view->shownFraction, 0.195f);
    EXPECT_FLOAT_EQ(bar->FindChild("front")->GetComponent<Engine::UISprite>()->fillAmount, 0.195f);
    EXPECT_FLOAT_EQ(bar->FindChild("light")->LocalPosition().x, 0.195f * 400.f);

    view->itemList()[0]->OnClickGet();
    view->itemList()[1]->OnClickGet();
    AckAll();
    const auto claims = Sent<Core::PB::C_WonderActivity_GetAward_0x942>();
    ASSERT_EQ(claims.size(), 1u) << "a tier not reached still claims; a claimed one does not";
    // The claim names the config row and not the activity: 900 * 100 + 1.
    EXPECT_EQ(claims[0]->activityId, 90001u);
}

TEST_F(TimedBodiesTest, SevenDaysGroupTheirRowsAndOnlyReachedDaysOpen) {
    // The tens digit of a serial is the day and the units digit the row within it, so 11 and 12
    // belong to day 1 and 21 to 23 to day 2.
    table.Load(configs, {{.id = 18, .serialId = 11, .logic = 16},
                         {.id = 18, .serialId = 12, .logic = 16},
                         {.id = 18, .serialId = 21, .logic = 16},
                         {.id = 18, .serialId = 22, .logic = 16},
                         {.id = 18, .serialId = 23, .logic = 16}});
    // The states follow the table's order across the days: the first two cells are day 1's and the
    // next three day 2's. No rows are passed, so the cells of the record start without a config.
    OpenActPtr act = Act(18, 16, {kClaimed, kClaimed, kNotReached, kClaimable, kNotReached});
    act->day = 3;
    // The count is the number of rows on the earlier days and so the offset of this day in the
    // record. Day 2 starts after two cells, and its second row is at position 2 + 1 = 3 counted
    // from zero. The config of each row comes from the day table, as the record has none.
    const SevenDayRows day2 = SevenDayRowsOf(configs.sevenDayDic, 2, *act);
    ASSERT_EQ(day2.cells.size(), 3u);
    EXPECT_EQ(day2.count, 2);
    EXPECT_EQ(day2.cells[0]->configVO->serialId, 21);
    EXPECT_EQ(day2.cells[1]->state, kClaimable) << "the record's cell 4 (count 2 + 1)";

    GameObject* root = GameObject::Create("sevenDay");
    Child(root, "btnParent");
    GameObject* button = Child(root, "btnTemplate");
    for (const char* part : {"yellow", "red", "redPoint"}) Child(button, part);
    button->AddComponent<SenvenDayLoginBtnCell>();
    button->SetActive(false);
    Child(root, "list");
    GameObject* row = Child(root, "rowTemplate");
    row->AddComponent<OpenActItem>();
    row->SetActive(false);
    // The hero and its title stand at their own sizes; the background keeps the template's.
    auto atlas = std::make_shared<Engine::UIAtlas>();
    atlas->AddSprite({.name = "T_Act_Hero5", .width = 320, .height = 410});
    atlas->AddSprite({.name = "T_Act_Hero_Title2", .width = 260, .height = 70});
    atlas->AddSprite({.name = "T_SevenDay_Hero5", .width = 500, .height = 500});
    for (const char* name : {"heroImage", "titleImage", "heroBg"}) {
        auto* picture = Child(root, name)->AddComponent<Engine::UISprite>();
        picture->atlas = atlas;
        // The starting size differs from the size of each atlas sprite, so it shows which pictures
        // were resized to their sprite and which were left alone.
        picture->SetDimensions(100, 180);
    }
    auto title = std::make_shared<OpenActConfigVO>();
    // The two fields choose the pictures: "5" selects the hero and its background, and 2 selects
    // the title.
    title->get_condition2 = "5";
    title->writingId = 2;
    act->config = title;
    auto* view = root->AddComponent<SevenDayLoginView>();
    view->setData(act, true);
    const auto size = [root](const char* name) {
        const auto* picture = root->FindChild(name)->GetComponent<Engine::UISprite>();
        return std::pair{picture->width(), picture->height()};
    };
    EXPECT_EQ(size("heroImage"), std::pair(320, 410));
    EXPECT_EQ(size("titleImage"), std::pair(260, 70));
    EXPECT_EQ(size("heroBg"), std::pair(100, 180));
    const auto& buttons = view->btnList();
    ASSERT_EQ(buttons.size(), 7u);
    // The index counts from zero, so the current day 3 opens as 2.
    EXPECT_EQ(view->clickIndex, 2);
    EXPECT_FLOAT_EQ(buttons[6]->GetGameObject()->LocalPosition().x, 271.f);
    EXPECT_FLOAT_EQ(buttons[5]->GetGameObject()->LocalPosition().y, 58.f);
    // Day 2 has a claimable cell and so gets a red point. Both cells of day 1 are already claimed,
    // so its button has none.
    EXPECT_TRUE(buttons[1]->GetGameObject()->FindChild("redPoint")->ActiveSelf());
    EXPECT_FALSE(buttons[0]->GetGameObject()->FindChild("redPoint")->ActiveSelf());

    buttons[1]->onClickHandler();
    EXPECT_EQ(view->clickIndex, 1);
    EXPECT_TRUE(buttons[1]->GetGameObject()->FindChild("yellow")->ActiveSelf());
    EXPECT_FALSE(buttons[2]->GetGameObject()->FindChild("yellow")->ActiveSelf());
    // Counts the rows that are switched on and not the length of the list, so a row kept hidden
    // would not be mistaken for one of the day's three.
    int shownRows = 0;
    for (OpenActItem* item : view->itemList()) shownRows += item->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shownRows, 3);
    buttons[4]->onClickHandler();
    EXPECT_EQ(view->clickIndex, 1) << "day 5 is not reached yet";
    // Pressing the day already selected must not clear the selection.
    buttons[1]->onClickHandler();
    EXPECT_EQ(view->clickIndex, 1);

    // A claim of reward 123 refreshes day 2's button.
    auto claimed = std::make_shared<OpenActVO>(*act);
    claimed->gid = 123;
    // Copying the activity copies only the shared pointers to its cells. Without a fresh cell
    // here, the next line would also change the record the view already holds, and the refresh
    // would no longer be tested against a new one.
    claimed->cellList[3] = std::make_shared<OpenActCellVO>(*act->cellList[3]);
    claimed->cellList[3]->state = kClaimed;
    view->setData(claimed, false);
    // The claimed cell was the day's only claimable one, so nothing is left for the red point to
    // announce.
    EXPECT_FALSE(buttons[1]->GetGameObject()->FindChild("redPoint")->ActiveSelf());
}

TEST_F(TimedBodiesTest, TheOrderedPacksTitleStandsAtItsOwnSize) {
    auto atlas = std::make_shared<Engine::UIAtlas>();
    atlas->AddSprite({.name = "T_Act_Title3", .width = 280, .height = 64});
    GameObject* root = GameObject::Create("orderBuy");
    auto* title = Child(root, "titleImage")->AddComponent<Engine::UISprite>();
    title->atlas = atlas;
    title->SetDimensions(100, 40);
    // The activity has no cells, so the title has to be set from the config row alone, without a
    // pack to show.
    OpenActPtr act = Act(800, 24, {});
    auto row = std::make_shared<OpenActConfigVO>();
    row->writingId = 3;
    act->config = row;
    root->AddComponent<OrderBuyView>()->setData(act);
    EXPECT_EQ(title->spriteName, "T_Act_Title3");
    EXPECT_EQ(std::pair(title->width(), title->height()), std::pair(280, 64));
}

TEST(VipGiftTest, TheBoxFollowsTheLevelsAndTheCountdownItsEnd) {
    // The key is the first number times 1000 plus the lowest threshold that is not below the
    // level. With 3 and level 45 that is 3000 + 50. A level above the last threshold adds 0, as 80
    // does here.
    EXPECT_EQ(VipGiftKey(3, 45, {30, 50, 70}), 3050);
    EXPECT_EQ(VipGiftKey(3, 80, {30, 50, 70}), 3000);
    EXPECT_EQ(VipGiftKey(0, 30, {30, 50}), 30) << "a threshold equal to the level still holds";
    // Less than a day is shown as a clock, with 86399 seconds as 23:59:59. 90061 seconds are a
    // day, an hour, a minute and a second, and from there the text comes from TODH.
    EXPECT_EQ(VipGiftCountdown(1000 + 86399, 1000), std::optional<std::string>("23:59:59"));
    EXPECT_EQ(VipGiftCountdown(1000 + 90061, 1000), Utils::TimeToString::TODH(90061));
    EXPECT_EQ(VipGiftCountdown(1000, 1000), std::nullopt) << "the end has come: the box closes";
}

TEST_F(TimedBodiesTest, TheQuestionnaireClaimsThenOpensItsPage) {
    table.Load(configs, {{.id = 1234, .logic = 1}});
    OpenActPtr act = Act(1234, 1, {kNotReached});
    // The view reads its activity's config from here, and the title table is keyed by the activity
    // id alone, without a serial.
    act->config = configs.titleDic.at(1234);
    std::vector<std::string> opened;
    model.ports.openUrl = [&opened](const std::string& url) { opened.push_back(url); };
    GameObject* root = GameObject::Create("questionnaireView");
    auto* view = root->AddComponent<QuestionnaireView>();
    view->setData(act, true);
    view->OnClick();
    AckAll();
    const auto sent = Sent<Core::PB::C_WonderActivity_GetQuestionnaireReward_0x1072>();
    ASSERT_EQ(sent.size(), 1u);
    // The answer is asked for by row, 1234 * 100 + 1, although the activity itself is known as
    // 1234.
    EXPECT_EQ(sent[0]->uid, 123401u);
    EXPECT_TRUE(opened.empty()) << "the page waits for the answer";
    scene.RunFrame();
    // An empty answer is enough to open the page. Before it arrives the list must be empty, so a
    // click whose request is never answered opens nothing.
    Deliver(Core::PB::S_WonderActivity_GetQuestionnaireReward_0x1072{});
    EXPECT_EQ(opened.size(), 1u);
}

TEST(PackViewsTest, BoxesStandInTwoRowsAndCountTheirPurchases) {
    // The upper row holds two boxes 180 apart and the lower row three boxes 150 apart. Only x and
    // y are compared.
    const std::pair<int, Engine::Vector3> places[] = {
        {0, {0, -8, 1}}, {1, {180, -8, 1}}, {2, {-65, -200, 1}}, {3, {85, -200, 1}}, {4, {235, -200, 1}}};
    for (const auto& [j, at] : places) {
        EXPECT_FLOAT_EQ(TreasureBoxPlace(j).x, at.x) << j;
        EXPECT_FLOAT_EQ(TreasureBoxPlace(j).y, at.y) << j;
    }
    // A purchase word has the serial in its low 8 bits and the count above. The single word here
    // has serial 0 and still counts for box 4. With several words the serial must match, so box 3
    // gets 0 from a list that names only 1 and 2.
    EXPECT_EQ(BoughtCount({1u << 8}, 4), 1) << "a single word counts for every box";
    EXPECT_EQ(BoughtCount({1 | (2u << 8), 2, 1 | (3u << 8)}, 1), 3) << "the last word of the serial";
    EXPECT_EQ(BoughtCount({1 | (2u << 8), 2}, 3), 0);
    // Each day owns two neighbouring cells, so the index is the place plus (day - 1) * 2. The
    // second place on day 3 is 1 + 4 = 5.
    EXPECT_EQ(LimitGiftCellIndex(0, 1), 0);
    EXPECT_EQ(LimitGiftCellIndex(1, 3), 5);
}

TEST_F(TimedBodiesTest, TreasureBoxesAreMadeFromTheLastCellAndBoughtThroughTheirWindow) {
    table.Load(configs, {{.id = 690, .logic = 1}, {.id = 690, .serialId = 2, .logic = 1}});
    // The middle cell has no row, so serial 2 belongs to the third cell. Position in the record
    // and serial are not the same thing here.
    OpenActPtr act = Act(690, 1, {kNotReached, kNotReached, kNotReached},
                         {configs.allDic.at(69001), nullptr, configs.allDic.at(69002)});
    // The first word is serial 1 with no purchase, the second serial 2 with one: 2 + 256.
    act->progressList = {1, 2 | (1u << 8)};
    GameObject* root = GameObject::Create("godTreasureView");
    Child(root, "boxParent");
    GameObject* box = Child(root, "boxTemplate");
    Child(box, "box")->AddComponent<Engine::UISprite>();
    box->AddComponent<GodTreasureCell>();
    box->SetActive(false);
    auto* view = root->AddComponent<GodTreasureView>();
    std::vector<int> opened, closed;
    model.ports.openWindow = [&opened](int menu, auto) { opened.push_back(menu); };
    model.ports.closeMenu = [&closed](int menu) { closed.push_back(menu); };
    view->setData(act, true);
    const auto& boxes = view->Boxes();
    ASSERT_EQ(boxes.size(), 2u) << "a cell without a row takes no place";
    // The cells are walked from the last to the first, which puts serial 2 in front. The cell
    // without a row is skipped before places are given out, so serial 1 gets place 1 at x 180 and
    // not place 2.
    EXPECT_EQ(boxes[0]->serialId, 2);
    EXPECT_TRUE(boxes[0]->isBuyed);
    EXPECT_FLOAT_EQ(boxes[1]->GetGameObject()->LocalPosition().x, 180.f);
    EXPECT_FALSE(boxes[1]->isBuyed);
    boxes[1]->OnClickBtn();
    EXPECT_EQ(opened, std::vector<int>{507});
    // The record is changed in place and the signal then tells the view to read it again. The
    // purchase closes the window the click opened and turns the box into its bought look, without
    // another setData.
    act->progressList[0] = 1 | (1u << 8);
    OpenActSignal::festivalSignal.Dispatch(1);
    EXPECT_EQ(closed, std::vector<int>{507});
    EXPECT_TRUE(boxes[1]->isBuyed);
    EXPECT_EQ(boxes[1]->GetGameObject()->FindChild("box")->GetComponent<Engine::UISprite>()->spriteName,
              "T_OpenAct_Close1");
}

TEST_F(TimedBodiesTest, DailyGiftsShowTheDaysPairAndTheCountdownStopsAtItsLastValue) {
    table.Load(configs, {{.id = 680, .logic = 17},
                         {.id = 680, .serialId = 2, .logic = 17},
                         {.id = 680, .serialId = 3, .logic = 17},
                         {.id = 680, .serialId = 4, .logic = 17},
                         {.id = 680, .serialId = 5, .logic = 17}});
    std::vector<OpenActConfigPtr> rows;
    for (int serial = 1; serial <= 5; ++serial) rows.push_back(configs.allDic.at(68000 + serial));
    // Positions 2 and 3 are day 2's pair, serials 3 and 4. Day 3 would use positions 4 and 5, but
    // five cells end at position 4.
    OpenActPtr act = Act(680, 17, {kNotReached, kNotReached, kClaimed, kNotReached, kClaimed}, rows);
    act->day = 2;
    model.lave_time = 100;
    GameObject* root = GameObject::Create("limitGiftView");
    Child(root, "timeLabel")->AddComponent<Engine::UILabel>();
    Child(root, "cellParent");
    GameObject* cell = Child(root, "cellTemplate");
    Child(cell, "bought");
    Child(cell, "buyBtn");
    cell->AddComponent<LimitGiftCell>();
    cell->SetActive(false);
    auto* view = root->AddComponent<LimitGiftView>();
    view->setData(act, true);
    ASSERT_EQ(view->Cells().size(), 2u);
    EXPECT_EQ(view->Cells()[0]->configVO->serialId, 3);
    EXPECT_TRUE(view->Cells()[0]->GetGameObject()->FindChild("bought")->ActiveSelf());
    EXPECT_EQ(view->Cells()[1]->configVO->serialId, 4);
    // Only the day changes, on the same record. The first cell moves on to serial 5, while the
    // second finds nothing at position 5 and is left as it was.
    act->day = 3;
    view->setData(act, false);
    EXPECT_EQ(view->Cells()[0]->configVO->serialId, 5);
    EXPECT_EQ(view->Cells()[1]->configVO->serialId, 4)
        << "day 3 has no sixth cell: the second keeps its gift";

    const auto label = [root] { return RowView::Text(root, "timeLabel"); };
    // The signal carries the seconds left, and 61 is shown as one minute and one second.
    OpenActSignal::onCitySecond.Dispatch(61);
    const std::string last = label();
    EXPECT_NE(last.find("00:01:01"), std::string::npos);
    // Zero does not write 00:00:00 but ends the countdown. The 30 that follows would show on the
    // label if the view were still counting.
    OpenActSignal::onCitySecond.Dispatch(0);
    OpenActSignal::onCitySecond.Dispatch(30);
    EXPECT_EQ(label(), last) << "the countdown stopped at its last value";
}

TEST_F(TimedBodiesTest, FirstFightRowsKeepTheirButtonColourWhenClaimableAndGreyOnlyItsColoursOtherwise) {
    table.Load(configs, {{.id = 820, .logic = 1}, {.id = 820, .serialId = 2, .logic = 1}});
    const Engine::Color green = *Engine::Color::ParseHex("3f8f3f");
    GameObject* root = GameObject::Create("firstFightView");
    GameObject* rows = Child(root, "rows");
    std::vector<FirstFightItem*> items;
    // The rows already stand in the window under names that match the cell order, so this view
    // fills existing rows and does not make them from a template.
    for (const char* name : {"0", "1"}) {
        GameObject* row = Child(rows, name);
        GameObject* button = Child(row, "btn");
        button->AddComponent<Engine::UISprite>()->color = green;
        button->AddComponent<Engine::UICollider>();
        Child(button, "Label")->AddComponent<Engine::UILabel>();
        Child(row, "received");
        items.push_back(row->AddComponent<FirstFightItem>());
    }
    auto* view = root->AddComponent<FirstFightView>();
    OpenActPtr act =
        Act(820, 1, {kClaimable, kNotReached}, {configs.allDic.at(82001), configs.allDic.at(82002)});
    view->setData(act);
    const auto button = [&items](int row) {
        return items[static_cast<std::size_t>(row)]->GetGameObject()->FindChild("btn");
    };
    const auto colour = [&button](int row) { return button(row)->GetComponent<Engine::UISprite>()->color; };
    const auto caption = [&button](int row) {
        return button(row)->GetComponentAt<Engine::UILabel>("Label")->color;
    };
    // Claimable and unreached rows start from the same green button, so any difference in colour
    // below comes from the state alone.
    EXPECT_EQ(colour(0), green) << "a claimable row keeps the template's button colour";
    EXPECT_EQ(caption(0), *Engine::Color::ParseHex("ffffff"));
    EXPECT_NE(colour(1), green) << "a row not reached is greyed";
    EXPECT_EQ(caption(1), *Engine::Color::ParseHex("c2b599"));
    EXPECT_TRUE(button(1)->ActiveSelf());
    EXPECT_TRUE(button(1)->GetComponent<Engine::UICollider>()->Enabled()) << "greyed in colours only";

    // Once reached, the greyed row takes the template's colour back.
    act->cellList[1]->state = kClaimable;
    act->cellList[0]->state = kClaimed;
    view->setData(act);
    EXPECT_EQ(colour(1), green);
    EXPECT_FALSE(button(0)->ActiveSelf());
    EXPECT_TRUE(items[0]->GetGameObject()->FindChild("received")->ActiveSelf());
    // The claim goes out for the second row, 820 * 100 + 2. The first row is already claimed and
    // its button hidden.
    items[1]->OnClickBtn();
    AckAll();
    const auto claims = Sent<Core::PB::C_WonderActivity_GetAward_0x942>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->activityId, 82002u);
}

TEST_F(TimedBodiesTest, PhoneBindingChecksItsInputAndWaitsAMinuteForANewCode) {
    OpenActPtr act = Act(710, 25, {kClaimed});
    std::vector<int> messages;
    model.ports.showSysmsg = [&messages](int id, auto) { messages.push_back(id); };
    // This is the number the account already has. Typing it again is refused with its own message,
    // 2542, instead of asking for a new code.
    model.ports.boundPhoneNumber = [] { return std::string("13800000000"); };
    GameObject* root = GameObject::Create("bindPhoneNumberView");
    for (const char* name : {"phoneInput", "codeInput"}) Child(root, name)->AddComponent<Engine::UIInput>();
    GameObject* send = Child(root, "sendCodeBtn");
    Child(send, "Label")->AddComponent<Engine::UILabel>()->text("Send code");
    Child(root, "rewards");
    auto* view = root->AddComponent<BindPhoneNumberView>();
    scene.RunFrame();
    view->setData(act, true);
    EXPECT_FALSE(root->FindChild("rewards")->ActiveSelf()) << "the reward is claimed";
    const auto type = [root](const char* input, const std::string& text) {
        root->FindChild(input)->GetComponent<Engine::UIInput>()->value(text);
    };
    // Each case types a number and a code and then presses either the bind or the send button. A
    // number that is too short or starts with 128 gives 2540. When binding, a code of five digits
    // or one with a letter gives 2541. The last two cases are accepted and show no message.
    const struct {
        std::string number, code;
        bool bind;
        std::vector<int> shown;
    } cases[] = {
        {"1380000000", "", false, {2540}},       {"12800000000", "", false, {2540}},
        {"13800000000", "", false, {2542}},      {"13900000000", "12345", true, {2541}},
        {"13900000000", "12345a", true, {2541}}, {"13900000000", "", false, {}},
        {"13900000000", "123456", true, {}},
    };
    for (const auto& c : cases) {
        // The list is shared by the cases, so it is emptied first, or the messages of one case
        // would be counted in the next.
        messages.clear();
        type("phoneInput", c.number);
        type("codeInput", c.code);
        c.bind ? view->OnClickSure() : view->OnClickSendCode();
        EXPECT_EQ(messages, c.shown) << c.number << " " << c.code;
    }
    AckAll();
    // One packet of each kind for seven presses shows that the five refused inputs stopped before
    // anything was sent.
    EXPECT_EQ(Sent<Core::PB::C_Player_SendPhoneCode_0x1054>().size(), 1u);
    EXPECT_EQ(Sent<Core::PB::C_Player_BindPhoneNumber_0x1055>().size(), 1u);

    // The value 0 starts the minute's wait for a new code, and 1 reports a bound number.
    OpenActSignal::BindPhoneNumberSignal.Dispatch(0);
    EXPECT_FALSE(view->SendEnabled());
    EXPECT_EQ(RowView::Text(send, "Label"), "01:00");
    // After 57 seconds 3 are left. The next step of 5 is larger than that, and the time stops at
    // zero instead of running below it.
    view->OnTimeCount(57);
    view->OnTimeCount(5);
    EXPECT_EQ(RowView::Text(send, "Label"), "00:00");
    EXPECT_FALSE(view->SendEnabled()) << "the button comes back one tick after 00:00";
    view->OnTimeCount(1);
    EXPECT_TRUE(view->SendEnabled());
    EXPECT_EQ(RowView::Text(send, "Label"), "Send code");

    // The wait is started again so that it can be cut short. The bound number must clear the
    // remaining time as well as free the button, or the next tick would go on counting.
    OpenActSignal::BindPhoneNumberSignal.Dispatch(0);
    OpenActSignal::BindPhoneNumberSignal.Dispatch(1);
    EXPECT_TRUE(view->SendEnabled()) << "a bound number ends the wait at once";
    EXPECT_EQ(view->sendCodeTime, 0u);
}

TEST_F(TimedBodiesTest, TheSendButtonGetsItsOwnColourAndCaptionBackAfterTheWait) {
    const Engine::Color green{0.25f, 0.56f, 0.25f, 1.f};
    GameObject* root = GameObject::Create("bindPhoneNumberView");
    GameObject* send = Child(root, "sendCodeBtn");
    send->AddComponent<Engine::UISprite>()->color = green;
    auto* caption = Child(send, "Label")->AddComponent<Engine::UILabel>();
    auto* view = root->AddComponent<BindPhoneNumberView>();
    scene.RunFrame();
    view->setData(Act(710, 25, {kNotReached}), true);
    // The window's texts may land after the view's first frame.
    caption->text("Send code");
    OpenActSignal::BindPhoneNumberSignal.Dispatch(0);
    // Starting and ending the wait without a tick between them leaves the restored look as the
    // only thing to compare.
    OpenActSignal::BindPhoneNumberSignal.Dispatch(1);
    EXPECT_EQ(caption->text(), "Send code");
    const Engine::Color shown = send->GetComponent<Engine::UISprite>()->color;
    EXPECT_FLOAT_EQ(shown.r, green.r);
    EXPECT_FLOAT_EQ(shown.g, green.g);
    EXPECT_FLOAT_EQ(shown.b, green.b);
}

TEST_F(TimedBodiesTest, AnAuthenticatedAccountClaimsAndARefusalAsksToAuthenticateAgain) {
    OpenActPtr act = Act(720, 26, {kNotReached});
    int site = 1;
    // Both ports work on the same local value, so what the view stores through one it reads back
    // through the other when it chooses its button.
    model.ports.accountSite = [&site] { return site; };
    model.ports.setAccountSite = [&site](int value) { site = value; };
    model.ports.accessToken = [] { return std::string("token-1"); };
    GameObject* root = GameObject::Create("authenticatePubAccountView");
    for (const char* name : {"rewards", "authBtn", "getBtn"}) Child(root, name);
    auto* view = root->AddComponent<AuthenticatePubAccountView>();
    scene.RunFrame();
    view->setData(act, true);
    EXPECT_TRUE(root->FindChild("getBtn")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("authBtn")->ActiveSelf());
    // The claim by itself does not hide the reward. The signal that follows carries the result: 1
    // is a refusal, which resets the site to -1 and swaps the claim button for the authentication
    // button, and 0 is success.
    view->OnClickGetReward();
    OpenActSignal::AuthenticatePubAccountSignal.Dispatch(1);
    EXPECT_EQ(site, -1);
    EXPECT_FALSE(root->FindChild("getBtn")->ActiveSelf());
    EXPECT_TRUE(root->FindChild("authBtn")->ActiveSelf());
    OpenActSignal::AuthenticatePubAccountSignal.Dispatch(0);
    EXPECT_FALSE(root->FindChild("rewards")->ActiveSelf()) << "the reward is taken";
}

TEST(PollCardOrderTest, TheWinnerStandsInTheMiddle) {
    // While the poll runs the cards keep their own order. Once it has ended the winner moves to
    // the middle and the others keep their order around it: with winner 0 the row is 1, 0, 2, and
    // with winner 2 it is 0, 2, 1.
    EXPECT_EQ(PollCardOrder(3, false, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(PollCardOrder(3, true, 0), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(PollCardOrder(3, true, 1), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(PollCardOrder(3, true, 2), (std::vector<int>{0, 2, 1}));
}

TEST_F(TimedBodiesTest, AVoteMarksItsCardAndShowsTheRewardAfterAMoment) {
    // The poll takes its heroes from constant 1580, and the three values there make three cards.
    // The table must be in place before setData builds them.
    configs.constTable = std::make_shared<Core::ConstVarsTable>();
    Core::PB::ConstVarsConfig heroes;
    heroes.id(1580);
    heroes.value = {101, 102, 103};
    configs.constTable->Add(1580, std::move(heroes));
    OpenActPtr act = Act(700, 22, {});
    std::vector<std::pair<float, std::function<void()>>> delayed;
    // Keeps the call and its delay instead of waiting, so the test can look at the state before
    // the reward and then run the call itself.
    model.ports.delay = [&delayed](std::function<void()> call, float seconds) {
        delayed.emplace_back(seconds, call);
    };
    std::vector<std::vector<std::uint64_t>> shown;
    model.ports.showItems = [&shown](std::vector<std::uint64_t> items, auto, auto, auto) {
        shown.push_back(items);
        return true;
    };
    GameObject* root = GameObject::Create("heroUpgradeView");
    Child(root, "cardParent");
    GameObject* card = Child(root, "cardTemplate");
    for (const char* part : {"supportBtn", "voted", "popularity", "effect"}) Child(card, part);
    auto* clip = card->AddComponent<Engine::Animation>();
    clip->clipName = HeroUpgradeCardCell::kVotedClip;
    // The length of the clip sets the delay before the reward, which is compared with the same 0.6
    // further down.
    clip->clipLength = 0.6f;
    card->AddComponent<HeroUpgradeCardCell>();
    card->SetActive(false);
    auto* view = root->AddComponent<HeroUpgradeView>();
    view->setData(act, true);
    Core::PB::S_ActPoll_Info_0x96D info;
    info.count = {5, 7, 9};
    Deliver(std::move(info));
    ASSERT_EQ(view->Cards().size(), 3u);
    EXPECT_FLOAT_EQ(view->Cards()[2]->GetGameObject()->LocalPosition().x, 280.f);
    for (HeroUpgradeCardCell* cell : view->Cards()) EXPECT_EQ(cell->_cardState, 0);

    // The answer names the card by its index and carries the votes to add to it: card 1 had 7 and
    // gets 3 more, which makes 10. The item word holds id 4 with a count of 5 above bit 16.
    Core::PB::S_ActPoll_Vote_0x96E vote;
    vote.result = 0;
    vote.index = 1;
    vote.count = 3;
    vote.items = {4 | (5u << 16)};
    Deliver(std::move(vote));
    ASSERT_EQ(view->Cards().size(), 3u);
    // The voted card goes to state 1 and another card to state 2, so after one vote no card is
    // left in the open state 0.
    EXPECT_EQ(view->Cards()[1]->_cardState, 1);
    EXPECT_EQ(view->Cards()[0]->_cardState, 2);
    EXPECT_EQ(model.pollPoint[1], 10u);
    EXPECT_TRUE(view->Cards()[1]->GetGameObject()->FindChild("voted")->ActiveSelf());
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_FLOAT_EQ(delayed[0].first, 0.6f);
    // The reward must not appear while the clip plays. It is shown by the stored call, which also
    // switches the effect off.
    EXPECT_TRUE(shown.empty());
    GameObject* voted = view->Cards()[1]->GetGameObject();
    EXPECT_TRUE(voted->GetComponent<Engine::Animation>()->isPlaying()) << "the voted card plays its clip";
    EXPECT_FALSE(view->Cards()[0]->GetGameObject()->GetComponent<Engine::Animation>()->isPlaying());
    EXPECT_TRUE(voted->FindChild("effect")->ActiveSelf());
    delayed[0].second();
    EXPECT_EQ(shown, (std::vector<std::vector<std::uint64_t>>{{4 | (5u << 16)}}));
    EXPECT_FALSE(voted->FindChild("effect")->ActiveSelf()) << "the effect ends with the reward";
}

TEST_F(TimedBodiesTest, AnEndedPollLightsOnlyTheWinnerAndOffersNoVoteToAVoter) {
    configs.constTable = std::make_shared<Core::ConstVarsTable>();
    Core::PB::ConstVarsConfig heroes;
    heroes.id(1580);
    heroes.value = {101, 102, 103};
    configs.constTable->Add(1580, std::move(heroes));
    OpenActPtr act = Act(700, 22, {});
    GameObject* root = GameObject::Create("heroUpgradeView");
    Child(root, "cardParent");
    GameObject* card = Child(root, "cardTemplate");
    Child(card, "card")->AddComponent<Engine::UISprite>();
    for (const char* part : {"supportBtn", "voted"}) Child(card, part)->AddComponent<Engine::UISprite>();
    // Both parts start switched off, so a highlight found active later was switched on by the view
    // and is not left over from the template.
    for (const char* part : {"popularity", "highlight"}) Child(card, part)->SetActive(false);
    card->AddComponent<HeroUpgradeCardCell>();
    card->SetActive(false);
    auto* view = root->AddComponent<HeroUpgradeView>();
    view->setData(act, true);
    // The same view gets two messages in a row. The second must take the vote button away from the
    // winner again, although the first had shown it there.
    for (const bool voted : {false, true}) {
        SCOPED_TRACE(voted ? "a voter" : "no vote");
        Core::PB::S_ActPoll_Info_0x96D info;
        info.count = {5, 7, 9};
        // Card 2 has won, so the order is 0, 2, 1 and the winner is at position 1. Position and
        // card index differ from here on.
        info.result(2);
        if (voted) info.voted(0);
        Deliver(std::move(info));
        ASSERT_EQ(view->Cards().size(), 3u);
        for (std::size_t p = 0; p < 3; ++p) {
            GameObject* at = view->Cards()[p]->GetGameObject();
            const bool winner = p == 1;
            EXPECT_EQ(view->Cards()[p]->index, std::vector<int>({0, 2, 1})[p])
                << "the winner stands in the middle";
            EXPECT_EQ(at->FindChild("highlight")->ActiveSelf(), winner) << p;
            EXPECT_FLOAT_EQ(at->LocalScale().x, winner ? 1.f : 0.9f) << p;
            // Only the winner can still be supported, and only by a player who has not voted. The
            // other cards offer no button in either case.
            EXPECT_EQ(at->FindChild("supportBtn")->ActiveSelf(), winner && !voted) << p;
            EXPECT_EQ(at->FindChild("voted")->GetComponent<Engine::UISprite>()->spriteName,
                      "updateHeroSuccess");
        }
    }
}

} // namespace

namespace {

TEST(FanLayoutTest, FiveCardsFanAroundTheSelectedOne) {
    const std::vector<FanPlace> places = FanLayout(5, 2);
    ASSERT_EQ(places.size(), 5u);
    // The gaps beside the selected card are 100 wide and the outer ones 90, which leaves room for
    // its larger scale. Cards to its left lean one way by 18 degrees and those to its right the
    // other way, whatever their distance.
    const float xs[] = {-105, -15, 85, 185, 275}, turns[] = {-18, -18, 0, 18, 18};
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_FLOAT_EQ(places[i].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(places[i].rotation, turns[i]) << i;
    }
    EXPECT_FLOAT_EQ(places[2].scale, 1.05f);
    EXPECT_FLOAT_EQ(places[0].scale, 0.95f);
    // The selected card is lifted to 50, above its neighbours. The last card, at index 4, gets
    // -40, which is 10 lower for each index.
    EXPECT_EQ(places[2].depthShift, 50);
    EXPECT_EQ(places[4].depthShift, -40) << "later cards sink below the earlier ones";
}

TEST_F(TimedBodiesTest, RecruitCardsUnlockOnceEveryTaskIsClaimedAndCloseAfterARecruit) {
    configs.constTable = std::make_shared<Core::ConstVarsTable>();
    Core::PB::ConstVarsConfig heroes;
    heroes.id(421);
    heroes.value = {101, 102, 103, 104, 105};
    // Five heroes make five cards, the same number as in the layout test above, and the middle one
    // is selected.
    configs.constTable->Add(421, std::move(heroes));
    GameObject* root = GameObject::Create("activeReward");
    GameObject* list = Child(root, "scrollView");
    auto* panel = list->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    // The last value is the height of the visible area, 100. One row is already 126 high, so two
    // tasks cannot fit and the list has something to scroll.
    panel->baseClipRegion = {-160.f, -11.f, 340.f, 100.f};
    auto* scroll = list->AddComponent<Engine::UIScrollView>();
    scroll->movement = Engine::UIScrollView::Movement::Vertical;
    Child(root, "cardParent");
    GameObject* row = Child(root, "rowTemplate");
    row->AddComponent<Engine::UISprite>()->height(126);
    row->SetActive(false);
    GameObject* card = Child(root, "cardTemplate");
    for (const char* part : {"card", "select", "nameLabel"}) Child(card, part);
    Child(Child(card, "recruitBtn"), "Label")->AddComponent<Engine::UILabel>();
    card->AddComponent<ActHeroCardCell>();
    card->SetActive(false);
    auto* view = root->AddComponent<ActiveRewardView>();

    // A single task that is claimable but not yet claimed keeps the cards locked. With both
    // claimed the day decides: 0 means a recruit is still open, and 3 means one has been made.
    const struct {
        std::vector<int> tasks;
        int day;
        int state;
    } cases[] = {{{kClaimed, kClaimable}, 0, ActHeroCardCell::kLocked},
                 {{kClaimed, kClaimed}, 0, ActHeroCardCell::kMayRecruit},
                 {{kClaimed, kClaimed}, 3, ActHeroCardCell::kRecruited}};
    for (const auto& c : cases) {
        // Each pass replaces activity 800 in the model and gives the same view the new record, so
        // the cards have to change state and not only start in the right one.
        OpenActPtr act = Act(800, 6, c.tasks);
        act->day = c.day;
        view->setData(act, true);
        ASSERT_EQ(view->Cards().size(), 5u);
        for (ActHeroCardCell* cell : view->Cards()) EXPECT_EQ(cell->btnState(), c.state) << c.day;
        // The recruited state removes the button and not only its caption. A locked card keeps it.
        const bool recruitShown = view->Cards()[2]->GetGameObject()->FindChild("recruitBtn")->ActiveSelf();
        EXPECT_EQ(recruitShown, c.state != ActHeroCardCell::kRecruited) << "the selected card's button";
    }
    // This is the first place of the five-card fan with the middle card selected, so the view uses
    // the same layout as FanLayout(5, 2).
    EXPECT_FLOAT_EQ(view->Cards()[0]->GetGameObject()->LocalPosition().x, -105.f);
    EXPECT_FALSE(view->Cards()[0]->GetGameObject()->FindChild("select")->ActiveSelf());
    EXPECT_TRUE(view->Cards()[2]->GetGameObject()->FindChild("select")->ActiveSelf());

    // The task list chosen again opens at its first task.
    const float atFirst = panel->clipOffset().y;
    scroll->SetDragAmount(0.f, 1.f);
    ASSERT_NE(panel->clipOffset().y, atFirst) << "two tasks are taller than the list";
    view->setData(model.actDic.at(800), true);
    EXPECT_EQ(panel->clipOffset().y, atFirst);
}

} // namespace

namespace {

TEST_F(TimedBodiesTest, AOneAwardCellShowsItsGoodsInOneRowAndTheFirstTopUpOpensTheVipWindow) {
    // Each good is an "id,count" text, and the two of them are what gives the cell two icons.
    table.Load(configs, {{.id = 730, .logic = 1, .condition = 30, .goods = {"2,100", "4,5"}}});
    OpenActPtr act = Act(730, 1, {kClaimable}, {configs.allDic.at(73001)});
    std::vector<int> opened;
    model.ports.openMenu = [&opened](int menu) { opened.push_back(menu); };
    GameObject* root = GameObject::Create("firstRecharge");
    for (const char* part :
         {"btn", "buyed", "condition_label", "progress_label", "itemParent", "rechargeBtn"})
        Child(root, part);
    root->FindChild("buyed")->SetActive(false); // as the template holds it
    GameObject* icon = Child(root, "IconTemplate");
    icon->SetActive(false);
    auto* cell = root->AddComponent<OpenActOneAwardItem>();
    // For this kind of cell the height of the icons is a field and not fixed, and the value comes
    // back as their y below.
    cell->gapY = -40.f;
    cell->setData(act->cellList[0]->configVO, kClaimable);
    EXPECT_TRUE(root->FindChild("btn")->ActiveSelf());
    cell->setData(act->cellList[0]->configVO, kClaimed);
    EXPECT_FALSE(root->FindChild("btn")->ActiveSelf()) << "the button shows only while claimable";
    EXPECT_FALSE(root->FindChild("buyed")->ActiveSelf()) << "only the named kind shows the mark";
    // The cell has been filled twice by now, yet it holds two icons and not four, so a refresh
    // does not add to the ones already there.
    ASSERT_EQ(root->FindChild("itemParent")->Children().size(), 2u);
    for (GameObject* goods : root->FindChild("itemParent")->Children()) {
        EXPECT_FLOAT_EQ(goods->LocalPosition().y, -40.f);
        EXPECT_FLOAT_EQ(goods->LocalScale().x, 1.1f);
    }
    cell->firsrRecharge();
    EXPECT_EQ(opened, std::vector<int>{OpenActOneAwardItem::kVipMenu});
}

TEST_F(TimedBodiesTest, ABigGiftCellWithoutATopUpButtonLooksForNone) {
    GameObject* root = GameObject::Create("bigGift");
    // The same parts as in the test before, but without rechargeBtn, which a big gift cell does
    // not have.
    for (const char* part : {"btn", "buyed", "condition_label", "progress_label", "itemParent"})
        Child(root, part);
    // The capture starts before the component is added, so a complaint about a missing part made
    // while the cell sets itself up is caught too.
    Core::Testing::LogCapture log;
    root->AddComponent<OpenActOneAwardItem>();
    // Messages about other missing parts are allowed. The test fails only when one names the
    // top-up button.
    for (const auto& entry : log.entries)
        EXPECT_EQ(entry.message.find(OpenActOneAwardItem::kRechargeButton), std::string::npos)
            << entry.message;
}

} // namespace

namespace {

TEST(ActGoodsRowTest, EachRowKindPlacesItsGoodsIcons) {
    Engine::Scene scene;
    scene.MakeActive();
    Testing::Table table;
    OpenActConfigManager configs;
    table.Load(configs, {{.id = 730, .logic = 1, .goods = {"2,100", "4,5"}}});
    const OpenActConfigPtr row = configs.allDic.at(73001);
    // The first icon is checked in all three coordinates, the second in x and scale. The step
    // between icons differs by kind: 85 for the common row, 90 for one award, 80 for the recruit
    // task and 85 for the invite reward.
    const struct {
        const char* kind;
        float x1, x2, y, z, scale;
    } cases[] = {
        {"common", -120.f, -35.f, -17.f, 0.f, 1.1f},
        {"one award", -150.f, -60.f, -40.f, 0.f, 1.1f},
        {"recruit task", -140.f, -60.f, -17.f, 1.f, 1.f},
        {"invite reward", -54.f, 31.f, -27.f, 1.f, 1.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        GameObject* root = GameObject::Create(c.kind);
        for (const char* part : {"btn", "condition_label", "progress_label", "itemParent"})
            GameObject::Create(part, root);
        GameObject::Create("IconTemplate", root)->SetActive(false);
        // The four cell types are handled through this one base pointer, so the steps after it are
        // the same for each kind. A kind that matches none of the lines below would leave it null.
        OpenActItem* cell = nullptr;
        // One side is made a std::string so that the text is compared. Two plain character
        // pointers would be compared by address.
        if (c.kind == std::string("common")) cell = root->AddComponent<OpenActItem>();
        if (c.kind == std::string("one award")) {
            auto* award = root->AddComponent<OpenActOneAwardItem>();
            // The height has to be set before setData places the icons. The other kinds bring
            // their own.
            award->gapY = -40.f;
            cell = award;
        }
        if (c.kind == std::string("recruit task")) cell = root->AddComponent<ActiveRewardCellItem>();
        if (c.kind == std::string("invite reward")) cell = root->AddComponent<ConveneCell>();
        cell->setData(row, kClaimable);
        const auto goods = root->FindChild("itemParent")->Children();
        ASSERT_EQ(goods.size(), 2u);
        EXPECT_EQ(goods[0]->LocalPosition(), (Engine::Vector3{c.x1, c.y, c.z}));
        EXPECT_FLOAT_EQ(goods[1]->LocalPosition().x, c.x2);
        EXPECT_FLOAT_EQ(goods[1]->LocalScale().x, c.scale);
        Engine::Object::DestroyImmediate(root);
    }
}

TEST(ConveneCellTest, AnInviteRowCountsToItsTargetAndColoursItsButtonByKind) {
    Engine::Scene scene;
    scene.MakeActive();
    // Logic 1 is the red claim button: while not reached, its caption is greyed and it cannot be
    // pressed. Logics 11, 32 and 18 have a blue button that works before the target is reached,
    // and 18 differs from the other two in its caption colour.
    const struct {
        int logic, state;
        const char* sprite;
        const char* colour;
        const char* progress;
        bool pressable;
    } cases[] = {
        {1, kClaimable, "T_CommonUI_ButtonRed4", "ffffff", "1/10", true},
        {1, kNotReached, "T_CommonUI_ButtonRed4", "c2b599", "0/10", false},
        {11, kNotReached, "T_CommonUI_ButtonBlue3", "d7bd70", "0/10", true},
        {32, kNotReached, "T_CommonUI_ButtonBlue3", "d7bd70", "0/10", true},
        {18, kNotReached, "T_CommonUI_ButtonBlue3", "ffffff", "0/10", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "logic " << c.logic << " state " << c.state);
        // The row is made by hand, without a table or a progress record. The number before the
        // slash therefore follows the state alone: 1 when claimable and 0 when not reached, over
        // the target of 10.
        auto row = std::make_shared<OpenActConfigVO>();
        row->id = 670;
        row->serialId = 1;
        row->typeId = c.logic;
        row->get_condition = 10;
        // A progress kind of its own does not change an invite row's count.
        row->listProType = 1;
        GameObject* root = GameObject::Create("invite");
        GameObject* btn = GameObject::Create("btn", root);
        btn->AddComponent<Engine::UISprite>();
        btn->AddComponent<Engine::UICollider>();
        GameObject::Create("Label", btn)->AddComponent<Engine::UILabel>();
        GameObject::Create("progress_label", root)->AddComponent<Engine::UILabel>();
        auto* cell = root->AddComponent<ConveneCell>();
        cell->setData(row, c.state);
        EXPECT_EQ(btn->GetComponent<Engine::UISprite>()->spriteName, c.sprite);
        // Taking the value of a colour text that cannot be parsed throws, so a mistyped entry in
        // the table fails the test instead of comparing with a default colour.
        EXPECT_EQ(btn->FindChild("Label")->GetComponent<Engine::UILabel>()->color,
                  Engine::Color::ParseHex(c.colour).value());
        EXPECT_EQ(root->FindChild("progress_label")->GetComponent<Engine::UILabel>()->text(), c.progress);
        EXPECT_EQ(btn->GetComponent<Engine::UICollider>()->Enabled(), c.pressable);
        Engine::Object::DestroyImmediate(root);
    }
}

} // namespace
