/*
 * Holds the constant rows that decide what the scripts hear, and hands them out as a view. Nothing
 * here subscribes or calls anything: a row takes effect when the bridge finds a source registered
 * under the row's second string, and its form then picks the branch taken in the bridge's Forward.
 * The strings are literals and the array is constant, so references to rows stay valid for the
 * whole run, which the bridge's listeners depend on.
 */
#include "lua/LuaSignalTable.h"

namespace Vek::Module {
namespace {

using F = SignalForm;

// Each row reads field, source, key, form. Source and key are separate names matched by their
// exact text, so unusual spellings count: "LuaItemChangeSiganl" is what the registry is searched
// for, while the scripts receive "ItemChangeSignal". The Logout row has an empty key because that
// form makes no script call. The BattleExit key ends in an underscore because the battle type is
// appended to it, so type 4 arrives as "BattleExit_4". A ListText row needs a signal whose first
// argument is a list of unsigned 64-bit values.
constexpr ForwardedSignal kSignals[] = {
    {"userInfoInitSignal", "UserInfoInitSignal", "UserInfoInitSignal", F::UserInfo},
    {"loginoutSignal", "GameLogoutSignal", "", F::Logout},
    {"accountUserLevelChangeSignal", "UserLevelChangeSignal", "UserLevelChangeSignal", F::TableText},
    {"imperialCityStructureChange", "ImperialCityStructureActivateSignal",
     "ImperialCityStructureActivateSignal", F::TableText},
    {"actStateChangeSignal", "ActControlSignal.actStateChangeSignal", "actStateChangeSignal", F::TableText},
    {"chatContentClickSignal", "ChatContentClickSignal", "ChatContentClickSignal", F::TableText},
    {"passday", "PassDaySignal", "PassDaySignal", F::ListText},
    {"vipDataChange", "VipDataChangeSignal", "VipDataChangeSignal", F::ListText},
    {"goldHeorOpenTrigram", "GoldHeroOpenTrigramSignal", "GoldHeroOpenTrigram", F::KeyOnly},
    {"goldheroStageChange", "GoldheroStageChangeSignal", "GoldheroStageChange", F::TableText},
    {"goldheroGiftInit", "GoldHeroGiftInitSignal", "GoldHeroGiftInit", F::TableText},
    {"goldheroIdChange", "GoldHeroIdChangeSignal", "GoldHeroIdChange", F::TableText},
    {"battlePreviewClose", "BattlePreviewCloseSignal", "BattlePreviewClose", F::TableText},
    {"itemChangeSiganl", "LuaItemChangeSiganl", "ItemChangeSignal", F::KeyOnly},
    {"gamePauseSignal", "TimeSignal.gamePauseSignal", "GamePauseSignal", F::TableText},
    {"gameRecoverSignal", "TimeSignal.gameRecoverSignal", "GameRecoverSignal", F::KeyOnly},
    {"imperialCityOnClickToOpenMenu", "ImperialCityOnClickToOpenMenu", "ImperialCityOnClickToOpenMenu",
     F::TableText},
    {"workshopOpen", "WorkShopOpenSignal", "WorkshopOpen", F::KeyOnly},
    {"workshopResourceOpen", "WorkShopResourceSignal", "WorkshopRescourceOpen", F::KeyOnly},
    {"violetHero", "VioletHeroSignal", "VioletHeroEnter", F::KeyOnly},
    {"violetHeroStageChange", "VioletHeroStageChangeSignal", "VioletHeroStageChange", F::TableText},
    {"violetHeroGodhoodCollect", "VioletHeroGodhoodCollect", "VioletHeroGodhoodCollect", F::KeyOnly},
    {"darkHeroStageChange", "DarkHeroStageChangeSignal", "DarkHeroStageChange", F::TableText},
    {"snatchLevle", "SnatchLevelInfoSignl", "SnatchLevelSignal", F::TableText},
    {"snatchInfoCallBack", "SnatchInfoCallBackSignal", "SnatchInfoSignal", F::TableText},
    {"snatchNpcInfo", "SnatchNpcInfoSignal", "SnatchNpcInfo", F::TableText},
    {"snatchResult", "SnatchBattleResultSignal", "SnatchBattleResult", F::TableText},
    {"snatchReward", "SnatchRewardSignal", "SnatchRewardSignal", F::TableText},
    {"minionEnter", "MinionEnterSignal", "MinionEnterSignal", F::KeyOnly},
    {"carmotCollectEnter", "CarmotCollectEnterSignal", "EnterCarmotCollectView", F::KeyOnly},
    {"carmotHeroEntry", "CarmotHeroEntrySignal", "CarmotHeroEntry", F::KeyOnly},
    {"carmotHeroStageChange", "CarmotHeroStageChangeSignal", "CarmotHeroStageChange", F::TableText},
    {"carmotHeroTalentsInit", "CarmotHeroTalentsInitSignal", "CarmotHeroTalentsInit", F::ListText},
    {"topUpStatus2ChangeSignal", "TopUpStatus2ChangeSignal", "TopUpStatus2Change", F::KeyOnly},
    {"solarTermsOpenSignal", "SolarTermsOpenSignal", "OnSolarTermsOpenView", F::TableText},
    {"darkHeroCollectEntrySignal", "DarkHeroCollectEntrySignal", "OnDarkHeroCollectEntry", F::KeyOnly},
    {"darkHeroEntrySignal", "DarkHeroEntrySignal", "OnDarkHeroEntry", F::KeyOnly},
    {"extraEntrySignal1", "ExtraEntrySignal1", "OnExtralEntry1", F::KeyOnly},
    {"extraEntrySignal2", "ExtraEntrySignal2", "OnExtralEntry2", F::KeyOnly},
    {"extraEntrySignal3", "ExtraEntrySignal3", "OnExtralEntry3", F::KeyOnly},
    {"extraEntrySignal4", "ExtraEntrySignal4", "OnExtralEntry4", F::KeyOnly},
    {"extraEntrySignal5", "ExtraEntrySignal5", "OnExtralEntry5", F::KeyOnly},
    {"extraEntrySignal6", "ExtraEntrySignal6", "OnExtralEntry6", F::KeyOnly},
    {"battleExitSignal", "BattleExitSignal", "BattleExit_", F::BattleExit},
    {"gameStart", "GameStartSignal", "OnGameStart", F::KeyOnly},
    {"userInfoChange", "UserInfoChangeSignal", "UserInfoChangeSignal", F::KeyOnly},
    {"userCurrencyChangeSignal", "UserCurrencyChangeSignal", "UserCurrencyChangeSignal", F::TableText},
};

// Adding or removing a row stops the build until this number is changed too, so a row cannot get
// lost unnoticed. It checks the count only, not the spelling of a source or key.
static_assert(std::size(kSignals) == 47);

} // namespace

// The span points at the array itself, so callers may keep references to its rows.
std::span<const ForwardedSignal> ForwardedSignals() { return kSignals; }

} // namespace Vek::Module
