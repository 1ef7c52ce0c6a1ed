/*
 * Feeds message ids through the command and checks where each one comes out: as an alert, a
 * warning tip or a chat line. The fixture loads a small table of rows and binds sinks that only
 * record, so a test calls Execute() or one of the manager's own entry points and then reads the
 * three lists. An id carries the row number in its low 24 bits and an optional channel number in
 * the top byte. The last tests cover formatting without display, the missing-item messages and the
 * table's text reader.
 */
#include "SysmsgTestSupport.h"

#include "ui/sysmsg/SysmsgManager.h"
#include "ui/sysmsg/SysmsgMenuMessages.h"
#include "ui/sysmsg/SysmsgTable.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

namespace Vek::Module::Sysmsg {
namespace {

using Engine::LogType;
using Testing::LogRecorder;

// One recorded alert; the callbacks are kept so that a test can press the buttons itself.
struct Alert {
    std::string content;
    int id;
    bool hasCancel;
    bool forceExec;
    Core::SysmsgOk ok;
    Core::SysmsgClose close;
};

class SysmsgCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // id, (unused), level, content, type, warning, prefix, siege, world, then the four channels
        table.LoadLines(
            "120\tx\t0\tline {0}\t0\t0\tpre\t0\t0\t1\t0\t1\t0\n"
            "121\tx\t0\tsilent\t0\t0\t\t0\t0\n"
            "122\tx\t0\tboth {0}\t0\t1\t\t0\t0\t1\n"
            "123\tx\t0\tchoose {0}\t2\t1\t\t0\t0\t1\t1\n"
            "124\tx\t0\tok {0:ITEM}\t1\n"
            "125\tx\t30\tgated\t0\t1\n"
            "126\tx\t0\ttip only\t0\t1\n"
            "127\tx\t0\t{0} and {1} by {2}\t0\t1\n");
        // The bound functions capture the fixture, and the binding is static, so TearDown() has to
        // remove it before the fixture is gone.
        SysmsgManager::BindCommand({
            .table = [this] { return &table; },
            .playerLevel = [this] { return level; },
            .showAlert =
                [this](const std::string& content, Core::SysmsgOk ok, Core::SysmsgClose close, int id,
                       bool hasCancel, bool forceExec) {
                    alerts.push_back({content, id, hasCancel, forceExec, ok, close});
                },
            .showWarningTip = [this](const std::string& content) { tips.push_back(content); },
            .insertChat = [this](const SysmsgVO& line) { chat.push_back(line); },
        });
    }
    void TearDown() override { SysmsgManager::UnbindCommand(); }

    SysmsgTable table;
    int level = 50;
    std::vector<Alert> alerts;
    std::vector<std::string> tips;
    std::vector<SysmsgVO> chat;
};

TEST_F(SysmsgCommandTest, RowDecidesHowTheMessageIsShown) {
    SysmsgManager::Execute(122, {"x"});
    EXPECT_EQ(tips, (std::vector<std::string>{"both x"}));
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_TRUE(chat[0].WORLD);
    EXPECT_EQ(chat[0].content, "both x");

    tips.clear();
    chat.clear();
    // Row 123 has the warning flag and two channels set, yet its type 2 takes precedence and makes
    // an alert with a cancel button.
    SysmsgManager::Execute(123, {"y"}); // an alert row shows neither tip nor chat line
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].content, "choose y");
    EXPECT_TRUE(alerts[0].hasCancel);
    EXPECT_FALSE(alerts[0].forceExec);
    EXPECT_EQ(alerts[0].id, 123);
    EXPECT_TRUE(tips.empty());
    EXPECT_TRUE(chat.empty());

    SysmsgManager::Execute(126);
    EXPECT_EQ(tips, (std::vector<std::string>{"tip only"}));
    EXPECT_TRUE(chat.empty());
}

// Channel number n becomes bit n - 1, so 0x02000000 gives 0b0010 and 0x04000000 gives 0b1000. It
// replaces the row's channels, but only if the row has some.
TEST_F(SysmsgCommandTest, ChannelByteSelectsOneChannel) {
    struct Case {
        int id;
        std::vector<std::uint32_t> channels; // the chat lines' channel bits
    };
    const Case cases[] = {
        {120, {0b0101}},              // the row's own channels
        {0x02000000 | 120, {0b0010}}, // country only, although the row has no country bit
        {0x04000000 | 120, {0b1000}},
        {0x01000000 | 120, {0b0001}},
        {0x02000000 | 121, {}}, // a row without channels gets no line
        {0x05000000 | 120, {}}, // 5 and more name no channel
        {0x21000000 | 120, {}}, // 33 must not wrap around to the world channel
        {static_cast<int>(0xFF000000u | 120), {}},
    };
    for (const Case& c : cases) {
        chat.clear();
        SysmsgManager::Execute(c.id, {"a"});
        std::vector<std::uint32_t> channels;
        // A row with several channels still makes one line that carries all its bits: row 120
        // gives a single 0b0101, not two lines.
        for (const SysmsgVO& line : chat) {
            channels.push_back(line.chatFix);
            EXPECT_EQ(line.id, c.id & 0xFFFFFF);
            EXPECT_EQ(line.preStr, "pre");
        }
        EXPECT_EQ(channels, c.channels) << std::hex << c.id;
    }
}

