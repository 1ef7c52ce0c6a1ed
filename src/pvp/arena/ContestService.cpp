/*
 * Keeps the arena's state in step with the server and runs its battles. Permanent packet handlers,
 * keyed by the service, write pushes and replies into the model and the player lists, then
 * dispatch signals to the windows. Requests that carry a completion store it in a member and add a
 * one-shot handler under a key of its own, which the reply removes before the completion runs.
 * While inBattle is set, new opponents are stored but not announced; battleEnd() announces them.
 * Inject() has to come before Initialize(), which subscribes to the signals held at that moment.
 */
#include "pvp/arena/ContestService.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Contest_BuyCount_0x412.h"
#include "proto/C_Contest_Challenge_0x411.h"
#include "proto/C_Contest_ChangeOpponent_0x416.h"
#include "proto/C_Contest_History_0x418.h"
#include "proto/C_Contest_Info_0x410.h"
#include "proto/C_Contest_Rank_0x415.h"
#include "proto/C_Contest_Reports_0x414.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Contest_BuyCount_0x412.h"
#include "proto/S_Contest_Challenge_0x411.h"
#include "proto/S_Contest_ChangeOpponent_0x416.h"
#include "proto/S_Contest_History_0x418.h"
#include "proto/S_Contest_InfoChange_0x417.h"
#include "proto/S_Contest_Info_0x410.h"
#include "proto/S_Contest_NewReport_0x413.h"
#include "proto/S_Contest_Rank_0x415.h"
#include "proto/S_Contest_Reports_0x414.h"
#include "pvp/heads/PlayerHeroes.h"
#include "startup/AppSignals.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace PB = Core::PB;

namespace {

// Keys of the one-shot reply handlers, apart from the permanent ones (keyed by the service).
constexpr char kOpenKey = 0, kChallengeKey = 0, kBuyKey = 0, kRankKey = 0, kHistoryKey = 0;

constexpr int kNoSilver = 11, kClosedMessage = 458, kNotBuyable = 461, kBuyLimit = 459, kBuyRefused = 350;
// Index of the word in the day data that packs the arena's two counters; HandlePassday() reads it
// for both signals.
constexpr std::size_t kDailyWord = 3;
constexpr int kPlaceholderText = 108;
constexpr std::uint32_t kPlaceholderFaction = 30;

struct ResultMessage {
    std::uint32_t result;
    int sysmsg;
};
// Challenge results that have a message for the player, as pairs of result and message id: result
// 3 shows message 451. A result not listed here shows nothing.
constexpr ResultMessage kChallengeMessages[] = {{2, 454}, {3, 451}, {4, 450}, {5, 452}, {7, 455}};

std::shared_ptr<CommonUI::CommonPlayer> Decode(const PB::CommonPlayerInfo& record) {
    return CommonUI::CommonPlayer::ParsePlayerInfo(record, nullptr, false);
}

} // namespace

// Creates signals of its own so that Initialize() has something to subscribe to even when Inject()
// has not run; Inject() replaces them with the shared ones.
ContestService::ContestService()
    : passsig(std::make_shared<Core::PassDaySignal>()),
      vipDataChange(std::make_shared<Core::VipDataChangeSignal>()),
      battleExitSignal(std::make_shared<Battle::BattleExitSignal>()) {
    instance = this;
}

// Clears the global pointer only if it still points here, so destroying an old service does not
// unset a newer one.
ContestService::~ContestService() {
    if (status_ != Core::InitState::None) Cleanup();
    if (instance == this) instance = nullptr;
}

void ContestService::Inject(Engine::Injector& injector) {
    instance = this;
    // The managers are kept as raw pointers, so the injector's objects must outlive their use
    // here. A manager that is not found leaves the earlier pointer in place.
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Battle::BattleManager>()) battleManager = found.get();
    userData = injector.Get<Core::UserData>();
    passsig = Core::ContextSignal<Core::PassDaySignal>(injector);
    vipDataChange = Core::ContextSignal<Core::VipDataChangeSignal>(injector);
    battleExitSignal = Core::ContextSignal<Battle::BattleExitSignal>(injector);
}

