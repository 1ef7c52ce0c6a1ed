/*
 * Checks how an account packs guide steps and guild status into single bits and bit ranges, and
 * how the user data builds the coloured player name once and keeps it until Refresh.
 */
#include "player/account/AccountVO.h"
#include "player/account/UserData.h"

#include <gtest/gtest.h>

using Vek::Module::Account::AccountVO;

TEST(AccountVO, GuideBattleAndGuildBitsReadAndWriteFromBitOne) {
    AccountVO account;
    EXPECT_EQ(account.BattleGuideStatus(1), 0u);
    // Step n lives in bit n - 1, so step 3 sets 1 << 2, which is 0b100.
    account.BattleGuideUpData(3);
    EXPECT_EQ(account.guideBattleSteps, 0b100u);
    EXPECT_EQ(account.BattleGuideStatus(3), 1u);
    EXPECT_EQ(account.BattleGuideStatus(2), 0u);
    EXPECT_EQ(account.BattleGuideStatus(0), 0u) << "numbers start at 1";

    account.guildStatus = 0b1101'0000;
    // First bit, then number of bits: 0b11010000 shifted right by 4 leaves 0b1101.
    EXPECT_EQ(account.GuildStatus(4, 4), 0b1101u);
    EXPECT_EQ(account.GuildStatus(6, 2), 0b11u);
    account.SetGuildStatus(0b1);
    EXPECT_EQ(account.GuildStatus(0, 1), 1u);
    EXPECT_EQ(account.GuildStatus(40, 3), 0u) << "a bit beyond the word reads 0";
}

TEST(UserDataTest, TheOwnNameIsColouredAndCachedUntilRefresh) {
    Vek::Core::UserData user;
    user.Account.name = "Lord";
    EXPECT_EQ(user.PlayerHtmlName(false), "[10AFEA]Lord[-]");
    user.Account.name = "Other";
    EXPECT_EQ(user.PlayerHtmlName(false), "[10AFEA]Lord[-]") << "cached";
    user.Refresh();
    EXPECT_EQ(user.PlayerHtmlName(false), "[10AFEA]Other[-]");
    EXPECT_NE(user.PlayerHtmlName(true).find("Other[-]"), std::string::npos);
}
