/*
 * Follows the server's tower messages, keeps their state in `model_` and passes changes on through
 * the optional ports and the TowerSignal signals. Inject supplies the managers and comes before
 * Initialize, which binds the message callbacks and the day-change listener; Cleanup releases
 * them. The Send methods only issue requests, and the answers arrive in the On handlers. A battle
 * starts from OnBattleRequest, and rewards that come while it runs wait for OnTowerBattleExit.
 */
#include "pve/tower/TowerService.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "proto/C_Tower_Battle_0x972.h"
#include "proto/C_Tower_BuySkillCard_0x974.h"
#include "proto/C_Tower_LevelInfo_0x971.h"
#include "proto/C_Tower_RankList_0x975.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Tower_Battle_0x972.h"
#include "proto/S_Tower_BuySkillCard_0x974.h"
#include "proto/S_Tower_LevelInfo_0x971.h"
#include "proto/S_Tower_LevelReward_0x973.h"
#include "proto/S_Tower_LoginInfo_0x970.h"
#include "proto/S_Tower_RankList_0x975.h"
#include "startup/AppSignals.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>
#include <utility>

namespace Vek::Module {

namespace PB = Core::PB;

// The signal made here lets Initialize add its listener even when Inject has not supplied the
// context's signal.
TowerService::TowerService() : passDaySignal(std::make_shared<Core::PassDaySignal>()) { instance = this; }

TowerService::~TowerService() {
    if (status_ != Core::InitState::None) Cleanup();
    // Another service may have taken over `instance` since, and its pointer must stay.
    if (instance == this) instance = nullptr;
}

// A manager the injector lacks leaves the present pointer as it was, whereas the user data and the
// signal are replaced in any case. A listener added before this call would stay on the old signal,
// hence the order Inject, then Initialize.
void TowerService::Inject(Engine::Injector& injector) {
    instance = this;
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Core::TimeManager>()) timeManager = found.get();
    if (auto found = injector.Get<Battle::BattleManager>()) battleManager = found.get();
    userData = injector.Get<Core::UserData>();
    passDaySignal = Core::ContextSignal<Core::PassDaySignal>(injector);
}

void TowerService::Initialize() {
    // A second Initialize first undoes the former one, so no callback or listener is bound twice.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    model_.Init();
    // `this` is the key under which Cleanup removes the callbacks; a message added here needs its
    // counterpart there, or its lambda would outlive the service.
    if (packetManager) {
        packetManager->AddCallback<PB::S_Tower_LoginInfo_0x970>(this,
                                                                [this](const auto& m) { OnLoginInfo(m); });
        packetManager->AddCallback<PB::S_Tower_LevelInfo_0x971>(this,
                                                                [this](const auto& m) { OnLevelInfo(m); });
        packetManager->AddCallback<PB::S_Tower_Battle_0x972>(this,
                                                             [this](const auto& m) { OnBattleReply(m); });
        packetManager->AddCallback<PB::S_Tower_LevelReward_0x973>(
            this, [this](const auto& m) { OnLevelReward(m); });
        packetManager->AddCallback<PB::S_Tower_BuySkillCard_0x974>(
            this, [this](const auto& m) { OnBuySkillCard(m); });
        packetManager->AddCallback<PB::S_Tower_RankList_0x975>(this,
                                                               [this](const auto& m) { OnRankList(m); });
        packetManager->AddCallback<PB::S_Battle_Request_0x210>(this,
                                                               [this](const auto& m) { OnBattleRequest(m); });
    } else {
        Core::Debugger::LogError("TowerService: no packet manager, tower messages are not followed");
    }
    // The subscription gets the bare address of the signal, so `passDaySignal` must stay alive
    // until Cleanup has removed it.
    listeners_.emplace_back(passDaySignal.get(), passDaySignal->AddListener(
                                                     [this](std::vector<std::uint64_t> d) { OnPassDay(d); }));
    status_ = Core::InitState::Inited;
}

void TowerService::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_Tower_LoginInfo_0x970>(this);
        packetManager->RemoveCallback<PB::S_Tower_LevelInfo_0x971>(this);
        packetManager->RemoveCallback<PB::S_Tower_Battle_0x972>(this);
        packetManager->RemoveCallback<PB::S_Tower_LevelReward_0x973>(this);
        packetManager->RemoveCallback<PB::S_Tower_BuySkillCard_0x974>(this);
        packetManager->RemoveCallback<PB::S_Tower_RankList_0x975>(this);
        packetManager->RemoveCallback<PB::S_Battle_Request_0x210>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    StopCountDown();
    model_.Init();
    status_ = Core::InitState::None;
    // Dropping the tables makes the next access fetch them again from the config manager.
    towerLevelConfigSet.reset();
    towerBossConfigSet.reset();
    towerCardConfigSet.reset();
    constVarsConfigSet.reset();
}

