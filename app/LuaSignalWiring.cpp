#include "LuaSignalWiring.h"

#include "activities/schedule/ActControlSignal.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "heroes/watchers/HeroWatcherSignals.h"
#include "items/core/ItemSignals.h"
#include "lua/LuaSignalSources.h"
#include "player/city/ImperialCitySignals.h"
#include "social/ChatSignals.h"

#include <variant>

namespace Vek::App {
namespace {

using S = Module::LuaSignalSources;

// The scripts receive every clicked link of a chat system line with its arguments.
Module::ScriptArgs ChatClickValues(const Module::Chat::ChatArgs& args) {
    Module::ScriptArgs values;
    for (const auto& arg : args)
        std::visit([&values](const auto& value) { values.push_back(Module::ToScriptValue(value)); }, arg);
    return values;
}

// A battle's exit goes as its type (which names the script's key), then whether it was
// won, the damage done in hundreds and whether it was cancelled.
Module::ScriptArgs BattleExitValues(Module::Battle::BattleVO& battle) {
    const Module::Battle::BattleResultVO& result = battle.resultVO;
    return {std::int32_t(battle.battleType), result.isWin, std::uint32_t(result.doHarm / 100),
            result.isCancel};
}

} // namespace

void AddFeatureLuaSignalSources() {
    S& sources = S::Shared();
    sources.Add("ChatContentClickSignal",
                S::FromContext<Module::Chat::ChatContentClickSignal>(ChatClickValues));
    sources.Add("ImperialCityStructureActivateSignal",
                S::FromContext<Module::ImperialCity::ImperialCityStructureActivateSignal>());
    sources.Add("ImperialCityOnClickToOpenMenu",
                S::FromContext<Module::ImperialCity::ImperialCityOnClickToOpenMenu>());
    sources.Add("ActControlSignal.actStateChangeSignal",
                S::FromStatic(Module::Activity::ActControlSignal::actStateChangeSignal));
    sources.Add("LuaItemChangeSiganl", S::FromContext<Module::Inventory::LuaItemChangeSiganl>());
    sources.Add("VioletHeroStageChangeSignal", S::FromContext<Module::Hero::VioletHeroStageChangeSignal>());
    sources.Add("BattleExitSignal", S::FromContext<Module::Battle::BattleExitSignal>(BattleExitValues));
}

} // namespace Vek::App
