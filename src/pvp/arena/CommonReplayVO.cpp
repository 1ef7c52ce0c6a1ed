/*
 * Unpacks a player record into a battle report and renders such a report as one coloured line. The
 * line takes its numbers from params3 of the player that ParsePkt stores in the report.
 */
#include "pvp/arena/CommonReplayVO.h"

#include "proto/CommonPlayerInfo.h"
#include "ui/text/Localized.h"

namespace Vek::Module::NationWar {

namespace {

constexpr std::uint64_t kSideBit = 1ull << 21, kLostBit = 1ull << 20, kNpcBit = 1ull << 22;
constexpr const char* kWinColour = "[11d311]";
constexpr const char* kLossColour = "[e88d21]";

using Utils::Text;

} // namespace

std::shared_ptr<CommonReplayVO> CommonReplayVO::ParsePkt(const Core::PB::CommonPlayerInfo& info) {
    auto report = std::make_shared<CommonReplayVO>();
    report->player = CommonUI::CommonPlayer::ParsePlayerInfo(info, nullptr, false);
    report->replayId = static_cast<std::uint32_t>(info.params2());
    const bool side = (info.info & kSideBit) != 0;
    report->side = side ? 1 : 0;
    // Bit 20 alone does not give the outcome, because the side flips its meaning: bit 20 set with
    // bit 21 clear is a win, both set is a loss.
    report->isWin = ((info.info & kLostBit) != 0) != side;
    report->isPvP = (info.info & kNpcBit) == 0;
    report->minutes = static_cast<int>(info.info >> 23);
    return report;
}

std::string CommonReplayVO::GetContestReplayDescribe(const CommonReplayVO& report) {
    // params3 packs two 32-bit numbers; without a player both read 0, which selects the texts that
    // carry no number.
    const std::uint64_t params = report.player ? report.player->params3 : 0;
    const std::uint32_t low = static_cast<std::uint32_t>(params);
    const std::uint32_t high = static_cast<std::uint32_t>(params >> 32);
    std::string line = report.isWin ? kWinColour : kLossColour;
    // The rank texts by kind and side: a computer fight of side 0 or 1, a player fight of side 0 or 1.
    static constexpr int kRankText[2][2] = {{166, 387}, {388, 389}};
    // A won player fight of side 0 with low 12 and high 0 gives the win colour, text 388, "12",
    // text 385 and the closing "[-]".
    if (low == 0)
        line += Text(report.side == 0 ? 165 : 169);
    else
        line += Text(kRankText[report.isPvP ? 1 : 0][report.side == 0 ? 0 : 1]) + std::to_string(low);
    if (report.isPvP && report.side == 0) line += high == 0 ? Text(385) : Text(386) + std::to_string(high);
    return line + "[-]";
}

} // namespace Vek::Module::NationWar