// Callbacks and tables stay bound for the next login. A running count-down needs no stop here:
// with `leftTime` at 0 its next step returns false and removes it.
void TowerService::Logout() {
    model_.Init();
    rewardsPending_ = false;
}

// ---- tables ----

TowerLevelTable* TowerService::TowerLevelConfigSet() {
    // Fetched at first use and then kept. Without a config manager the result is null and nothing
    // is remembered, so a later call tries again; the other tables work the same way.
    if (!towerLevelConfigSet && configManager)
        towerLevelConfigSet = configManager->GetConfig<std::string, TowerLevelConfig>();
    return towerLevelConfigSet.get();
}

TowerBossTable* TowerService::TowerBossConfigSet() {
    if (!towerBossConfigSet && configManager)
        towerBossConfigSet = configManager->GetConfig<std::int32_t, TowerBossConfig>();
    return towerBossConfigSet.get();
}

TowerCardTable* TowerService::TowerCardConfigSet() {
    if (!towerCardConfigSet && configManager)
        towerCardConfigSet = configManager->GetConfig<std::int32_t, TowerCardConfig>();
    return towerCardConfigSet.get();
}

Core::ConstVars TowerService::ConstVarsConfigSet() {
    if (!constVarsConfigSet && configManager)
        constVarsConfigSet = configManager->GetConfig<std::int32_t, PB::ConstVarsConfig>();
    return Core::ConstVars(constVarsConfigSet.get());
}

// Scans the whole table, so the rows need no order. Gives 0 when the table is absent or has no row
// of this type.
int TowerService::GetMaxTowerLevel(int type) {
    int max = 0;
    if (TowerLevelTable* table = TowerLevelConfigSet())
        for (const TowerLevelConfig& row : table->Values())
            if (row.type() == type) max = std::max(max, static_cast<int>(row.level()));
    return max;
}

// The boss comes from the last level info; callers have to check for null.
const TowerBossConfig* TowerService::CurrentBoss() {
    TowerBossTable* table = TowerBossConfigSet();
    return table ? (*table)[static_cast<std::int32_t>(model_.bossId)] : nullptr;
}

const TowerCardConfig* TowerService::CardAt(std::uint32_t position) {
    const TowerBossConfig* boss = CurrentBoss();
    TowerCardTable* cards = TowerCardConfigSet();
    // Positions count from 1, so position 1 reads `cardIds[0]`. Refusing 0 here keeps `position -
    // 1` from wrapping.
    if (!boss || !cards || position < 1 || position > static_cast<std::uint32_t>(boss->cardIds.size()))
        return nullptr;
    return (*cards)[boss->cardIds[position - 1]];
}

int TowerService::LordLevel() const { return userData ? static_cast<int>(userData->Account.level) : 0; }

// ---- requests ----

void TowerService::SendTowerLevelInfo() {
    // Marks the coming answer as an entry into the tower: OnLevelInfo then opens the menu instead
    // of dispatching the level signal.
    model_.isFirstEnter = true;
    if (packetManager) packetManager->Session().Empty<PB::C_Tower_LevelInfo_0x971>().Wait({0x971}).Exec();
}

void TowerService::SendTowerBattle(int difficulty, int level) {
    if (!packetManager) return;
    PB::C_Tower_Battle_0x972 request;
    // Difficulty 2 on floor 7 is sent as 2 | (7 << 4) = 114.
    request.level =
        EncodeLevelWord(static_cast<std::uint32_t>(difficulty), static_cast<std::uint32_t>(level));
    packetManager->Session().Proto(request).Wait({0x972}).Exec();
}

void TowerService::SendTowerBuySkillCard(int cardId) {
    if (!packetManager) return;
    PB::C_Tower_BuySkillCard_0x974 request;
    request.skillCard = static_cast<std::uint32_t>(cardId);
    packetManager->Session().Proto(request).Wait({0x974}).Exec();
}

void TowerService::SendTowerRankList() {
    // The menu is not opened here but in OnRankList, once the players have arrived.
    if (packetManager) packetManager->Session().Empty<PB::C_Tower_RankList_0x975>().Wait({0x975}).Exec();
}

// ---- messages ----

void TowerService::HideEntry() {
    // Hides the menu entry and takes its mark off with an empty bubble text. Both ports are
    // optional.
    if (ports.hideCityMenu) ports.hideCityMenu(kTowerMenu);
    if (ports.cityBubble) ports.cityBubble(kStructure, kTowerMenu, std::string(), 0);
}