void ContestService::Initialize() {
    // A second call first undoes the earlier registration, so handlers and listeners are not
    // doubled.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    if (packetManager) {
        Core::PacketManager& pm = *packetManager;
        pm.AddCallback<PB::S_Contest_Info_0x410>(this, [this](const auto& m) { contestInfo(m); });
        pm.AddCallback<PB::S_Contest_NewReport_0x413>(this, [this](const auto& m) { contestNewReport(m); });
        pm.AddCallback<PB::S_Contest_Reports_0x414>(this, [this](const auto& m) { contestReports(m); });
        pm.AddCallback<PB::S_Contest_ChangeOpponent_0x416>(
            this, [this](const auto& m) { contestChangeOpponent(m); });
        pm.AddCallback<PB::S_Contest_InfoChange_0x417>(this,
                                                       [this](const auto& m) { contsetStateChange(m); });
        pm.AddCallback<PB::S_Battle_Request_0x210>(this, [this](const auto& m) { onBattleRequest(m); });
    } else {
        Core::Debugger::LogError("ContestService: no packet manager, arena messages are not followed");
    }
    listeners_.emplace_back(battleExitSignal.get(),
                            battleExitSignal->AddListener([this](Battle::BattleVO& b) { battleEnd(b); }));
    // The day change and the VIP data change carry the same word layout, so one handler serves
    // both.
    listeners_.emplace_back(passsig.get(),
                            passsig->AddListener([this](std::vector<std::uint64_t> d) { HandlePassday(d); }));
    listeners_.emplace_back(
        vipDataChange.get(),
        vipDataChange->AddListener([this](std::vector<std::uint64_t> d) { HandlePassday(d); }));
    status_ = Core::InitState::Inited;
}

// Removes the handler registered under the service's own key, and does nothing without a packet
// manager, so Cleanup() also works on a service that has none.
template <class M>
void ContestService::Drop() {
    if (packetManager) packetManager->RemoveCallback<M>(this);
}

void ContestService::Cleanup() {
    Drop<PB::S_Contest_Info_0x410>();
    Drop<PB::S_Contest_NewReport_0x413>();
    Drop<PB::S_Contest_Reports_0x414>();
    Drop<PB::S_Contest_ChangeOpponent_0x416>();
    Drop<PB::S_Contest_InfoChange_0x417>();
    Drop<PB::S_Battle_Request_0x210>();
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    inBattle = false;
    battlevo.reset();
    // Ends the life of the model: references obtained from model() before this point must not be
    // used afterwards. The next model() call builds a new one.
    model_.reset();
    rankConfig_.reset();
    status_ = Core::InitState::None;
}

// Builds the model on first use and reads its constants then, so a constant table set by hand must
// be in place before the first call. The table itself is kept through Cleanup() and serves the
// next model.
ContestModel& ContestService::model() {
    if (!model_) {
        model_ = std::make_unique<ContestModel>();
        if (!constTable && configManager)
            constTable = configManager->GetConfig<std::int32_t, PB::ConstVarsConfig>();
        model_->ReadConstants(Core::ConstVars(constTable.get()));
    }
    return *model_;
}

// Fetched on first use and held until Cleanup(). The result is null when there is neither a table
// nor a config manager, so callers have to test it.
const ContestRankTable* ContestService::rankConfig() {
    if (!rankConfig_ && configManager)
        rankConfig_ = configManager->GetConfig<std::int32_t, ContestRankConfig>();
    return rankConfig_.get();
}

void ContestService::ShowSysmsg(int id) {
    if (ports.showSysmsg) ports.showSysmsg(id);
}

// The result has one entry per record in the same order, and an entry may be null, hence the test
// before heroes are given. Heroes take the level of their decoded player.
PlayerList ContestService::ParsePlayers(const std::vector<PB::CommonPlayerInfo>& records,
                                        bool withHeroes) const {
    PlayerList players;
    players.reserve(records.size());
    for (const PB::CommonPlayerInfo& record : records) {
        players.push_back(Decode(record));
        if (withHeroes && players.back())
            PlayerHeroes::Give(*players.back(), record.heroes, players.back()->level);
    }
    return players;
}

// ---- requests ----

void ContestService::RequestContestInfo() {
    if (!packetManager) return;
    packetManager->Session().Proto(PB::C_Contest_Info_0x410{}).Wait({0x410}).Exec();
}

void ContestService::OpenContestView() {
    // Adds a second handler for the info message beside the permanent one. The permanent handler
    // updates the model; this one only decides whether the window opens.
    if (packetManager)
        packetManager->AddCallback<PB::S_Contest_Info_0x410>(&kOpenKey,
                                                             [this](const auto& m) { OnOpenReply(m); });
    RequestContestInfo();
}

void ContestService::OnOpenReply(const PB::S_Contest_Info_0x410& message) {
    // Removed at the first reply, since info messages also arrive for other reasons and would open
    // the window again.
    if (packetManager) packetManager->RemoveCallback<PB::S_Contest_Info_0x410>(&kOpenKey);
    if (message.status != 0) {
        if (ports.openArena) ports.openArena();
    } else {
        ShowSysmsg(kClosedMessage);
    }
}

