/*
 * Mirrors the server's snatch record and runs its battles. GameStart loads the saved record and
 * requests the current one; OnInfo, OnRefresh and OnReward update it, announce the opponent, then
 * save. A challenge only sends a request: the battle begins when the server's battle message
 * reaches OnBattleRequest, and from there control passes through OnBattleQuit and the preview to
 * OnPreviewClosed, which settles the state. Inject must come before Initialize, because Initialize
 * registers on the packet manager and signals held at that moment.
 */
#include "activities/shop/events/SnatchModel.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "core/Debugger.h"
#include "data/persist/PersistService.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "guide/data/DataManager.h"
#include "net/PacketManager.h"
#include "player/account/UserSignals.h"
#include "proto/C_Nsnatch_Info_0x554.h"
#include "proto/C_Snatch_Refresh_0x551.h"
#include "proto/C_Snatch_Request_0x552.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Nsnatch_RefreshRes_0x555.h"
#include "proto/S_Nsnatch_RequestRes_0x556.h"
#include "proto/S_Nsnatch_Res_0x554.h"
#include "proto/S_Nsnatch_Reward_0x557.h"
#include "pve/scripted/SnatchSignals.h"
#include "startup/AppSignals.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::Snatch {

namespace PB = Core::PB;

namespace {

// Makes an owned copy of a message. The downcast holds because a clone has the same message type
// as its source.
template <class T>
std::unique_ptr<T> CloneAs(const T& message) {
    return std::unique_ptr<T>(static_cast<T*>(PB::Clone(message).release()));
}

void TellDailyBoard() { Core::DataManager::dailyUpDate.Dispatch(Core::DailyModel::DailyState::deposer); }

} // namespace

// Creates private signals so the pointers are set even before Inject, which replaces them with the
// binder's shared ones. Only after that do dispatches reach listeners elsewhere in the client.
SnatchModel::SnatchModel()
    : passDaySignal(std::make_shared<Core::PassDaySignal>()),
      vipDataChangeSignal(std::make_shared<Core::VipDataChangeSignal>()),
      battleExitSignal(std::make_shared<Battle::BattleExitSignal>()),
      snatchRefreshSignal(std::make_shared<SnatchRefreshSignal>()),
      levelInfoSignal(std::make_shared<Core::SnatchLevelInfoSignl>()),
      infoCallBackSignal(std::make_shared<Core::SnatchInfoCallBackSignal>()),
      npcInfoSignal(std::make_shared<Core::SnatchNpcInfoSignal>()),
      battleResultSignal(std::make_shared<Core::SnatchBattleResultSignal>()),
      rewardSignal(std::make_shared<Core::SnatchRewardSignal>()) {
    instance = this;
}

// The callbacks and listeners capture this, so they must go before the model does. The instance is
// cleared only if it still names this model, as a later one may have taken its place.
SnatchModel::~SnatchModel() {
    if (status_ != Core::InitState::None) Cleanup();
    if (instance == this) instance = nullptr;
}

void SnatchModel::Inject(Engine::Injector& injector) {
    instance = this;
    // A service that isn't found leaves its pointer unchanged, null by default; the methods that
    // use these pointers check them first.
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::PersistService>()) persist = found.get();
    if (auto found = injector.Get<Battle::BattleManager>()) battleManager = found.get();
    Engine::InjectionBinder& binder = injector.Binder();
    passDaySignal = binder.GetOrBindSingle<Core::PassDaySignal>();
    vipDataChangeSignal = binder.GetOrBindSingle<Core::VipDataChangeSignal>();
    battleExitSignal = binder.GetOrBindSingle<Battle::BattleExitSignal>();
    snatchRefreshSignal = binder.GetOrBindSingle<SnatchRefreshSignal>();
    levelInfoSignal = binder.GetOrBindSingle<Core::SnatchLevelInfoSignl>();
    infoCallBackSignal = binder.GetOrBindSingle<Core::SnatchInfoCallBackSignal>();
    npcInfoSignal = binder.GetOrBindSingle<Core::SnatchNpcInfoSignal>();
    battleResultSignal = binder.GetOrBindSingle<Core::SnatchBattleResultSignal>();
    rewardSignal = binder.GetOrBindSingle<Core::SnatchRewardSignal>();
}

