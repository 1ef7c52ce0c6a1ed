// Account and payment event texts keep their message whole, whatever it holds.

#include "platform/AsdkAdapter.h"

#include <gtest/gtest.h>

namespace Vek::Core {
namespace {

// A later &msg= belongs to the message, and so do line breaks, including the last one. In the code
// 13 row the message ends after its line break, and the &info= part behind it is dropped.
TEST(SdkMessageTextTest, MessageIsEverythingAfterTheFirstMsgKey) {
    struct Case {
        std::string text;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"code=2&msg={\"secret\":\"a&msg=b\"}", 2, "{\"secret\":\"a&msg=b\"}"},
        {"code=5&msg=line one\nline two\n", 5, "line one\nline two\n"},
        {"code=1&msg=declined&msg=again", 1, "declined&msg=again"},
        {"code=13&msg={\"result\":1}\n&info=x", 13, "{\"result\":1}\n"},
    };
    CommonAsdkAdapter adapter;
    for (const Case& c : cases) {
        // Starts at -1 in each round, so a code left from the previous row cannot pass.
        int code = -1;
        std::string message;
        ASSERT_TRUE(adapter.AdaptUser(c.text, code, message)) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(message, c.message) << c.text;
    }
    int code = -1;
    std::string message;
    // A msg key without its equals sign, or one placed before the code, is refused.
    EXPECT_FALSE(adapter.AdaptIAP("code=2&msg", code, message));
    EXPECT_FALSE(adapter.AdaptIAP("msg=x&code=2", code, message));
}

} // namespace
} // namespace Vek::Core
