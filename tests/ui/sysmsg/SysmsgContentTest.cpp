// The demo system-message table holds the messages the client shows by number: a missing
// row shows the player nothing and logs "not find SystemMessage".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace Vek::Module::Sysmsg {
namespace {

TEST(SysmsgContentTest, TheDemoTableHoldsTheMessagesTheClientShowsByNumber) {
    std::ifstream in(std::filesystem::path(VEK_SOURCE_DIR) / "content/config/sysmsg.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<int> ids;
    const std::regex row(R"re("id": (\d+),)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
        ids.insert(std::stoi((*it)[1].str()));
    ASSERT_FALSE(ids.empty());
    const struct {
        int id;
        const char* shownBy;
    } cases[] = {
        {21, "a count field's plus or max at its maximum"},
        {202, "a finished home-city building"},
        {1206, "the silk road's tile of a handed-in step"},
        {1207, "the silk road's chest after its reward was seen"},
        {1213, "the silk road's chest before the three steps"},
        {2072, "a copy button"},
        {20420, "a campaign chapter still locked"},
    };
    for (const auto& c : cases) EXPECT_TRUE(ids.contains(c.id)) << c.id << ": " << c.shownBy;
}

} // namespace
} // namespace Vek::Module::Sysmsg
