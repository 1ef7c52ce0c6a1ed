#include "devtools/crawler/WalkShares.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Vek::Module::DevTools {
namespace {

TEST(WalkSharesTest, EachLineDealsAButtonToTheWalksItNamesCountedFromOne) {
    std::istringstream in(
        "# the heavy ones\n1,3 MainUI/Container/MenuBoard/TopRight/Menu100\r\n\n"
        "1 ImperialCity/Map/StructureContainer/16/Image\n"
        "3 GuildWarMain/map/GWMapContainer/GWCities/City10/btn\n");
    std::string error;
    const auto shares = ReadWalkShares(in, 3, error);
    ASSERT_TRUE(shares) << error;
    const WalkShareList expected = {{"MainUI/Container/MenuBoard/TopRight/Menu100", {0, 2}},
                                    {"ImperialCity/Map/StructureContainer/16/Image", {0}},
                                    {"GuildWarMain/map/GWMapContainer/GWCities/City10/btn", {2}}};
    EXPECT_EQ(*shares, expected);
}

TEST(WalkSharesTest, ALineWithoutWalksOfTheRunOrAPathIsRefusedByItsNumber) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 A\n4 B\n", "line 2 needs \"K[,K...] PATH\" with 1 <= K <= 3, not \"4 B\""},
        {"0 A\n", "line 1 needs \"K[,K...] PATH\" with 1 <= K <= 3, not \"0 A\""},
        {"1,4 A\n", "line 1 needs \"K[,K...] PATH\" with 1 <= K <= 3, not \"1,4 A\""},
        {"1, A\n", "line 1 needs \"K[,K...] PATH\" with 1 <= K <= 3, not \"1, A\""},
        {"1\n", "line 1 needs \"K[,K...] PATH\" with 1 <= K <= 3, not \"1\""},
        {"1 \n", "line 1 needs \"K[,K...] PATH\" with 1 <= K <= 3, not \"1 \""},
        {"2x A\n", "line 1 needs \"K[,K...] PATH\" with 1 <= K <= 3, not \"2x A\""},
    };
    for (const auto& bad : cases) {
        std::istringstream in(bad.text);
        std::string error;
        EXPECT_FALSE(ReadWalkShares(in, 3, error)) << bad.text;
        EXPECT_EQ(error, bad.error);
    }
}

} // namespace
} // namespace Vek::Module::DevTools
