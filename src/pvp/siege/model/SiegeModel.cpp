/*
 * Turns the server's siege info into the city record and its plots, and starts their countdowns on
 * the shared per-second counter. parseSiegeInfoService does most of it: it unpacks the siege id,
 * looks up the city's row, then builds a fresh plot list. Without a row the stamina time and the
 * city countdown are left as they were, while the plots are still filled.
 */
#include "pvp/siege/model/SiegeModel.h"

#include "proto/SiegeInfo.h"
#include "proto/SiegePosInfo.h"
#include "pvp/siege/model/SiegeWords.h"

namespace Vek::Module::NationWar {

void SiegeModel::ParseVO() {
    for (auto& list : ReportVOs) list = {};
}

void SiegeModel::CloseSiegePanel() {
    // Stops the plots only; the city's own countdown runs on.
    for (const SiegePlot& plot : cityVO.siegeList)
        if (plot) plot->StopCountdown();
}

SiegePlot SiegeModel::ParsePlayerInfo(const Core::PB::SiegePosInfo& info, SiegePlot plot) {
    // A plot passed in is overwritten in place, so its listeners and countdown stay.
    if (!plot) plot = std::make_shared<SiegePlayerVO>();
    plot->player_name = info.name.value_or(std::string());
    plot->faction_id = info.faction;
    plot->lave_time = info.LaveRobTime;
    plot->pos = info.pos;
    plot->player_id = info.playerId;
    return plot;
}

SiegeConfigRow SiegeModel::RowOf(const Table& table, std::uint32_t cityId) {
    const Core::PB::SiegeConfig* row = table ? (*table)[static_cast<std::int32_t>(cityId)] : nullptr;
    // The pointer shares ownership of the whole table, so the row stays valid while a record keeps
    // it.
    return row ? SiegeConfigRow(table, row) : nullptr;
}

void SiegeModel::parseSiegeInfoService(const Core::PB::SiegeInfo& info, const Table& table) {
    SiegeCityVO& city = cityVO;
    const SiegeId id = SiegeId::Of(info.nowId);
    city.city_id = id.cityId;
    city.uid = id.cityNumber;
    city.lave_time = info.laveTime;
    city.config = RowOf(table, city.city_id);
    if (city.config) {
        city.staminaTime = city.StaminaTimeAt(city.lave_time);
        // A city at its full time has not started counting.
        if (static_cast<std::int64_t>(city.lave_time) != HoldingSeconds(*city.config))
            city.StartCountdown(counter);
    }
    city.siegeList.clear();
    for (const Core::PB::SiegePosInfo& pos : info.posInfo) {
        SiegePlot plot = ParsePlayerInfo(pos);
        startUpTime(*plot);
        city.siegeList.push_back(plot);
        // Ends as the last plot of the message; an empty list leaves it unchanged.
        _playerVO = plot;
    }
}

void SiegeModel::OpenMenu() {
    if (timeState == 0 || timeState == 2) {
        if (openMenu) openMenu(kMenuId);
    } else if (showSysmsg) {
        showSysmsg(kClosedMessage);
    }
}

} // namespace Vek::Module::NationWar
