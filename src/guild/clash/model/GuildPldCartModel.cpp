/*
 * Unpacks the cart map's data from packed number fields and keeps the wait before the next rob.
 * Crews and replays both arrive as common player records whose params1 carries extra bit fields,
 * so each parser first builds the player and then splits that number.
 */
#include "guild/clash/model/GuildPldCartModel.h"

#include "heroes/core/HeroInfo.h"
#include "proto/CommonPlayerInfo.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::GuildPlunder {
namespace {

constexpr std::uint64_t kNpcMark = 16;

} // namespace

// The cast drops the fraction: 0.9 seconds left already reads 0, and -1 appears once a full second
// has passed beyond the end.
int GuildPldCartModel::BattleCD() const {
    const double left = _battleCD - (clock() - timeStartup);
    return static_cast<int>(std::max(left, -1.0));
}

void GuildPldCartModel::BattleCD(int seconds) {
    _battleCD = seconds;
    timeStartup = clock();
}

GuildPldCartVO GuildPldCartModel::ParseInfoMsg(const Core::PB::CommonPlayerInfo& info) {
    GuildPldCartVO vo;
    vo.player = CommonUI::CommonPlayer::ParsePlayerInfo(info, nullptr, false);
    const std::uint64_t p = vo.player->params1;
    vo.robbedCount = static_cast<int>(p & 7);
    vo.slefRobStatus = static_cast<int>((p >> 3) & 1);
    // With the low four bits masked off, values 16 to 31 mark an NPC; 26 gives robbedCount 2,
    // slefRobStatus 1 and isNpc true.
    vo.isNpc = (p & ~std::uint64_t{0xF}) == kNpcMark;
    vo.heroes = Hero::HeroInfo::ParseHeroList(info.heroes, vo.player->level, false);
    return vo;
}

GuildPldCartReplayVO GuildPldCartModel::ParseReplay(const Core::PB::CommonPlayerInfo& info) {
    GuildPldCartReplayVO vo;
    vo.player = CommonUI::CommonPlayer::ParsePlayerInfo(info, nullptr, false);
    // For example, 5777 splits into side 1, isWin 1, isMainGeneral 1, cartQulity 2 and minutes 5.
    const std::uint64_t p = vo.player->params1;
    vo.side = static_cast<int>(p & 0xF);
    vo.isWin = static_cast<int>((p >> 4) & 7);
    vo.isMainGeneral = static_cast<int>((p >> 7) & 1);
    vo.cartQulity = static_cast<int>((p >> 8) & 3);
    vo.minutes = static_cast<int>(p >> 10);
    vo.replayId = static_cast<std::uint32_t>(info.params2());
    // Overwritten by every parse, so after a list it holds the id of the entry parsed last, not
    // the highest.
    lastReportId = vo.replayId;
    return vo;
}

void GuildPldCartModel::SetQualities(std::uint32_t packed) {
    qualities.clear();
    // A packed value of 9 gives cart 0 quality 1, cart 1 quality 2 and the other carts 0.
    for (std::size_t k = 0; k < kCarts; ++k) qualities.push_back((packed >> (2 * k)) & 3);
}

} // namespace Vek::Module::GuildPlunder
