// Signets: the star and level a signet level shows, the buttons of the chosen type,
// the reply codes and the day's re-signet count and price, and what the service does
// with a reply.

#include "items/equipwin/SignetManager.h"
#include "items/equipwin/SignetRules.h"
#include "player/props/PropId.h"
#include "player/props/PropStatic.h"
#include "proto/S_Item_Signet_0x2F.h"
#include "tests/player/props/PropTestTable.h"

#include <gtest/gtest.h>

namespace Vek::Module::Signet {
namespace {

// Three levels share a star: the star number is 5 + (level - 1) / 3 and the shown level (level -
// 1) % 3 + 1. Level 6 gives star 6 with 3 shown, and level 7 starts star 7 at 1.
TEST(SignetRulesTest, LevelsShowOnStarsOfThree) {
    struct Case {
        int level, shown;
        const char* star;
    };
    for (const Case& c : {Case{1, 1, "T_CommonUI_Battle_Star5"}, Case{3, 3, "T_CommonUI_Battle_Star5"},
                          Case{4, 1, "T_CommonUI_Battle_Star6"}, Case{6, 3, "T_CommonUI_Battle_Star6"},
                          Case{7, 1, "T_CommonUI_Battle_Star7"}}) {
        const auto shown = SignetRules::getSignetNowLvl(c.level);
        EXPECT_EQ(shown.level, c.shown) << c.level;
        EXPECT_EQ(shown.star, c.star) << c.level;
    }
}

TEST(SignetRulesTest, TheChosenTypeDecidesTheButtons) {
    using B = SignetRules::Buttons;
    // Compares all four flags, so an expected value with one flag set also checks that the other
    // three are off.
    auto same = [](const B& a, const B& b) {
        return a.signet == b.signet && a.levelUp == b.levelUp && a.reSignet == b.reSignet &&
               a.alreadyChosen == b.alreadyChosen;
    };
    // The arguments are the chosen type, the type the piece has (0 for none), its level and the
    // top level.
    EXPECT_TRUE(same(SignetRules::ButtonsFor(1, 0, 0, 3), B{.signet = true})) << "no signet yet";
    EXPECT_TRUE(same(SignetRules::ButtonsFor(2, 2, 1, 3), B{.levelUp = true}));
    EXPECT_TRUE(same(SignetRules::ButtonsFor(2, 2, 3, 3), B{.alreadyChosen = true})) << "at the top level";
    EXPECT_TRUE(same(SignetRules::ButtonsFor(1, 2, 3, 3), B{.reSignet = true}))
        << "another type at its level";
}

TEST(SignetRulesTest, ReplyCodesAndTheDaysPrice) {
    // Codes 1 to 4 map to 1801 + code, while 5 goes to message 1. Success (0) and the unknown code
    // 6 give no message.
    const std::pair<int, std::optional<int>> codes[] = {{0, {}},   {1, 1802}, {2, 1803}, {3, 1804},
                                                        {4, 1805}, {5, 1},    {6, {}}};
    for (const auto& [code, message] : codes) EXPECT_EQ(SignetRules::ReplyMessage(code), message) << code;
    // The day's count is the index into the list: 2 gives 100, 5 stops at the last entry, and an
    // empty list costs 0.
    const std::vector<std::int32_t> prices = {20, 50, 100};
    EXPECT_EQ(SignetRules::ResignetPrice(prices, 0), 20);
    EXPECT_EQ(SignetRules::ResignetPrice(prices, 2), 100);
    EXPECT_EQ(SignetRules::ResignetPrice(prices, 5), 100) << "a count past the list takes the last price";
    EXPECT_EQ(SignetRules::ResignetPrice({}, 1), 0);
}

TEST(SignetManagerTest, ARowsWordsNameEachAttributeWithOneSign) {
    // Names and formats are taken from this global table, so it has to be in place before the
    // words are made.
    Props::Testing::InstallTestTable();
    Inventory::SignetConfig row;
    row.props = {Props::PropStatic::Register(Props::PropId::AtkAdd, 5.f, 0),
                 Props::PropStatic::Register(Props::PropId::Hp, 100.f, 0)};
    // Name and value are coloured separately, and a space follows each attribute, the last one
    // included.
    EXPECT_EQ(SignetManager::ParseWord(&row), "[d7bd70]Attack[-][11d311]+5[-] [d7bd70]HP[-][11d311]+100[-] ")
        << "a format that carries its sign keeps one";
    EXPECT_EQ(SignetManager::ParseWord(nullptr), "");
}

TEST(SignetManagerTest, ARefusalShowsItsMessageAndCountsTheDaysReSignets) {
    SignetManager manager;
    std::vector<int> shown;
    manager.showMessage = [&shown](int id) { shown.push_back(id); };
    int refreshes = 0;
    manager.SignetUIRefresh.Add([&refreshes] { ++refreshes; });
    Core::PB::S_Item_Signet_0x2F reply;
    // The result packs two numbers: the low byte 3 is the reply code, giving message 1804, and the
    // byte above it is the day's count, 2. The count is taken over even on a refusal.
    reply.result = 0x203;
    manager.OnSignet(reply);
    EXPECT_EQ(shown, std::vector<int>{1804});
    EXPECT_EQ(manager.times, 2);
    EXPECT_EQ(refreshes, 0) << "a refusal refreshes nothing";
    // Code 0 with a count of 3, so the same fields now describe a success.
    reply.result = 0x300;
    manager.OnSignet(reply);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(manager.onFX) << "a success plays the signet effect at the refresh";
    EXPECT_EQ(manager.times, 3);
}

// Nothing is added to the refresh event here, unlike in the test above, so a success must leave
// the chosen type and the effect flag as they were.
TEST(SignetManagerTest, ASuccessNobodyFollowsChangesNothing) {
    SignetManager manager;
    manager.typenow = 4;
    Core::PB::S_Item_Signet_0x2F reply;
    reply.result = 0;
    manager.OnSignet(reply);
    EXPECT_FALSE(manager.onFX);
    EXPECT_EQ(manager.typenow, 4);
}

// Three calls but two events: 1 raises the effect, 2 is in between and stays silent, 0 ends it.
TEST(SignetManagerTest, ThePanelCountRaisesTheEquipmentEffectAtItsEnds) {
    SignetManager manager;
    std::vector<bool> raised;
    manager.EquipmentFx.Add([&raised](bool on) { raised.push_back(on); });
    manager.PanelNum(1);
    manager.PanelNum(2);
    manager.PanelNum(0);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace Vek::Module::Signet
