/*
 * Runs the countdowns of the plot, city and notice records and decodes an invitation word into a
 * player. Hook puts a record's lambda on the counter; each tick goes through Step, which lowers
 * the time left, and then out on the record's own signal. The lambdas capture this, which holds
 * because the countdown is a member and leaves the counter when its record is destroyed.
 */
#include "pvp/siege/model/SiegeVO.h"

#include "proto/CommonPlayerInfo.h"
#include "pvp/siege/model/SiegeWords.h"
#include "pvp/siege/tables/SiegeTables.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

void SiegeCountdown::Hook(Counter* counter, std::function<void(std::uint32_t)> tick) {
    Unhook();
    // Without a counter the record is only unhooked and its time stands still.
    if (!counter) return;
    subscription_ = Engine::Subscription(counter, counter->AddListener(std::move(tick)));
}

bool SiegeCountdown::Step(std::uint32_t& left, std::uint32_t elapsed) {
    // Strictly less: 1 left and 1 elapsed gives 0 but false, so the record unhooks on the
    // following tick. The test also keeps the unsigned subtraction from wrapping.
    if (left < elapsed) {
        left = 0;
        return true;
    }
    left -= elapsed;
    return false;
}

void SiegePlayerVO::StartCountdown(Counter* counter) {
    countdown_.Hook(counter, [this](std::uint32_t elapsed) { onTimeDown(elapsed); });
}

void SiegePlayerVO::onTimeDown(std::uint32_t elapsed) {
    if (SiegeCountdown::Step(lave_time, elapsed)) countdown_.Unhook();
    onDownSecond.Dispatch(lave_time);
}

SiegePlot SiegeCityVO::GetPlayerVo(std::uint32_t pos) const {
    for (const SiegePlot& plot : siegeList)
        if (plot && plot->pos == pos) return plot;
    return nullptr;
}

// The result runs from 1 to 180. With 3600 seconds of holding, 3500 left means 100 spent and 80 to
// go; 3420 left is a whole period spent and gives 180.
std::uint32_t SiegeCityVO::StaminaTimeAt(std::uint32_t laveTime) const {
    if (!config) return kStaminaPeriod;
    // Signed: a city past its full time (bad data) still gives a time within the period.
    std::int64_t spent = (HoldingSeconds(*config) - static_cast<std::int64_t>(laveTime)) % kStaminaPeriod;
    if (spent < 0) spent += kStaminaPeriod;
    return static_cast<std::uint32_t>(kStaminaPeriod - spent);
}

void SiegeCityVO::StartCountdown(Counter* counter) {
    countdown_.Hook(counter, [this](std::uint32_t elapsed) { onCityTimeDown(elapsed); });
}

void SiegeCityVO::onCityTimeDown(std::uint32_t elapsed) {
    if (SiegeCountdown::Step(lave_time, elapsed)) {
        countdown_.Unhook();
    } else if (staminaTime >= elapsed) {
        staminaTime -= elapsed;
    } else if (stamina < static_cast<int>(kStaminaStep)) {
        staminaTime = 0;
        redState = 1;
    } else {
        // The drain comes on the tick after staminaTime reached 0. lave_time is already lowered,
        // so the new value follows it without drift: of 3600 seconds, 3419 left gives 179.
        stamina -= static_cast<int>(kStaminaStep);
        if (config) staminaTime = StaminaTimeAt(lave_time);
    }
    onCitySecond.Dispatch(lave_time);
}

void SpecialTipVO::StartCountdown(Counter* counter) {
    countdown_.Hook(counter, [this](std::uint32_t elapsed) { onTipTimeDown(elapsed); });
}

void SpecialTipVO::onTipTimeDown(std::uint32_t elapsed) {
    if (SiegeCountdown::Step(lave_time, elapsed)) countdown_.Unhook();
    onTipDownSecond.Dispatch(lave_time);
}

// Copies the record's name into the player, so name must be set before the call.
void SiegeInviteVO::parseInfo(std::uint64_t info) {
    if (!player) player = std::make_shared<CommonUI::CommonPlayer>();
    const InviteWord bits = InviteWord::Of(info);
    player->faction = bits.faction;
    player->sex = bits.sex;
    player->lord(bits.lord);
    player->level = static_cast<std::int32_t>(bits.level);
    player->name = name;
    hasLord = bits.lord != 0;
    time = bits.time;
}

} // namespace Vek::Module::NationWar
