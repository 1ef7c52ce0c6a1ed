/*
 * Checks which text ErrorCode gives for each kind of error, using a text table that turns an id
 * such as 5 into "text5".
 */
#include "flow/ErrorCode.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace Vek::Core;

namespace {

TEST(ErrorCode, GivesEachErrorItsText) {
    ErrorCode codes;
    EXPECT_EQ(codes.InitError(), "") << "no text table yet";
    codes.textOf = [](int id) { return "text" + std::to_string(id); };
    // A code error shows its own message and falls back to text 6 when that is empty.
    const std::pair<std::string, std::string> cases[] = {
        {codes.InitError(), "text5"},      {codes.ServerListError(), "text6"},
        {codes.AssetError(), "text6"},     {codes.LoginError("login failed: Weixin NOT Installed"), "text7"},
        {codes.LoginError("network"), ""}, {codes.CodeError("bad sid"), "bad sid"},
        {codes.CodeError(""), "text6"},    {codes.KickError("other device"), "text588"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

} // namespace