// Called through the window system's interface, to show that it ends in the same bound command.
TEST_F(SysmsgCommandTest, WindowRefusalsTakeTheSamePath) {
    SysmsgMenuMessages refusals;
    UI::ISystemMessages& messages = refusals;
    messages.ShowSysmsg(126);
    EXPECT_EQ(tips, (std::vector<std::string>{"tip only"}));
}

TEST_F(SysmsgCommandTest, LevelGateShowsNothingBelowTheRowLevel) {
    LogRecorder log;
    level = 29;
    SysmsgManager::Execute(125);
    EXPECT_TRUE(tips.empty());
    EXPECT_TRUE(log.entries.empty());
    // The row's level itself is enough: 30 passes a gate of 30. Below it the message is dropped
    // without a log entry, unlike an unknown row.
    level = 30;
    SysmsgManager::Execute(125);
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(SysmsgCommandTest, UnknownRowsAndRowsWithoutAWayAreLogged) {
    LogRecorder log;
    SysmsgManager::Execute(999);
    // Row 121 exists but has type 0, no warning flag and no channel, so there is nowhere to show
    // it.
    SysmsgManager::Execute(121);
    EXPECT_EQ(log.Count(LogType::Error, "not find SystemMessage where id=999"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "not find matching type where id=121"), 1);
    EXPECT_TRUE(tips.empty());
    EXPECT_TRUE(chat.empty());
}

TEST_F(SysmsgCommandTest, AlertCallbacksGetTheRowId) {
    int okWith = -1;
    bool closed = false;
    SysmsgManager::Execute(
        0x03000000 | 124, [&](int id) { okWith = id; }, [&] { closed = true; }, {5u});
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_FALSE(alerts[0].hasCancel);
    // The callback is handed the plain row id 124; the channel byte of the executed id is gone by
    // then.
    alerts[0].ok(alerts[0].id);
    alerts[0].close();
    EXPECT_EQ(okWith, 124);
    EXPECT_TRUE(closed);

    SysmsgManager::Execute(124, {5u}); // left-out callbacks are replaced by do-nothing ones
    ASSERT_EQ(alerts.size(), 2u);
    ASSERT_TRUE(alerts[1].ok && alerts[1].close);
    alerts[1].ok(1);
    alerts[1].close();
}

TEST_F(SysmsgCommandTest, BadFormatShowsAnEmptyTextAndLogs) {
    LogRecorder log;
    SysmsgManager::Execute(122); // "{0}" without an argument
    // A formatting failure does not cancel the message: the tip still appears, with empty text.
    EXPECT_EQ(tips, (std::vector<std::string>{""}));
    EXPECT_EQ(log.Count(LogType::Error, "messageData error id = 122"), 1);
    SysmsgManager::Execute(124, {"abc"}); // an unsigned key meets a text
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].content, "");
}

TEST_F(SysmsgCommandTest, ServerPushPutsNumbersFirstAndJoinsServerNames) {
    SysmsgManager manager;
    const std::uint32_t numbers[] = {5, 7};
    const std::string texts[] = {"S3%Bob"};
    manager.systemMsg(127, texts, numbers);
    // Numbers fill {0} and {1} and the text follows as {2}, although texts come first in the call.
    // The "%" between server and name turns into a dot.
    EXPECT_EQ(tips, (std::vector<std::string>{"5 and 7 by S3.Bob"}));

    const std::string notNames[] = {"50%", "%Ann", "plain"};
    const std::uint32_t none[] = {0};
    // One number and two texts fill the three placeholders, so the span leaves out the third text.
    // A "%" at the end stays as it is, and one at the start is dropped.
    manager.systemMsg(127, std::span<const std::string>(notNames, 2), none);
    EXPECT_EQ(tips.back(), "0 and 50% by Ann");
}

