/*
 * Keeps the gem boss roster in step with the server and starts the battles it asks for. OnInfo
 * builds the roster from the sorted table, and the other handlers find their boss in it by id, so
 * until the first OnInfo they find none. Boss words of fights, battle requests and results carry
 * the id in the low 8 bits and the difficulty index above them. OnFightResult then moves attempts,
 * difficulty and unlocking forward in place, without waiting for a new roster.
 */
#include "pve/bosses/GemBossService.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "proto/C_GemBoss_Fight_0x181.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_GemBoss_FightResult_0x182.h"
#include "proto/S_GemBoss_Fight_0x181.h"
#include "proto/S_GemBoss_Info_0x180.h"
#include "startup/AppSignals.h"

#include <algorithm>
#include <utility>

namespace Vek::Module::GemBoss {

namespace PB = Core::PB;

GemBossService::GemBossService() : passDaySignal(std::make_shared<Core::PassDaySignal>()) {
    instance = this;
    // Reads the manager at call time, so Inject may set it after construction; null without one.
    ports.createBattle = [this](const std::vector<int>& enemies, int boss,
                                const PB::S_Battle_Request_0x210& message) {
        return battleManager ? battleManager->CreatePVEBattle(enemies, boss, message, 0) : nullptr;
    };
}

GemBossService::~GemBossService() {
    // The registered callbacks capture this object and must be gone before it is.
    if (status_ != Core::InitState::None) Cleanup();
    if (instance == this) instance = nullptr;
}

// The managers are kept as plain pointers that this service does not own. Called after Initialize,
// it would leave the day listener on the former signal.
void GemBossService::Inject(Engine::Injector& injector) {
    instance = this;
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Battle::BattleManager>()) battleManager = found.get();
    passDaySignal = Core::ContextSignal<Core::PassDaySignal>(injector);
}

void GemBossService::Initialize() {
    // Drops the earlier registrations first, so that repeating the call does not double the day
    // listener.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    if (packetManager) {
        packetManager->AddCallback<PB::S_GemBoss_Info_0x180>(this, [this](const auto& m) { OnInfo(m); });
        packetManager->AddCallback<PB::S_GemBoss_Fight_0x181>(this, [this](const auto& m) { OnFight(m); });
        packetManager->AddCallback<PB::S_GemBoss_FightResult_0x182>(
            this, [this](const auto& m) { OnFightResult(m); });
        packetManager->AddCallback<PB::S_Battle_Request_0x210>(this,
                                                               [this](const auto& m) { OnBattleRequest(m); });
    } else {
        Core::Debugger::LogError("GemBossService: no packet manager, gem boss messages are not followed");
    }
    listeners_.emplace_back(passDaySignal.get(), passDaySignal->AddListener(
                                                     [this](std::vector<std::uint64_t> d) { OnPassDay(d); }));
    status_ = Core::InitState::Inited;
}

void GemBossService::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_GemBoss_Info_0x180>(this);
        packetManager->RemoveCallback<PB::S_GemBoss_Fight_0x181>(this);
        packetManager->RemoveCallback<PB::S_GemBoss_FightResult_0x182>(this);
        packetManager->RemoveCallback<PB::S_Battle_Request_0x210>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    gemBossConfigSet.reset();
    status_ = Core::InitState::None;
}

// Empties the roster, so fight messages find no boss until the next OnInfo. The callbacks and the
// table stay.
void GemBossService::Logout() {
    model_ = GemBossModel{};
    battle_.Reset();
}

GemBossTable* GemBossService::GemBossConfigSet() {
    if (!gemBossConfigSet && configManager)
        gemBossConfigSet = configManager->GetConfig<std::int32_t, GemBossConfig>();
    return gemBossConfigSet.get();
}

std::vector<const GemBossConfig*> GemBossService::GemBossConfigList() {
    std::vector<const GemBossConfig*> rows;
    if (GemBossTable* table = GemBossConfigSet())
        for (const GemBossConfig& row : table->Values()) rows.push_back(&row);
    // The order carries meaning: OnInfo matches status words to rows by position and takes the
    // following row as the next boss.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GemBossConfig* a, const GemBossConfig* b) { return a->id() < b->id(); });
    return rows;
}

// The pointer leads into the roster's vector and is void once OnInfo or Logout rebuilds it. Null
// for an unknown id.
GemBossVO* GemBossService::GetGemBossVO(int id) {
    const auto found =
        std::find_if(model_.vos.begin(), model_.vos.end(), [id](const GemBossVO& vo) { return vo.id == id; });
    return found == model_.vos.end() ? nullptr : &*found;
}

void GemBossService::SendGemBossFight(int bossId, int difficulty, int mtype) {
    if (!packetManager) return;
    PB::C_GemBoss_Fight_0x181 request;
    // Boss 5 at difficulty 2 becomes 5 + 512 = 517. An id above 255 would spill into the
    // difficulty bits.
    request.boss = static_cast<std::uint32_t>(bossId) | (static_cast<std::uint32_t>(difficulty) << 8);
    request.type = static_cast<std::uint32_t>(mtype);
    packetManager->Session().Proto(request).Wait({0x181, 0x210}).Exec();
}

int GemBossService::GetMaxCanFightCount() const {
    return static_cast<int>(
        std::count_if(model_.vos.begin(), model_.vos.end(), [](const GemBossVO& vo) { return vo.isUnLock; }));
}

// With one attempt a day, this counts the unlocked bosses not yet passed today.
int GemBossService::GetPassFightCount() const {
    return static_cast<int>(std::count_if(model_.vos.begin(), model_.vos.end(), [](const GemBossVO& vo) {
        return vo.isUnLock && vo.passTimes < GemBossModel::MAX_PASS_TIMES;
    }));
}

