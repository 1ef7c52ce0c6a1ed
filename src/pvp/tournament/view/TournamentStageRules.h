#pragma once
// The stage-2, stage-3 and support windows' decisions that do not depend on a window:
// which players the group map shows, where the buttons stand, what a group cell's click
// does, the clocks, the player tip's flags, the stage-3 partners, layouts, report ages,
// notices and pop-ups, and the support counts.

#include "pvp/tournament/model/GlobalPVPModel.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::NationWar {

struct TournamentStageRules {
    static constexpr float kButtonGap = 10.f;
    static constexpr int kFinalClosedMessage = 797, kRoundClosedMessage = 804;
    static constexpr long long kCoolDownText = 175;
    static constexpr long long kDaysText = 653, kHoursText = 654, kMinutesText = 655;
    static constexpr std::uint64_t kManySupports = 10000;
    static constexpr int kRound1SupportConst = 521, kRound2SupportConst = 522, kFinalSupportConst = 523;

    // ---- stage 2 ----

    // The first player of the group list that the `slots` slots show: a player among the
    // last `slots` of the list sees the slots end with himself.
    static int FirstShownPlayer(int slots, int players, int ownIndex);
    // The x of button place k in a row from the right edge of a container `height` high.
    static float ButtonX(int place, float height);

    enum class CellClick { Nothing, FinalClosed, RoundClosed, RequestGroup, OpenFinal };
    // A click on the overview's cell of `cellStage` (2 a group, 3 the final) and `cellRound`.
    static CellClick Stage2CellClick(std::uint32_t stage, std::uint32_t runningRound, std::uint32_t cellStage,
                                     std::uint32_t cellRound);

    // "HH:MM:SS" and "MM:SS", two digits each.
    static std::string Clock(std::uint32_t seconds);
    static std::string MinutesSeconds(std::uint32_t seconds);
    // The group window's cool-down label.
    static std::string Stage2CoolDown(std::uint32_t seconds);

    // The player tip's parameters for a tapped group player at list position `index`.
    static std::vector<std::any> Stage2TipParameters(const GlobalPVPModel& model, const PlayerPtr& player,
                                                     int index, std::uint32_t ownId);

    // ---- stage 3 ----

    // The partner of the finalist at `index` (pairs 0-1, 2-3, ...); -1 for the last even
    // place of an odd count, which has no partner.
    static int Stage3Partner(int index, int count);
    // More finalists than round-2 slots: the round-1 layout.
    static bool UsesRound1Slots(std::size_t finalists, std::size_t round2Slots);
    // The age part of a report ("1" + text 653 ...), empty for a fight less than a minute
    // old or dated in the future.
    static std::string ReportAge(std::uint32_t fightTime, std::int64_t now);

    // The register and round-result notice of a kind: its text and buttons.
    struct Notice {
        long long text = 0;
        bool blueShown = false;
        bool redRegisters = false; // the red button sends the registration
    };
    static std::optional<Notice> RegisterNotice(int kind);

    // The final window's pop-ups in their order (champion, into round 1, into round 2),
    // each flag cleared when used; the champion is looked up among the finalists.
    struct Popup {
        int kind = 0;
        PlayerPtr champion;
    };
    static std::vector<Popup> TakeStage3Popups(GlobalPVPModel& model);

    // ---- supports ----

    // A player's supports received: up to 9999 as they are, more as "9999+".
    static std::string SupportCount(std::uint64_t params2);
    // The supports the own player has left in the running stage and round, never negative.
    static std::uint32_t SupportsLeft(const GlobalPVPModel& model,
                                      const std::function<std::vector<int>(int)>& constant);
};

} // namespace Vek::Module::NationWar
