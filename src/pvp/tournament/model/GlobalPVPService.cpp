/*
 * Connects the tournament's server messages to the shared model and to the windows. Requests go
 * out through the packet manager; the replies come back to callbacks registered by Handlers, which
 * write the model and then dispatch a signal or open a menu. Optional message fields change the
 * model just when they were sent, so a partial update keeps the other values. Remaining times are
 * counted down locally between messages. Inject comes first, then Initialize; Cleanup undoes the
 * registrations, and the application's own functions are reached through ports that may be unset.
 */
#include "pvp/tournament/model/GlobalPVPService.h"

#include "battle/core/service/BattlePreviewSignals.h"
#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "core/TimeSignal.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_GlobalPVP_AddSupport_0x702.h"
#include "proto/C_GlobalPVP_Battle_0x703.h"
#include "proto/C_GlobalPVP_BuyCount_0x708.h"
#include "proto/C_GlobalPVP_History_0x706.h"
#include "proto/C_GlobalPVP_Quit_0x701.h"
#include "proto/C_GlobalPVP_Reports_0x705.h"
#include "proto/C_GlobalPVP_RequestInfo_0x700.h"
#include "proto/C_GlobalPVP_RequestStatus_0x709.h"
#include "proto/C_GlobalPVP_Stage1Opponent_0x711.h"
#include "proto/C_GlobalPVP_Stage1Rank_0x713.h"
#include "proto/C_GlobalPVP_Stage1Refresh_0x712.h"
#include "proto/C_GlobalPVP_Stage2Group_0x721.h"
#include "proto/C_GlobalPVP_Stage2QuitGroup_0x722.h"
#include "proto/C_GlobalPVP_Stage3Register_0x731.h"
#include "proto/C_GlobalPVP_Stage3Report_0x732.h"
#include "proto/C_GlobalPVP_SupportRank_0x707.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_GlobalPVP_Battle_0x703.h"
#include "proto/S_GlobalPVP_BuyCount_0x708.h"
#include "proto/S_GlobalPVP_History_0x706.h"
#include "proto/S_GlobalPVP_NewReport_0x704.h"
#include "proto/S_GlobalPVP_Quit_0x701.h"
#include "proto/S_GlobalPVP_Reports_0x705.h"
#include "proto/S_GlobalPVP_Stage1GetItem_0x715.h"
#include "proto/S_GlobalPVP_Stage1Info_0x710.h"
#include "proto/S_GlobalPVP_Stage1Opponent_0x711.h"
#include "proto/S_GlobalPVP_Stage1Rank_0x713.h"
#include "proto/S_GlobalPVP_Stage1Rankdown_0x714.h"
#include "proto/S_GlobalPVP_Stage1Refresh_0x712.h"
#include "proto/S_GlobalPVP_Stage2Group_0x721.h"
#include "proto/S_GlobalPVP_Stage2Info_0x720.h"
#include "proto/S_GlobalPVP_Stage2RankChange_0x722.h"
#include "proto/S_GlobalPVP_Stage3Info_0x730.h"
#include "proto/S_GlobalPVP_Stage3Register_0x731.h"
#include "proto/S_GlobalPVP_Stage3Report_0x732.h"
#include "proto/S_GlobalPVP_Stage3Result_0x733.h"
#include "proto/S_GlobalPVP_Status_0x700.h"
#include "proto/S_GlobalPVP_SupportList_0x702.h"
#include "proto/S_GlobalPVP_SupportRank_0x707.h"
#include "pvp/heads/PlayerHeroes.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "pvp/tournament/model/GlobalPVPWords.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace PB = Core::PB;

namespace {
constexpr int kStage3WinParameter = 2, kStage3LossParameter = 3;
constexpr std::uint32_t kStage3ResultRound = 1;
} // namespace

// Both signals start as private objects, so Initialize can subscribe to them even when Inject was
// not called.
GlobalPVPService::GlobalPVPService()
    : battleExitSignal(std::make_shared<Battle::BattleExitSignal>()),
      accountUserLevelChangeSignal(std::make_shared<Core::UserLevelChangeSignal>()) {}

// The registered callbacks capture this object, so they must be withdrawn before it goes.
GlobalPVPService::~GlobalPVPService() {
    if (status_ != Core::InitState::None) Cleanup();
}

// Run this before Initialize, which subscribes to whichever signals are held at that moment. The
// packet and time managers are kept as plain pointers and not owned, so they have to outlive this
// service; if the injector has none, the present pointer stays.
void GlobalPVPService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::TimeManager>()) timeManager = found.get();
    userData = injector.Get<Core::UserData>();
    battleExitSignal = Core::ContextSignal<Battle::BattleExitSignal>(injector);
    accountUserLevelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
}

