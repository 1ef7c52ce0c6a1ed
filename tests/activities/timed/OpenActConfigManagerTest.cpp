#include "TimedTestKit.h"

#include <gtest/gtest.h>

using namespace Vek::Module::Activity;
using Testing::RowSpec;

namespace {

TEST(OpenActConfigManagerTest, RowsAreKeyedAndTheirTitleRowsChosen) {
    OpenActConfigManager manager;
    Testing::Table table;
    table.Load(manager, {{.id = 640, .serialId = 1, .logic = 4, .showType = {"1", "1", "0"}},
                         {.id = 640, .serialId = 2, .secondId = 1, .showType = {"3", "9", "2"}},
                         {.id = 731, .serialId = 1, .logic = 31, .showType = {"1", "9", "0"}},
                         {.id = 731, .serialId = 11, .logic = 31, .showType = {"2", "9", "0"}},
                         {.id = 18, .serialId = 3, .secondId = 2, .showType = {"1", "7", "0"}}});
    ASSERT_TRUE(manager.allDic.contains(64001));
    EXPECT_EQ(manager.allDic.at(64001)->typeId, 4);
    // 64021 ends in 1 and comes later: it becomes the title of 640.
    ASSERT_TRUE(manager.allDic.contains(64021));
    EXPECT_EQ(manager.titleDic.at(640)->Key(), 64021);
    EXPECT_EQ(manager.titleDic.at(640)->headType, 3u);
    EXPECT_EQ(manager.titleDic.at(640)->bottomType, 9u);
    EXPECT_EQ(manager.titleDic.at(640)->listProType, 2u);
    // Logic type 31: only the serial-1 row without a second index is the title.
    EXPECT_EQ(manager.titleDic.at(731)->Key(), 73101);
    EXPECT_TRUE(manager.allDic.contains(73111));
    // The seven-day row is in both dictionaries under 1832.
    EXPECT_TRUE(manager.sevenDayDic.contains(1832));
    EXPECT_TRUE(manager.allDic.contains(1832));
}

TEST(OpenActConfigManagerTest, ShortListsGiveNoTypeAndNoKinds) {
    OpenActConfigManager manager;
    Testing::Table table;
    table.Load(manager, {{.id = 650, .serialId = 1, .showType = {}},
                         {.id = 651, .serialId = 1, .showType = {"1", "1"}}});
    table.rows[0].typeId = {7};
    manager.parseOpenActConfig({&table.rows[0], &table.rows[1]});
    EXPECT_EQ(manager.allDic.at(65001)->typeId, 0) << "a one-element type list has no logic type";
    EXPECT_FALSE(manager.titleDic.contains(650)) << "a row without show types is no title";
    EXPECT_FALSE(manager.titleDic.contains(651)) << "two show types are not enough for a title";
    EXPECT_TRUE(manager.allDic.contains(65101));
}

} // namespace