void SnatchModel::Initialize() {
    // A repeated Initialize drops the earlier registrations first; otherwise each message would be
    // handled twice.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    if (packetManager) {
        packetManager->AddCallback<PB::S_Battle_Request_0x210>(this,
                                                               [this](const auto& m) { OnBattleRequest(m); });
        packetManager->AddCallback<PB::S_Nsnatch_Reward_0x557>(this, [this](const auto& m) { OnReward(m); });
        packetManager->AddCallback<PB::S_Nsnatch_RequestRes_0x556>(this,
                                                                   [this](const auto& m) { OnRequest(m); });
        packetManager->AddCallback<PB::S_Nsnatch_RefreshRes_0x555>(this,
                                                                   [this](const auto& m) { OnRefresh(m); });
        packetManager->AddCallback<PB::S_Nsnatch_Res_0x554>(this, [this](const auto& m) { OnInfo(m); });
    } else {
        Core::Debugger::LogError("SnatchModel: no packet manager, the snatch messages are not followed");
    }
    // Day change and VIP change share one handler, since either can alter the tries left. The
    // subscriptions are kept so that Cleanup can remove them.
    const auto passday = [this](std::vector<std::uint64_t> data) { HandlePassday(data); };
    listeners_.emplace_back(passDaySignal.get(), passDaySignal->AddListener(passday));
    listeners_.emplace_back(vipDataChangeSignal.get(), vipDataChangeSignal->AddListener(passday));
    status_ = Core::InitState::Inited;
}

void SnatchModel::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_Battle_Request_0x210>(this);
        packetManager->RemoveCallback<PB::S_Nsnatch_Reward_0x557>(this);
        packetManager->RemoveCallback<PB::S_Nsnatch_RequestRes_0x556>(this);
        packetManager->RemoveCallback<PB::S_Nsnatch_RefreshRes_0x555>(this);
        packetManager->RemoveCallback<PB::S_Nsnatch_Res_0x554>(this);
    }
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    status_ = Core::InitState::None;
}

// ReqInfo makes Challenge refuse requests until a new state is set, as OnInfo does. The message
// callbacks stay registered, so the next login needs no new Initialize for them.
void SnatchModel::Logout() {
    snatch.reset();
    state = SnatchState::ReqInfo;
    cacheChallenge = 0;
}

// The source word holds the level in bits 0-11, the sex in bit 12 and the realm in bits 13-14;
// higher bits are dropped. Level 30, sex 1 and realm 2 make 30 + 4096 + 16384 = 20510, which
// becomes 30720 + 4 + 2 = 30726.
std::uint32_t SnatchModel::TranslateInfo(std::uint32_t info) {
    return ((info >> 13) & 3u) | ((info >> 10) & 4u) | ((info & 0xFFFu) << 10);
}

std::vector<std::uint64_t> SnatchModel::TranslateCommonPlayerInfo(const PB::NsnatchHeroBase& opponent) {
    std::vector<std::uint64_t> words;
    if (opponent.isNpc) return words;
    for (const PB::CommonBattleHeroAttr& hero : opponent.enemyHeroAttrs) {
        // Packs id bits 0-7 into bits 0-7, id bits 18-23 into bits 8-13, param bits 1-9 into bits
        // 16-24 and param bits 10-15 into bits 26-31. An id of 0x40005 with param 0 gives 0x105.
        const std::uint64_t id = hero.heroId;
        const std::uint64_t param = hero.param1();
        words.push_back((id & 0xFFu) | ((id >> 10) & 0x3F00u) | (((param >> 1) & 0x1FFu) << 16) |
                        (((param >> 10) & 0x3Fu) << 26));
    }
    return words;
}

std::unique_ptr<PB::S_Nsnatch_Res_0x554> SnatchModel::LoadSaved() const {
    return persist ? persist->LoadPB<PB::S_Nsnatch_Res_0x554>(Core::PersistService::SnatchPath) : nullptr;
}

void SnatchModel::Save() const {
    if (persist && snatch) persist->SavePB(Core::PersistService::SnatchPath, *snatch);
}

void SnatchModel::GameStart() {
    snatch = LoadSaved();
    if (!packetManager) return;
    PB::C_Nsnatch_Info_0x554 request;
    // Version 0 tells the server that the client has no saved record to reuse.
    request.heroVer = snatch ? snatch->heroVer : 0;
    packetManager->Session().Proto(request).Wait({0x554}).Exec();
}

void SnatchModel::HandlePassday(const std::vector<std::uint64_t>& data) {
    // Only the number of values counts, not their content: nine or more refresh the window, eight
    // or fewer are ignored.
    if (data.size() > 8) snatchRefreshSignal->Dispatch();
}

void SnatchModel::Challenge(std::uint32_t index) {
    // ReqInfo, Battling, Result and WaitRefresh refuse a challenge, so a second one can't start
    // during a battle. The state doesn't change here, but in OnBattleRequest once the battle has
    // started.
    if (state != SnatchState::Normal && state != SnatchState::SnatchEnd) return;
    cacheChallenge = index;
    if (!packetManager) return;
    PB::C_Snatch_Request_0x552 request;
    request.para = index;
    packetManager->Session().Proto(request).Wait({0x552, 0x210}).Exec();
}

