// The festival exchange: the exchanges made by the progress words, the entries and signs of
// a row, and a row's button that refuses a row exchanged up to its limit.

#include "TimedTestKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/views/FestivalView.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;

namespace {

TEST(FestivalExchangesTest, OneWordCountsForEveryRowElseTheLastOfTheSerial) {
    EXPECT_EQ(FestivalExchanges({2u | 4u << 8}, 1, 0), 4);
    EXPECT_EQ(FestivalExchanges({7u | 4u << 8}, 3, 0), 4) << "a single word counts for every row";
    EXPECT_EQ(FestivalExchanges({1u | 1u << 8, 2u | 3u << 8, 1u | 2u << 8}, 1, 0), 2);
    EXPECT_EQ(FestivalExchanges({1u | 1u << 8, 2u | 3u << 8}, 4, 9), 9) << "no word keeps the count";
}

TEST(FestivalExchangesTest, EntriesListMaterialsThenGoodsAndTheSignsFollowTheGoods) {
    OpenActConfig one = Testing::MakeRow({.id = 790, .goods = {"502,1", "7"}});
    one.exchangeItems.resize(1);
    one.exchangeItems[0].id(501);
    one.exchangeItems[0].num(2);
    OpenActConfigVO row;
    row.row = &one;
    const auto entries = FestivalEntries(row);
    ASSERT_EQ(entries.size(), 2u) << "a goods entry of one part is left out";
    EXPECT_EQ(entries[0].id, 501);
    EXPECT_EQ(entries[1].id, 502);
    EXPECT_STREQ(FestivalSigns(row).first, "T_OpenAct_Equal");

    one.goods_info = {"601,1", "4,5"};
    EXPECT_EQ(FestivalEntries(row).size(), 3u);
    EXPECT_STREQ(FestivalSigns(row).first, "T_OpenAct_Plus");
    EXPECT_STREQ(FestivalSigns(row).second, "T_OpenAct_Equal");
}

} // namespace