// Adds or removes the full set of message callbacks, with this object as the owner key. The two
// halves must name the same messages: one that is added but not removed would leave a callback to
// this object behind after Cleanup.
void GlobalPVPService::Handlers(bool add) {
    if (!packetManager) return;
    Core::PacketManager& pm = *packetManager;
    if (!add) {
        pm.RemoveCallback<PB::S_GlobalPVP_Status_0x700>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Quit_0x701>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_SupportList_0x702>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Battle_0x703>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_NewReport_0x704>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Reports_0x705>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_History_0x706>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_SupportRank_0x707>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_BuyCount_0x708>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage1Info_0x710>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage1Opponent_0x711>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage1Refresh_0x712>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage1GetItem_0x715>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage1Rank_0x713>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage1Rankdown_0x714>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage2Info_0x720>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage2Group_0x721>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage2RankChange_0x722>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage3Info_0x730>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage3Register_0x731>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage3Report_0x732>(this);
        pm.RemoveCallback<PB::S_GlobalPVP_Stage3Result_0x733>(this);
        pm.RemoveCallback<PB::S_Battle_Request_0x210>(this);
        return;
    }
    pm.AddCallback<PB::S_GlobalPVP_Status_0x700>(this, [this](const auto& m) { OnStatus(m); });
    // The server's confirmation, not the sending of the request, empties the visit's data; stage
    // and season flags survive.
    pm.AddCallback<PB::S_GlobalPVP_Quit_0x701>(this, [this](const auto&) { model.Reset(); });
    pm.AddCallback<PB::S_GlobalPVP_SupportList_0x702>(this, [this](const auto& m) { OnSupportList(m); });
    pm.AddCallback<PB::S_GlobalPVP_Battle_0x703>(this, [](const PB::S_GlobalPVP_Battle_0x703& m) {
        Core::Debugger::Log("GlobalPVPSerivce OnGlobalPVPBattle : result = " + std::to_string(m.result));
        GlobalPVPSignal::globalPVPBattleResultSignal.Dispatch(m.result);
    });
    pm.AddCallback<PB::S_GlobalPVP_NewReport_0x704>(this, [this](const auto& m) { OnNewReport(m); });
    pm.AddCallback<PB::S_GlobalPVP_Reports_0x705>(this, [this](const auto& m) { OnReports(m); });
    pm.AddCallback<PB::S_GlobalPVP_History_0x706>(this, [this](const auto& m) { OnHistory(m); });
    pm.AddCallback<PB::S_GlobalPVP_SupportRank_0x707>(this, [this](const auto& m) { OnSupportRank(m); });
    pm.AddCallback<PB::S_GlobalPVP_BuyCount_0x708>(this, [this](const auto& m) { OnBuyCount(m); });
    pm.AddCallback<PB::S_GlobalPVP_Stage1Info_0x710>(this, [this](const auto& m) { OnStage1Info(m); });
    pm.AddCallback<PB::S_GlobalPVP_Stage1Opponent_0x711>(this,
                                                         [this](const auto& m) { OnStage1Opponent(m); });
    pm.AddCallback<PB::S_GlobalPVP_Stage1Refresh_0x712>(this,
                                                        [this](const PB::S_GlobalPVP_Stage1Refresh_0x712& m) {
                                                            // Zero needs no action in this callback; other
                                                            // results show the refusal message.
                                                            if (m.result != 0)
                                                                ShowSysmsg(kRefreshRefusedMessage);
                                                        });
    pm.AddCallback<PB::S_GlobalPVP_Stage1GetItem_0x715>(
        this, [this](const PB::S_GlobalPVP_Stage1GetItem_0x715& m) {
            // The list object is kept and refilled. A word for which no item can be made is left
            // out, so the list can be shorter than the message.
            model.stage1_battleItemList->clear();
            for (const std::uint64_t word : m.items)
                if (auto item = ports.makeItem ? ports.makeItem(word) : nullptr)
                    model.stage1_battleItemList->push_back(std::move(item));
        });
    pm.AddCallback<PB::S_GlobalPVP_Stage1Rank_0x713>(this, [this](const PB::S_GlobalPVP_Stage1Rank_0x713& m) {
        FillPlayers(model.stage1_vassalList, m.rank, false);
        GlobalPVPSignal::stage1VassalListChangeSignal.Dispatch();
    });
    pm.AddCallback<PB::S_GlobalPVP_Stage1Rankdown_0x714>(
        this, [this](const PB::S_GlobalPVP_Stage1Rankdown_0x714& m) {
            // A message without an opponent clears the stored one, and the signal goes out in both
            // cases.
            model.stage1_rankDwonPlayer = m.opponent ? ParsePlayer(*m.opponent, false) : nullptr;
            GlobalPVPSignal::stage1RankDwonChangeSignal.Dispatch();
        });
    pm.AddCallback<PB::S_GlobalPVP_Stage2Info_0x720>(this, [this](const auto& m) { OnStage2Info(m); });
    pm.AddCallback<PB::S_GlobalPVP_Stage2Group_0x721>(this, [this](const auto& m) { OnStage2Group(m); });
    pm.AddCallback<PB::S_GlobalPVP_Stage2RankChange_0x722>(this,
                                                           [this](const auto& m) { OnStage2RankChange(m); });
    pm.AddCallback<PB::S_GlobalPVP_Stage3Info_0x730>(this, [this](const auto& m) { OnStage3Info(m); });
    // The registration reply only releases the waiting request.
    pm.AddCallback<PB::S_GlobalPVP_Stage3Register_0x731>(this, [](const auto&) {});
    pm.AddCallback<PB::S_GlobalPVP_Stage3Report_0x732>(
        this, [this](const PB::S_GlobalPVP_Stage3Report_0x732& m) {
            FillPlayers(model.stage3_report_attackPlayers, m.attacker, false);
            FillPlayers(model.stage3_report_defendPlayers, m.defender, false);
            // Both lists are reversed, so the server's last entry comes first. With lists of equal
            // length, attacker and defender at the same index still belong together.
            std::reverse(model.stage3_report_attackPlayers.begin(), model.stage3_report_attackPlayers.end());
            std::reverse(model.stage3_report_defendPlayers.begin(), model.stage3_report_defendPlayers.end());
            OpenMenuCache(kStage3ReportMenu);
        });
    pm.AddCallback<PB::S_GlobalPVP_Stage3Result_0x733>(this, [this](const auto& m) { OnStage3Result(m); });
    pm.AddCallback<PB::S_Battle_Request_0x210>(this, [this](const auto& m) { onBattleRequest(m); });
}

