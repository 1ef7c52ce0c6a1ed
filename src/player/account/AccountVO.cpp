/*
 * Reads and sets packed bits of the player's record. Avatars and guide battles count from 1, guild
 * status bits from 0; numbers out of range read as 0 and set nothing.
 */
#include "player/account/AccountVO.h"

#include "player/props/CommonProps.h"

namespace Vek::Module::Account {

namespace {
bool Bit(std::uint64_t word, int n) { return n >= 1 && n <= 64 && ((word >> (n - 1)) & 1u) != 0; }
} // namespace

AccountVO::AccountVO() { commonProps = std::make_shared<Props::CommonProps>(); }

bool AccountVO::hasAvatar(int n) const { return Bit(avatarPool, n); }

std::uint32_t AccountVO::BattleGuideStatus(int n) const {
    if (guideBattleSteps == 0 || n < 1 || n > 32) return 0;
    return (guideBattleSteps >> (n - 1)) & 1u;
}

void AccountVO::BattleGuideUpData(int n) {
    if (n >= 1 && n <= 32) guideBattleSteps |= 1u << (n - 1);
}

std::uint32_t AccountVO::GuildStatus(int first, int length) const {
    if (first < 0 || first > 31 || length <= 0) return 0;
    const std::uint32_t shifted = guildStatus >> first;
    // With guildStatus 0b110100, first 2 and length 3 give 0b101. Shifting by 32 would be
    // undefined, hence the separate case.
    return length >= 32 ? shifted : shifted & ((1u << length) - 1u);
}

void AccountVO::Logout() {
    renameFlg = false;
    guideSteps = 0;
    guideBattleSteps = 0;
}

} // namespace Vek::Module::Account
