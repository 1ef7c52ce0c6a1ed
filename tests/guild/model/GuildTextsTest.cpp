// The guild's text and layout rules: happening placeholders and lines, the guild name
// as typed, how long ago a member was seen, the management buttons of an access row,
// the member list's row window and the level table's rows.

#include "guild/model/GuildLevelTable.h"
#include "guild/model/GuildMemberLayout.h"
#include "guild/model/GuildTexts.h"
#include "proto/Codec.h"
#include "proto/GuildLevelList.h"
#include "proto/S_Guild_Happenings_0x489.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Vek::Module::Guild {
namespace {

// Checks the guild's text and layout helpers with plain values, without a guild model or an engine
// scene. The formatter made here is shared by the placeholder and happening tests, which rest on
// its short lists: an argument past the end of a list has to come out as a number. The layout
// tests compare button places and row windows with fixed numbers, and then compare the member
// stack with a simple walk over the same heights. The last tests read the level table from encoded
// bytes.
GuildRecentFormater Formatter() {
    GuildRecentFormater formatter;
    formatter.recplayer[1001] = {1001, 3, "Ash"};
    formatter.guildJobs = {"Member", "Elder", "Vice", "Leader"};
    formatter.donateType = {"gift", "build"};
    formatter.donateStructs = {"wall", "tower", "camp", "store"};
    formatter.donateValue = {100};
    formatter.honorValue = {10, 20, 30};
    return formatter;
}

TEST(GuildRecentFormaterTest, EachLetterRendersItsArgumentOrTheNumber) {
    struct Case {
        const char* format;
        std::int64_t argument;
        const char* text;
    };
    // J and S count from 0, so J 3 is the fourth job and J 4 is past the end. D, R and H count
    // from 1, so D 1 is the first type and D 0 has none. An unknown letter or an empty format
    // gives the plain number.
    const Case cases[] = {
        {"P", 1001, "[ffe11a]Ash[-]"},
        {"p", 1001, "[ffe11a]Ash[-]"},
        {"P", 7, "7"},
        {"J", 3, "[ffe11a]Leader[-]"},
        {"J", 4, "4"},
        {"J", -1, "-1"},
        {"D", 1, "gift"},
        {"D", 3, "3"},
        {"D", 0, "0"},
        {"S", 0, "wall"},
        {"S", 4, "4"},
        {"R", 1, "100"},
        // A donation type without a value renders as its number instead of reading past the values.
        {"R", 2, "2"},
        {"H", 3, "30"},
        {"H", 4, "4"},
        {"", 5, "5"},
        {"X", 5, "5"},
    };
    const GuildRecentFormater formatter = Formatter();
    for (const Case& c : cases)
        EXPECT_EQ(formatter.Format(c.format, c.argument), c.text) << c.format << " " << c.argument;
}

TEST(GuildRecentFormaterTest, TemplatesFillTheirPlaceholdersByIndex) {
    const GuildRecentFormater formatter = Formatter();
    const std::int64_t arguments[] = {1001, 2};
    // Argument 1 is used twice: as d the 2 gives build, as R it has no value and stays 2. There is
    // no argument 2, so that placeholder is left as it stands.
    EXPECT_EQ(formatter.Render("{0:P} gave a {1:d} of {1:R}; {2} stays", arguments),
              "[ffe11a]Ash[-] gave a build of 2; {2} stays");
}

Core::PB::S_Guild_Happenings_0x489 Happenings(std::vector<std::uint64_t> params) {
    Core::PB::S_Guild_Happenings_0x489 message;
    message.params = std::move(params);
    // A player word holds the id above its low byte, and the names belong to the words by
    // position. Here are three words but only two names, so 1002 is left without one.
    message.players = {(1001ull << 8) | 3, (1001ull << 8) | 1, (1002ull << 8)};
    message.playerNames = {"Ash", "Other"};
    return message;
}

GuildRecentSet Templates() {
    GuildRecentSet table;
    auto add = [&table](int id, const char* content, int count) {
        GuildRecentConfig row;
        row.id(id);
        row.content(content);
        // Tells how many params follow the happening's id, and so where the next happening begins.
        row.paramcnt(count);
        table.Add(id, std::move(row));
    };
    add(7, "{0:P} named {1:P}", 2);
    add(9, "{0:P} joined", 1);
    return table;
}

TEST(GuildRecentLinesTest, HappeningsAreShownNewestFirst) {
    const GuildRecentSet table = Templates();
    // A player listed twice keeps the first name; one without a name shows none.
    EXPECT_EQ(RecentLines(Happenings({7, 1001, 1002, 9, 1001}), &table, nullptr, Formatter()),
              (std::vector<std::string>{"[ffe11a]Ash[-] joined", "[ffe11a]Ash[-] named [ffe11a][-]"}));
    EXPECT_TRUE(RecentLines(Happenings({}), &table, nullptr, Formatter()).empty());
}

TEST(GuildRecentLinesTest, AHappeningWithoutATemplateEndsTheWalk) {
    const GuildRecentSet table = Templates();
    // Row 8 is not in the table, so the number of its params is unknown and the start of the next
    // happening cannot be found. The 9 after it is therefore not shown, while the line before it
    // is kept.
    EXPECT_EQ(RecentLines(Happenings({9, 1001, 8, 9, 1001}), &table, nullptr, Formatter()),
              (std::vector<std::string>{"[ffe11a]Ash[-] joined"}));
}

TEST(GuildNameTest, NamesKeepLettersDigitsAndUnderscoreUpToTwelveWeight) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // An ASCII letter weighs 1 and a wide one 2, so six wide letters fill the 12. Letters that are
    // not allowed are dropped and the rest is kept, as in the last case.
    const Case cases[] = {
        {"abcdefghijkl", "abcdefghijkl"},
        {"abcdefghijklm", "abcdefghijkl"},
        {"铁旗铁旗铁旗", "铁旗铁旗铁旗"},
        {"铁旗铁旗铁旗a", "铁旗铁旗铁旗"},
        // 11 ASCII then a wide letter that would bring the weight to 13.
        {"abcdefghijk铁", "abcdefghijk"},
        {"Night Owls!_1", "NightOwls_1"},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanGuildName(c.typed), c.kept) << c.typed;
}

