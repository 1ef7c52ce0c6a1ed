/*
 * Turns the server's equipment boss messages into model changes and signals, and a chosen level
 * into a fight or sweep request. A fight runs from SendEquipBossFight through OnFight and
 * OnBattleRequest to OnFightResult. OnFight and OnFightResult act only when the message's level is
 * the selected one, while OnBattleRequest goes by the message alone. Inject belongs before
 * Initialize, which registers on the packet manager and the signals held at that moment; Cleanup
 * undoes those registrations but leaves the model to Logout.
 */
#include "pve/bosses/EquipBossService.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserSignals.h"
#include "proto/C_EquipBoss_Fight_0x191.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_EquipBoss_FightResult_0x192.h"
#include "proto/S_EquipBoss_Fight_0x191.h"
#include "proto/S_EquipBoss_Info_0x190.h"
#include "startup/AppSignals.h"

#include <algorithm>
#include <utility>

namespace Vek::Module::EquipBoss {

namespace PB = Core::PB;

// The signals made here give Initialize something to listen to even if Inject was never called.
EquipBossService::EquipBossService()
    : passDaySignal(std::make_shared<Core::PassDaySignal>()),
      vipDataChange(std::make_shared<Core::VipDataChangeSignal>()) {
    instance = this;
    // The manager is looked up at each call, so one injected later is used; without one the port
    // returns null.
    ports.createBattle = [this](const std::vector<int>& enemies, int boss,
                                const PB::S_Battle_Request_0x210& message) {
        return battleManager ? battleManager->CreatePVEBattle(enemies, boss, message, 0) : nullptr;
    };
}

EquipBossService::~EquipBossService() {
    if (status_ != Core::InitState::None) Cleanup();
    // A newer service may have taken over the instance, so only its current holder clears it.
    if (instance == this) instance = nullptr;
}

// A manager the injector lacks leaves the earlier pointer in place. The signals are replaced
// outright, and listeners already added stay on the old ones.
void EquipBossService::Inject(Engine::Injector& injector) {
    instance = this;
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Battle::BattleManager>()) battleManager = found.get();
    passDaySignal = Core::ContextSignal<Core::PassDaySignal>(injector);
    vipDataChange = Core::ContextSignal<Core::VipDataChangeSignal>(injector);
}

void EquipBossService::Initialize() {
    // Without this, a second call would add the day listeners again and each update would run
    // twice.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    if (packetManager) {
        packetManager->AddCallback<PB::S_EquipBoss_Info_0x190>(this, [this](const auto& m) { OnInfo(m); });
        packetManager->AddCallback<PB::S_EquipBoss_Fight_0x191>(this, [this](const auto& m) { OnFight(m); });
        packetManager->AddCallback<PB::S_EquipBoss_FightResult_0x192>(
            this, [this](const auto& m) { OnFightResult(m); });
        packetManager->AddCallback<PB::S_Battle_Request_0x210>(this,
                                                               [this](const auto& m) { OnBattleRequest(m); });
    } else {
        // The service still becomes Inited and follows the day signals.
        Core::Debugger::LogError(
            "EquipBossService: no packet manager, equipment boss messages are not followed");
    }
    listeners_.emplace_back(
        passDaySignal.get(),
        passDaySignal->AddListener([this](std::vector<std::uint64_t> d) { OnDailyData(d); }));
    listeners_.emplace_back(
        vipDataChange.get(),
        vipDataChange->AddListener([this](std::vector<std::uint64_t> d) { OnDailyData(d); }));
    status_ = Core::InitState::Inited;
}

void EquipBossService::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_EquipBoss_Info_0x190>(this);
        packetManager->RemoveCallback<PB::S_EquipBoss_Fight_0x191>(this);
        packetManager->RemoveCallback<PB::S_EquipBoss_FightResult_0x192>(this);
        packetManager->RemoveCallback<PB::S_Battle_Request_0x210>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    // Row pointers handed out earlier may die with the table, so they must not be kept past
    // Cleanup.
    equipBossConfigSet.reset();
    status_ = Core::InitState::None;
}

// The selected level returns to 0, so a late result for a real level is ignored after logout.
// Registrations stay for the next login.
void EquipBossService::Logout() {
    model_ = EquipBossModel{};
    battle_.Reset();
}

// Null without a configuration manager; a failed fetch is tried again at the next call.
EquipBossTable* EquipBossService::EquipBossConfigSet() {
    if (!equipBossConfigSet && configManager)
        equipBossConfigSet = configManager->GetConfig<std::int32_t, EquipBossConfig>();
    return equipBossConfigSet.get();
}

std::vector<const EquipBossConfig*> EquipBossService::EquipBossConfigList() {
    std::vector<const EquipBossConfig*> rows;
    if (EquipBossTable* table = EquipBossConfigSet())
        for (const EquipBossConfig& row : table->Values()) rows.push_back(&row);
    // FirstLevelId and LastLevelId take the two ends of this list, so it must ascend by id.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EquipBossConfig* a, const EquipBossConfig* b) { return a->id() < b->id(); });
    return rows;
}

