#pragma once
// The client's picture of the siege: the city on screen with its plots and countdowns,
// the time state, the last rob target, the notice and occupy countdown, the invitations
// and the reports. The siege service writes the server's data; the windows write only
// their own flags (window shown, marks read, occupy flags of the city strip).

#include "core/Hook.h"
#include "pvp/siege/model/SiegeVO.h"
#include "pvp/siege/tables/SiegeTables.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Core::PB {
class SiegeInfo;
class SiegePosInfo;
} // namespace Vek::Core::PB

namespace Vek::Module::NationWar {

class SiegeModel {
public:
    static constexpr int kMenuId = 96;
    static constexpr int kClosedMessage = 490;

    int timeState = 0;
    bool isSiegeOpen = false;
    int replayState = 0;
    std::uint32_t inviteRedState = 0;
    std::uint32_t occupyState = 0, occupyRedState = 0;
    int sourceMuti = 1;
    bool siege_red_open = false;
    SpecialVO specialVO;
    SpecialTipVO tipVO;
    SiegeCityVO cityVO;
    SiegeTipVO siegeTipVO;
    std::vector<SiegePlot> playerList;
    std::map<int, std::vector<SiegeInvite>*> inviteDic;
    std::array<std::vector<Battle::CommonReplayVO>, 2> ReportVOs;
    SiegePlot _playerVO;

    // The per-second counter the countdowns hook on (the time manager's); none in tools.
    Counter* counter = nullptr;
    // Opens a window by menu id and shows a system message; set by the wiring.
    Core::Hook<void(int menu)> openMenu{"SiegeModel.openMenu"};
    Core::Hook<void(int id)> showSysmsg{"SiegeModel.showSysmsg"};

    void ParseVO();
    void CloseSiegePanel();
    using Table = std::shared_ptr<const SiegeTable>;
    // The row of a city id, holding its table; none without a table or row.
    static SiegeConfigRow RowOf(const Table& table, std::uint32_t cityId);
    void parseSiegeInfoService(const Core::PB::SiegeInfo& info, const Table& table);
    SiegePlot ParsePlayerInfo(const Core::PB::SiegePosInfo& info, SiegePlot plot = nullptr);
    void startUpTime(SiegePlayerVO& plot) { plot.StartCountdown(counter); }
    void OpenMenu();
};

} // namespace Vek::Module::NationWar