// Waits for two messages, the challenge reply and the battle request: the first brings the result
// and the cooldown, the second reaches onBattleRequest(), which starts or marks the battle.
void ContestService::RequestChallenges(std::uint32_t playerId, std::function<void()> onComplete) {
    challengeDone_ = std::move(onComplete);
    if (!packetManager) return;
    packetManager->AddCallback<PB::S_Contest_Challenge_0x411>(&kChallengeKey,
                                                              [this](const auto& m) { OnChallengeReply(m); });
    PB::C_Contest_Challenge_0x411 request;
    request.playerId = playerId;
    packetManager->Session().Proto(request).Wait({0x411, 0x210}).Exec();
}

void ContestService::OnChallengeReply(const PB::S_Contest_Challenge_0x411& message) {
    if (packetManager) packetManager->RemoveCallback<PB::S_Contest_Challenge_0x411>(&kChallengeKey);
    for (const ResultMessage& entry : kChallengeMessages)
        if (entry.result == message.result) ShowSysmsg(entry.sysmsg);
    // The cooldown is optional in the reply; when it is absent the model keeps its value.
    if (message.battleCDSpecified()) model().battleCD = static_cast<int>(message.battleCD());
    // Moved into a local before the call, so the completion may start another challenge and store
    // its own completion without overwriting the function that is running.
    if (const std::function<void()> done = std::move(challengeDone_)) done();
}

// Buys only when count is below the free number and the purchases are below the limit. With a free
// number of 5, a count of 5 is refused at once, and 4 goes on to the limit check. Either refusal
// shows a message and returns without keeping or calling the completion.
void ContestService::RequestBuyCount(std::function<void()> onComplete) {
    ContestModel& m = model();
    if (m.count >= m.freeBattleNum()) {
        ShowSysmsg(kNotBuyable);
        return;
    }
    if (m.buyCount >= m.battleLimit()) {
        ShowSysmsg(kBuyLimit);
        return;
    }
    buyDone_ = std::move(onComplete);
    if (!packetManager) return;
    packetManager->AddCallback<PB::S_Contest_BuyCount_0x412>(&kBuyKey,
                                                             [this](const auto& r) { OnBuyCountReply(r); });
    packetManager->Session().Proto(PB::C_Contest_BuyCount_0x412{}).Wait({0x412}).Exec();
}

void ContestService::OnBuyCountReply(const PB::S_Contest_BuyCount_0x412& message) {
    if (packetManager) packetManager->RemoveCallback<PB::S_Contest_BuyCount_0x412>(&kBuyKey);
    if (message.result == 1) {
        ShowSysmsg(kBuyRefused);
    } else if (message.result == 0 && message.newCountSpecified()) {
        // One word carries both counters, count in the low 16 bits and purchases above them:
        // 0x00020005 means a count of 5 and 2 purchases.
        model().count = static_cast<int>(message.newCount() & 0xFFFFu);
        model().buyCount = static_cast<int>(message.newCount() >> 16);
    }
    // Runs whatever the result was, so the caller has to read the model to learn whether the
    // purchase succeeded.
    if (const std::function<void()> done = std::move(buyDone_)) done();
}

void ContestService::RequestReport() {
    if (packetManager) packetManager->Session().Proto(PB::C_Contest_Reports_0x414{}).Wait({0x414}).Exec();
}

void ContestService::RequestRank(std::function<void(const PlayerList&)> onComplete, int team) {
    rankDone_ = std::move(onComplete);
    // The team is not part of the request. It is remembered here and applied as a filter when the
    // reply comes.
    rankTeam_ = team;
    if (!packetManager) return;
    // One pending rank reply at a time: a second request replaces the first's handler.
    packetManager->AddCallback<PB::S_Contest_Rank_0x415>(&kRankKey,
                                                         [this](const auto& m) { OnRankReply(m); });
    PB::C_Contest_Rank_0x415 request;
    // Sends the version already held, so that the reply can be matched against the stored list.
    request.lastVer = model().lastRankVersion;
    packetManager->Session().Proto(request).Wait({0x415}).Exec();
}

void ContestService::OnRankReply(const PB::S_Contest_Rank_0x415& message) {
    // An equal version means the stored list still holds, and the players in the message are
    // ignored. Holding version 7, a reply with 7 keeps the list and a reply with 8 replaces it.
    if (message.ver != model().lastRankVersion) {
        rankVOs_ = ParsePlayers(message.players, false);
        model().lastRankVersion = message.ver;
    }
    // The handler goes before the completion runs; otherwise a completion that asks for ranks
    // again would have its new handler removed here.
    if (packetManager) packetManager->RemoveCallback<PB::S_Contest_Rank_0x415>(&kRankKey);
    if (const auto done = std::move(rankDone_)) done(RanksOfTeam(rankTeam_));
}