void GlobalPVPService::Initialize() {
    // A second start first withdraws the earlier registrations, otherwise each message and signal
    // would be handled twice.
    if (status_ != Core::InitState::None) Cleanup();
    // The model is reset before the callbacks exist, so no received data is wiped by it.
    model.Init();
    if (packetManager)
        Handlers(true);
    else
        Core::Debugger::LogError("GlobalPVPService: no packet manager, tournament messages are not followed");
    listeners_.emplace_back(
        battleExitSignal.get(),
        battleExitSignal->AddListener([this](Battle::BattleVO& battle) { battleEnd(battle); }));
    listeners_.emplace_back(accountUserLevelChangeSignal.get(),
                            accountUserLevelChangeSignal->AddListener([this](int oldLevel, int newLevel) {
                                onLvChangeForGlobalPVP(oldLevel, newLevel);
                            }));
    // Without a time manager there is no pause signal to follow, and the remaining times stay at
    // the values the server sent.
    if (timeManager)
        listeners_.emplace_back(
            &timeManager->gamePauseSignal,
            timeManager->gamePauseSignal.AddListener([this](bool isPause) { OnGamePause(isPause); }));
    listeners_.emplace_back(&Core::TimeSignal::gameRecoverSignal,
                            Core::TimeSignal::gameRecoverSignal.AddListener([this] { OnGameRecover(); }));
    status_ = Core::InitState::Inited;
}

// Withdraws message callbacks, signal listeners and running countdowns. The model keeps its
// contents; the next Initialize resets them.
void GlobalPVPService::Cleanup() {
    Handlers(false);
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    for (int counter = 0; counter < CounterCount; ++counter) StopCounter(static_cast<Counter>(counter));
    StopStage1CD();
    status_ = Core::InitState::None;
}

// ---- requests ----

void GlobalPVPService::SendGlobalPVPStage() {
    // The status request is 0x709 but its answer is the status message 0x700, so that is the id to
    // wait for.
    if (packetManager)
        packetManager->Session().Empty<PB::C_GlobalPVP_RequestStatus_0x709>().Wait({0x700}).Exec();
}

void GlobalPVPService::SendGlobalPVPRequestInfo() {
    // The answer depends on the stage: 0x710, 0x720 and 0x730 are the information messages of
    // stages 1, 2 and 3.
    if (packetManager)
        packetManager->Session()
            .Empty<PB::C_GlobalPVP_RequestInfo_0x700>()
            .Wait({0x710, 0x720, 0x730})
            .Exec();
}

void GlobalPVPService::SendGlobalPVPQuit() {
    if (packetManager) packetManager->Session().Empty<PB::C_GlobalPVP_Quit_0x701>().Wait({0x701}).Exec();
}

void GlobalPVPService::SendGlobalPVPAddSupport(std::uint32_t playerId) {
    PB::C_GlobalPVP_AddSupport_0x702 request;
    request.playerid = playerId;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x702}).Exec();
}

void GlobalPVPService::SendGlobalPVPBattle(std::uint32_t index) {
    PB::C_GlobalPVP_Battle_0x703 request;
    request.index = index;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x703}).Exec();
}

void GlobalPVPService::SendStage1Opponent() {
    if (packetManager)
        packetManager->Session().Empty<PB::C_GlobalPVP_Stage1Opponent_0x711>().Wait({0x711}).Exec();
}

void GlobalPVPService::SendStage1Refresh() {
    if (packetManager)
        packetManager->Session().Empty<PB::C_GlobalPVP_Stage1Refresh_0x712>().Wait({0x712}).Exec();
}

void GlobalPVPService::SendStage1VassalList() {
    if (packetManager)
        packetManager->Session().Empty<PB::C_GlobalPVP_Stage1Rank_0x713>().Wait({0x713}).Exec();
}

