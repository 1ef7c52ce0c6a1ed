#pragma once
// The application-level signals: one class per event, raised through an injected
// signal instance or the context's dispatch by type. Signals whose arguments are
// records of later subsystems (a hero, a battle preview's data) are declared by those
// subsystems; the login ones (GameLoginOKSignal, GameLogoutSignal) sit with their
// commands in flow/.

#include "engine/inject/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Core {

// Life of a login.
class GameStartSignal : public Engine::Signal<> {};
class PreLoadFinishSignal : public Engine::Signal<> {};
class AccountInfoInitSignal : public Engine::Signal<> {};
class GameInitializedSignal : public Engine::Signal<> {};
class GameCleanupSignal : public Engine::Signal<> {};
class ModuleInitializeSignal : public Engine::Signal<> {};
// The player's second top-up flags arrived in an information change.
class TopUpStatus2ChangeSignal : public Engine::Signal<> {};

// The signal-driven start-up path; nothing in the client raises these.
class AssetOkSignal : public Engine::Signal<> {};
class ConfigOkSignal : public Engine::Signal<> {};
class BattleOKSignal : public Engine::Signal<> {};
class DataSyncSignal : public Engine::Signal<std::uint32_t> {}; // bit mask

// The day-update message's daily data, once the server confirms a new game day.
class PassDaySignal : public Engine::Signal<std::vector<std::uint64_t>> {};
class ServerListInitSignal : public Engine::Signal<> {};
class GuestChangeSignal : public Engine::Signal<> {};
class CountryChooseFinishSignal : public Engine::Signal<> {};
// The barrack research's busy state changed (true: a research runs); the barrack
// technology feature raises it, the home city redraws the barrack's cell on it.
class BarrackTechBusyChangeSignal : public Engine::Signal<bool> {};
// The seasonal start-up view: the home city asks for it (solar-term id, total login
// days) and the scripts that show it say when it is over.
class SolarTermsOpenSignal : public Engine::Signal<std::int32_t, std::int32_t> {};
class SolarTermsOverSignal : public Engine::Signal<> {};

// From the script host.
class LuaSignal : public Engine::Signal<std::string, int> {};           // name, value
class LuaDailySignal : public Engine::Signal<int, std::vector<int>> {}; // daily id, values

// Hero roster and hero lines.
class HeroListChangeSignal : public Engine::Signal<> {};
class HeroUpstepChangeSignal : public Engine::Signal<> {};
class HeritageSignal : public Engine::Signal<> {};
class GoldHeroIdChangeSignal : public Engine::Signal<int> {}; // hero uid
class GoldheroStageChangeSignal : public Engine::Signal<int, int> {};
class GoldHeroGiftInitSignal : public Engine::Signal<int, std::vector<int>> {}; // hero uid, gifts
class CarmotHeroStageChangeSignal : public Engine::Signal<int, std::uint64_t> {};
class DarkHeroStageChangeSignal : public Engine::Signal<int, std::uint64_t> {};
class CarmotHeroTalentsInitSignal : public Engine::Signal<std::vector<std::uint64_t>> {};
class CarmotHeroStageChangeSignal2 : public Engine::Signal<> {};
class DarkHeroStageChangeSignal2 : public Engine::Signal<> {};

// Home-city entries that the scripts open (menus 325 to 1050).
class MinionEnterSignal : public Engine::Signal<> {};
class GoldHeroOpenTrigramSignal : public Engine::Signal<> {};
class WorkShopOpenSignal : public Engine::Signal<> {};
class WorkShopResourceSignal : public Engine::Signal<> {};
class CarmotCollectEnterSignal : public Engine::Signal<> {};
class CarmotHeroEntrySignal : public Engine::Signal<> {};
class DarkHeroCollectEntrySignal : public Engine::Signal<> {};
class DarkHeroEntrySignal : public Engine::Signal<> {};
class VioletHeroSignal : public Engine::Signal<> {};
class VioletHeroGodhoodCollect : public Engine::Signal<> {};
class ExtraEntrySignal1 : public Engine::Signal<> {};
class ExtraEntrySignal2 : public Engine::Signal<> {};
class ExtraEntrySignal3 : public Engine::Signal<> {};
class ExtraEntrySignal4 : public Engine::Signal<> {};
class ExtraEntrySignal5 : public Engine::Signal<> {};
class ExtraEntrySignal6 : public Engine::Signal<> {};

// Battles.
class BattlePreviewCloseSignal : public Engine::Signal<int> {};
class BattleStateChange : public Engine::Signal<> {};
class BattleEndSignal : public Engine::Signal<std::string> {};

class DailyUpdateSignal : public Engine::Signal<> {};
class MinionExchangeOpenSignal : public Engine::Signal<> {};

} // namespace Vek::Core