// Returns a new list in the stored order that shares the records with it. A params2 of 13 has 1 in
// its two low bits, so that player belongs to team 1.
PlayerList ContestService::RanksOfTeam(int team) const {
    PlayerList ranks;
    for (const auto& player : rankVOs_)
        if (static_cast<int>(player->params2 & 3u) == team) ranks.push_back(player);
    return ranks;
}

void ContestService::RequestChangeOpponent() {
    // An unset port counts as no silver, so the request is refused whenever refreshing has a
    // price. The silver is only compared here, not deducted.
    const std::int64_t silver = ports.silver ? ports.silver() : 0;
    if (silver < model().refreshCopper) {
        ShowSysmsg(kNoSilver);
        return;
    }
    if (packetManager)
        packetManager->Session().Proto(PB::C_Contest_ChangeOpponent_0x416{}).Wait({0x416}).Exec();
}

void ContestService::RequestHistory(std::function<void(const PlayerList&)> onComplete) {
    historyDone_ = std::move(onComplete);
    if (!packetManager) return;
    packetManager->AddCallback<PB::S_Contest_History_0x418>(&kHistoryKey,
                                                            [this](const auto& m) { OnHistoryReply(m); });
    packetManager->Session().Proto(PB::C_Contest_History_0x418{}).Wait({0x418}).Exec();
}

// Pads the history to three entries so that windows have a full set to show. Each placeholder
// takes the rank after the last entry: a single record of rank 1 is followed by 2 and 3, and an
// empty history gets 1, 2 and 3.
void ContestService::OnHistoryReply(const PB::S_Contest_History_0x418& message) {
    history_ = ParsePlayers(message.players, false);
    while (history_.size() < kHistoryMinimum) {
        auto placeholder = std::make_shared<CommonUI::CommonPlayer>();
        placeholder->name = Utils::Localized::Instance().Replace(kPlaceholderText);
        placeholder->faction = kPlaceholderFaction;
        placeholder->params1 = history_.empty() ? 1 : history_.back()->params1 + 1;
        history_.push_back(std::move(placeholder));
    }
    // Comes before the completion for the same reason as in OnRankReply(): a new request made
    // there registers under the same key.
    if (packetManager) packetManager->RemoveCallback<PB::S_Contest_History_0x418>(&kHistoryKey);
    if (const auto done = std::move(historyDone_)) done(history_);
}

// ---- pushes and replies ----

void ContestService::contestInfo(const PB::S_Contest_Info_0x410& message) {
    ContestModel& m = model();
    playerInfos_.clear();
    m.state(static_cast<int>(message.status));
    // Rank and team share one word, the rank in the low 16 bits: 0x0002000F is rank 15 in team 2.
    m.myRank = static_cast<int>(message.myRank & 0xFFFFu);
    m.myTeam = static_cast<int>(message.myRank >> 16);
    m.myScore = static_cast<int>(message.score());
    m.battleCD = static_cast<int>(message.battleCD);
    m.buyCount = static_cast<int>(message.buyCount);
    m.count = static_cast<int>(message.count);
    playerInfos_ = ParsePlayers(message.players, true);
    // During a battle the list is stored without a signal; battleEnd() sends it later. The false
    // flag sets this refresh apart from a changed opponent list or a finished battle, which both
    // send true.
    if (!inBattle) ListChange.Dispatch(playerInfos_, m.type(), false);
}

// Applies the new state at once, then asks for the full info, because this message is used for its
// status only. The reply updates the rest through contestInfo().
void ContestService::contsetStateChange(const PB::S_Contest_InfoChange_0x417& message) {
    model().state(static_cast<int>(message.status));
    RequestContestInfo();
}

void ContestService::contestChangeOpponent(const PB::S_Contest_ChangeOpponent_0x416& message) {
    // The server can refuse even after the local silver check passed. The opponents shown so far
    // then stay.
    if (message.result != 0) {
        ShowSysmsg(kNoSilver);
        return;
    }
    playerInfos_ = ParsePlayers(message.players, true);
    if (!inBattle) ListChange.Dispatch(playerInfos_, model().type(), true);
}