void GlobalPVPService::SendStage1ReportList(int round) {
    PB::C_GlobalPVP_Reports_0x705 request;
    // A negative round leaves the field unset, whereas round 0 is sent as a real value.
    if (round >= 0) request.stage(static_cast<std::uint32_t>(round));
    if (packetManager) packetManager->Session().Proto(request).Wait({0x705}).Exec();
}

// Nothing opens here: OnHistory fills the model and opens the menu when the reply arrives. The
// report list, support rank, stage-2 group and stage-3 report requests work the same way.
void GlobalPVPService::SendStage1King() {
    if (packetManager) packetManager->Session().Empty<PB::C_GlobalPVP_History_0x706>().Wait({0x706}).Exec();
}

void GlobalPVPService::SendGlobalPVPSupportRank() {
    if (packetManager)
        packetManager->Session().Empty<PB::C_GlobalPVP_SupportRank_0x707>().Wait({0x707}).Exec();
}

// A refused purchase is answered by the purchase reply alone, so the request waits for it too.
void GlobalPVPService::SendGlobalPVPBuyCount(std::uint32_t count) {
    PB::C_GlobalPVP_BuyCount_0x708 request;
    request.count = count;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x708, 0x710, 0x720, 0x730}).Exec();
}

void GlobalPVPService::SendStage2Group(std::uint32_t round, std::uint32_t groupId) {
    PB::C_GlobalPVP_Stage2Group_0x721 request;
    request.group = groupId;
    request.stage = round;
    if (packetManager) packetManager->Session().Proto(request).Wait({0x721}).Exec();
}

void GlobalPVPService::SendStage2QuitGroup() {
    // Sent without a wait. From the server, 0x722 is the rank change handled by
    // OnStage2RankChange, so it is not the reply to this request.
    if (packetManager) packetManager->Session().Empty<PB::C_GlobalPVP_Stage2QuitGroup_0x722>().Exec();
}

void GlobalPVPService::SendStage3Register() {
    if (packetManager)
        packetManager->Session().Empty<PB::C_GlobalPVP_Stage3Register_0x731>().Wait({0x731}).Exec();
}

void GlobalPVPService::SendStage3Report() {
    if (packetManager)
        packetManager->Session().Empty<PB::C_GlobalPVP_Stage3Report_0x732>().Wait({0x732}).Exec();
}

// ---- helpers ----

void GlobalPVPService::ShowSysmsg(int id) const {
    if (ports.sysmsg) ports.sysmsg(id);
}

void GlobalPVPService::OpenMenuCache(int menu, std::vector<std::any> parameters) const {
    if (ports.openMenuCache) ports.openMenuCache(menu, std::move(parameters));
}

// A constant with no values reads as 0 (logged): the tables are expected to hold one.
int GlobalPVPService::FirstConstant(int id) const {
    const std::vector<int> values = ports.constant ? ports.constant(id) : std::vector<int>{};
    if (values.empty()) {
        Core::Debugger::LogWarning("GlobalPVPService: constant " + std::to_string(id) +
                                   " has no value, read as 0");
        return 0;
    }
    return values.front();
}

// Returns the whole constant list, unlike FirstConstant, and is empty without a log entry when the
// port is unset.
std::vector<int> GlobalPVPService::Stage2AttackRankInfos() const {
    return ports.constant ? ports.constant(kStage2AttackConst) : std::vector<int>{};
}

// Without user data the id is 0, which the callers then compare with the players' ids.
std::uint32_t GlobalPVPService::OwnPlayerId() const { return userData ? userData->Account.playerId : 0; }

// Opponents and stage-2/3 players carry their heroes, decoded at the player's level.
PlayerPtr GlobalPVPService::ParsePlayer(const PB::CommonPlayerInfo& info, bool withHeroes) const {
    PlayerPtr player = CommonUI::CommonPlayer::ParsePlayerInfo(info, nullptr, false);
    // A null result of the parser is passed on, so callers that look into a player test it first.
    if (!withHeroes || !player) return player;
    player->heros = info.heroes;
    PlayerHeroes::Give(*player, info.heroes, player->level);
    return player;
}

void GlobalPVPService::FillPlayers(std::vector<PlayerPtr>& list,
                                   const std::vector<PB::CommonPlayerInfo>& infos, bool withHeroes) const {
    list.clear();
    // Each entry adds one element, even a null one, so positions in the list match positions in
    // the message.
    for (const PB::CommonPlayerInfo& info : infos) list.push_back(ParsePlayer(info, withHeroes));
}

// ---- counters ----

std::uint32_t& GlobalPVPService::CounterValue(Counter counter) {
    // Returns a reference into the model, so a tick changes the very field the windows read.
    // CounterCount is not a counter; it shares the last branch to give the function a return on
    // each path.
    switch (counter) {
        case OpenTime:
            return model.leftOpenTime;
        case Stage2BattleCD:
            return model.stage2_battleCD;
        case Stage2LeftTime:
            return model.stage2_leftTime;
        case Stage3NextAttack:
            return model.stage3_nextAttackTime;
        case Stage3LeftOpenTime:
        case CounterCount:
            break;
    }
    return model.stage3_leftOpenTime;
}

