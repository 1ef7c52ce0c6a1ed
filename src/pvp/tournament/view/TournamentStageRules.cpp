/*
 * Turns the tournament model, list positions and times into display choices and texts for the
 * stage windows. The functions keep no state of their own, and only TakeStage3Popups changes the
 * model it is given. Texts come from the localisation table, and the support limit comes through a
 * lookup supplied by the caller.
 */
#include "pvp/tournament/view/TournamentStageRules.h"

#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>
#include <cstdio>

namespace Vek::Module::NationWar {

namespace {

// Two is the minimum width, not a limit: 100 prints as "100". The buffer has room for the ten
// digits of the largest 32-bit value.
std::string TwoDigits(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u", value);
    return text;
}

} // namespace

// An index of -1 means the own player is not in the list. With 4 slots and 10 players, indices up
// to 5 start the view at 0, while index 6 starts it at 3 and shows 3 to 6. The max keeps the start
// at 0 when there are fewer players than slots.
int TournamentStageRules::FirstShownPlayer(int slots, int players, int ownIndex) {
    if (ownIndex == -1 || ownIndex <= players - slots - 1) return 0;
    return std::max(ownIndex + 1 - slots, 0);
}

// Buttons are taken as square, as wide as the container is high, and x is a centre. At height 60,
// place 0 stands at -30 and place 1 at -100.
float TournamentStageRules::ButtonX(int place, float height) {
    return -height / 2.f - static_cast<float>(place) * (height + kButtonGap);
}

// During stage 2 the final is refused before rounds are compared, and a group cell opens once its
// round has been reached. During stage 3 the round no longer matters, so each group cell can be
// requested.
TournamentStageRules::CellClick TournamentStageRules::Stage2CellClick(std::uint32_t stage,
                                                                      std::uint32_t runningRound,
                                                                      std::uint32_t cellStage,
                                                                      std::uint32_t cellRound) {
    const bool final = cellStage == GlobalPVPModel::STAGE3;
    if (stage == GlobalPVPModel::STAGE2) {
        if (final) return CellClick::FinalClosed;
        return cellRound > runningRound ? CellClick::RoundClosed : CellClick::RequestGroup;
    }
    if (stage == GlobalPVPModel::STAGE3) return final ? CellClick::OpenFinal : CellClick::RequestGroup;
    return CellClick::Nothing;
}

// Hours are not wrapped into days: 3725 gives "01:02:05" and 90000 gives "25:00:00".
std::string TournamentStageRules::Clock(std::uint32_t seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

// Minutes run past 59 because no hours are split off: 3725 gives "62:05".
std::string TournamentStageRules::MinutesSeconds(std::uint32_t seconds) {
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string TournamentStageRules::Stage2CoolDown(std::uint32_t seconds) {
    return TournamentText(kCoolDownText) + MinutesSeconds(seconds);
}

// The receiver reads these by position, so order and types (PlayerPtr, int, bool, bool) must stay.
// The length varies too: four entries outside stage 2 or when viewing a round other than the
// running one, three for a player without a group, another group or the own player, and two for
// another player of the own group.
std::vector<std::any> TournamentStageRules::Stage2TipParameters(const GlobalPVPModel& model,
                                                                const PlayerPtr& player, int index,
                                                                std::uint32_t ownId) {
    if (model.currentStage != GlobalPVPModel::STAGE2 || model.stage2_selectRound != model.stage2_round)
        return {player, index, false, true};
    if (model.stage2_group == GlobalPVPModel::STAGE2_GROUP0 ||
        model.stage2_selectGroup != model.stage2_group || (player && player->playerId == ownId))
        return {player, index, false};
    return {player, index};
}

// Even places look right and odd places look left: 2 and 3 pair up. In a list of 5, index 4 would
// need index 5, so it gets -1.
int TournamentStageRules::Stage3Partner(int index, int count) {
    const int partner = index % 2 == 0 ? index + 1 : index - 1;
    return partner >= 0 && partner < count ? partner : -1;
}

bool TournamentStageRules::UsesRound1Slots(std::size_t finalists, std::size_t round2Slots) {
    return finalists > round2Slots;
}

// Only the largest whole unit is shown, rounded down: 90061 seconds give 1 with the days text,
// 7199 give 1 with the hours text.
std::string TournamentStageRules::ReportAge(std::uint32_t fightTime, std::int64_t now) {
    if (static_cast<std::int64_t>(fightTime) >= now) return {};
    const std::int64_t diff = now - fightTime;
    const std::int64_t days = diff / 86400, hours = diff % 86400 / 3600, minutes = diff % 3600 / 60;
    if (days > 0) return std::to_string(days) + TournamentText(kDaysText);
    if (hours > 0) return std::to_string(hours) + TournamentText(kHoursText);
    if (minutes > 0) return std::to_string(minutes) + TournamentText(kMinutesText);
    return {};
}

// Kind 1 is the only one that shows the blue button and lets the red one register. An unknown kind
// gives no notice.
std::optional<TournamentStageRules::Notice> TournamentStageRules::RegisterNotice(int kind) {
    switch (kind) {
        case 1:
            return Notice{180, true, true};
        case 2:
            return Notice{181, false, false};
        case 3:
            return Notice{182, false, false};
        case 4:
            return Notice{183, false, false};
        case 5:
            return Notice{184, false, false};
        default:
            return std::nullopt;
    }
}

// Reading consumes the flags, so a second call returns an empty list until the model raises one
// again. Callers must show what they receive, as it is not offered twice.
std::vector<TournamentStageRules::Popup> TournamentStageRules::TakeStage3Popups(GlobalPVPModel& model) {
    std::vector<Popup> popups;
    if (model.stage3_isShowResult) {
        model.stage3_isShowResult = false;
        PlayerPtr champion;
        for (const PlayerPtr& player : model.stage3_players)
            if (player && player->playerId == model.stage3_championPlayerId) champion = player;
        // The pop-up is added even when no finalist has the champion's id; its champion is then
        // null, which the window has to handle.
        popups.push_back({3, champion});
    }
    if (model.stage3_isShowRound1) {
        model.stage3_isShowRound1 = false;
        popups.push_back({1, nullptr});
    }
    if (model.stage3_isShowRound2) {
        model.stage3_isShowRound2 = false;
        popups.push_back({2, nullptr});
    }
    return popups;
}

// The cut is at 10000: 9999 prints in full and 10000 becomes "9999+".
std::string TournamentStageRules::SupportCount(std::uint64_t params2) {
    return params2 < kManySupports ? std::to_string(params2) : "9999+";
}

// Picks the limit constant for the running stage and round, then subtracts the players already
// supported. Outside those three phases id stays 0, no constant is read and the result is 0, as it
// is for an empty constant.
std::uint32_t TournamentStageRules::SupportsLeft(const GlobalPVPModel& model,
                                                 const std::function<std::vector<int>(int)>& constant) {
    int id = 0;
    if (model.currentStage == GlobalPVPModel::STAGE2 && model.stage2_round == GlobalPVPModel::STAGE2_ROUND1)
        id = kRound1SupportConst;
    else if (model.currentStage == GlobalPVPModel::STAGE2 &&
             model.stage2_round == GlobalPVPModel::STAGE2_ROUND2)
        id = kRound2SupportConst;
    else if (model.currentStage == GlobalPVPModel::STAGE3 &&
             model.stage3_round == GlobalPVPModel::STAGE3_ROUND0)
        id = kFinalSupportConst;
    const std::vector<int> values = id != 0 && constant ? constant(id) : std::vector<int>{};
    const std::int64_t limit = values.empty() ? 0 : values.front();
    // Signed 64-bit arithmetic lets the difference go below zero: a limit of 3 with 5 supported
    // gives -2 and is returned as 0, where unsigned values would wrap to a huge count.
    const std::int64_t left = limit - static_cast<std::int64_t>(model.supportPlayerIds.size());
    return left > 0 ? static_cast<std::uint32_t>(left) : 0;
}

} // namespace Vek::Module::NationWar
