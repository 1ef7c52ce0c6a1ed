/*
 * Keeps the tournament model in step with the server. The Send methods post requests and return
 * nothing; the answers arrive in the On handlers, which copy them into the model and then dispatch
 * a signal or open a window through the ports. Inject has to run before Initialize, since the
 * handlers are attached there and need the packet manager. Two countdowns, the stage-2 start and
 * the battle cooldown, run on the time manager's counter between messages. Cleanup resets the
 * model and detaches handlers and countdowns.
 */
#include "pvp/tournamentex/model/GlobalPVPExService.h"

#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Globalpvpex_AddSupport_0x752.h"
#include "proto/C_Globalpvpex_Attack_0x748.h"
#include "proto/C_Globalpvpex_Enter_0x744.h"
#include "proto/C_Globalpvpex_Exit_0x745.h"
#include "proto/C_Globalpvpex_History_0x755.h"
#include "proto/C_Globalpvpex_Register_0x743.h"
#include "proto/C_Globalpvpex_Report_0x742.h"
#include "proto/C_Globalpvpex_SubGroupExit_0x747.h"
#include "proto/C_Globalpvpex_SubGroupInfo_0x746.h"
#include "proto/C_Globalpvpex_SupportRank_0x750.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Globalpvpex_Attack_0x748.h"
#include "proto/S_Globalpvpex_FlowerItem_0x753.h"
#include "proto/S_Globalpvpex_History_0x755.h"
#include "proto/S_Globalpvpex_Register_0x743.h"
#include "proto/S_Globalpvpex_Report_0x742.h"
#include "proto/S_Globalpvpex_Stage2Info_0x745.h"
#include "proto/S_Globalpvpex_Status_0x740.h"
#include "proto/S_Globalpvpex_SubGroupExit_0x747.h"
#include "proto/S_Globalpvpex_SubGroupInfo_0x746.h"
#include "proto/S_Globalpvpex_SupportList_0x752.h"
#include "proto/S_Globalpvpex_SupportRank_0x750.h"
#include "pvp/heads/PlayerHeroes.h"
#include "pvp/tournamentex/model/GlobalPVPExSignal.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace PB = Core::PB;

namespace {

// Results for which the reply's lists count even when empty: the first replaces the quiz list
// alone, the second the quiz and flower lists together.
constexpr int kSupportQuizOnly = 100, kSupportBoth = 101;

// Splits at commas and keeps empty parts, so a name's index matches its place in the text: "a,,b"
// gives "a", "" and "b".
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    // Without this return an empty text would yield one empty name instead of no names.
    if (text.empty()) return names;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        names.push_back(text.substr(start, comma - start));
    names.push_back(text.substr(start));
    return names;
}

} // namespace

// The callbacks capture this, so they have to be detached before the object goes away.
GlobalPVPExService::~GlobalPVPExService() {
    if (status_ != Core::InitState::None) Cleanup();
}

// The three managers are held as plain pointers, which do not keep them alive, and a failed lookup
// leaves the earlier pointer in place. userData is overwritten even when the lookup finds nothing,
// and OwnPlayerId then answers 0.
void GlobalPVPExService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::TimeManager>()) timeManager = found.get();
    if (auto found = injector.Get<Battle::BattleManager>()) battleManager = found.get();
    userData = injector.Get<Core::UserData>();
}