int EquipBossService::FirstLevelId() {
    const auto rows = EquipBossConfigList();
    return rows.empty() ? 0 : rows.front()->id();
}

int EquipBossService::LastLevelId() {
    const auto rows = EquipBossConfigList();
    return rows.empty() ? 0 : rows.back()->id();
}

// Level 0 stands for nothing passed yet and is not looked up.
const EquipBossConfig* EquipBossService::MaxPassConfig() {
    EquipBossTable* table = EquipBossConfigSet();
    return model_.maxPassLevelId == 0 || !table ? nullptr : (*table)[model_.maxPassLevelId];
}

int EquipBossService::MaxFightCount() const {
    return std::max(0, ports.vipFightCount ? ports.vipFightCount() : 0);
}

// With 3 tries allowed and 5 used this gives 0, not -2.
int EquipBossService::LeftFightCount() const { return std::max(0, MaxFightCount() - model_.usedCount); }

// Does not touch the model: the caller sets the selected level and the fight type itself, since
// OnFightResult reads both when the answer comes.
void EquipBossService::SendEquipBossFight(int levelId, int mtype) {
    if (!packetManager) return;
    PB::C_EquipBoss_Fight_0x191 request;
    request.boss = static_cast<std::uint32_t>(levelId);
    request.type = static_cast<std::uint32_t>(mtype);
    packetManager->Session().Proto(request).Wait({0x191, 0x192, 0x210}).Exec();
}

// Takes the server's level as it is, even a lower one, whereas OnFightResult only raises it.
void EquipBossService::OnInfo(const PB::S_EquipBoss_Info_0x190& message) {
    model_.maxPassLevelId = static_cast<int>(message.boss);
    model_.usedCount = static_cast<int>(message.num);
    EquipBossSignal::equipBossInitSignal.Dispatch();
}

void EquipBossService::OnFight(const PB::S_EquipBoss_Fight_0x191& message) {
    if (static_cast<int>(message.boss) != model_.currentSelectLevelId) return;
    EquipBossSignal::equipBossCanFightSignal.Dispatch(message.result == 0);
}

void EquipBossService::OnFightResult(const PB::S_EquipBoss_FightResult_0x192& message) {
    const int level = static_cast<int>(message.boss);
    if (level != model_.currentSelectLevelId) return;
    // The number is the day's total, not an increment; a message without it leaves the count
    // alone.
    if (message.numSpecified()) {
        model_.usedCount = static_cast<int>(message.num());
        EquipBossSignal::equipBossLeftCountChangeSignal.Dispatch();
    }
    // Cleared on a defeat too, so items of an earlier result never pass for this one's.
    model_.rewardItems.clear();
    for (const std::uint64_t word : message.items)
        if (Inventory::ItemPtr item = ports.makeItem ? ports.makeItem(word) : nullptr)
            model_.rewardItems.push_back(std::move(item));
    const bool won = message.win == 0;
    // Sent before the highest level rises, so listeners can still tell a first pass: on winning
    // 1004 after 1003 they read 1003. The init signal below follows once the level is updated.
    EquipBossSignal::equipBossFightResultSignal.Dispatch(won);
    // The maximum keeps a repeated win on a lower level from taking progress back.
    if (won) model_.maxPassLevelId = std::max(model_.maxPassLevelId, level);
    // A normal fight leaves its items in the model without opening the window from here.
    if (model_.currentFightType == EquipBossModel::WIPE && !model_.rewardItems.empty()) battle_.ShowRewards();
    EquipBossSignal::equipBossInitSignal.Dispatch();
}

void EquipBossService::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    // The gem boss service listens to the same message, so the battle type decides which of the
    // two answers.
    if (static_cast<int>(message.battleSys) != kBattleType || message.result != 1) return;
    if (message.para.empty()) {
        Core::Debugger::LogWarning("EquipBossService onBattleRequest: the request names no level");
        return;
    }
    EquipBossTable* table = EquipBossConfigSet();
    const EquipBossConfig* row = table ? (*table)[static_cast<std::int32_t>(message.para[0])] : nullptr;
    if (!row) return;
    const std::vector<int> enemies(row->troopIds.begin(), row->troopIds.end());
    battle_.Start(ports.createBattle(enemies, row->bossId(), message));
}

void EquipBossService::OnDailyData(const std::vector<std::uint64_t>& data) {
    if (data.size() <= kDailyEntry) return;
    // Only the low 32 bits of the entry count: 0x100000002 reads as 2.
    model_.usedCount = static_cast<int>(static_cast<std::uint32_t>(data[kDailyEntry]));
    EquipBossSignal::equipBossInitSignal.Dispatch();
}

} // namespace Vek::Module::EquipBoss