TEST(LastSeenTextTest, HoursMinutesSecondsOrDays) {
    // Writes each text as its id in brackets, so the cases show which texts were joined and in
    // what order.
    const auto text = [](int id) { return "<" + std::to_string(id) + ">"; };
    struct Case {
        std::int64_t seconds;
        const char* shown;
    };
    // 3660 seconds are one hour and one minute, while 3600 leaves the zero minutes out. 0 is shown
    // as one second, and from a day on only the days count: 259205 gives 3.
    const Case cases[] = {
        {59, "59<544><42><512>"},        {0, "1<544><42><512>"},    {3600, "1<513><42><512>"},
        {3660, "1<513>1<514><42><512>"}, {600, "10<514><42><512>"}, {86400 * 3 + 5, "3<259><42><512>"},
    };
    for (const Case& c : cases) EXPECT_EQ(LastSeenText(c.seconds, text), c.shown) << c.seconds;
}

GuildAccessConfig Access(std::vector<std::int32_t> actions) {
    GuildAccessConfig row;
    row.access = std::move(actions);
    return row;
}

TEST(ManageLayoutTest, TwoActionsUseTheSmallWindowInTheRowsOrder) {
    // An action is one above its button, so 3 and 1 give buttons 2 and 0. The 0 ends the row, and
    // the 5 behind it is not read.
    const ManageLayout layout = ArrangeManage(Access({3, 1, 0, 5}), 5);
    EXPECT_EQ(layout.buttons, (std::vector<int>{2, 0}));
    ASSERT_EQ(layout.positions.size(), 2u);
    EXPECT_EQ(layout.positions[0].x, -95);
    EXPECT_EQ(layout.positions[1].x, 95);
    EXPECT_EQ(layout.positions[1].y, -24);
    EXPECT_EQ(layout.window.y, 226);
    EXPECT_EQ(layout.dark.y, 124);
    EXPECT_EQ(layout.desc.y, 73);
}