// The removal list and the add list must name the same messages. A type that is added but not
// removed would leave a callback holding this after Cleanup.
void GlobalPVPExService::Handlers(bool add) {
    if (!packetManager) return;
    Core::PacketManager& pm = *packetManager;
    if (!add) {
        pm.RemoveCallback<PB::S_Globalpvpex_Status_0x740>(this);
        pm.RemoveCallback<PB::S_Globalpvpex_Report_0x742>(this);
        pm.RemoveCallback<PB::S_Globalpvpex_Register_0x743>(this);
        pm.RemoveCallback<PB::S_Globalpvpex_Stage2Info_0x745>(this);
        pm.RemoveCallback<PB::S_Globalpvpex_SubGroupInfo_0x746>(this);
        pm.RemoveCallback<PB::S_Globalpvpex_SubGroupExit_0x747>(this);
        pm.RemoveCallback<PB::S_Globalpvpex_Attack_0x748>(this);
        pm.RemoveCallback<PB::S_Globalpvpex_SupportRank_0x750>(this);
        pm.RemoveCallback<PB::S_Globalpvpex_SupportList_0x752>(this);
        pm.RemoveCallback<PB::S_Globalpvpex_FlowerItem_0x753>(this);
        pm.RemoveCallback<PB::S_Globalpvpex_History_0x755>(this);
        pm.RemoveCallback<PB::S_Battle_Request_0x210>(this);
        return;
    }
    pm.AddCallback<PB::S_Globalpvpex_Status_0x740>(this, [this](const auto& m) { OnGlobalPVPExStatus(m); });
    pm.AddCallback<PB::S_Globalpvpex_Report_0x742>(this, [this](const auto& m) { OnGlobalPVPExReport(m); });
    pm.AddCallback<PB::S_Globalpvpex_Register_0x743>(this,
                                                     [this](const auto& m) { OnGlobalPVPExRegister(m); });
    pm.AddCallback<PB::S_Globalpvpex_Stage2Info_0x745>(this,
                                                       [this](const auto& m) { OnGlobalPVPExStage2Info(m); });
    pm.AddCallback<PB::S_Globalpvpex_SubGroupInfo_0x746>(
        this, [this](const auto& m) { OnGlobalPVPExSubGroupInfo(m); });
    pm.AddCallback<PB::S_Globalpvpex_SubGroupExit_0x747>(
        this, [this](const auto&) { OnGlobalPVPExSubGroupExit(); });
    pm.AddCallback<PB::S_Globalpvpex_Attack_0x748>(this, [this](const auto& m) { OnGlobalPVPExAttack(m); });
    pm.AddCallback<PB::S_Globalpvpex_SupportRank_0x750>(
        this, [this](const auto& m) { OnGlobalPVPExSupportRank(m); });
    pm.AddCallback<PB::S_Globalpvpex_SupportList_0x752>(
        this, [this](const auto& m) { OnGlobalPVPExSupportList(m); });
    pm.AddCallback<PB::S_Globalpvpex_FlowerItem_0x753>(this,
                                                       [this](const auto& m) { OnGlobalPVPExFlowerItem(m); });
    pm.AddCallback<PB::S_Globalpvpex_History_0x755>(this, [this](const auto& m) { OnGlobalPVPExHistory(m); });
    // This message is not specific to the tournament; onBattleRequest filters it by its battle
    // system.
    pm.AddCallback<PB::S_Battle_Request_0x210>(this, [this](const auto& m) { onBattleRequest(m); });
}

void GlobalPVPExService::Initialize() {
    // A second Initialize cleans up first, so the handlers are not attached twice.
    if (status_ != Core::InitState::None) Cleanup();
    model.Init();
    if (packetManager)
        Handlers(true);
    else
        Core::Debugger::LogError(
            "GlobalPVPExService: no packet manager, tournament messages are not followed");
    // The status is set even when no packet manager was found, so the destructor and a later
    // Initialize still go through Cleanup.
    status_ = Core::InitState::Inited;
}

void GlobalPVPExService::Cleanup() {
    model.Init();
    Handlers(false);
    Unhook(stage2Hook_);
    Unhook(cdHook_);
    status_ = Core::InitState::None;
}

// ---- requests ----

void GlobalPVPExService::SendGlobalPVPExEnter() {
    // The wait is for 0x752, the support list, and not for the number of the enter request itself.
    if (packetManager) packetManager->Session().Empty<PB::C_Globalpvpex_Enter_0x744>().Wait({0x752}).Exec();
}

