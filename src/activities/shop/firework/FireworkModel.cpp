/*
 * Keeps the client's state of the firework event: which fortresses are cleared, who has passed,
 * which stage rewards are taken. Requests go out through the packet manager, and the On...
 * handlers write the replies into this state and dispatch signals or call ports for the windows.
 * Inject must come before Initialize, which loads tables and registers the handlers; Cleanup
 * undoes that, while Logout drops the player's data. Fortress states are derived: nodes are
 * rebuilt, cleared ones feed two bit masks, and StatusPass opens the rest from those masks.
 */
#include "activities/shop/firework/FireworkModel.h"

#include "battle/core/record/BattleVO.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/core/Item.h"
#include "net/PacketManager.h"
#include "proto/C_ActDungeon_Battle_0x962.h"
#include "proto/C_ActDungeon_GetRankAward_0x965.h"
#include "proto/C_ActDungeon_RankInfo_0x963.h"
#include "proto/C_ActDungeon_SingleCityInfo_0x960.h"
#include "proto/S_ActDungeon_BattleRes_0x962.h"
#include "proto/S_ActDungeon_BattleSuccessAward_0x966.h"
#include "proto/S_ActDungeon_InfoRes_0x961.h"
#include "proto/S_ActDungeon_RankAwardRes_0x965.h"
#include "proto/S_ActDungeon_RankInfoRes_0x963.h"
#include "proto/S_ActDungeon_RankNewInfo_0x964.h"
#include "proto/S_ActDungeon_SingleCityInfoRes_0x960.h"
#include "proto/S_ActDungeon_StateInform_0x967.h"
#include "proto/S_Battle_Request_0x210.h"
#include "widgets/icons/CommonPlayer.h"

#include <utility>

