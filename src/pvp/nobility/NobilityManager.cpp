/*
 * Turns nobility packets into model state and user actions into requests. Start hooks a handler to
 * each standing message and listens to the two daily signals; the handlers write to the model, and
 * views hear of it through the model's callbacks, a rank list's own signal or the ports. No
 * request returns its answer: the reply arrives later in its handler. The house list works
 * differently, as its handler is added with the request and removed by the reply, while the house
 * and its continuation wait in members.
 */
#include "pvp/nobility/NobilityManager.h"

#include "core/Debugger.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Leadboard_Req_0x600.h"
#include "proto/C_Nobility_Attack_0x402.h"
#include "proto/C_Nobility_BuyCount_0x409.h"
#include "proto/C_Nobility_Info_0x400.h"
#include "proto/C_Nobility_List_0x401.h"
#include "proto/C_Nobility_ReplayList_0x404.h"
#include "proto/C_Nobility_ResetCD_0x406.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "proto/S_Nobility_AttackFail_0x402.h"
#include "proto/S_Nobility_AttackResult_0x403.h"
#include "proto/S_Nobility_BuyCount_0x409.h"
#include "proto/S_Nobility_Info_0x400.h"
#include "proto/S_Nobility_List_0x401.h"
#include "proto/S_Nobility_NewReplay_0x408.h"
#include "proto/S_Nobility_ReplayList_0x404.h"
#include "proto/S_Nobility_ResetCD_0x406.h"
#include "proto/S_Nobility_Salary_0x407.h"
#include "pvp/heads/PlayerHeroes.h"
#include "startup/AppSignals.h"

