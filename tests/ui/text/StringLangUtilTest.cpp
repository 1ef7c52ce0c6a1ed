/*
 * Checks the named texts of StringLangUtil against a table whose rows are generated, so that a
 * text tells which key was read. The accessors go to the shared Localized table on every call, and
 * the fixture therefore only has to fill that table before each test. Lists are built anew per
 * call with a fixed number of places.
 */
#include "TextTestSupport.h"

#include "ui/text/StringLangUtil.h"

#include <gtest/gtest.h>

namespace Vek::Utils {
namespace {

class StringLangUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A numbered key reads as "t" and its number, so "t459" means key 459 was asked for. The
        // two word keys are added by hand, as numbering can't produce them.
        Testing::LoadNumberedTable(1, 900, {{"assemblePlus1", "assemble"}, {"guildStruct3", "gs3"}});
    }
    const StringLangUtil& names = StringLangUtil::Instance();
};

TEST_F(StringLangUtilTest, NamesReadTheirKeys) {
    EXPECT_EQ(StringLangUtil::kTextPropertyCount, 204);
    EXPECT_EQ(StringLangUtil::kListPropertyCount, 30);
    const std::pair<std::string, std::string> cases[] = {
        {names.STR_ALREADY_FULL_LEVEL(), "t36"},
        {names.STR_LEVEL(), "t459"},
        {names.STR_ASSEMBLE_MATERIALS(), "assemble"},
        {names.STR_RECONN_TIMES(), "t614"},
        {names.end(), "t164"},
        {names.STR_HEROUPGRADE_SUPPORTNUM(), ""},
        {names.STR_TRIALDUP_OPENLEVEL(), "t147"},
        {names.ERR_LOGIN_MAINTAIN(), "t609"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    // Several names share one text, so changing its row changes all of them.
    EXPECT_EQ(names.STR_EQUIPMENT(), names.STR_HERO());
    EXPECT_EQ(names.STR_HERO(), names.STR_SEAL());
    EXPECT_EQ(names.start(), names.STR_RANKLIST_LEFT());
}

TEST_F(StringLangUtilTest, ListsHaveFixedLengths) {
    const std::pair<std::vector<std::string>, std::size_t> lists[] = {
        {names._titleNames(), 6},        {names.NumberText(), 11},    {names.FactionName3(), 4},
        {names.ColorName(), 8},          {names.STR_BATCH_SEAL(), 4}, {names.STAGE2_GROUP_NAME(), 6},
        {names.GUILD_BUILD_STRUCT(), 4},
    };
    for (const auto& [list, size] : lists) EXPECT_EQ(list.size(), size);
    auto titles = names._titleNames();
    EXPECT_EQ(titles[3], titles[0]);
    // The eleventh entry is the word for ten, key 627.
    EXPECT_EQ(names.NumberText().back(), "t627");
    EXPECT_EQ(names.STR_BATCH_SEAL()[3], "t608");
    EXPECT_EQ(names.GUILD_BUILD_STRUCT()[2], "gs3");
    EXPECT_EQ(names.GUILD_BUILD_STRUCT()[0], ""); // a missing key keeps its place
}

TEST_F(StringLangUtilTest, FixedClockTextNeedsNoTable) {
    // Empties the table first. A lookup would now log a missing key, so the empty log shows that
    // this text is a constant.
    Localized::Instance().ReadToDic(Localized::path, 0, "");
    Testing::LogRecorder log;
    EXPECT_EQ(names.NW_TASK_TIME2(), "00:00:00");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(StringLangUtilTest, ReadsFollowTheTableAndListsAreFresh) {
    auto first = names.TEAM_NAMES();
    auto second = names.TEAM_NAMES();
    EXPECT_EQ(first, second);
    // Alters the caller's list only; the next call must still return the table's text.
    first[0] = "changed";
    EXPECT_EQ(names.TEAM_NAMES()[0], "t105");
    // Replacing the table under a living instance shows that names are not cached.
    Testing::LoadTable({{"459", "reloaded"}});
    EXPECT_EQ(names.STR_LEVEL(), "reloaded");
}

} // namespace
} // namespace Vek::Utils
