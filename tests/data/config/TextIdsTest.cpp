// The content build's text-id check: every id a window template or table lists under
// "texts" is a key of the text table, and a missing one names its file and id.

#include "tools/contentc/JsonToWire.h"
#include "tools/contentc/TextIds.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace Vek::Tools::Content {
namespace {

using nlohmann::json;

const std::set<std::string> kKeys =
    TextTableKeys("34;级;級;cấp\r\n291;版本：;版本：;Phiên bản:\nguildStruct1;a;b;c\n\n");

std::string Refusal(const json& source) {
    try {
        CheckTextIds(source, kKeys, "windows/MainUI.json");
    } catch (const ContentError& error) {
        return error.what();
    }
    return {};
}

TEST(TextIdsTest, TheTableKeysAreTheFirstColumn) {
    EXPECT_EQ(kKeys, (std::set<std::string>{"34", "291", "guildStruct1"}));
}

TEST(TextIdsTest, ListedIdsInTheTablePassAndSourcesWithoutAListAreNotChecked) {
    EXPECT_EQ(Refusal({{"prefab", "UI/MainUI/MainUI"}, {"texts", {34, 291, "guildStruct1"}}}), "");
    EXPECT_EQ(Refusal({{"row", "RuleConfig"}, {"rows", json::array()}}), "");
}

TEST(TextIdsTest, EveryMissingIdIsNamedWithItsFile) {
    EXPECT_EQ(Refusal({{"texts", {34, 308, "guildStruct9"}}}),
              "windows/MainUI.json: text id 308 is not in the text table\n"
              "windows/MainUI.json: text id guildStruct9 is not in the text table");
}

TEST(TextIdsTest, AListOfAnythingButIdsIsRefused) {
    EXPECT_NE(Refusal({{"texts", 308}}).find("\"texts\" lists the text ids"), std::string::npos);
    EXPECT_NE(Refusal({{"texts", {1.5}}}).find("holds numbers and keys, not 1.5"), std::string::npos);
}

} // namespace
} // namespace Vek::Tools::Content
