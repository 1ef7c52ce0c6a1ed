#pragma once
// The own player's record: everything the game server says about the signed-in
// player beyond what any player's record holds. The account model writes it; a few
// features write single fields (the login service the user id and server names, role
// creation the name).

#include "core/Hook.h"
#include "widgets/icons/CommonPlayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vek::Module::Account {

class AccountVO : public CommonUI::CommonPlayer {
public:
    // Made with its account-wide attribute lists, which live as long as the record.
    AccountVO();

    // Bit n - 1 of the avatar pool: avatar n (from 1) is owned.
    bool hasAvatar(int n) const;
    // 0 when no guide battle is done, else bit n - 1 (n from 1).
    std::uint32_t BattleGuideStatus(int n) const;
    void BattleGuideUpData(int n);
    // `length` bits of guildStatus from bit `first` (length below 32).
    std::uint32_t GuildStatus(int first, int length) const;
    void SetGuildStatus(std::uint32_t mask) { guildStatus |= mask; }
    // What a logout forgets: the rename flag and the guide progress.
    void Logout();

    std::string userId;
    int vip = 0;
    std::uint32_t exp = 0;
    std::uint32_t totalTopup = 0;
    std::uint32_t totalTopup2 = 0;
    std::string socketUrl;
    int socketPort = 0;
    bool isOffline = false;
    int minFaction = 0;
    std::uint64_t guideSteps = 0;
    std::uint32_t guideBattleSteps = 0;
    // The server the player is logged in to, as the login and the player information
    // name it; kept apart from the inherited field, which other players' records use.
    std::string serverName_;
    std::uint32_t isMergeServer = 0;
    std::uint32_t isSendMailNobility = 0;
    std::uint32_t isSendMailGuild = 0;
    std::uint32_t isAnniversaryCounts = 0;
    std::uint32_t isWesternTreasure = 0;
    std::uint32_t isFestivalPresentAn = 0;
    std::uint32_t isFestivalPresentRed = 0;
    std::uint32_t isPickHeroPVPRed = 0;
    // A guild treasure chest waits (the guild button's red point).
    std::uint32_t treasureFlag = 0;
    std::uint32_t nanbanWarBuffId = 0;
    // Currency counts mirrored from the item store (honor holds the military orders).
    std::int64_t gold = 0, silver = 0, stamina = 0, iron = 0, voucher = 0, heroSoul = 0, honor = 0, jade = 0,
                 sealStone = 0, soulGem = 0;
    // The last change of each count (new minus old); soul gems have none.
    std::int64_t sealStoneChange = 0, jadeChange = 0, goldChange = 0, silverChange = 0, staminaChange = 0,
                 ironChange = 0, voucherChange = 0, heroSoulChange = 0, honorChange = 0;
    std::int64_t ironAccu = 0;
    std::uint32_t guildStatus = 0;
    // Home-city structures hidden by the menu manager: bit n mod 32 masks structure n.
    std::uint32_t imperialCity = 0;
    std::uint64_t avatarPool = 0;
    std::uint64_t avatar_activated = 0;
    bool renameFlg = false;
    std::string phoneNumber;
};

// A request for another player's information: the player, the record to fill and
// what to do with it. The scripts use it; no client logic fills it.
class OtherPlayerInfoVO {
public:
    std::uint32_t playerId = 0;
    std::shared_ptr<CommonUI::CommonPlayer> playerInfo;
    Core::Hook<void(CommonUI::CommonPlayer&)> cb{"OtherPlayerInfoVO.cb"};
};

} // namespace Vek::Module::Account