void SnatchModel::SendRefresh() {
    if (packetManager) packetManager->Session().Proto(PB::C_Snatch_Refresh_0x551()).Wait({0x551}).Exec();
}

int SnatchModel::LeftTimes() const {
    if (!snatch) return 0;
    // An unset port counts as 0 tries, so a record at level 3 then gives -3; with a count of 10 it
    // gives 7.
    const int count = ports.vipFightCount ? ports.vipFightCount() : 0;
    return count - static_cast<int>(snatch->level);
}

int SnatchModel::ThisLevle() const { return snatch ? static_cast<int>(snatch->level) : 0; }

// Sends the opponent through the signal for its kind; refresh is 1 after a refresh of the opponent
// and 0 otherwise.
void SnatchModel::Announce(int refresh) {
    PB::NsnatchHeroBase* opponent = snatch ? snatch->snatchInfos.get() : nullptr;
    if (!opponent) {
        Core::Debugger::LogWarning("SnatchModel: the record names no opponent");
        return;
    }
    const std::uint32_t info = TranslateInfo(opponent->info);
    if (opponent->isNpc) {
        const int sex = static_cast<int>((opponent->info >> 12) & 1u);
        // A computer opponent's name is drawn here and stored in the record, where FillSides finds
        // it later. Callers therefore save after announcing, or the file would lack the name.
        opponent->name = ports.nextName ? ports.nextName(sex) : std::string();
        npcInfoSignal->Dispatch(static_cast<int>(opponent->playerId), info, *opponent->name, refresh);
        return;
    }
    infoCallBackSignal->Dispatch(TranslateCommonPlayerInfo(*opponent), {info, opponent->battlepoint},
                                 opponent->name.value_or(""), refresh);
}

void SnatchModel::OnInfo(const PB::S_Nsnatch_Res_0x554& message) {
    state = SnatchState::Normal;
    // Version 0 in the answer means the saved record still holds, so it is read from the file
    // again. If that fails, the level is reported as 0, Announce only warns and Save writes
    // nothing.
    snatch = message.heroVer != 0 ? CloneAs(message) : LoadSaved();
    if (!snatch)
        Core::Debugger::LogWarning("SnatchModel: the server reuses a saved record, but none could be read");
    Core::Debugger::Log("SnatchModel: record of version " + std::to_string(snatch ? snatch->heroVer : 0) +
                        " at level " + std::to_string(ThisLevle()) + (persist ? ", kept" : ", not kept"));
    // The awards come from the message in both cases, even when the record itself comes from the
    // file.
    rewardList = message.award;
    levelInfoSignal->Dispatch(ThisLevle(), message.award);
    Announce(0);
    Save();
    TellDailyBoard();
}

void SnatchModel::OnRefresh(const PB::S_Nsnatch_RefreshRes_0x555& message) {
    // A refused refresh leaves the record, the saved file and the screen as they were.
    if (message.result != 0) return;
    // The answer carries only a version and an opponent, so without a record an empty one is made
    // to hold them.
    if (!snatch) snatch = std::make_unique<PB::S_Nsnatch_Res_0x554>();
    snatch->heroVer = message.heroVer();
    snatch->snatchInfos = message.snatchFreshinfos ? CloneAs(*message.snatchFreshinfos) : nullptr;
    Announce(1);
    Save();
}

void SnatchModel::OnRequest(const PB::S_Nsnatch_RequestRes_0x556&) { TellDailyBoard(); }

void SnatchModel::OnReward(const PB::S_Nsnatch_Reward_0x557& message) {
    if (!snatch) {
        // Nothing to update: the awards belong to a record the client never had.
        Core::Debugger::LogWarning("SnatchModel: awards arrived without a snatch record; ignored");
        return;
    }
    rewardList = message.items;
    snatch->level = message.level;
    snatch->heroVer = message.heroVer();
    snatch->snatchInfos = message.info ? CloneAs(*message.info) : nullptr;
    // The next opponent is announced before the awards, and the record already has the new level
    // when either signal's listeners run.
    Announce(0);
    rewardSignal->Dispatch(rewardList, static_cast<int>(message.level));
    Save();
}

void SnatchModel::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    // Battle messages of other modes arrive here too; only type 5 with result 1 goes on.
    if (static_cast<int>(message.battleSys) != kBattleType || message.result != 1) return;
    cacheChallenge = kNoChallenge;
    if (!snatch || !snatch->snatchInfos) {
        Core::Debugger::LogWarning("SnatchModel: a snatch battle without an opponent is not fought");
        return;
    }
    if (!battleManager) return;
    std::shared_ptr<Battle::BattleVO> battle = CreateBattle(message);
    if (!battle) return;
    battle->isQuickResult = true;
    FillSides(*battle, *snatch->snatchInfos);
    battle->OnBattleQuit = [this](Battle::BattleVO& done) { OnBattleQuit(done); };
    // The model's share keeps the battle alive until the preview closes, because the preview
    // callback holds only a plain pointer to it.
    battle_ = battle;
    battle->Start();
    state = SnatchState::Battling;
}