void GlobalPVPService::StopCounter(Counter counter) {
    counters_[counter].subscription.Remove();
    counters_[counter].registered = false;
}

void GlobalPVPService::RestartCounter(Counter counter) {
    // The old subscription goes first. Two of them on one counter would take the elapsed seconds
    // off twice.
    StopCounter(counter);
    if (!timeManager) return;
    counters_[counter].subscription = Engine::Subscription(
        &timeManager->OnCounter, timeManager->OnCounter.AddListener([this, counter](std::uint32_t seconds) {
            OnCounterTick(counter, seconds);
        }));
    counters_[counter].registered = true;
}

void GlobalPVPService::OnCounterTick(Counter counter, std::uint32_t seconds) {
    std::uint32_t& value = CounterValue(counter);
    // The comparison comes before the subtraction because the value is unsigned. With 10 left, a
    // tick of 3 leaves 7; with 2 left, the same tick would wrap round, so the value becomes 0 and
    // the counter stops.
    if (seconds < value) {
        value -= seconds;
        return;
    }
    value = 0;
    // This runs inside the counter's own callback, so it is the last step and OnCounter has to
    // allow removal during its dispatch.
    StopCounter(counter);
}

void GlobalPVPService::StopStage1CD() {
    cdHook_.subscription.Remove();
    cdHook_.registered = false;
}

void GlobalPVPService::UpdataCd() {
    // The stop comes one second after zero is reached. From 2, the first second gives 1 and the
    // next gives 0, each followed by the action, so the label gets to show 0; the third second
    // just unsubscribes.
    if (model.stage1_battleCD == 0) {
        StopStage1CD();
        return;
    }
    --model.stage1_battleCD;
    if (model.stage1_UpBattleCDAction) model.stage1_UpBattleCDAction();
}

// ---- status and the home city ----

void GlobalPVPService::OnStatus(const PB::S_GlobalPVP_Status_0x700& message) {
    if (message.stageSpecified()) model.currentStage = message.stage();
    if (message.changeSpecified()) {
        model.isStageChange = message.change();
        // The windows are led back as soon as a stage change is known. This precedes the season
        // and participation fields below, so code reached from here still sees their earlier
        // values.
        if (model.isStageChange) BackToGlobalPVPView();
    }
    if (message.newTermSpecified()) model.isNewSeason = message.newTerm();
    if (message.perticipateSpecified()) model.isParticipate = message.perticipate();
    if (message.opentimeSpecified()) {
        model.leftOpenTime = message.opentime();
        RestartCounter(OpenTime);
    }
    // The city mark depends on the flags set above, so it comes after them, and the signal comes
    // last, when model and city agree.
    ApplyCityMark();
    ApplyUnlockRule();
    GlobalPVPSignal::globalPVPStageChangeSignal.Dispatch();
}

void GlobalPVPService::ApplyCityMark() {
    std::string bubble;
    if (ports.menuOpen && ports.menuOpen(kEntryMenu)) {
        // A new season takes precedence: with both flags set, its bubble is the one shown.
        if (model.isNewSeason)
            bubble = kNewSeasonBubble;
        else if (model.isParticipate)
            bubble = kParticipateBubble;
    }
    // Called even when no bubble was chosen, so a mark from an earlier status does not linger. The
    // red point follows the same choice.
    if (ports.setBubble) ports.setBubble(kCityStructure, kEntryMenu, bubble, 0);
    if (ports.cityRedPoint) ports.cityRedPoint(kEntryMenu, !bubble.empty());
}

void GlobalPVPService::ApplyUnlockRule() {
    if (!userData || !ports.hideStructureMenu) return;
    // The flag is passed both ways, so reaching the level also reveals the entry: with a constant
    // of 30, level 29 hides it and level 30 shows it. A missing constant reads as 0 and sets no
    // minimum level.
    ports.hideStructureMenu(kEntryMenu, userData->Account.level < FirstConstant(kUnlockLevelConst));
}

// The levels in the signal are not used; the rule reads the account again, which therefore has to
// hold the new level before the signal is sent.
void GlobalPVPService::onLvChangeForGlobalPVP(int, int) { ApplyUnlockRule(); }

void GlobalPVPService::OnGamePause(bool isPause) {
    // Only the start of a pause acts here; the return from it is handled by OnGameRecover.
    if (isPause) BackToGlobalPVPView();
}

void GlobalPVPService::OnGameRecover() { BackToGlobalPVPView(); }

void GlobalPVPService::BackToGlobalPVPView() {
    // Two cases need no action: the entry window is already visible, or its module does not exist,
    // so the player is not in the tournament windows.
    if (ports.menuVisible && ports.menuVisible(kEntryMenu)) return;
    if (!ports.menuModuleExists || !ports.menuModuleExists(kEntryMenu)) return;
    // The existing module is removed before the entry menu is opened again, so the menu does not
    // come back in its old state. The quit request follows, and its reply resets the visit's data.
    if (ports.removeMenuModule) ports.removeMenuModule(kEntryMenu);
    OpenMenuCache(kEntryMenu);
    SendGlobalPVPQuit();
}