namespace Vek::Module::NationWar {

namespace PB = Core::PB;

namespace {

// The key of the house list's one-shot handler.
constexpr char kListKey = 0;
// Index of the daily data word that holds the nobility harvest and counts, so OnDaily needs at
// least five words.
constexpr std::size_t kDailyWord = 4;
// System message ids: the first is shown when the gold does not cover the reset, the second asks
// for confirmation before paying.
constexpr int kNoGold = 1, kConfirmReset = 325;

struct ReasonMessage {
    std::uint32_t reason;
    int sysmsg;
};
// Pairs the server's refusal reason with the system message to show, for example reason 4 with
// message 523. A reason without an entry shows nothing.
constexpr ReasonMessage kAttackFailures[] = {{1, 322}, {2, 320}, {3, 323}, {4, 523}, {5, 331}, {6, 970}};

// Used for house holders and rank lists alike, so both read a player record with the same
// arguments.
std::shared_ptr<CommonUI::CommonPlayer> Decode(const PB::CommonPlayerInfo& record) {
    return CommonUI::CommonPlayer::ParsePlayerInfo(record, nullptr, false);
}

} // namespace

NobilityManager::NobilityManager(Core::PacketManager* packets, NobilityModel& model,
                                 std::shared_ptr<Core::UserData> user)
    : packets_(packets), model_(model), user_(std::move(user)) {}

// The registered lambdas capture this, so they have to be gone before the object is. Packet
// handlers are removed under the same keys they were added with.
NobilityManager::~NobilityManager() {
    // Start may add these even without a packet manager, so they are removed ahead of the early
    // return.
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    if (!packets_ || !started_) return;
    packets_->RemoveCallback<PB::S_Nobility_Info_0x400>(this);
    packets_->RemoveCallback<PB::S_Nobility_AttackFail_0x402>(this);
    packets_->RemoveCallback<PB::S_Nobility_AttackResult_0x403>(this);
    packets_->RemoveCallback<PB::S_Nobility_ReplayList_0x404>(this);
    packets_->RemoveCallback<PB::S_Leadboard_Rank_0x600>(this);
    packets_->RemoveCallback<PB::S_Nobility_ResetCD_0x406>(this);
    packets_->RemoveCallback<PB::S_Nobility_Salary_0x407>(this);
    packets_->RemoveCallback<PB::S_Nobility_NewReplay_0x408>(this);
    packets_->RemoveCallback<PB::S_Nobility_BuyCount_0x409>(this);
    packets_->RemoveCallback<PB::S_Nobility_List_0x401>(&kListKey);
}

// started_ keeps a second call from adding the packet handlers again, and tells the destructor
// whether there are any to remove.
void NobilityManager::Start(Core::PassDaySignal* passDay, Core::VipDataChangeSignal* vipData) {
    Core::Debugger::Log("NobilityManager Start");
    if (packets_ && !started_) {
        Core::PacketManager& pm = *packets_;
        pm.AddCallback<PB::S_Nobility_Info_0x400>(this, [this](const auto& m) { OnInfo(m); });
        pm.AddCallback<PB::S_Nobility_AttackFail_0x402>(this, [this](const auto& m) { OnAttackFail(m); });
        pm.AddCallback<PB::S_Nobility_AttackResult_0x403>(this, [this](const auto& m) { OnAttackResult(m); });
        pm.AddCallback<PB::S_Nobility_ReplayList_0x404>(this, [this](const auto& m) { OnReplayList(m); });
        pm.AddCallback<PB::S_Leadboard_Rank_0x600>(this, [this](const auto& m) { OnRank(m); });
        pm.AddCallback<PB::S_Nobility_ResetCD_0x406>(this, [this](const auto& m) { OnResetCD(m); });
        pm.AddCallback<PB::S_Nobility_Salary_0x407>(this, [this](const auto& m) { OnSalary(m); });
        // New defence reports are counted by the info message; the push itself is not read.
        pm.AddCallback<PB::S_Nobility_NewReplay_0x408>(this, [](const auto&) {});
        pm.AddCallback<PB::S_Nobility_BuyCount_0x409>(this, [this](const auto& m) { OnBuyCount(m); });
        started_ = true;
    }
    // Both signals carry the same vector of words, so one helper feeds either into OnDaily. A null
    // signal is skipped, and the subscription is kept for the destructor.
    const auto listen = [this](Engine::Signal<std::vector<std::uint64_t>>* signal) {
        if (signal)
            listeners_.emplace_back(
                signal, signal->AddListener([this](std::vector<std::uint64_t> d) { OnDaily(d); }));
    };
    listen(passDay);
    listen(vipData);
}

void NobilityManager::ShowSysmsg(int id) {
    if (ports.showSysmsg) ports.showSysmsg(id);
}

// ---- requests ----

void NobilityManager::SendNobilityInfo() {
    if (packets_) packets_->Session().Empty<PB::C_Nobility_Info_0x400>().Wait({0x400}).Exec();
}

// Asks for the holders of a house; onComplete runs from OnList once the same house object has been
// refilled. One request is pending at a time: a newer call replaces the stored house and
// continuation.
void NobilityManager::SendNobilityList(std::shared_ptr<NobilityHouseVO> house, bool force,
                                       std::function<void(NobilityHouseVO&)> onComplete) {
    if (!house) return;
    pendingHouse_ = std::move(house);
    pendingList_ = std::move(onComplete);
    if (!packets_) return;
    packets_->AddCallback<PB::S_Nobility_List_0x401>(&kListKey, [this](const auto& m) { OnList(m); });
    PB::C_Nobility_List_0x401 request;
    // A forced request sends 0 in place of the lord, yet OnList still compares the reply's lord
    // with the one in the house's own row.
    request.lord = force || !pendingHouse_->config ? 0 : pendingHouse_->config->lord();
    packets_->Session().Proto(request).Wait({0x401}).Exec();
}

// The position is the holder's index in the house's players, which OnList fills in the order of
// the packet.
void NobilityManager::SendNobilityAttack(int position) {
    if (!packets_) return;
    PB::C_Nobility_Attack_0x402 request;
    request.position = static_cast<std::uint32_t>(position);
    // 0x402 is the refusal, handled by OnAttackFail. The outcome of a fight comes as 0x403 to
    // OnAttackResult and is not among the ids waited for.
    packets_->Session().Proto(request).Wait({0x210, 0x402}).Exec();
}

void NobilityManager::SendNobilityReplayList() {
    if (packets_) packets_->Session().Proto(PB::C_Nobility_ReplayList_0x404{}).Wait({0x404}).Exec();
}

// Checks the gold locally before asking. With a cost of 20, 19 gold shows the message and 20 opens
// the confirmation; a missing user counts as 0 gold. The cool-down itself changes only when
// OnResetCD gets the reply.
void NobilityManager::SendResetCD() {
    const std::int64_t gold = user_ ? user_->Account.gold : 0;
    if (gold < model_.speedUpCost) {
        ShowSysmsg(kNoGold);
        return;
    }
    // Runs on confirmation, possibly long after this method has returned, so the manager must
    // still exist then. Without a confirm port nothing is sent.
    auto send = [this] {
        if (packets_) packets_->Session().Proto(PB::C_Nobility_ResetCD_0x406{}).Wait({0x406}).Exec();
    };
    if (ports.confirm) ports.confirm(kConfirmReset, std::to_string(model_.speedUpCost), send);
}

void NobilityManager::SendNobilityBuyCount() {
    // Sent without Wait, unlike the other requests; the new count or the refusal arrives in
    // OnBuyCount.
    if (packets_) packets_->Session().Proto(PB::C_Nobility_BuyCount_0x409{}).Exec();
}

void NobilityManager::SendNobilityRank(std::uint32_t faction, std::uint32_t version) {
    if (!packets_) return;
    PB::C_Leadboard_Req_0x600 request;
    // Country 2 asks for type 0x102, and OnRank takes the country back out of the low byte.
    request.type = faction + kRankType;
    request.ver = version;
    packets_->Session().Proto(request).Wait({0x600}).Exec();
}

// ---- replies and pushes ----

void NobilityManager::OnInfo(const PB::S_Nobility_Info_0x400& message) {
    Core::Debugger::Log("S_Nobility_Info_0x400");
    model_.totalHarvest = message.totalHarvest;
    // Stamps the current time as well, so the seconds run from the arrival of this message.
    model_.attackCD(static_cast<int>(message.attackCD));
    model_.newReplays = message.newReplays;
    // Passes no notification, because OnInfoChanged is called below once all fields and the
    // harvest port are set; true here would notify twice.
    model_.ProcessCount(message.count, false);
    if (ports.setTotalGain) ports.setTotalGain(static_cast<int>(model_.totalHarvest));
    if (model_.OnInfoChanged) model_.OnInfoChanged();
}

// Builds a house holder. A player's record is used as decoded, with heroes from the packet. A
// computer holder is recognised by its info, for example 0x100007, which leaves 0x100000 once the
// low 20 bits are masked off; its name and id come from the table row and its heroes from the
// legion port.
std::shared_ptr<CommonUI::CommonPlayer> NobilityManager::Holder(const PB::CommonPlayerInfo& record,
                                                                const NobilityConfig* row) const {
    auto holder = Decode(record);
    if (!IsComputerHolder(record.info)) {
        PlayerHeroes::Give(*holder, record.heroes, holder->level);
        return holder;
    }
    // A computer holder's id names the legion that fights for it.
    holder->isNpc = true;
    if (row) holder->name = row->npcName();
    // Must come before playerId is overwritten below, since until then it holds the legion id.
    if (ports.legionHeroes) holder->heros = ports.legionHeroes(static_cast<int>(holder->playerId));
    PlayerHeroes::Give(*holder, holder->heros, holder->level);
    // Without a row the id becomes 0 and the name stays as decoded.
    holder->playerId = row ? static_cast<std::uint32_t>(row->npcId()) : 0;
    // Comes after the heroes are set, as the record arrived without the legion's heroes.
    holder->UpdateBattlePoint();
    return holder;
}

void NobilityManager::OnList(const PB::S_Nobility_List_0x401& message) {
    // One reply ends the request, even one that the checks below reject.
    if (packets_) packets_->RemoveCallback<PB::S_Nobility_List_0x401>(&kListKey);
    // Both are moved into locals first, so the continuation may send another list request without
    // this call disturbing the new pending pair.
    const std::shared_ptr<NobilityHouseVO> house = std::move(pendingHouse_);
    const auto done = std::move(pendingList_);
    if (!house || !done || !house->config || message.lord != house->config->lord()) return;
    // Looked up again rather than kept, so the row matches the account's present merged-server
    // value. It can be null, which Holder accepts.
    house->config = model_.GetNobilityRow(message.lord);
    house->players.clear();
    for (const PB::CommonPlayerInfo& record : message.players)
        house->players.push_back(Holder(record, house->config));
    done(*house);
}

void NobilityManager::OnAttackFail(const PB::S_Nobility_AttackFail_0x402& message) {
    // The count is optional in a refusal; without it the stored attempts stay as they were.
    if (message.countSpecified()) model_.ProcessCount(message.count(), true);
    for (const ReasonMessage& entry : kAttackFailures)
        if (entry.reason == message.reason) ShowSysmsg(entry.sysmsg);
}

void NobilityManager::OnAttackResult(const PB::S_Nobility_AttackResult_0x403& message) {
    model_.ProcessCount(message.count, true);
    if (message.newBattleCDSpecified()) model_.attackCD(static_cast<int>(message.newBattleCD()));
}

void NobilityManager::OnReplayList(const PB::S_Nobility_ReplayList_0x404& message) {
    // The message replaces both lists, so reports it does not repeat are gone afterwards.
    for (auto& list : model_.replayLists) list.clear();
    for (const PB::CommonPlayerInfo& record : message.replays) {
        auto report = std::make_shared<Battle::CommonReplayVO>(Battle::CommonReplayVO::ParsePkt(record));
        // The side picks one of two lists, so it has to be 0 or 1. It is read before push_back
        // moves the pointer away.
        model_.replayLists[static_cast<std::size_t>(report->side)].push_back(std::move(report));
    }
    if (model_.OnReplayChanged) model_.OnReplayChanged();
}

void NobilityManager::OnRank(const PB::S_Leadboard_Rank_0x600& message) {
    // Type 0x102 gives country 2. A low byte of 3 or more has no rank list and is dropped.
    const std::uint32_t faction = message.type & 0xFFu;
    if (faction >= NobilityModel::kFactions) return;
    const std::shared_ptr<NobilityRankListVO>& list = model_.rankLists[faction];
    // The lists are null before Initialize and after Cleanup. An equal version means the players
    // held are current, so nothing is rebuilt or dispatched.
    if (!list || message.ver == list->version) return;
    list->faction = faction;
    list->version = message.ver;
    list->players.clear();
    for (const PB::CommonPlayerInfo& record : message.cpi) list->players.push_back(Decode(record));
    list->isValid = true;
    list->isChanged = true;
    // Dispatched last, so listeners find the new players, version and flags in place.
    list->onChange.Dispatch();
}

void NobilityManager::OnResetCD(const PB::S_Nobility_ResetCD_0x406& message) {
    // Any result but 0 leaves the running cool-down alone.
    if (message.result == 0) model_.attackCD(0);
}

void NobilityManager::OnSalary(const PB::S_Nobility_Salary_0x407& message) {
    if (ports.setLastGain) ports.setLastGain(static_cast<int>(message.time));
}

void NobilityManager::OnBuyCount(const PB::S_Nobility_BuyCount_0x409& message) {
    // The count is read only on success; results 1 and 2 become system messages and leave the
    // attempts unchanged.
    switch (message.result) {
        case 0:
            model_.ProcessCount(message.count(), true);
            break;
        case 1:
            ShowSysmsg(10);
            break;
        case 2:
            ShowSysmsg(459);
            break;
        default:
            Core::Debugger::LogError("S_Nobility_BuyCount_0x409 result=" + std::to_string(message.result));
    }
}

void NobilityManager::OnDaily(const std::vector<std::uint64_t>& data) {
    if (data.size() <= kDailyWord) return;
    const std::uint64_t word = data[kDailyWord];
    // The harvest is in the low 15 bits, so at most 32767, and the count word starts at bit 28.
    // For example 0x500001F4 gives a harvest of 500 and a count word of 5.
    model_.totalHarvest = static_cast<std::uint32_t>(word & 0x7FFFu);
    model_.ProcessCount(static_cast<std::uint32_t>(word >> 28), true);
}

} // namespace Vek::Module::NationWar