TEST(ManageLayoutTest, FourActionsUseTheLargeWindowAndFourPlaces) {
    const ManageLayout layout = ArrangeManage(Access({1, 3, 4, 5, 2}), 5);
    EXPECT_EQ(layout.buttons, (std::vector<int>{0, 2, 3, 4})) << "a row offers at most four actions";
    ASSERT_EQ(layout.positions.size(), 4u);
    EXPECT_EQ(layout.positions[3].x, 95);
    EXPECT_EQ(layout.positions[3].y, -68);
    EXPECT_EQ(layout.window.y, 288);
    EXPECT_TRUE(ArrangeManage(Access({0, 2}), 5).buttons.empty());
    // Unlike a 0, an action beyond the five buttons is only skipped, and the 2 after it still
    // counts.
    EXPECT_EQ(ArrangeManage(Access({9, 2}), 5).buttons, (std::vector<int>{1})) << "no button 9";
}

TEST(MemberLayoutTest, FortyMembersMakeOnlyTheFiveRowWindow) {
    MemberStack stack;
    stack.Resize(40);
    MemberWindow window = stack.Locate(0);
    EXPECT_EQ(window.first, 0);
    EXPECT_EQ(stack.Total(), 40 * MemberStack::deltaHeight);
    int inWindow = 0;
    for (std::size_t i = 0; i < stack.Size(); ++i) inWindow += window.Contains(i) ? 1 : 0;
    EXPECT_EQ(inWindow, 5);
    // Scrolled by two and a half rows, with the first rows made at their own height.
    stack.SetHeight(0, 108.f);
    stack.SetHeight(1, 108.f);
    stack.SetHeight(2, 216.f);
    // The first rows now end at 108, 216 and 432, so a scroll of 300 falls into row 2 and the
    // window covers rows 2 to 6. Row 3 starts 432 below the top.
    window = stack.Locate(300);
    EXPECT_EQ(window.first, 2);
    EXPECT_TRUE(window.Contains(6));
    EXPECT_FALSE(window.Contains(7));
    EXPECT_EQ(stack.Y(3), MemberStack::kTop - 432);
}

// The rows as one walk down every slot stacks them, the way the stack must answer after
// any change however it keeps its offsets.
struct Walked {
    // Stays -1 when no row lies in the visible area.
    int first = -1;
    std::vector<float> y;
    float total = 0;
};

Walked WalkDown(float scroll, const std::vector<float>& heights) {
    Walked walked;
    float d = 0;
    bool searching = true;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const float bottom = d + heights[i];
        walked.y.push_back(MemberStack::kTop - d);
        // A row that ends exactly at the scroll is already out of view, so the comparison is
        // strict. With heights 182, 108 and 108 a scroll of 398 makes row 3 the first.
        if (searching && bottom > scroll) {
            // The search ends at this row even if it lies below the visible area; the rows after
            // it lie lower still.
            searching = false;
            if (d < scroll + MemberStack::kVisibleHeight) walked.first = static_cast<int>(i);
        }
        d = bottom;
    }
    walked.total = d;
    return walked;
}

// The stack under test and the heights a walk adds up, changed alike.
struct Stacked {
    MemberStack stack;
    std::vector<float> heights;

    void Resize(std::size_t count) {
        stack.Resize(count);
        // Kept rows hold their height and new ones get the default, so a row that is cut off and
        // comes back has lost its own height.
        heights.resize(count, MemberStack::deltaHeight);
    }
    void Height(std::size_t slot, float h) {
        stack.SetHeight(slot, h);
        heights[slot] = h;
    }
};