// ---- support ----

void GlobalPVPService::OnSupportList(const PB::S_GlobalPVP_SupportList_0x702& message) {
    model.supportPlayerIds = message.playerid;
    // A successful vote raises the target's count in the ranking already held, so it need not be
    // requested again. The order is not recomputed here; OnSupportRank sorts when a new ranking
    // arrives.
    if (message.resultSpecified() && message.result() == 0 && message.targetidSpecified())
        for (const PlayerPtr& player : model.supportRankPlayers)
            if (player && player->playerId == message.targetid()) player->params2 += 1;
    GlobalPVPSignal::supportPlayerChangeSignal.Dispatch();
}

void GlobalPVPService::OnSupportRank(const PB::S_GlobalPVP_SupportRank_0x707& message) {
    FillPlayers(model.supportRankPlayers, message.players, false);
    // Highest count first, compared as unsigned numbers, so a stored -1 ranks as 4294967295. The
    // sort is stable: players with equal counts keep the server's order.
    std::stable_sort(model.supportRankPlayers.begin(), model.supportRankPlayers.end(),
                     [](const PlayerPtr& a, const PlayerPtr& b) {
                         return static_cast<std::uint32_t>(a->params2) >
                                static_cast<std::uint32_t>(b->params2);
                     });
    OpenMenuCache(kSupportRankMenu);
}

// True means no further support can be given, either because the limit is reached or because the
// present stage takes none. Support is open in stage 2, with one limit for round 1 and another for
// other rounds, and in stage 3 before its first round.
bool GlobalPVPService::IsSupportFull() const {
    if (model.currentStage < GlobalPVPModel::STAGE2) return true;
    int limit = 0;
    if (model.currentStage == GlobalPVPModel::STAGE2)
        limit =
            FirstConstant(model.stage2_round == GlobalPVPModel::STAGE2_ROUND1 ? kStage2Round1SupportConst
                                                                              : kStage2Round2SupportConst);
    else if (model.currentStage == GlobalPVPModel::STAGE3 &&
             model.stage3_round == GlobalPVPModel::STAGE3_ROUND0)
        limit = FirstConstant(kStage3SupportConst);
    else
        return true;
    // With a limit of 3, two supported players give false and three give true. A limit constant
    // without a value reads as 0 and so counts as full at once.
    return static_cast<long long>(model.supportPlayerIds.size()) >= limit;
}

// ---- reports and the hall of kings ----

void GlobalPVPService::OnNewReport(const PB::S_GlobalPVP_NewReport_0x704& message) {
    if (!message.replay) {
        Core::Debugger::LogWarning("GlobalPVPService: a new report without its record is skipped");
        return;
    }
    Battle::CommonReplayVO report = Battle::CommonReplayVO::ParsePkt(*message.replay);
    // The side is copied out because the report is moved into the list below and its side is
    // needed again afterwards.
    const int side = report.side;
    auto& list = (*model.ContestReportVOs)[static_cast<std::size_t>(side)];
    // Inserted at the front, so the newest report comes first.
    list.insert(list.begin(), std::move(report));
    GlobalPVPSignal::stage1ReplayListChangeSignal.Dispatch();
    // Side 1 alone raises the unread mark; a side-0 report just joins its list.
    if (side == 1) {
        model.hasNewReport = true;
        GlobalPVPSignal::stage1NewReplayChangeSignal.Dispatch();
    }
}

void GlobalPVPService::OnReports(const PB::S_GlobalPVP_Reports_0x705& message) {
    auto& lists = *model.ContestReportVOs;
    for (auto& list : lists) list.clear();
    for (const PB::CommonPlayerInfo& entry : message.replays) {
        Battle::CommonReplayVO report = Battle::CommonReplayVO::ParseGlobalPkt(entry);
        lists[static_cast<std::size_t>(report.side)].push_back(std::move(report));
    }
    // The server's last entry is brought to the front, the same end at which OnNewReport inserts,
    // so later arrivals continue the order.
    for (auto& list : lists) std::reverse(list.begin(), list.end());
    GlobalPVPSignal::stage1ReplayListChangeSignal.Dispatch();
    OpenMenuCache(kReportMenu);
}

void GlobalPVPService::OnHistory(const PB::S_GlobalPVP_History_0x706& message) {
    constexpr std::size_t kKingsPerTerm = 4;
    // Integer division counts the full terms: 8 entries give 2. Both fields start at that number.
    model.stage1_term = model.stage1_maxTerm =
        static_cast<std::uint32_t>(message.list.size() / kKingsPerTerm);
    model.stage1_kingList.clear();
    for (const PB::CommonPlayerInfo& entry : message.list) {
        // A new term begins at the start and whenever the last one holds four players. Its index
        // is taken before it is added, so entries 0 to 3 go to index 0 and entries 4 to 7 to index
        // 1.
        if (model.stage1_kingList.empty() || model.stage1_kingList.back().kinglist.size() == kKingsPerTerm)
            model.stage1_kingList.push_back(
                {.index = static_cast<std::int32_t>(model.stage1_kingList.size()), .kinglist = {}});
        model.stage1_kingList.back().kinglist.push_back(ParsePlayer(entry, false));
    }
    OpenMenuCache(kKingHouseMenu);
}