void GlobalPVPExService::SendGlobalPVPExExit() {
    // Leaving waits for no reply.
    if (packetManager) packetManager->Session().Empty<PB::C_Globalpvpex_Exit_0x745>().Exec();
}

void GlobalPVPExService::SendGlobalPVPExRegister() {
    if (packetManager)
        packetManager->Session().Empty<PB::C_Globalpvpex_Register_0x743>().Wait({0x743}).Exec();
}

void GlobalPVPExService::SendGlobalPVPExReport(std::uint32_t groupId) {
    PB::C_Globalpvpex_Report_0x742 request;
    request.groupId = groupId;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x742}).Exec();
}

// The answer arrives in OnGlobalPVPExSubGroupInfo, which fills the viewed sub-group and, for a
// full list, opens its window.
void GlobalPVPExService::SendGlobalPVPExSubGroupInfo(std::uint32_t groupId) {
    PB::C_Globalpvpex_SubGroupInfo_0x746 request;
    request.groupId = groupId;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x746}).Exec();
}

void GlobalPVPExService::SendGlobalPVPExSubGroupExit(std::uint32_t groupId) {
    PB::C_Globalpvpex_SubGroupExit_0x747 request;
    request.groupId = groupId;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x747}).Exec();
}

void GlobalPVPExService::SendGlobalPVPExAttack(std::uint32_t playerId) {
    PB::C_Globalpvpex_Attack_0x748 request;
    request.targetId = playerId;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x748}).Exec();
}

void GlobalPVPExService::SendGlobalPVPExSupportRank(std::uint32_t mtype, std::uint32_t groupId) {
    PB::C_Globalpvpex_SupportRank_0x750 request;
    request.type = mtype;
    request.groupId = groupId;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x750}).Exec();
}

// The player comes first and the type second, whereas SendGlobalPVPExSupportRank takes the type
// first. Both parameters have the same integer type, so swapped arguments would compile. The reply
// is the support list message that entering also waits for.
void GlobalPVPExService::SendGlobalPVPExAddSupport(std::uint32_t playerId, std::uint32_t mtype) {
    PB::C_Globalpvpex_AddSupport_0x752 request;
    request.targetId = playerId;
    request.type = mtype;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x752}).Exec();
}

void GlobalPVPExService::SendGlobalPVPExHistory() {
    if (packetManager) packetManager->Session().Empty<PB::C_Globalpvpex_History_0x755>().Wait({0x755}).Exec();
}

// ---- constants ----

int GlobalPVPExService::FirstConstant(int id) const {
    // An unset port is treated like a constant with no values, and both give 0.
    const std::vector<int> values = ports.constant ? ports.constant(id) : std::vector<int>{};
    return values.empty() ? 0 : values.front();
}

std::vector<std::string> GlobalPVPExService::MainGroupNames() const {
    return SplitNames(ports.constantText ? ports.constantText(kMainGroupNamesConst) : std::string());
}

std::vector<std::string> GlobalPVPExService::SubGroupNames() const {
    return SplitNames(ports.constantText ? ports.constantText(kSubGroupNamesConst) : std::string());
}

std::vector<int> GlobalPVPExService::QuizMaxCounts() const {
    return ports.constant ? ports.constant(kQuizMaxConst) : std::vector<int>{};
}

// The limits hold stage 1 at index 0 and stage 2 at index 1; a stage other than STAGE2 uses index
// 0. With limits 3 and 5, stage 2 gives 5; with 3 alone it gives 0, because index 1 is out of
// range.
int GlobalPVPExService::QuizMaxCount(int stage) const {
    const std::vector<int> limits = QuizMaxCounts();
    const std::size_t at = stage == GlobalPVPExModel::STAGE2 ? 1 : 0;
    return at < limits.size() ? limits[at] : 0;
}

std::string GlobalPVPExService::TipsInfo() const {
    return ports.constantText ? ports.constantText(kTipsConst) : std::string();
}