namespace Vek::Module::Firework {

namespace PB = Core::PB;

FireworkModel::FireworkModel() { instance = this; }

// The item's listener captures this model, so it has to be removed before the model goes. The
// instance is cleared only if no newer model has taken its place.
FireworkModel::~FireworkModel() {
    if (item_) item_->OnItemChange.Remove(itemListener_);
    if (instance == this) instance = nullptr;
}

void FireworkModel::Inject(Engine::Injector& injector) {
    instance = this;
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    Engine::InjectionBinder& binder = injector.Binder();
    // The signals come from the binder as single objects, so whoever asks the same binder gets the
    // same signal that the handlers below dispatch.
    fortressSignal = binder.GetOrBindSingle<FireworkFortressSignal>();
    fortressUpdateSignal = binder.GetOrBindSingle<FireworkFortressUpdateSignal>();
    mapUpdateSignal = binder.GetOrBindSingle<FireworkMapUpdateSignal>();
    rankListSignal = binder.GetOrBindSingle<FireworkRankListSignal>();
    rankChangeSignal = binder.GetOrBindSingle<FireworkRankChangeSignal>();
    fortressClearSignal = binder.GetOrBindSingle<FireworkFortressClearSignal>();
}

void FireworkModel::Initialize() {
    // A second Initialize first undoes the earlier one, so the packet callbacks are not registered
    // twice.
    if (istate_ != Core::InitState::None) Cleanup();
    instance = this;
    if (configManager) {
        if (!fortressConfigs) fortressConfigs = configManager->GetConfig<std::int32_t, FortressConfig>();
        if (!layerConfigs) layerConfigs = configManager->GetConfig<std::int32_t, FortressLayerConfig>();
        if (!constVars) constVars = configManager->GetConfig<std::int32_t, PB::ConstVarsConfig>();
    }
    if (packetManager) {
        Core::PacketManager& pm = *packetManager;
        pm.AddCallback<PB::S_ActDungeon_SingleCityInfoRes_0x960>(this,
                                                                 [this](const auto& m) { OnCityInfo(m); });
        pm.AddCallback<PB::S_ActDungeon_InfoRes_0x961>(this, [this](const auto& m) { OnInfo(m); });
        pm.AddCallback<PB::S_ActDungeon_BattleRes_0x962>(this, [this](const auto& m) { OnBattleRes(m); });
        pm.AddCallback<PB::S_ActDungeon_RankInfoRes_0x963>(this, [this](const auto& m) { OnRankInfo(m); });
        pm.AddCallback<PB::S_ActDungeon_RankNewInfo_0x964>(this, [this](const auto& m) { OnRankNew(m); });
        pm.AddCallback<PB::S_ActDungeon_RankAwardRes_0x965>(this, [this](const auto& m) { OnTakeReward(m); });
        pm.AddCallback<PB::S_Battle_Request_0x210>(this, [this](const auto& m) { OnBattleRequest(m); });
        pm.AddCallback<PB::S_ActDungeon_BattleSuccessAward_0x966>(
            this, [this](const auto& m) { OnBattleSuccess(m); });
        pm.AddCallback<PB::S_ActDungeon_StateInform_0x967>(this,
                                                           [this](const auto& m) { OnFireworkState(m); });
    } else {
        Core::Debugger::LogError("FireworkModel: no packet manager, the firework messages are not followed");
    }
    // Stage thresholds are read after constVars is loaded above. The position in this list is the
    // stage number, and also the bit number in reward_.
    const Core::ConstVars consts(constVars.get());
    const auto stages = consts.GetIntValues(kRewardStagesConst);
    rewards_.assign(stages.begin(), stages.end());
    istate_ = Core::InitState::Inited;
}

// Removes the callbacks by their owner, this, and so must match the list in Initialize: a message
// added there needs its line here.
void FireworkModel::Cleanup() {
    if (packetManager) {
        Core::PacketManager& pm = *packetManager;
        pm.RemoveCallback<PB::S_ActDungeon_SingleCityInfoRes_0x960>(this);
        pm.RemoveCallback<PB::S_ActDungeon_InfoRes_0x961>(this);
        pm.RemoveCallback<PB::S_ActDungeon_BattleRes_0x962>(this);
        pm.RemoveCallback<PB::S_ActDungeon_RankInfoRes_0x963>(this);
        pm.RemoveCallback<PB::S_ActDungeon_RankNewInfo_0x964>(this);
        pm.RemoveCallback<PB::S_ActDungeon_RankAwardRes_0x965>(this);
        pm.RemoveCallback<PB::S_Battle_Request_0x210>(this);
        pm.RemoveCallback<PB::S_ActDungeon_BattleSuccessAward_0x966>(this);
        pm.RemoveCallback<PB::S_ActDungeon_StateInform_0x967>(this);
    }
    fortressConfigs.reset();
    layerConfigs.reset();
    constVars.reset();
    istate_ = Core::InitState::None;
}

// Drops what belongs to the player but keeps tables and packet callbacks. With passlist_ gone, the
// next RequestPasses asks the server again.
void FireworkModel::Logout() {
    isOpen = false;
    nodes_.clear();
    passlist_.reset();
    vmask = fmask = 0;
    reward_ = 0;
    passnum_ = 0;
    if (item_) item_->OnItemChange.Remove(itemListener_);
    item_.reset();
    itemListener_ = 0;
}

// The pointer leads into nodes_ and is valid only until the next RebuildNodes or Logout.
NodeInfo* FireworkModel::GetFortress(int nodeId) {
    for (NodeInfo& node : nodes_)
        if (node.nodeId == nodeId) return &node;
    return nullptr;
}

// Makes one fresh node per table row, each pointing at its row, and resets the masks, since these
// describe the nodes just dropped. Guards and rewards fetched earlier are lost too, so they are
// requested anew.
void FireworkModel::RebuildNodes() {
    nodes_.clear();
    if (fortressConfigs)
        fortressConfigs->Each([this](const FortressConfig& row) {
            nodes_.push_back(NodeInfo{.nodeId = row.fortressId(), .fortress = &row});
        });
    vmask = fmask = 0;
}

// Marks one fortress as cleared and adds to the masks: vmask collects the layers it reveals, fmask
// the neighbours it opens. Other nodes do not change until StatusPass runs, so several can be
// cleared first.
void FireworkModel::ClearNode(NodeInfo& node) {
    node.status = Complete;
    if (!node.fortress) return;
    if (const FortressLayerConfig* layer = layerConfigs ? (*layerConfigs)[node.fortress->layer()] : nullptr)
        vmask |= OpenMask(*layer);
    for (const int id : node.fortress->neighbor) fmask |= MaskBit(id);
}

// Applies the masks to nodes that are neither complete nor available, so a state only moves
// forward. Both tests run in turn: with bit 2 set in vmask, a hidden node of layer 2 becomes
// visible, and if its own id is also in fmask it becomes available in the same pass.
void FireworkModel::StatusPass() {
    for (NodeInfo& node : nodes_) {
        if (node.status == Complete || node.status == Available) continue;
        if (node.status == Invisible && node.fortress && (vmask & MaskBit(node.fortress->layer())))
            node.status = Visible;
        // A neighbour of a cleared fortress is attackable even in a layer still hidden.
        if (fmask & MaskBit(node.nodeId)) node.status = Available;
    }
}

void FireworkModel::ShowStructure() {
    if (ports.hideStructureMenu) ports.hideStructureMenu(kMenuId, !isOpen);
}

void FireworkModel::OnFireworkState(const PB::S_ActDungeon_StateInform_0x967& message) {
    isOpen = message.state == 0;
    // On closing, both reminders go off. A running battle leaves by its own port, otherwise the
    // home city menu is opened; the nodes stay as they were.
    if (!isOpen) {
        ShowStructure();
        if (ports.remind) {
            ports.remind(kStageRemind, false);
            ports.remind(kRationRemind, false);
        }
        if (fighting) {
            if (ports.backToCityAfterBattle) ports.backToCityAfterBattle();
        } else if (ports.openMenu) {
            ports.openMenu(kHomeCityMenu);
        }
        return;
    }
    ShowStructure();
    RebuildNodes();
    // An opening event starts with fortress 0 already cleared, which makes its neighbours the
    // first ones to attack.
    if (NodeInfo* start = GetFortress(0)) ClearNode(*start);
    StatusPass();
    reward_ = 0;
    passnum_ = 0;
    MoleCheck();
    FollowRations();
    RationCheck();
}

// Restores the whole progress from the server's list of cleared ids. An id without a table row is
// logged and skipped so that the others still count, and StatusPass waits until all of them are in
// the masks.
void FireworkModel::OnInfo(const PB::S_ActDungeon_InfoRes_0x961& message) {
    RebuildNodes();
    for (const std::uint32_t id : message.cityid) {
        NodeInfo* node = GetFortress(static_cast<int>(id));
        if (!node) {
            Core::Debugger::LogError("missing fortress " + std::to_string(id));
            continue;
        }
        ClearNode(*node);
    }
    StatusPass();
    isOpen = message.state == 0;
    ShowStructure();
    passnum_ = static_cast<int>(message.count);
    reward_ = message.awardState;
    MoleCheck();
    FollowRations();
    RationCheck();
}

void FireworkModel::RequestFortress(int nodeId) {
    NodeInfo* node = GetFortress(nodeId);
    if (!node) {
        Core::Debugger::LogWarning("missing city id");
        return;
    }
    // Dispatches at once with what is known, so the window need not wait. If the guards are
    // missing, OnCityInfo dispatches the same signal again when the reply arrives.
    fortressSignal->Dispatch(node);
    if (node->guardsKnown || !packetManager) return;
    PB::C_ActDungeon_SingleCityInfo_0x960 request;
    request.cityid = static_cast<std::uint32_t>(nodeId);
    packetManager->Session().Proto(request).Wait({0x960}).Exec();
}

void FireworkModel::OnCityInfo(const PB::S_ActDungeon_SingleCityInfoRes_0x960& message) {
    NodeInfo* node = GetFortress(static_cast<int>(message.cityid));
    if (!node) {
        Core::Debugger::LogWarning("missing city id");
        return;
    }
    // guards and guardAlive run in parallel and are refilled together.
    node->guards.clear();
    node->guardAlive.clear();
    for (const PB::CommonPlayerInfo& info : message.playerInfo) {
        auto guard = CommonUI::CommonPlayer::ParsePlayerInfo(info, nullptr, false);
        // An unreadable guard is replaced by an empty one, not skipped, because OnBattleSuccess
        // addresses guards by position.
        if (!guard) guard = std::make_shared<CommonUI::CommonPlayer>();
        // Bit 1 of params1 means NPC and bit 0 means fallen: 2 is a living NPC, 3 a fallen NPC, 0
        // a living player.
        guard->isNpc = (guard->params1 & 2u) != 0;
        node->guardAlive.push_back((guard->params1 & 1u) == 0);
        node->guards.push_back(std::move(guard));
    }
    node->guardsKnown = true;
    node->suggest = message.maxBp;
    node->rewards = MakeItems(message.items, {});
    fortressSignal->Dispatch(node);
}

void FireworkModel::OnBattleRes(const PB::S_ActDungeon_BattleRes_0x962& message) {
    // Results 2 and 1 each show their own message; any other result stays silent.
    const int id = message.result == 2 ? kFightRefused : message.result == 1 ? kFightNotNow : 0;
    if (id != 0 && ports.showSysmsg) ports.showSysmsg(id);
}

void FireworkModel::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    const int type = static_cast<int>(message.battleSys);
    if (type == kPveBattle) {
        if (message.para.empty()) return;
        const std::vector<int> enemies(message.para.begin(), message.para.end());
        if (ports.createPveBattle) StartBattle(ports.createPveBattle(enemies, message));
    } else if (type == kPvpBattle) {
        if (ports.createPvpBattle) StartBattle(ports.createPvpBattle(message));
    }
}