// ---- stage information ----

void GlobalPVPService::OnBuyCount(const PB::S_GlobalPVP_BuyCount_0x708& message) {
    // A refused purchase changes no count and sends no signal.
    if (message.result != 0) return;
    const GlobalPVPCountWord counts = GlobalPVPCountWord::Of(message.challenge());
    // The message does not name a stage, so the current one decides which counts it updates.
    // Outside stages 1 and 2 it has no effect.
    if (model.currentStage == GlobalPVPModel::STAGE1) {
        if (message.buycountSpecified()) model.stage1_buyCount = message.buycount();
        if (message.challengeSpecified()) {
            model.stage1_leftChallengeCount = counts.low;
            model.stage1_challengeTotalCount = counts.high;
        }
        GlobalPVPSignal::stage1BuyCountChangeSignal.Dispatch();
    } else if (model.currentStage == GlobalPVPModel::STAGE2) {
        if (message.buycountSpecified()) model.stage2_buyCount = message.buycount();
        if (message.challengeSpecified()) {
            model.stage2_leftChallengeCount = counts.low;
            model.stage2_totalChallengeCount = counts.high;
        }
        GlobalPVPSignal::stage2BuyCountChangeSignal.Dispatch();
    }
}

void GlobalPVPService::OnStage1Info(const PB::S_GlobalPVP_Stage1Info_0x710& message) {
    if (message.groupSpecified()) model.stage1_group = message.group();
    if (message.scoreSpecified()) {
        // One number carries two values: the low part is the score and the high part goes to
        // stage1_UpLevelscore. The challenge word below is split in the same way into challenges
        // left and their total.
        const GlobalPVPCountWord score = GlobalPVPCountWord::Of(message.score());
        model.stage1_score = score.low;
        model.stage1_UpLevelscore = score.high;
    }
    if (message.challengeSpecified()) {
        const GlobalPVPCountWord challenge = GlobalPVPCountWord::Of(message.challenge());
        model.stage1_leftChallengeCount = challenge.low;
        model.stage1_challengeTotalCount = challenge.high;
        Core::Debugger::Log("GlobaolPVP S_GlobalPVP_Stage1Info_0x710 challeng = " +
                            std::to_string(message.challenge()));
    }
    if (message.buycountSpecified()) model.stage1_buyCount = message.buycount();
    if (message.battleCDSpecified()) {
        // The running cool-down is dropped before the new value is stored, otherwise two
        // subscriptions would each take off a second. A value of 0 leaves it stopped, and a
        // message without this field does not disturb a cool-down in progress.
        StopStage1CD();
        model.stage1_battleCD = message.battleCD();
        if (model.stage1_battleCD != 0 && timeManager) {
            cdHook_.subscription = Engine::Subscription(
                &timeManager->OnSecond, timeManager->OnSecond.AddListener([this] { UpdataCd(); }));
            cdHook_.registered = true;
        }
    }
    if (message.refreshSpecified()) model.stage1_refreshCount = message.refresh();
    GlobalPVPSignal::stage1InfoChangeSignal.Dispatch();
}

void GlobalPVPService::OnStage1Opponent(const PB::S_GlobalPVP_Stage1Opponent_0x711& message) {
    model.stage1_opponentType = message.type;
    FillPlayers(model.stage1_opponents, message.opponents, true);
    GlobalPVPSignal::stage1OpponentChangeSignal.Dispatch();
}

void GlobalPVPService::OnStage2Info(const PB::S_GlobalPVP_Stage2Info_0x720& message) {
    if (message.groupSpecified()) model.stage2_group = message.group();
    if (message.stageSpecified()) model.stage2_round = message.stage();
    if (message.challengeSpecified()) {
        const GlobalPVPCountWord challenge = GlobalPVPCountWord::Of(message.challenge());
        model.stage2_leftChallengeCount = challenge.low;
        model.stage2_totalChallengeCount = challenge.high;
    }
    if (message.buycountSpecified()) model.stage2_buyCount = message.buycount();
    // A countdown restarts only when its own field was sent, so an update of the counts alone lets
    // both stage-2 times run on.
    if (message.battleCDSpecified()) {
        model.stage2_battleCD = message.battleCD();
        RestartCounter(Stage2BattleCD);
    }
    if (message.leftTimeSpecified()) {
        model.stage2_leftTime = message.leftTime();
        RestartCounter(Stage2LeftTime);
    }
    if (message.newReportSpecified()) model.stage2_isHaveNewReport = message.newReport();
    GlobalPVPSignal::stage2InfoChangeSignal.Dispatch();
}