// ---- helpers ----

std::uint32_t GlobalPVPExService::OwnPlayerId() const { return userData ? userData->Account.playerId : 0; }

// The result is tested for null before heroes are given, and callers that fill lists store it
// unchecked. List entries therefore line up with the message's entries, and readers have to allow
// for null ones.
GlobalPVPExModel::PlayerPtr GlobalPVPExService::ParsePlayer(const PB::CommonPlayerInfo& info,
                                                            bool withHeroes) const {
    auto player = CommonUI::CommonPlayer::ParsePlayerInfo(info, nullptr, false);
    if (withHeroes && player) PlayerHeroes::Give(*player, info.heroes, player->level);
    return player;
}

void GlobalPVPExService::OpenMenu(int menu) const {
    if (ports.openMenu) ports.openMenu(menu);
}

// The counter is passed as a member pointer so that one method serves both countdowns. The old
// subscription is dropped first; otherwise a repeated message would leave two listeners and the
// value would fall twice per tick. Without a time manager the value stays as the server sent it.
void GlobalPVPExService::Hook(CountdownHook& hook, void (GlobalPVPExService::*counter)(std::uint32_t)) {
    Unhook(hook);
    if (!timeManager) return;
    hook.subscription = Engine::Subscription(
        &timeManager->OnCounter, timeManager->OnCounter.AddListener(
                                     [this, counter](std::uint32_t seconds) { (this->*counter)(seconds); }));
    hook.hooked = true;
}

// The value is unsigned, so it is compared before subtracting, as going below zero would wrap to a
// huge number. With value 5 and delta 2 it goes 5, 3, 1, then 1 < 2 sets 0 and unhooks. A value
// that lands exactly on 0 stays hooked until the next tick.
void GlobalPVPExService::CountDown(CountdownHook& hook, std::uint32_t& value, std::uint32_t delta) {
    if (value < delta) {
        value = 0;
        Unhook(hook);
        return;
    }
    value -= delta;
}

void GlobalPVPExService::OnStage2TimeCounter(std::uint32_t delta) {
    CountDown(stage2Hook_, model.stage2AttackBeginTime, delta);
}

void GlobalPVPExService::OnBattleCDCounter(std::uint32_t delta) {
    CountDown(cdHook_, model.currentBattleCD, delta);
}

// Hook and Cleanup call this without checking hooked, so it has to work on a subscription that was
// not set.
void GlobalPVPExService::Unhook(CountdownHook& hook) {
    hook.subscription.Remove();
    hook.hooked = false;
}

// ---- status and the home-city entry ----

// The registration reply only releases the waiting request.
void GlobalPVPExService::OnGlobalPVPExRegister(const PB::S_Globalpvpex_Register_0x743&) {}

void GlobalPVPExService::OnGlobalPVPExAttack(const PB::S_Globalpvpex_Attack_0x748& message) {
    // No signal follows, so whoever wants the result has to read it from the model.
    model.battleResult = static_cast<int>(message.result);
}

void GlobalPVPExService::OnGlobalPVPExStatus(const PB::S_Globalpvpex_Status_0x740& message) {
    // Stage and round share one word, the stage in the low byte and the round above it: 0x0302
    // gives stage 2 and round 3.
    model.stage = static_cast<int>(message.stage & 0xFFu);
    model.round = static_cast<int>(message.stage >> 8);
    model.isExOpen = model.stage > 0;
    // Optional fields that the message leaves out keep their earlier values, so a short status
    // message does not wipe what is known.
    if (message.newTermSpecified()) model.isNewTerm = message.newTerm();
    if (message.perticipateSpecified()) model.isCanPerticipate = message.perticipate();
    if (message.battlestatusSpecified()) model.isBattleStatus = message.battlestatus();
    if (message.periodSpecified()) model.termCount = static_cast<int>(message.period());
    if (message.groupIdSpecified()) {
        const GlobalPVPExGroup own = GlobalPVPExGroup::FromWord(message.groupId());
        model.myMainGroupId = own.main;
        model.mySubGroupId = own.sub;
    }
    if (message.changeStageSpecified()) {
        model.isStageChange = message.changeStage();
        if (model.isStageChange) BackToGlobalPVPExEntry();
    }
    // This comes after the fields are stored, because the entry's visibility and bubble are worked
    // out from them.
    ApplyCityEntry();
    GlobalPVPExSignal::mainGroupChangeSignal.Dispatch();
}