TEST_F(SysmsgCommandTest, FeatureNotOpenNoticeOnlyWhilePlaying) {
    SysmsgManager manager;
    // Any state other than kPlayingState keeps the notice back, even for a menu that has a name.
    int state = 16;
    manager.flowState = [&] { return state; };
    manager.menuName = [](std::int32_t menu) {
        return menu == 7 ? std::optional<std::string>("Forge") : std::nullopt;
    };
    manager.Initialize();
    EXPECT_EQ(manager.Status(), InitState::Inited);
    manager.SysNotOpen(127, 7);
    EXPECT_TRUE(tips.empty());
    state = SysmsgManager::kPlayingState;
    // Menu 8 has no name here, so nothing is shown although the state now allows it.
    manager.SysNotOpen(127, 8);
    EXPECT_TRUE(tips.empty());
    LogRecorder log;
    manager.SysNotOpen(127, 7); // one argument only: the row's text does not fit
    EXPECT_EQ(tips.size(), 1u);
    manager.Cleanup();
    // State and menu name still fit and the command is still bound, so only Cleanup() can account
    // for the silence.
    manager.SysNotOpen(127, 7);
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(SysmsgCommandTest, FormatMsgUsesStandardFormatting) {
    SysmsgManager manager;
    // The command's bound table does not help here; FormatMsg() reads the manager's own
    // tableSource, which is still unset.
    EXPECT_EQ(manager.FormatMsg(120, std::vector<Utils::FormatArg>{1}), std::nullopt); // no table yet
    manager.tableSource = [this] { return &table; };
    EXPECT_EQ(manager.FormatMsg(120, std::vector<Utils::FormatArg>{1}), "line 1");
    EXPECT_EQ(manager.FormatMsg(999, {}), std::nullopt);
    // Keys are not expanded here: to the standard formatting "ITEM" is literal text.
    EXPECT_EQ(manager.FormatMsg(124, std::vector<Utils::FormatArg>{1}), "ok ITEM");
}

TEST_F(SysmsgCommandTest, MissingItemMessages) {
    table.LoadLines(
        "1\tx\t0\tm1\t0\t1\n2\tx\t0\tm2\t0\t1\n5\tx\t0\tm5\t0\t1\n11\tx\t0\tm11\t0\t1\n"
        "16\tx\t0\tm16\t0\t1\n19\tx\t0\tm19\t0\t1\n20\tx\t0\tm20\t0\t1\n");
    using Row = SysmsgManager::ItemTypeRow;
    // Each text names its row, so the tip tells which id was chosen: Row{0, 2} leads to row 19.
    // Row{1, 0} and Row{0, 0} differ only in the first value and give 5 and 1. An unlisted second
    // value such as 4, or no row at all, shows nothing.
    const std::pair<std::optional<Row>, std::vector<std::string>> cases[] = {
        {Row{1, 0}, {"m5"}},   {Row{0, 0}, {"m1"}},  {Row{0, 1}, {"m11"}},
        {Row{0, 2}, {"m19"}},  {Row{0, 3}, {"m20"}}, {Row{0, 11}, {"m2"}},
        {Row{0, 12}, {"m16"}}, {Row{0, 4}, {}},      {std::nullopt, {}},
    };
    for (const auto& [row, expected] : cases) {
        tips.clear();
        SysmsgManager::ItemLack(row);
        EXPECT_EQ(tips, expected);
    }
}

TEST(SysmsgTableTest, TextLinesParseSafely) {
    SysmsgTable table;
    LogRecorder log;
    // Two rows are counted: the line for 8 has only two cells and is skipped with a warning, and
    // the blank line is passed over without one.
    EXPECT_EQ(table.LoadLines("7\tx\tabc\tT\tq\t1\tP\t1\t0\t0\t1\t\t1\n8\tx\n\n9\tx\t\tonly\n"), 2);
    EXPECT_EQ(log.Count(LogType::Warning, "fewer than 4 cells"), 1);
    const MessageData* row = table.Get(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->level, 0); // unreadable number reads 0
    EXPECT_EQ(row->type, 0);
    EXPECT_TRUE(row->isWaring);
    EXPECT_EQ(row->preStr, "P");
    EXPECT_TRUE(row->nationWarSiege);
    EXPECT_FALSE(row->nationWarWorld);
    // The four channel cells read 0, 1, empty, 1, lowest bit first, and an empty cell counts as 0.
    EXPECT_EQ(row->chatFix, 0b1010u);
    EXPECT_EQ(table.Get(9)->content, "only");
    EXPECT_EQ(table.Get(9)->chatFix, 0u);
    EXPECT_EQ(table.Get(8), nullptr);
}

} // namespace
} // namespace Vek::Module::Sysmsg
