/*
 * Turns player records into replay list entries and writes the contest line for one entry. Both
 * message parsers share FromInfo and differ only in how they read the win, while the
 * player-summary overload takes the win from its caller. The contest line reads the player's full
 * params3, because the entry's own copy keeps just the low 32 bits.
 */
#include "battle/core/record/CommonReplayVO.h"

#include "proto/CommonPlayerInfo.h"
#include "ui/text/Localized.h"
#include "ui/text/TextBuilder.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::Battle {

namespace {

constexpr std::uint64_t kLostBit = 1ull << 20, kSideBit = 1ull << 21, kNpcBit = 1ull << 22;
constexpr int kMinutesShift = 23;

// The contest line's texts: an NPC fight's rank by side, a player fight's rank by side,
// no rank (player fight, NPC fight), and the won side's extra word without and with it.
constexpr long long kNpcRankText[2] = {388, 389};
constexpr long long kPvPRankText[2] = {166, 387};
constexpr long long kPvPNoRankText = 165, kNpcNoRankText = 169;
constexpr long long kNoExtraText = 385, kExtraText = 386;

constexpr int Colour(Utils::ColorDefine id) { return static_cast<int>(id); }
constexpr int kWinColour = Colour(Utils::ColorDefine::Green);
constexpr int kLossColour = Colour(Utils::ColorDefine::Blue);
constexpr int kNoRankColour = Colour(Utils::ColorDefine::Puce);

CommonReplayVO FromInfo(const Core::PB::CommonPlayerInfo& info, bool global) {
    CommonReplayVO report;
    report.player = CommonUI::CommonPlayer::ParsePlayerInfo(info, nullptr, false);
    report.replayId = static_cast<std::uint32_t>(info.params2());
    const bool side = (info.info & kSideBit) != 0;
    const bool sideXorLost = side != ((info.info & kLostBit) != 0);
    report.side = side ? 1 : 0;
    // With bit 21 set and bit 20 clear the XOR is true: a win for ParsePkt, a loss for
    // ParseGlobalPkt. With both bits set the two answers swap.
    report.isWin = global ? !sideXorLost : sideXorLost;
    report.isPvP = (info.info & kNpcBit) == 0;
    report.minutes = static_cast<int>(static_cast<std::uint32_t>(info.info >> kMinutesShift));
    report.params3 =
        info.params3Specified() ? static_cast<int>(static_cast<std::uint32_t>(info.params3())) : 0;
    return report;
}

} // namespace

CommonReplayVO CommonReplayVO::ParsePkt(const Core::PB::CommonPlayerInfo& info) {
    return FromInfo(info, false);
}

CommonReplayVO CommonReplayVO::ParseGlobalPkt(const Core::PB::CommonPlayerInfo& info) {
    return FromInfo(info, true);
}

CommonReplayVO CommonReplayVO::ParsePkt(std::shared_ptr<CommonUI::CommonPlayer> player, bool isWin) {
    CommonReplayVO report;
    // Without a player the default entry comes back and the isWin argument is dropped.
    if (player == nullptr) return report;
    report.replayId = static_cast<std::uint32_t>(player->params2);
    report.isWin = isWin;
    // The flags sit 20 bits lower here than in the message's info. For params1 = 11 (binary 1011),
    // side is 1, bit 2 is clear so it is PvP, and minutes is 1.
    report.side = static_cast<int>((player->params1 >> 1) & 1u);
    report.isPvP = (player->params1 & 0b100u) == 0;
    report.minutes = static_cast<int>(static_cast<std::uint32_t>(player->params1 >> 3));
    report.params3 = static_cast<int>(static_cast<std::uint32_t>(player->params3));
    // Moved only after the last read, since the pointer is empty from here on.
    report.player = std::move(player);
    return report;
}

std::string CommonReplayVO::GetContestReplayDescribe(const CommonReplayVO& report) {
    const std::uint64_t params3 = report.player ? report.player->params3 : 0;
    const auto rank = static_cast<std::uint32_t>(params3);
    // Folds any non-zero side to 1, which keeps the index inside the two-entry text tables.
    const std::size_t side = report.side == 0 ? 0 : 1;
    Utils::TextBuilder text;
    text.Start().F0(report.isWin ? kWinColour : kLossColour);
    if (!report.isPvP) {
        // A missing rank takes the no-rank colour on either side here; in a player fight side 0
        // stays green even without one.
        text.F0(rank == 0 ? kNoRankColour : side == 0 ? kWinColour : kLossColour);
        if (rank != 0)
            text.Str(Utils::Text(kNpcRankText[side])).UInt(rank);
        else
            text.Str(Utils::Text(kNpcNoRankText));
    } else {
        text.F0(side == 0 ? kWinColour : rank != 0 ? kLossColour : kNoRankColour);
        if (rank != 0)
            text.Str(Utils::Text(kPvPRankText[side])).UInt(rank).Str(" ");
        else
            text.Str(Utils::Text(kPvPNoRankText));
        // A params3 of 0x0000000300000007 gives rank 7 and, on side 0, the extra text followed by
        // 3.
        if (side == 0)
            text.Str(params3 >> 32 == 0 ? Utils::Text(kNoExtraText)
                                        : Utils::Text(kExtraText) + std::to_string(params3 >> 32));
    }
    return text.FE().Get();
}

} // namespace Vek::Module::Battle