void GlobalPVPService::OnStage2Group(const PB::S_GlobalPVP_Stage2Group_0x721& message) {
    model.stage2_selectRound = message.stage;
    model.stage2_selectGroup = message.group;
    model.stage2_players.clear();
    model.stage2_isSelfInPlayerList = false;
    // An index of -1 stands for the player not being in this group.
    model.stage2_selfIdxInPlayerList = -1;
    const std::uint32_t own = OwnPlayerId();
    for (const PB::CommonPlayerInfo& entry : message.players) {
        if (entry.userId == own) {
            model.stage2_isSelfInPlayerList = true;
            // The size before the push is the position this entry is about to take: the third
            // entry finds size 2 and gets index 2.
            model.stage2_selfIdxInPlayerList = static_cast<std::int32_t>(model.stage2_players.size());
        }
        model.stage2_players.push_back(ParsePlayer(entry, true));
    }
    OpenMenuCache(kStage2RoundMenu);
}

// Two equal positions swap nothing: taking both out and putting them back would copy one
// player and lose the next.
void GlobalPVPService::OnStage2RankChange(const PB::S_GlobalPVP_Stage2RankChange_0x722& message) {
    // Changes in a group other than the selected one do not concern the list held here.
    if (message.group != model.stage2_selectGroup) return;
    std::vector<PlayerPtr>& players = model.stage2_players;
    const std::uint32_t hi = std::max(message.player1, message.player2);
    const std::uint32_t lo = std::min(message.player1, message.player2);
    // Testing the higher position covers the lower one too. With six players, 2 and 5 are swapped,
    // while 2 and 6 are ignored because 6 is past the end.
    if (hi < players.size() && hi != lo) {
        std::swap(players[lo], players[hi]);
        // The signal carries the positions in the message's order, not sorted as lower and higher.
        GlobalPVPSignal::stage2RankChangeSignal.Dispatch(static_cast<std::int32_t>(message.player1),
                                                         static_cast<std::int32_t>(message.player2));
    }
    const std::uint32_t own = OwnPlayerId();
    const auto found = std::find_if(players.begin(), players.end(), [own](const PlayerPtr& player) {
        return player && player->playerId == own;
    });
    // The own position is searched again instead of adjusted, so it is right whether or not the
    // player was part of the swap.
    model.stage2_selfIdxInPlayerList =
        found == players.end() ? -1 : static_cast<std::int32_t>(found - players.begin());
}

void GlobalPVPService::OnStage3Info(const PB::S_GlobalPVP_Stage3Info_0x730& message) {
    if (message.stageSpecified()) {
        const std::uint32_t next = message.stage();
        const bool shown = ports.menuVisible && ports.menuVisible(234);
        // Both flags compare the old round with the new one, so they must be set before the round
        // is overwritten. Going from 0 to 1 with the menu visible sets the first; repeating 1
        // clears both; jumping from 0 to 2 sets neither.
        model.stage3_isShowRound1 = shown && model.stage3_round == GlobalPVPModel::STAGE3_ROUND0 &&
                                    next == GlobalPVPModel::STAGE3_ROUND1;
        model.stage3_isShowRound2 = shown && model.stage3_round == GlobalPVPModel::STAGE3_ROUND1 &&
                                    next == GlobalPVPModel::STAGE3_ROUND2;
        model.stage3_round = next;
    }
    if (message.newReportSpecified()) model.stage3_isHaveNewReport = message.newReport();
    // Lists have no flag for having been sent, so an empty one is read as unchanged and the
    // present players stay. The scores below follow the same rule.
    if (!message.players.empty()) {
        FillPlayers(model.stage3_players, message.players, true);
        const std::uint32_t own = OwnPlayerId();
        // Membership is taken from the message's own entries, so it does not depend on how the
        // players were parsed.
        model.stage3_isSelfInPlayerList =
            std::any_of(message.players.begin(), message.players.end(),
                        [own](const PB::CommonPlayerInfo& entry) { return entry.userId == own; });
    }
    if (!message.scores.empty()) model.stage3_scores = message.scores;
    if (message.attacktimeSpecified()) {
        model.stage3_nextAttackTime = message.attacktime();
        RestartCounter(Stage3NextAttack);
    }
    if (message.attackcountSpecified()) model.stage3_leftAttackCount = message.attackcount();
    if (message.championIDSpecified()) model.stage3_championPlayerId = message.championID();
    if (message.leftTimeSpecified()) {
        model.stage3_leftOpenTime = message.leftTime();
        RestartCounter(Stage3LeftOpenTime);
    }
    if (message.showChampionSpecified()) model.stage3_isShowResult = message.showChampion();
    GlobalPVPSignal::stage3InfoChangeSignal.Dispatch();
}

void GlobalPVPService::OnStage3Result(const PB::S_GlobalPVP_Stage3Result_0x733& message) {
    // Results of rounds other than 1 open nothing here.
    if (message.stage != kStage3ResultRound) return;
    // The register menu gets a single int, 2 after a win and 3 after a loss.
    OpenMenuCache(kStage3RegisterMenu, {std::any(message.win ? kStage3WinParameter : kStage3LossParameter)});
}

} // namespace Vek::Module::NationWar