void GlobalPVPExService::ApplyCityEntry() {
    if (ports.hideStructureMenu) ports.hideStructureMenu(kEntryMenu, !model.isExOpen);
    std::string bubble;
    // The bubble stays empty while the entry menu is not open, and a new term takes precedence
    // over the call to take part. The red point follows the same string, so bubble and point
    // appear together.
    if (ports.menuOpen && ports.menuOpen(kEntryMenu))
        bubble = model.isNewTerm ? kNewTermBubble : model.isCanPerticipate ? kParticipateBubble : "";
    if (ports.setBubble) ports.setBubble(kCityStructure, kEntryMenu, bubble, 0);
    if (ports.cityRedPoint) ports.cityRedPoint(kEntryMenu, !bubble.empty());
}

void GlobalPVPExService::BackToGlobalPVPExEntry() {
    // Nothing happens when the entry is already showing or its module does not exist; an unset
    // menuModuleExists port counts as not existing. Otherwise the entry's module is removed before
    // the entry is opened again.
    if (MenuVisible(kEntryMenu)) return;
    if (!ports.menuModuleExists || !ports.menuModuleExists(kEntryMenu)) return;
    if (ports.removeMenuModule) ports.removeMenuModule(kEntryMenu);
    if (ports.openMenuCache) ports.openMenuCache(kEntryMenu, {});
}

void GlobalPVPExService::OnGamePause(bool isPause) {
    // The return to the entry happens on going into the pause, not on resuming.
    if (isPause) BackToGlobalPVPExEntry();
}

// ---- brackets and sub-groups ----

void GlobalPVPExService::OnGlobalPVPExReport(const PB::S_Globalpvpex_Report_0x742& message) {
    model.reportAttackers.clear();
    model.reportDefenders.clear();
    // Reports are pairs by index, so when either side is empty both lists stay empty. Each list is
    // reversed whole, which keeps the pairs together as long as the message sends as many
    // attackers as defenders.
    if (!message.attacker.empty() && !message.defender.empty()) {
        for (const PB::CommonPlayerInfo& info : message.attacker)
            model.reportAttackers.push_back(ParsePlayer(info, false));
        for (const PB::CommonPlayerInfo& info : message.defender)
            model.reportDefenders.push_back(ParsePlayer(info, false));
        std::reverse(model.reportAttackers.begin(), model.reportAttackers.end());
        std::reverse(model.reportDefenders.begin(), model.reportDefenders.end());
    }
    // A reply that comes after the sub-group window was closed updates the lists without opening
    // the report window.
    if (MenuVisible(kSubGroupMenu)) OpenMenu(kReportMenu);
}