void FireworkModel::StartBattle(std::shared_ptr<Battle::BattleVO> battle) {
    if (!battle) return;
    battle_ = std::move(battle);
    fighting = true;
    // Set before Start, so the exit is caught however soon the battle ends. Rewards that arrived
    // during the battle are shown only now.
    battle_->OnBattleExit = [this] {
        fighting = false;
        if (!cacheItem_) return;
        // Moved out and reset before the window opens, so the same rewards cannot be shown twice.
        std::vector<ItemPtr> items = std::move(*cacheItem_);
        cacheItem_.reset();
        // The clear effect joins this opening's close only.
        if (ports.openRewardList) ports.openRewardList(std::move(items), [this] { FortressClear(); });
    };
    battle_->Start();
}

void FireworkModel::OnBattleSuccess(const PB::S_ActDungeon_BattleSuccessAward_0x966& message) {
    // pos packs two numbers: the low byte is the guard, the next byte the fortress. 0x0302 gives
    // fortress 3, guard 2.
    const int nodeId = static_cast<int>((message.pos >> 8) & 0xFFu);
    const std::size_t guard = message.pos & 0xFFu;
    NodeInfo* node = GetFortress(nodeId);
    if (!node) return;
    if (node->guardsKnown) {
        if (guard < node->guardAlive.size()) node->guardAlive[guard] = false;
        fortressUpdateSignal->Dispatch(node);
    }
    // No rewards means that just a guard fell; the fortress counts as cleared only when the
    // message brings items.
    if (message.items.empty() && message.inst.empty()) return;
    fortclear_ = nodeId;
    std::vector<ItemPtr> items = MakeItems(message.items, message.inst);
    // During a battle the rewards wait in cacheItem_ for OnBattleExit; outside one they are shown
    // at once, without the clear effect.
    if (fighting) {
        cacheItem_ = std::move(items);
    } else if (ports.openRewardList) {
        ports.openRewardList(std::move(items), nullptr);
    }
    ClearNode(*node);
    StatusPass();
    mapUpdateSignal->Dispatch();
}