void TowerService::StartCountDown() {
    // A repeated login info would otherwise leave two listeners, and the time would run down twice
    // as fast.
    StopCountDown();
    if (!timeManager) return;
    counter_ = Engine::Subscription(&timeManager->OnCounter,
                                    timeManager->OnCounter.AddListener([this](std::uint32_t elapsed) {
                                        // The listener removes itself from within its own call,
                                        // one step after the time has reached 0.
                                        if (!model_.OnLeftTimeCounter(elapsed)) StopCountDown();
                                    }));
}

void TowerService::StopCountDown() { counter_.Remove(); }

void TowerService::OnLoginInfo(const PB::S_Tower_LoginInfo_0x970& message) {
    // The type is set first, as the entry, the top floor and the bubble below all depend on it.
    // Optional fields the message lacks leave the model's values untouched.
    model_.type = message.type;
    if (model_.type != TowerModel::NOT_OPEN) {
        if (ports.showCityMenu) ports.showCityMenu(kTowerMenu);
    } else {
        HideEntry();
    }
    if (message.kitSpecified()) model_.kit = message.kit();
    if (message.leftTimeSpecified()) {
        model_.leftTime = message.leftTime();
        StartCountDown();
    }
    if (message.currentLevelSpecified()) {
        const TowerLevelWord word = DecodeLevelWord(message.currentLevel());
        model_.difficulty = word.difficulty;
        model_.level = word.level;
        const auto max = static_cast<std::uint32_t>(GetMaxTowerLevel(static_cast<int>(model_.type)));
        // With a top floor of 50, floor 50 at difficulty 2 still gets the bubble and floor 50 at
        // difficulty 3 does not.
        const bool climbLeft = model_.level < max || (model_.level == max && model_.difficulty < 3);
        // A closed tower keeps its entry hidden and unmarked whatever its floor.
        if (climbLeft && model_.type != TowerModel::NOT_OPEN && ports.cityBubble)
            ports.cityBubble(kStructure, kTowerMenu, kBubble, 0);
    }
    Core::Debugger::LogWarning("Tower : Type = " + std::to_string(model_.type) +
                               "   Left Time = " + std::to_string(message.leftTime()));
}

void TowerService::OnLevelInfo(const PB::S_Tower_LevelInfo_0x971& message) {
    const TowerLevelWord word = DecodeLevelWord(message.currentLevel);
    // Compared before the model takes the new floor, else it would never be true. Going from floor
    // 4 to 5 counts as a pass; a higher difficulty on the same floor does not.
    model_.isLevelPass = word.level > model_.level;
    model_.difficulty = word.difficulty;
    model_.level = word.level;
    model_.bossId = message.bossId;
    model_.kit = message.kit;
    // 0x305 means that position 3 is in use and, with the bits 101, that positions 1 and 3 are
    // bought.
    model_.cardIdx = message.skillCard >> 8;
    model_.cardBit = message.skillCard & 0xFF;
    // An unset port counts as permission. When the menu may not open, neither branch runs and
    // `isFirstEnter` keeps its value, but the model is already up to date.
    if (!ports.canOpenMenu || ports.canOpenMenu(kTowerMenu)) {
        if (model_.isFirstEnter) {
            model_.isFirstEnter = false;
            if (ports.cityBubble) ports.cityBubble(kStructure, kTowerMenu, std::string(), 0);
            if (ports.openMenu) ports.openMenu(kTowerMenu);
        } else {
            TowerSignal::towerLevelPass.Dispatch(model_.isLevelPass);
        }
    }
    Core::Debugger::Log("Tower : kit point = " + std::to_string(model_.kit));
}

void TowerService::OnBattleReply(const PB::S_Tower_Battle_0x972& message) {
    // Only result 1 is acted on here. The fight itself starts from S_Battle_Request_0x210, in
    // OnBattleRequest.
    if (message.result != 1) return;
    model_.type = TowerModel::NOT_OPEN;
    // The tower has closed: its entry goes as at a closed login.
    HideEntry();
}

void TowerService::OnLevelReward(const PB::S_Tower_LevelReward_0x973& message) {
    // Each message replaces the former rewards. Words that yield no item are dropped, and if none
    // is left no list opens.
    model_.rewards.clear();
    for (const std::uint64_t word : message.items)
        if (Inventory::ItemPtr item = ports.makeItem ? ports.makeItem(word) : nullptr)
            model_.rewards.push_back(std::move(item));
    if (model_.rewards.empty()) return;
    // During a battle the list is held back; OnTowerBattleExit shows it afterwards.
    if (model_.isInBattle)
        rewardsPending_ = true;
    else
        ShowRewards();
}

