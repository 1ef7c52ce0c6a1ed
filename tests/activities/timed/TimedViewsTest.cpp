#include "TimedTestKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/views/ActDates.h"
#include "activities/timed/views/ConveneView.h"
#include "activities/timed/views/OpenActItem.h"
#include "activities/timed/views/OpenActivityPanelView.h"
#include "proto/C_WonderActivity_GetAward_0x942.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;

namespace {

class TimedViewsTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    TimedViewsTest() {
        model.packetManager = &pm;
        model.configs = &configs;
        model.Initialize();
    }
    ~TimedViewsTest() override { model.Cleanup(); }
    OpenActPtr Act(int id, int logic, const OpenActConfigPtr& config) {
        auto act = std::make_shared<OpenActVO>();
        act->id = id;
        act->typeId = logic;
        act->config = config;
        model.list.push_back(act);
        model.actDic[id] = act;
        return act;
    }

    OpenActConfigManager configs;
    Testing::Table table;
    OpenActModel model;
};

TEST_F(TimedViewsTest, TabsLeaveOutTheOldFirstTopUpVipOnlyAndOtherGroups) {
    table.Load(configs, {{.id = 600}, {.id = 601}, {.id = 630, .logic = 30}, {.id = 700, .tab = 2}});
    Act(600, 0, configs.titleDic.at(600));
    Act(601, 0, configs.titleDic.at(601));
    Act(630, 30, configs.titleDic.at(630));
    Act(700, 0, configs.titleDic.at(700));
    Act(999, 0, nullptr);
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

TEST(OpenActItemLookTest, ProgressByKindAndState) {
    OpenActConfigVO row;
    row.get_condition = 10;
    const struct {
        const char* name;
        std::uint32_t kind;
        int state;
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

TEST(ActDatesTest, DatesReadAtTheServersZoneAndNoneForZeroes) {
    // 2026-12-28 02:00 UTC is 10:00 at UTC+8.
    EXPECT_EQ(FormatActDate(1798423200, "yyyy-MM-dd HH:mm"), "2026-12-28 10:00");
    EXPECT_EQ(ActDateRange(0, 0, "yyyy", "-"), "");
}

TEST(InviteLinkTest, TheCodeIsEscapedInTheLinkOnly) {
    EXPECT_EQ(InviteLink("https://x/?c={0}", "AB 1&ü"), "https://x/?c=AB%201%26%C3%BC");
    EXPECT_EQ(InviteLink("no placeholder", "AB"), "no placeholder");
}

} // namespace