TEST(MemberLayoutTest, TheKeptStackAnswersAsAWalkDownEverySlotAfterEachChange) {
    struct Step {
        const char* change;
        std::function<void(Stacked&)> apply;
        float scroll;
        // For such steps the scroll is added to the total height, so minus the visible height
        // shows the end of the list.
        bool fromEnd = false; // the scroll counts from the list's end
    };
    auto resize = [](std::size_t count) { return [count](Stacked& s) { s.Resize(count); }; };
    auto height = [](std::size_t slot, float h) { return [slot, h](Stacked& s) { s.Height(slot, h); }; };
    auto none = [](Stacked&) {};
    // All steps change the same list, so each starts from the heights the earlier ones left.
    const Step steps[] = {
        {"forty rows not made", resize(40), 0},
        {"scrolled by half a row", none, 50},
        {"the top row unfolds", height(0, 182), 50},
        {"scrolled onto a row's top edge", none, 182 + 2 * 108},
        {"rows of uneven heights",
         [](Stacked& s) {
             // Heights without an exact float value: offsets summed in another order than the
             // walk's could differ in the last digits.
             s.Height(20, 7.7f);
             s.Height(5, 108.3f);
             s.Height(6, 0.1f);
         },
         1000},
        {"a height counted again as it was", height(5, 108.3f), 1000},
        {"the last row unfolds, scrolled to the end", height(39, 182), -MemberStack::kVisibleHeight, true},
        {"scrolled past the end", none, 0, true},
        {"pulled down above the top", none, -50},
        {"pulled down beyond the visible area", none, -500},
        {"a row folds again", height(0, 108), 0},
        {"the list shrinks below the scroll", resize(10), 2000},
        {"the list shrinks, scrolled to its end", resize(8), -MemberStack::kVisibleHeight, true},
        {"the list grows back", resize(40), 300},
        {"a row far down changes, scrolled at the top", height(30, 220), 0},
        {"a row changes, then the list shrinks above it and grows again",
         [](Stacked& s) {
             s.Height(3, 150);
             // Cuts off the row changed just above before any offset is asked for; on growing
             // again it must come back at the default height.
             s.Resize(2);
             s.Resize(30);
         },
         100},
        {"the list empties", resize(0), 0},
        {"the list refills", resize(25), 100},
        {"scrolled to the end", none, -MemberStack::kVisibleHeight, true},
        {"and back", none, 0},
    };
    Stacked stacked;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply(stacked);
        const std::vector<float>& heights = stacked.heights;
        // The total does not depend on the scroll, so a first walk from 0 supplies it for steps
        // that count from the end.
        const float total = WalkDown(0, heights).total;
        const float scroll = step.fromEnd ? total + step.scroll : step.scroll;
        const Walked walked = WalkDown(scroll, heights);
        const MemberWindow window = stacked.stack.Locate(scroll);
        ASSERT_EQ(stacked.stack.Size(), heights.size());
        EXPECT_EQ(window.first, walked.first);
        EXPECT_EQ(stacked.stack.Total(), walked.total);
        for (std::size_t i = 0; i < heights.size(); ++i) {
            // Compared exactly and not within a tolerance, so the stack's float sums must match
            // the walk's to the last bit.
            EXPECT_EQ(stacked.stack.Y(i), walked.y[i]) << "slot " << i;
            // With first at -1 no row may count. Without this check rows 0 to 3 would lie below -1
            // + 5 = 4 and seem to be in the window.
            const bool inWindow = walked.first >= 0 && static_cast<int>(i) >= walked.first &&
                                  static_cast<int>(i) < walked.first + MemberStack::kWindowRows;
            EXPECT_EQ(window.Contains(i), inWindow) << "slot " << i;
        }
    }
}

TEST(GuildConfigTest, RowsAreFoundByPositionAndHigherLevelsTakeTheLastRow) {
    Core::PB::GuildLevelList list;
    for (int level = 0; level < 3; ++level) {
        Core::PB::GuildLevel row;
        row.level(level);
        row.members(10 + level);
        list.levels.push_back(std::move(row));
    }
    GuildConfig table;
    EXPECT_EQ(table.Item(-1).members, 0) << "an empty table answers a zero row";
    table.ParseBytes(Core::PB::Encode(list));
    EXPECT_TRUE(table.Done());
    EXPECT_EQ(table.Item(1).members, 11);
    // Three rows are held, so position 9 is past the end and gives the last row with 10 + 2 = 12
    // members.
    EXPECT_EQ(table.Item(9).members, 12);
}

TEST(GuildConfigTest, AMissingAssetLeavesTheTableUnread) {
    GuildConfig table;
    // A loader that finds nothing and a missing loader end the same way: the table stays unread
    // and nothing is thrown.
    table.Load([](std::string_view) { return std::nullopt; });
    EXPECT_FALSE(table.Done());
    table.Load(nullptr);
    EXPECT_FALSE(table.Done());
}

} // namespace
} // namespace Vek::Module::Guild