void TowerService::ShowRewards() {
    // The close callback captures nothing, so it stays valid even if the list outlives the
    // service.
    if (ports.openRewardList)
        ports.openRewardList(model_.rewards, [] { TowerSignal::towerRewardClose.Dispatch(); });
}

void TowerService::OnTowerBattleExit() {
    model_.isInBattle = false;
    // The flag is cleared as it is read, so the held rewards are shown once. Without a pending
    // list the exit only ends the battle state.
    if (std::exchange(rewardsPending_, false)) ShowRewards();
}

void TowerService::OnBuySkillCard(const PB::S_Tower_BuySkillCard_0x974& message) {
    // Here 0 is the result that counts as success, unlike the 1 that OnBattleReply and
    // OnBattleRequest look for.
    if (message.result != 0 || !message.skillCardSpecified()) return;
    const std::uint32_t position = message.skillCard();
    if (position > TowerModel::kCardPositions) {
        Core::Debugger::LogWarning("S_Tower_BuySkillCard_0x974: card position " + std::to_string(position) +
                                   " is outside 1 to 8, ignored");
        return;
    }
    model_.cardIdx = position;
    // Position 3 sets 1 << 2 = 4. Position 0 means no card in use and must skip the shift, which
    // would be by a wrapped count; the limit of 8 above keeps the bit within the bought byte.
    if (position != 0) model_.cardBit |= 1u << (position - 1);
    TowerSignal::cardUse.Dispatch(static_cast<int>(model_.cardIdx));
}

void TowerService::OnRankList(const PB::S_Tower_RankList_0x975& message) {
    // The list is rebuilt in full before the menu opens, so the window finds the new players and
    // none of the old.
    model_.players.clear();
    for (const PB::CommonPlayerInfo& record : message.players)
        model_.players.push_back(CommonUI::CommonPlayer::ParsePlayerInfo(
            record, std::make_shared<CommonUI::CommonPlayer>(), false));
    if (ports.openMenu) ports.openMenu(kRankMenu);
}

void TowerService::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    // Battle requests of other systems pass through the same message and are left to their own
    // handlers.
    if (static_cast<int>(message.battleSys) != kBattleType || message.result != 1) return;
    if (message.para.empty()) {
        Core::Debugger::LogWarning("TowerService onBattleRequest obj.para is NULL or Empty");
        return;
    }
    if (message.para.size() < 2) return;
    TowerBossTable* bosses = TowerBossConfigSet();
    // The first parameter is the key of the boss row, the second a place in its `optionalIds`
    // counted from 1: {12, 3} takes row 12 and `optionalIds[2]`. A missing row, no legions or a
    // place out of range starts no battle.
    const TowerBossConfig* row = bosses ? (*bosses)[static_cast<std::int32_t>(message.para[0])] : nullptr;
    const auto index = static_cast<std::int64_t>(message.para[1]);
    if (!row || row->legionIds.empty() || index < 1 ||
        index > static_cast<std::int64_t>(row->optionalIds.size()))
        return;
    const auto maps = ConstVarsConfigSet().GetIntValues(kMapConst);
    // Without a configured map the battle is created with map 0.
    const int mapId = maps.empty() ? 0 : maps[0];
    if (!battleManager) return;
    const std::vector<int> legions(row->legionIds.begin(), row->legionIds.end());
    auto battle = battleManager->CreatePVEBattle(legions, row->bossId(), message, mapId);
    // Nothing has been changed up to here, so a battle that could not be created leaves the
    // tower's state as it was.
    if (!battle) return;
    battle->optionalDataId = row->optionalIds[static_cast<std::size_t>(index - 1)];
    // Runs once, whatever the battle calls afterwards.
    battle->OnBattleExit = [this, fired = std::make_shared<bool>(false)] {
        // The flag sits behind a shared pointer because copies of the callback must share it; a
        // plain captured bool would be copied along and could fire once per copy.
        if (!std::exchange(*fired, true)) OnTowerBattleExit();
    };
    // The battle queue holds battles by address; the earlier one has ended by now.
    battle_ = battle;
    battle->Start();
    // From here on OnLevelReward holds its list back until the exit callback has run.
    model_.isInBattle = true;
    for (std::size_t i = 0; i < legions.size(); ++i)
        Core::Debugger::Log("Tower Battle : LegionId[" + std::to_string(i) +
                            "] = " + std::to_string(legions[i]));
}

void TowerService::OnPassDay(const std::vector<std::uint64_t>& data) {
    // A day-change list too short to carry the tower's entry changes nothing and raises no signal.
    if (data.size() <= kDailyEntry) return;
    model_.kit = static_cast<std::uint32_t>(data[kDailyEntry]);
    TowerSignal::towerKitChange.Dispatch();
}

} // namespace Vek::Module
