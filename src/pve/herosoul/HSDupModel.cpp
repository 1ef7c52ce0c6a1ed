/*
 * Runs the hero-soul boss mode between the server, the reward table and the battle system. Inject
 * supplies the managers, then Initialize sorts the reward rows and subscribes to the messages and
 * the day change. An info message fills boss, which a later battle request needs for its level and
 * id; the battle made from it waits in vo until OpenRewardView hands it to the reward window.
 * Cleanup undoes the subscriptions, and Initialize runs it first when the model is already set up.
 */
#include "pve/herosoul/HSDupModel.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "guide/data/DataManager.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "proto/C_HeroSoul_Attack_0x911.h"
#include "proto/C_HeroSoul_Info_0x910.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_HeroSoul_Attack_0x911.h"
#include "proto/S_HeroSoul_Info_0x910.h"
#include "startup/AppSignals.h"
#include "widgets/icons/CommonPlayer.h"

#include <charconv>

namespace Vek::Module::HeroSoulDup {

namespace PB = Core::PB;

namespace {

// Accepts a text only if the whole of it is one int: "12" gives 12, while "", "12 ", "+12" and a
// number too large for int give nothing.
std::optional<int> Decimal(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

} // namespace

// Later pairs overwrite earlier ones, so the pairs must stand in rising order of day. With
// "5,1|10,8", day 0 gives 0, day 3 gives 5 and day 9 gives 10; written as "10,8|5,1", day 9 would
// give 5.
int CountForServerDay(std::string_view goodsNum, int serverDay) {
    int count = 0;
    std::size_t start = 0;
    while (start <= goodsNum.size()) {
        // Without a further bar the piece runs to the end of the text, and start then becomes size
        // + 1, which ends the loop. A start equal to size is still valid for substr and gives an
        // empty piece, which is skipped.
        const std::size_t bar = std::min(goodsNum.find('|', start), goodsNum.size());
        const std::string_view piece = goodsNum.substr(start, bar - start);
        start = bar + 1;
        if (piece.empty()) continue;
        const std::size_t comma = piece.find(',');
        const auto amount = Decimal(piece.substr(0, comma));
        const auto day = comma == std::string_view::npos ? std::nullopt : Decimal(piece.substr(comma + 1));
        if (!amount || !day) {
            Core::Debugger::LogWarning("hero_soul_reward goodsNum \"" + std::string(goodsNum) +
                                       "\": the pair \"" + std::string(piece) + "\" is no count and day");
            continue;
        }
        if (*day <= serverDay) count = *amount;
    }
    return count;
}

HSDupModel::HSDupModel() : passDay(std::make_shared<Core::PassDaySignal>()) {
    instance = this;
    // The port reads battleManager when it is called, so it can be set here, before Inject has
    // supplied one. Without a manager it gives no battle.
    ports.createBattle = [this](const std::vector<int>& enemies, int boss,
                                const PB::S_Battle_Request_0x210& message) {
        return battleManager ? battleManager->CreatePVEBattle(enemies, boss, message, 0) : nullptr;
    };
}

HSDupModel::~HSDupModel() {
    if (status_ != Core::InitState::None) Cleanup();
    // Cleared only if it still points here, so that a newer model's registration survives this
    // one's end.
    if (instance == this) instance = nullptr;
}

// Run this before Initialize, which subscribes on whichever passDay is held at that moment. A
// manager the injector lacks leaves the present pointer unchanged.
void HSDupModel::Inject(Engine::Injector& injector) {
    instance = this;
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Battle::BattleManager>()) battleManager = found.get();
    userData = injector.Get<Core::UserData>();
    passDay = Core::ContextSignal<Core::PassDaySignal>(injector);
}

void HSDupModel::Initialize() {
    // A repeated call drops the earlier callbacks and listeners first, so no message is handled
    // twice.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    SetRewards();
    if (packetManager) {
        packetManager->AddCallback<PB::S_HeroSoul_Info_0x910>(this, [this](const auto& m) { OnInfo(m); });
        // The attack reply is not read: the server's battle request follows it.
        packetManager->AddCallback<PB::S_HeroSoul_Attack_0x911>(this, [](const auto&) {});
        packetManager->AddCallback<PB::S_Battle_Request_0x210>(this,
                                                               [this](const auto& m) { OnBattleRequest(m); });
    } else {
        Core::Debugger::LogError("HSDupModel: no packet manager, hero-soul boss messages are not followed");
    }
    listeners_.emplace_back(passDay.get(),
                            passDay->AddListener([this](std::vector<std::uint64_t> d) { OnPassDay(d); }));
    status_ = Core::InitState::Inited;
}

void HSDupModel::Cleanup() {
    hartRewardConfigs.clear();
    rankRewardConfigs.clear();
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_HeroSoul_Info_0x910>(this);
        packetManager->RemoveCallback<PB::S_HeroSoul_Attack_0x911>(this);
        packetManager->RemoveCallback<PB::S_Battle_Request_0x210>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    status_ = Core::InitState::None;
}

// A failed fetch is not remembered: while _configs is empty, each call with a configuration
// manager tries again.
HSDRewardTable* HSDupModel::configs() {
    if (!_configs && configManager) _configs = configManager->GetConfig<std::int32_t, HSDRewardConfig>();
    return _configs.get();
}

// The lists point at rows inside the table, so they are valid only while _configs keeps it. They
// are emptied first because each info message sorts the rows again; without a table they stay
// empty.
void HSDupModel::SetRewards() {
    hartRewardConfigs.clear();
    rankRewardConfigs.clear();
    HSDRewardTable* table = configs();
    if (!table) return;
    for (const HSDRewardConfig& row : table->Values()) {
        if (row.rewardType() == kHartReward) hartRewardConfigs.push_back(&row);
        if (row.rewardType() == kRankReward) rankRewardConfigs.push_back(&row);
    }
}

int HSDupModel::GetNowUseRewardNUm(std::string_view goodsNum) const {
    return CountForServerDay(goodsNum, userData ? userData->serverOpenDay : 0);
}

// Waits on 0x910, the reply that OnInfo handles; without a packet manager nothing is sent.
void HSDupModel::CToSHeroSoulInfo() {
    if (packetManager) packetManager->Session().Proto(PB::C_HeroSoul_Info_0x910{}).Wait({0x910}).Exec();
}

void HSDupModel::CToSHeroSoulAttack() {
    if (packetManager) packetManager->Session().Proto(PB::C_HeroSoul_Attack_0x911{}).Wait({0x911}).Exec();
}

void HSDupModel::OpenRewardView() {
    if (!vo || vo->resultVO.isCancel || !ports.openRewardView) return;
    ports.openRewardView([this](bool opened, IHSDRewardView* view) {
        // A window came up but is not the reward view: vo and the flag stay, so a later call can
        // try again. If no window opened at all, the battle is dropped below without being shown.
        if (opened && !view) return;
        if (view && vo && boss) view->UpdataReward(*vo, *boss);
        vo.reset();
        isOpenRewardView = false;
    });
}

void HSDupModel::OnInfo(const PB::S_HeroSoul_Info_0x910& message) {
    SetRewards();
    if (!boss) boss.emplace();
    boss->plays.clear();
    boss->bossId = message.bossId;
    // The level is the low 16 bits and the stage the bits above: 0x0002001E is stage 2, level 30.
    boss->level = message.bossStageLevel & 0xFFFF;
    boss->stage = message.bossStageLevel >> 16;
    // The damage takes the low 14 bits, up to 16383 and so enough for 10000, and the rank the bits
    // above. For example, 84420 = 5 * 16384 + 2500 means rank 5 with 25% of the boss's hit points.
    boss->myHart = message.myRankAndHarm & 0x3FFF;
    boss->myRank = message.myRankAndHarm >> 14;
    bossHart = static_cast<float>(boss->myHart);
    for (const PB::CommonPlayerInfo& entry : message.playerList)
        if (auto player = CommonUI::CommonPlayer::ParsePlayerInfo(entry, nullptr, false))
            boss->plays.push_back(std::move(player));
    // Listeners are told last, so they read the boss, the ranking and bossHart already updated.
    if (!HeroSoulDupCompeletl.Empty()) HeroSoulDupCompeletl.Invoke();
    Core::DataManager::dailyUpDate.Dispatch(Core::DailyModel::DailyState::heroSoulDup);
}

void HSDupModel::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    // Battle requests of other modes come through the same message, so only type 11 with result 1
    // goes on.
    if (static_cast<int>(message.battleSys) != kBattleType || message.result != 1) return;
    if (!boss) {
        Core::Debugger::LogWarning(
            "HSDupModel: a hero-soul battle request before the boss's info is ignored");
        return;
    }
    const std::vector<int> enemies(message.para.begin(), message.para.end());
    // The received message is const, so the boss's level is written into a copy, which kept owns.
    auto kept = std::shared_ptr<PB::S_Battle_Request_0x210>(
        static_cast<PB::S_Battle_Request_0x210*>(PB::Clone(message).release()));
    kept->enemyLevel(boss->level);
    const int bossId = static_cast<int>(boss->bossId);
    // This replaces an earlier battle the reward window has not shown yet, even when no new battle
    // could be made.
    vo = ports.createBattle(enemies, bossId, *kept);
    if (!vo) return;
    vo->Start();
    isOpenRewardView = true;
}

void HSDupModel::OnPassDay(const std::vector<std::uint64_t>& data) {
    // Entry 14 is read, so the data needs at least 15 entries; shorter data leaves bossHart as it
    // was.
    if (data.size() <= kDailyEntry) return;
    // Only the low 32 bits count, read as a signed number: 0xFFFFFFFF becomes -1.
    bossHart = static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(data[kDailyEntry])));
}

void RegisterHSDupTables(Core::ConfigManager& manager) { manager.Register<HSDRewardConfig>(); }

std::span<const Core::RowClassInfo> HSDupTableRowClasses() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<HSDRewardConfig>()};
    return kClasses;
}

} // namespace Vek::Module::HeroSoulDup