void GlobalPVPExService::OnGlobalPVPExStage2Info(const PB::S_Globalpvpex_Stage2Info_0x745& message) {
    model.stage2PlayerNames = message.playerName;
    model.stage2PlayerGenders = message.gender;
    model.stage2PlayerIds = message.playerIds;
    // Unlike the optional fields of the status message, a missing showtip counts as false and does
    // not keep the old value.
    model.isStage2ShowTip = message.showtipSpecified() && message.showtip();
    // Without a left time, a countdown that is already running goes on undisturbed.
    if (message.leftTimeSpecified()) {
        model.stage2AttackBeginTime = message.leftTime();
        Hook(stage2Hook_, &GlobalPVPExService::OnStage2TimeCounter);
    }
    // An advancing player stands in several positions: the furthest one counts, and only
    // while its sub-group is the one playing the current round.
    model.myMainGroupId = GlobalPVPExModel::NOT_IN_GROUP;
    model.mySubGroupId = 0;
    const std::uint32_t own = OwnPlayerId();
    // The index is tested and then lowered, so the unsigned walk runs from the last entry to 0
    // without wrapping. An own id at indexes 2 and 9 is found at 9 first, giving sub-group 10,
    // which RoundOfSubGroup places in round 2.
    for (std::size_t i = model.stage2PlayerIds.size(); i-- > 0;)
        if (model.stage2PlayerIds[i] == own) {
            model.myMainGroupId = GlobalPVPExModel::MAIN_GROUP5;
            model.mySubGroupId = static_cast<int>(i) + 1;
            break;
        }
    // model.round comes from the status message, so the own group found here depends on that
    // message having arrived for the current round.
    if (GetRoundBySubGroupId(model.mySubGroupId) != model.round) {
        model.myMainGroupId = GlobalPVPExModel::NOT_IN_GROUP;
        model.mySubGroupId = 0;
    }
    GlobalPVPExSignal::mainGroupChangeSignal.Dispatch();
}

void GlobalPVPExService::OnGlobalPVPExSubGroupInfo(const PB::S_Globalpvpex_SubGroupInfo_0x746& message) {
    model.isCurrentInit = message.isInit;
    const GlobalPVPExGroup group = GlobalPVPExGroup::FromWord(message.groupId);
    // A group word with a zero half skips the update and the signal, but isCurrentInit is already
    // stored and a full message still opens the window below.
    if (group.main > 0 && group.sub > 0) {
        if (message.isInit) {
            model.currentMainGroupId = group.main;
            // Outside stage 1 the number comes from the window's selection and not from the
            // message. In stage 2 the loop below replaces it with the own sub-group when the own
            // player is in the list: with 3 selected and mySubGroupId 10, the result is 10.
            model.currentSubGroupId =
                model.stage == GlobalPVPExModel::STAGE1 ? group.sub : model.selectSubGroupId;
            model.currentPlayers.clear();
            const std::uint32_t own = OwnPlayerId();
            for (const PB::CommonPlayerInfo& info : message.players) {
                model.currentPlayers.push_back(ParsePlayer(info, true));
                if (model.stage == GlobalPVPExModel::STAGE2 && model.currentPlayers.back() &&
                    model.currentPlayers.back()->playerId == own && model.mySubGroupId > 0)
                    model.currentSubGroupId = model.mySubGroupId;
            }
        } else {
            // An update replaces known players; a player not in the list is dropped.
            for (const PB::CommonPlayerInfo& info : message.players) {
                GlobalPVPExModel::PlayerPtr update = ParsePlayer(info, true);
                // The search reads the update's id, so a null update has to be skipped first. The
                // list itself may hold null entries, which is why the search tests those too.
                if (!update) continue;
                const auto known = std::find_if(
                    model.currentPlayers.begin(), model.currentPlayers.end(),
                    [&update](const auto& player) { return player && player->playerId == update->playerId; });
                // The new data goes into the old slot, so the order of the list does not change.
                if (known != model.currentPlayers.end()) *known = std::move(update);
            }
        }
        if (message.battleCDSpecified()) {
            model.currentBattleCD = message.battleCD();
            Hook(cdHook_, &GlobalPVPExService::OnBattleCDCounter);
        }
        if (message.championIdSpecified()) model.championId = message.championId();
        GlobalPVPExSignal::subGroupChangeSignal.Dispatch();
    }
    // The window is opened after the model is filled, so it finds the new group there. An update
    // relies on the signal alone.
    if (message.isInit) OpenMenu(kSubGroupMenu);
}

