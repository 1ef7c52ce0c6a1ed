/*
 * Puts the script bridge's classes into the type registry and fills the shared table of named
 * signal sources. A source is a function that takes the injection binder and a forward callback,
 * connects the signal to that callback and returns the function that disconnects it again. The
 * entries below therefore say how to reach each signal, under the name given beside it. Most
 * signals come from the injection context, the recovery signal is a static object, and the pause
 * signal belongs to the time manager and has a source written by hand.
 */
#include "lua/LuaInjectables.h"

#include "core/InjectItemAttribute.h"
#include "core/TimeManager.h"
#include "core/TimeSignal.h"
#include "flow/FlowCommands.h"
#include "lua/LuaBattleBridge.h"
#include "lua/LuaBridgeManager.h"
#include "lua/LuaPropsBridge.h"
#include "lua/LuaProtoBridge.h"
#include "lua/LuaSignalBridge.h"
#include "lua/LuaSignalSources.h"
#include "lua/LuaView.h"
#include "player/account/UserSignals.h"
#include "startup/AppSignals.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module {
namespace {

using S = LuaSignalSources;

// The pause signal is the time manager's own; without one nothing pauses.
S::Source GamePauseSource() {
    // The time manager is looked up when the source runs, not when it is registered, so
    // registration at program start needs no time manager yet.
    return [](Engine::InjectionBinder& binder, S::Forward forward) -> S::Unsubscribe {
        const std::shared_ptr<Core::TimeManager> time = binder.GetInstance<Core::TimeManager>();
        // Returns a function that does nothing rather than an empty one, because calling an empty
        // std::function throws. The subscriber can disconnect this source like the others.
        if (!time) return [] {};
        // The listener keeps its own copy of the forward callback, since the parameter is gone
        // once the source returns. The pause flag becomes the single script argument.
        const auto id =
            time->gamePauseSignal.AddListener([forward](bool paused) { forward(ScriptArgs{paused}); });
        // The captured shared pointer keeps the time manager, and with it the signal, alive for as
        // long as this function is kept, so a late disconnect still has a signal to act on. The id
        // removes this listener alone.
        return [time, id] { time->gamePauseSignal.RemoveListener(id); };
    };
}

// The forwarded signals that the core, the flow and the player record declare; the
// feature subsystems add the sources of their own signals.
void AddLowerLayerSignalSources(LuaSignalSources& sources) {
    // The name is plain text and the compiler does not compare it with the signal type beside it,
    // so renaming a type does not rename the entry. Change both deliberately.
    sources.Add("UserInfoInitSignal", S::FromContext<Core::UserInfoInitSignal>());
    sources.Add("GameLogoutSignal", S::FromContext<Core::GameLogoutSignal>());
    sources.Add("UserLevelChangeSignal", S::FromContext<Core::UserLevelChangeSignal>());
    sources.Add("PassDaySignal", S::FromContext<Core::PassDaySignal>());
    sources.Add("VipDataChangeSignal", S::FromContext<Core::VipDataChangeSignal>());
    // The gift list goes as one text element: the table text of its gifts.
    sources.Add("GoldHeroGiftInitSignal",
                S::FromContext<Core::GoldHeroGiftInitSignal>([](int uid, const std::vector<int>& gifts) {
                    // The list is folded into one element so that the argument count stays at two
                    // whatever the number of gifts. For uid 7 and gifts 3 and 5 the arguments are
                    // 7 and the table text made from 3 and 5; with no gifts there is still a
                    // second element.
                    const ScriptArgs giftValues(gifts.begin(), gifts.end());
                    return ScriptArgs{std::int32_t(uid), objToTableText(&giftValues)};
                }));
    // Pause and recovery come from different places: pause depends on a time manager being present
    // when the source runs, while recovery is tied to a static signal. Their names carry a dotted
    // prefix, unlike the other entries.
    sources.Add("TimeSignal.gamePauseSignal", GamePauseSource());
    sources.Add("TimeSignal.gameRecoverSignal", S::FromStatic(Core::TimeSignal::gameRecoverSignal));
    sources.Add("TopUpStatus2ChangeSignal", S::FromContext<Core::TopUpStatus2ChangeSignal>());
    sources.Add("GoldHeroOpenTrigramSignal", S::FromContext<Core::GoldHeroOpenTrigramSignal>());
    sources.Add("GoldheroStageChangeSignal", S::FromContext<Core::GoldheroStageChangeSignal>());
    sources.Add("GoldHeroIdChangeSignal", S::FromContext<Core::GoldHeroIdChangeSignal>());
    sources.Add("BattlePreviewCloseSignal", S::FromContext<Core::BattlePreviewCloseSignal>());
    sources.Add("WorkShopOpenSignal", S::FromContext<Core::WorkShopOpenSignal>());
    sources.Add("WorkShopResourceSignal", S::FromContext<Core::WorkShopResourceSignal>());
    sources.Add("DarkHeroStageChangeSignal", S::FromContext<Core::DarkHeroStageChangeSignal>());
    sources.Add("MinionEnterSignal", S::FromContext<Core::MinionEnterSignal>());
    sources.Add("CarmotCollectEnterSignal", S::FromContext<Core::CarmotCollectEnterSignal>());
    sources.Add("CarmotHeroEntrySignal", S::FromContext<Core::CarmotHeroEntrySignal>());
    sources.Add("CarmotHeroStageChangeSignal", S::FromContext<Core::CarmotHeroStageChangeSignal>());
    sources.Add("CarmotHeroTalentsInitSignal", S::FromContext<Core::CarmotHeroTalentsInitSignal>());
    sources.Add("DarkHeroCollectEntrySignal", S::FromContext<Core::DarkHeroCollectEntrySignal>());
    sources.Add("DarkHeroEntrySignal", S::FromContext<Core::DarkHeroEntrySignal>());
    sources.Add("VioletHeroSignal", S::FromContext<Core::VioletHeroSignal>());
    sources.Add("VioletHeroGodhoodCollect", S::FromContext<Core::VioletHeroGodhoodCollect>());
    sources.Add("ExtraEntrySignal1", S::FromContext<Core::ExtraEntrySignal1>());
    sources.Add("ExtraEntrySignal2", S::FromContext<Core::ExtraEntrySignal2>());
    sources.Add("ExtraEntrySignal3", S::FromContext<Core::ExtraEntrySignal3>());
    sources.Add("ExtraEntrySignal4", S::FromContext<Core::ExtraEntrySignal4>());
    sources.Add("ExtraEntrySignal5", S::FromContext<Core::ExtraEntrySignal5>());
    sources.Add("ExtraEntrySignal6", S::FromContext<Core::ExtraEntrySignal6>());
    sources.Add("GameStartSignal", S::FromContext<Core::GameStartSignal>());
    sources.Add("SolarTermsOpenSignal", S::FromContext<Core::SolarTermsOpenSignal>());
    sources.Add("UserInfoChangeSignal", S::FromContext<Core::UserInfoChangeSignal>());
    sources.Add("UserCurrencyChangeSignal", S::FromContext<Core::UserCurrencyChangeSignal>());
}

} // namespace

// Meant to run once: the sources go into a shared table that outlives the call, so a second call
// would add every name again.
void RegisterLuaInjectables(Engine::TypeRegistry& registry) {
    // The manager goes in through AddModel, which also puts it in the catalog of services started
    // by name; the four bridges after it are plain registry entries.
    Core::AddModel<LuaBridgeManager>(registry, "Vek.Module.LuaBridgeManager",
                                     Core::InjectItemAttribute{.single = true});
    registry.Add<LuaSignalBridge>("Vek.Module.LuaSignalBridge", Core::InjectItemAttribute{.single = true});
    registry.Add<LuaProtoBridge>("Vek.Module.LuaProtoBridge", Core::InjectItemAttribute{.single = true});
    registry.Add<LuaPropsBridge>("Vek.Module.LuaPropsBridge", Core::InjectItemAttribute{.single = true});
    registry.Add<LuaBattleBridge>("Vek.Module.LuaBattleBridge", Core::InjectItemAttribute{.single = true});
    AddLowerLayerSignalSources(LuaSignalSources::Shared());
    RegisterLuaViewTemplates();
}

} // namespace Vek::Module
