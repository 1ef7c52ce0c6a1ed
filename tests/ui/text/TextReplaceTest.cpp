#include "ui/text/TextReplace.h"

#include <gtest/gtest.h>

namespace Vek::Utils {
namespace {

TEST(TextReplaceTest, ReplacesEveryOccurrenceOnceAndNothingForAnEmptySearch) {
    struct Case {
        std::string text, from, to, want;
    };
    const Case cases[] = {
        {"a\\nb\\nc", "\\n", "\n", "a\nb\nc"},
        {"aaa", "a", "aa", "aaaaaa"}, // a replacement holding the search is not searched again
        {"abc", "", "x", "abc"},      // an empty search would otherwise match forever
        {"abc", "d", "x", "abc"},
        {"一十一", "一十", "十", "十一"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        ReplaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.want) << c.text << " / " << c.from;
    }
}

} // namespace
} // namespace Vek::Utils