void GlobalPVPExService::OnGlobalPVPExSubGroupExit() {
    // The cooldown's hook is left attached: with the value at 0, the next tick finds it below
    // delta and unhooks it. The window's two selections are kept, and no signal is sent.
    model.currentMainGroupId = 0;
    model.currentSubGroupId = 0;
    model.currentPlayers.clear();
    model.currentBattleCD = 0;
    model.championId = 0;
}

// ---- support, items, history ----

void GlobalPVPExService::OnGlobalPVPExSupportRank(const PB::S_Globalpvpex_SupportRank_0x750& message) {
    model.supportRankType = static_cast<int>(message.type);
    model.supportRankPlayers.clear();
    for (const PB::CommonPlayerInfo& info : message.players)
        model.supportRankPlayers.push_back(ParsePlayer(info, false));
    // The list is stored in either case, but the rank window opens only from a visible sub-group
    // window.
    if (MenuVisible(kSubGroupMenu)) OpenMenu(kSupportRankMenu);
}

void GlobalPVPExService::OnGlobalPVPExSupportList(const PB::S_Globalpvpex_SupportList_0x752& message) {
    if (message.resultSpecified()) model.supportResult = static_cast<int>(message.result());
    // When the message has no result, the model keeps its last one while this local value falls to
    // 0, so an old result cannot decide how the new lists are merged.
    const int result = message.resultSpecified() ? static_cast<int>(message.result()) : 0;
    if (result == kSupportQuizOnly) {
        model.myQuizPlayerIds = message.supportList;
    } else if (result == kSupportBoth) {
        model.myQuizPlayerIds = message.supportList;
        model.myFlowerPlayerIds = message.flowerList;
    } else {
        // Here an empty list means no change. An empty flower list keeps the known flowers,
        // whereas with kSupportBoth it would clear them.
        if (!message.supportList.empty()) model.myQuizPlayerIds = message.supportList;
        if (!message.flowerList.empty()) model.myFlowerPlayerIds = message.flowerList;
    }
    GlobalPVPExSignal::supportListChangeSignal.Dispatch();
}

void GlobalPVPExService::OnGlobalPVPExFlowerItem(const PB::S_Globalpvpex_FlowerItem_0x753& message) {
    std::vector<std::shared_ptr<Inventory::Item>> items;
    // A word that yields no item is skipped, and without a makeItem port that applies to every
    // word. The window is not shown when nothing is left.
    for (const std::uint64_t word : message.items)
        if (auto item = ports.makeItem ? ports.makeItem(word) : nullptr) items.push_back(std::move(item));
    if (!items.empty() && ports.showItems) ports.showItems(kFlowerItemsTitle, std::move(items));
}

void GlobalPVPExService::OnGlobalPVPExHistory(const PB::S_Globalpvpex_History_0x755& message) {
    model.historyPlayers.clear();
    // Null players are stored too, so that the groups of four per term stay aligned. The king hall
    // then opens without a check on which window is showing.
    for (const PB::CommonPlayerInfo& info : message.list)
        model.historyPlayers.push_back(ParsePlayer(info, false));
    OpenMenu(kKingHallMenu);
}

// ---- battles ----

void GlobalPVPExService::onBattleRequest(const PB::S_Battle_Request_0x210& message) {
    // battleVO2 borrows the object that twin_ passes to the first callback, so it is cleared
    // before twin_ is released. Both steps precede the type check, so a request for another battle
    // system also ends the battle held here.
    battleVO2 = nullptr;
    twin_.battleManager = battleManager;
    twin_.Release();
    if (static_cast<int>(message.battleSys) != kBattleType) return;
    // The flag is set before Start: if the end callback ran during Start, setting it afterwards
    // would turn it back on. A failed start clears it below.
    model.isInBattle = true;
    const bool started = twin_.Start(
        message, [this](Battle::BattleVO& shown) { battleVO2 = &shown; },
        [this](bool) {
            battleVO2 = nullptr;
            model.isInBattle = false;
        });
    if (!started) model.isInBattle = false;
}

} // namespace Vek::Module::NationWar
