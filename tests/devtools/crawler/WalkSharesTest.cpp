/*
 * Feeds short texts to the reader of walk shares, with a run of three walks, and checks what comes
 * back. A good text gives a map from button path to walk; a bad one gives no map and fills the
 * caller's error string instead.
 */
#include "devtools/crawler/WalkShares.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Vek::Module::DevTools {
namespace {

TEST(WalkSharesTest, EachLineDealsAButtonToAWalkCountedFromOne) {
    std::istringstream in(
        "# the heavy ones\n2 MainUI/Container/MenuBoard/TopRight/Menu100\r\n\n"
        "1 ImperialCity/Map/StructureContainer/16/Image\n"
        "3 ImperialCity/Map/AnimContainer/Merchant/Horse\n");
    std::string error;
    const auto shares = ReadWalkShares(in, 3, error);
    ASSERT_TRUE(shares) << error;
    // The file counts walks from one but the map from zero, so "2" becomes 1. The comment line and
    // the blank line add no entry, and the carriage return is not part of the path.
    const std::map<std::string, int> expected = {{"MainUI/Container/MenuBoard/TopRight/Menu100", 1},
                                                 {"ImperialCity/Map/StructureContainer/16/Image", 0},
                                                 {"ImperialCity/Map/AnimContainer/Merchant/Horse", 2}};
    EXPECT_EQ(*shares, expected);
}

TEST(WalkSharesTest, ALineWithoutAWalkOfTheRunOrAPathIsRefusedByItsNumber) {
    // In the first case the good line before the bad one saves nothing: the whole text is refused,
    // and the error quotes the offending line as it stood, trailing blank included.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 A\n4 B\n", "line 2 needs \"K PATH\" with 1 <= K <= 3, not \"4 B\""},
        {"0 A\n", "line 1 needs \"K PATH\" with 1 <= K <= 3, not \"0 A\""},
        {"1\n", "line 1 needs \"K PATH\" with 1 <= K <= 3, not \"1\""},
        {"1 \n", "line 1 needs \"K PATH\" with 1 <= K <= 3, not \"1 \""},
        {"2x A\n", "line 1 needs \"K PATH\" with 1 <= K <= 3, not \"2x A\""},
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