// Needs a record with an opponent, which OnBattleRequest has checked. A computer legion is fought
// by its id with the message as it came; for a player, the stored team is added to a copy.
std::shared_ptr<Battle::BattleVO> SnatchModel::CreateBattle(const PB::S_Battle_Request_0x210& message) {
    const PB::NsnatchHeroBase& opponent = *snatch->snatchInfos;
    if (opponent.isNpc)
        return battleManager->CreatePVEBattle({static_cast<int>(opponent.playerId)}, 0, message, 0);
    std::shared_ptr<PB::S_Battle_Request_0x210> request = CloneAs(message);
    PB::CommonPlayerInfo& enemy = request->enemyPlayers.emplace_back();
    enemy.userId = opponent.playerId;
    enemy.name(opponent.name);
    enemy.info = TranslateInfo(opponent.info);
    enemy.battlePoint = opponent.battlepoint;
    // The formation sits in the info word from bit 16 up, a part TranslateInfo leaves out.
    request->enemyFormation(opponent.info >> 16);
    // Heroes are copied one by one, so the battle can't take them out of the record.
    for (const PB::CommonBattleHeroAttr& hero : opponent.enemyHeroAttrs)
        request->enemyHeroAttrs.push_back(std::move(*CloneAs(hero)));
    request->enemyLevel(opponent.info & 0xFFFu);
    request->enemyMaster = opponent.enemyMaster ? CloneAs(*opponent.enemyMaster) : nullptr;
    return battleManager->CreatePvPBattle(std::move(request));
}

void SnatchModel::FillSides(Battle::BattleVO& battle, const PB::NsnatchHeroBase& opponent) {
    const auto showHeroes = [](CommonUI::CommonPlayer& player, const Battle::BattleVO::HeroInfos& heroes) {
        player.heroes.emplace(heroes.begin(), heroes.end());
        player.UpdateBattlePoint();
    };
    if (!battle.playerA) battle.playerA = std::make_shared<CommonUI::CommonPlayer>();
    showHeroes(*battle.playerA, battle.heroInfosA);
    // A side B the battle already has keeps its heroes, and a player's name, sex and level there
    // also stay. The faction below is written in both cases.
    if (!battle.playerB) {
        battle.playerB = std::make_shared<CommonUI::CommonPlayer>();
        CommonUI::CommonPlayer& enemy = *battle.playerB;
        if (!opponent.isNpc) {
            enemy.name = opponent.name.value_or("");
            enemy.sex = (TranslateInfo(opponent.info) >> 2) & 1u;
            enemy.level = static_cast<std::int32_t>(opponent.info & 0xFFFu);
        }
        showHeroes(enemy, battle.heroInfosB);
    }
    CommonUI::CommonPlayer& enemy = *battle.playerB;
    enemy.faction = (opponent.info >> 13) & 3u;
    if (opponent.isNpc) {
        enemy.name = opponent.name.value_or("");
        enemy.sex = (opponent.info >> 12) & 1u;
    }
}

void SnatchModel::OnBattleQuit(Battle::BattleVO& battle) {
    // The quit callback is cleared and replaced by the close callback, so settling waits for the
    // preview. With no preview port, the battle is settled at once.
    battle.OnBattleQuit = nullptr;
    battle.OnPreviewClose = [this, record = &battle] { OnPreviewClosed(*record); };
    if (ports.previewBattle)
        ports.previewBattle(battle);
    else
        OnPreviewClosed(battle);
}

void SnatchModel::OnPreviewClosed(Battle::BattleVO& battle) {
    // Clearing the callback ends the closure that called here: nothing of it is used after.
    battle.OnPreviewClose = nullptr;
    // A win is signalled while the state is still the old one; a loss changes the state first. A
    // win during Battling then blocks further challenges with WaitRefresh, while a loss leaves
    // SnatchEnd, which allows another try.
    if (battle.resultVO.isWin) {
        battleResultSignal->Dispatch(1);
        state = state == SnatchState::Battling ? SnatchState::WaitRefresh : SnatchState::SnatchEnd;
    } else {
        state = SnatchState::SnatchEnd;
        Core::Debugger::Log("battle failed");
        battleResultSignal->Dispatch(0);
    }
    battleExitSignal->Dispatch(battle);
    // The preview outlived the battle's exit; now nothing needs the record.
    const std::shared_ptr<Battle::BattleVO> done = std::move(battle_);
}

} // namespace Vek::Module::Snatch