// Replaces both sides' lists completely, unlike contestNewReport(), which adds a single entry.
void ContestService::contestReports(const PB::S_Contest_Reports_0x414& message) {
    auto& lists = model().ContestReportVOs;
    for (auto& list : lists) list.clear();
    for (const PB::CommonPlayerInfo& record : message.replays) {
        auto report = std::make_shared<Battle::CommonReplayVO>(Battle::CommonReplayVO::ParsePkt(record));
        lists[static_cast<std::size_t>(report->side)].push_back(std::move(report));
    }
    // Puts the last record of the message first, in line with contestNewReport(), which inserts at
    // the front.
    for (auto& list : lists) std::reverse(list.begin(), list.end());
    ReplayListChange.Dispatch();
}

void ContestService::contestNewReport(const PB::S_Contest_NewReport_0x413& message) {
    if (!message.replay) return;
    auto report = std::make_shared<Battle::CommonReplayVO>(Battle::CommonReplayVO::ParsePkt(*message.replay));
    // Read before the report is moved into the list; the pointer is empty afterwards and the side
    // is needed again below.
    const int side = report->side;
    auto& list = model().ContestReportVOs[static_cast<std::size_t>(side)];
    list.insert(list.begin(), std::move(report));
    ReplayListChange.Dispatch();
    if (side == 1) {
        // Set before the signal goes out, so listeners find the flag already raised. Reports of
        // side 0 refresh the lists but leave the flag alone.
        model().hasNewReport = true;
        NewReplayChange.Dispatch();
    }
}

void ContestService::HandlePassday(const std::vector<std::uint64_t>& data) {
    // Data too short to hold the arena's word is ignored and the counters stay as they are.
    if (data.size() <= kDailyWord) return;
    const std::uint64_t word = data[kDailyWord];
    // Purchases are in the low half of this word and the count in the high half: 0x00050002 means
    // 2 purchases and a count of 5.
    model().buyCount = static_cast<int>(word & 0xFFFFu);
    model().count = static_cast<int>((word >> 16) & 0xFFFFu);
}

void ContestService::onBattleRequest(const PB::S_Battle_Request_0x210& message) {
    // Other results start nothing here, so inBattle stays as it was.
    if (message.result != 1) return;
    if (message.battleSys == kContestPvP2) {
        if (!battleManager) {
            Core::Debugger::LogError("ContestService: no battle service for an arena battle");
            return;
        }
        // The battle needs a request it can share ownership of, while the message belongs to the
        // caller, hence the clone. The shared pointer takes over the released copy.
        std::shared_ptr<PB::S_Battle_Request_0x210> request(
            static_cast<PB::S_Battle_Request_0x210*>(PB::Clone(message).release()));
        battlevo = battleManager->CreatePvPBattle(std::move(request));
        // Returns before inBattle is set; otherwise a battle that was not created would hold back
        // the list signals.
        if (!battlevo) return;
        // The quit handler and inBattle are both set before Start(), so a quit reported during the
        // start is already counted.
        battlevo->OnBattleQuit = [this](Battle::BattleVO& battle) { battleEnd(battle); };
        inBattle = true;
        battlevo->Start();
    } else if (message.battleSys == kContestPvP) {
        // The generic preview handler builds and runs it; its exit comes on the signal.
        inBattle = true;
    }
}

void ContestService::battleEnd(Battle::BattleVO& battle) {
    // The exit signal is not limited to arena battles, so other types are turned away before any
    // state is touched.
    if (battle.battleType != kContestPvP && battle.battleType != kContestPvP2) return;
    // Both the record's quit and the exit signal report a type-48 battle: the first
    // report ends the battle here, the second finds nothing running.
    if (!inBattle) return;
    ContestModel& m = model();
    // A lost battle costs one from the count and a win costs nothing: 3 becomes 2 after a loss,
    // and 0 stays 0.
    if (!battle.resultVO.isWin) m.count = std::max(0, m.count - 1);
    battle.OnBattleQuit = nullptr;
    // Lowered before the signal below, so listeners see the battle as over and a second report of
    // the same exit stops at the check above.
    inBattle = false;
    // Passes on the list as last stored, including opponents that arrived during the battle.
    ListChange.Dispatch(playerInfos_, m.type(), true);
    // Only type 10 shows its loot from here, and only when there is some.
    if (battle.battleType == kContestPvP && !battle.resultVO.loots.empty() && ports.showItems)
        ports.showItems(battle.resultVO.loots);
    // True only for a battle this service created; a type-10 battle is not held in battlevo and
    // has nothing to release.
    if (&battle == battlevo.get()) {
        // The record called here may be the one being released: keep it until the call ends.
        const std::shared_ptr<Battle::BattleVO> done = std::move(battlevo);
    }
}

} // namespace Vek::Module::NationWar