void GemBossService::OnInfo(const PB::S_GemBoss_Info_0x180& message) {
    // Voids every GemBossVO pointer taken before; holders must look their boss up again after the
    // init signal.
    model_.vos.clear();
    const std::vector<const GemBossConfig*> rows = GemBossConfigList();
    if (message.bossStatus.size() < rows.size())
        Core::Debugger::LogWarning("GemBossService S_GemBoss_Info_0x180 carries " +
                                   std::to_string(message.bossStatus.size()) + " status words for " +
                                   std::to_string(rows.size()) + " bosses; the missing ones read 0");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::uint32_t word = i < message.bossStatus.size() ? message.bossStatus[i] : 0;
        // The reference holds only for this round, as the next emplace_back may move the elements.
        GemBossVO& vo = model_.vos.emplace_back();
        vo.id = rows[i]->id();
        // The last row keeps its own id, which OnFightResult reads as the end of the chain.
        vo.nextId = i + 1 < rows.size() ? rows[i + 1]->id() : vo.id;
        // A word of 0x0203 means 3 attempts today and highest difficulty index 2.
        vo.passTimes = static_cast<int>(word & 0xFF);
        vo.maxDifficulty = static_cast<int>(word >> 8);
        // bossOpen is a count from the lowest id: 3 unlocks rows 0 to 2.
        vo.isUnLock = i + 1 <= message.bossOpen;
        // Points into the table, so it is good only while that table lives.
        vo.config = rows[i];
    }
    GemBossSignal::gemBossInitSignal.Dispatch();
}

// Changes no attempts; those move when the result arrives. A refusal is only logged and leaves the
// menu open.
void GemBossService::OnFight(const PB::S_GemBoss_Fight_0x181& message) {
    if (!GetGemBossVO(static_cast<int>(message.boss & 0xFF))) return;
    if (message.result == 0) {
        if (ports.closeMenu) ports.closeMenu(kInfoMenu);
    } else {
        Core::Debugger::Log("GemBossService S_GemBoss_Fight_0x181 result : " +
                            std::to_string(message.result));
    }
}

void GemBossService::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    if (static_cast<int>(message.battleSys) != kBattleType || message.result != 1) return;
    if (message.para.empty()) {
        Core::Debugger::LogWarning("GemBossService onBattleRequest obj.para is NULL or Empty");
        return;
    }
    const GemBossVO* vo = GetGemBossVO(static_cast<int>(message.para[0] & 0xFF));
    if (!vo || !vo->config) return;
    // A first value of 0x0105 names boss 5 at difficulty 1. The index is unsigned, so the upper
    // bound below is enough.
    const std::size_t difficulty = message.para[0] >> 8;
    const GemBossConfig& row = *vo->config;
    // Both lists are indexed below and may differ in length, so each is checked.
    if (difficulty >= row.troopIdStrs.size() || difficulty >= row.realBossIds.size()) {
        Core::Debugger::LogWarning("GemBossService onBattleRequest boss " + std::to_string(vo->id) +
                                   " has no difficulty " + std::to_string(difficulty));
        return;
    }
    const std::vector<int> enemies = GetTroopId(row.troopIdStrs[difficulty]);
    const int boss = row.realBossIds[difficulty];
    battle_.Start(ports.createBattle(enemies, boss, message));
}

void GemBossService::OnFightResult(const PB::S_GemBoss_FightResult_0x182& message) {
    for (const std::uint32_t word : message.boss) {
        GemBossVO* vo = GetGemBossVO(static_cast<int>(word & 0xFF));
        if (!vo) return;
        // A defeat leaves the boss as it was, but the count signal and any items below still
        // follow.
        if (message.win != 0) continue;
        const int difficulty = static_cast<int>(word) >> 8;
        ++vo->passTimes;
        const int names = vo->config ? static_cast<int>(vo->config->difficultyName.size()) : 0;
        // Beating index 1 of 4 opens index 2; beating index 3 opens nothing, as 4 is past the
        // names. A replay of a lower difficulty never reduces the value, and a boss without a row
        // stays put.
        if (difficulty + 1 > vo->maxDifficulty && difficulty + 1 < names) vo->maxDifficulty = difficulty + 1;
        // Listeners see the raised difficulty and attempts already. They must not rebuild the
        // roster here, since vo is used again below.
        GemBossSignal::gemBossPassSignal.Dispatch(vo);
        if (vo->nextId == vo->id) continue;
        // The unlock signal goes out only on the change from locked to unlocked, so replays do not
        // repeat it.
        if (GemBossVO* next = GetGemBossVO(vo->nextId); next && !next->isUnLock) {
            next->isUnLock = true;
            GemBossSignal::gemBossUnLockSignal.Dispatch(next);
        }
    }
    GemBossSignal::fightCountChange.Dispatch();
    // Without items the previous list stays and no window is asked for.
    if (message.items.empty()) return;
    model_.itemlist.clear();
    for (const std::uint64_t word : message.items)
        if (Inventory::ItemPtr item = ports.makeItem ? ports.makeItem(word) : nullptr)
            model_.itemlist.push_back(std::move(item));
    battle_.ShowRewards();
}

void GemBossService::OnPassDay(const std::vector<std::uint64_t>& data) {
    if (data.size() <= kDailyEntry) return;
    const int attempts = static_cast<int>(static_cast<std::uint32_t>(data[kDailyEntry]));
    // The single daily number is given to every boss alike, replacing the separate counts from
    // OnInfo.
    for (GemBossVO& vo : model_.vos) vo.passTimes = attempts;
    GemBossSignal::gemBossInitSignal.Dispatch();
}

} // namespace Vek::Module::GemBoss