void FireworkModel::FortressClear() {
    if (fortclear_ < 0) return;
    // The exchange resets fortclear_ to -1 while reading it, so each cleared fortress is announced
    // once.
    NodeInfo* node = GetFortress(std::exchange(fortclear_, -1));
    if (node) fortressClearSignal->Dispatch(node);
}

void FireworkModel::RequestPasses() {
    // A list already loaded is kept current by OnRankNew, so it is shown again without a request.
    if (passlist_) {
        rankListSignal->Dispatch();
        return;
    }
    if (packetManager) packetManager->Session().Empty<PB::C_ActDungeon_RankInfo_0x963>().Wait({0x963}).Exec();
}

void FireworkModel::OnRankInfo(const PB::S_ActDungeon_RankInfoRes_0x963& message) {
    passlist_ = message.playerNames;
    // The count is taken from the list itself here, whereas OnRankNew takes it from the message.
    passnum_ = static_cast<int>(passlist_->size());
    reward_ = message.awardState;
    rankListSignal->Dispatch();
    MoleCheck();
}

void FireworkModel::OnRankNew(const PB::S_ActDungeon_RankNewInfo_0x964& message) {
    // The full list fetched later holds this passer too.
    if (!passlist_) return;
    passlist_->push_back(message.playerName.value_or(""));
    passnum_ = static_cast<int>(message.count);
    rankChangeSignal->Dispatch();
    MoleCheck();
}

void FireworkModel::TakeReward(int stage) {
    // The range check keeps the shift within 32 bits. With reward_ at 5, binary 101, stages 0 and
    // 2 are already taken and only bring up a message.
    if (stage >= 0 && stage < 32 && (reward_ & (1u << stage))) {
        if (ports.showSysmsg) ports.showSysmsg(kStageTaken);
        return;
    }
    if (!packetManager) return;
    PB::C_ActDungeon_GetRankAward_0x965 request;
    request.id = static_cast<std::uint32_t>(stage);
    packetManager->Session().Proto(request).Wait({0x965}).Exec();
}

void FireworkModel::OnTakeReward(const PB::S_ActDungeon_RankAwardRes_0x965& message) {
    if (message.result != 0) return;
    // The bit is set only after the server agreed, not when the request was sent; masking with 31
    // keeps the shift defined.
    reward_ |= 1u << (message.index & 31u);
    if (ports.openRewardList) ports.openRewardList(MakeItems(message.items, message.inst), nullptr);
    rankChangeSignal->Dispatch();
    MoleCheck();
}

// Lights the red point and the reminder if some stage is reached but not taken. With thresholds
// 10, 20 and 30, 25 passers and reward_ at 1, stage 1 counts: 25 is at least 20 and bit 1 is
// clear. While closed the loop does not run, so both marks go off. Call it after each change to
// passnum_, reward_ or isOpen.
void FireworkModel::MoleCheck() {
    bool claimable = false;
    for (std::size_t i = 0; isOpen && i < rewards_.size() && i < 32; ++i)
        claimable = claimable || (passnum_ >= rewards_[i] && !(reward_ & (1u << i)));
    if (ports.redPoint) ports.redPoint(kMenuId, claimable);
    if (ports.remind) ports.remind(kStageRemind, claimable);
}

void FireworkModel::FollowRations() {
    // An item already followed is kept, so repeated info messages do not add listeners. If the
    // port returned nothing, the next call tries again.
    if (item_ || !ports.rationItem) return;
    item_ = ports.rationItem();
    if (item_) itemListener_ = item_->OnItemChange.Add([this] { RationCheck(); });
}

void FireworkModel::RationCheck() {
    // The count must exceed the mark; being equal to it is not enough.
    const bool enough = isOpen && item_ && item_->Count() > kRationMark;
    if (ports.remind) ports.remind(kRationRemind, enough);
}

// Builds items from packed words first and then looks up inventory items by uid. Null results are
// left out, so the list may be shorter than the input, and a port that is not set just skips its
// half.
std::vector<ItemPtr> FireworkModel::MakeItems(const std::vector<std::uint64_t>& words,
                                              const std::vector<std::uint32_t>& uids) const {
    std::vector<ItemPtr> items;
    if (ports.makeItem)
        for (const std::uint64_t word : words)
            if (ItemPtr item = ports.makeItem(word)) items.push_back(std::move(item));
    if (ports.inventoryItem)
        for (const std::uint32_t uid : uids)
            if (ItemPtr item = ports.inventoryItem(uid)) items.push_back(std::move(item));
    return items;
}

} // namespace Vek::Module::Firework
