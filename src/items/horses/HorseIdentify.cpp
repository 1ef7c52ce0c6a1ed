/*
 * Passes farm, summon, identify and refine replies on to the horse farm, and itself judges the
 * soul awakening, merge and awakening replies, which end in a system message, a static signal or
 * the listening soul screens. Inject must run before Initialize, because the reply callbacks are
 * registered only when both the packet manager and the farm were found. Cleanup undoes the
 * registrations under the same owner pointer. A refine result that arrives with the farm info is
 * parked in the public fields, and CheckConcise later hands it to the farm once. The account level
 * separately decides whether the merge menu is hidden.
 */
#include "items/horses/HorseIdentify.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/core/Item.h"
#include "items/core/ItemModel.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horses/HorseLineageModel.h"
#include "items/horses/HorseSignals.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserSignals.h"
#include "proto/C_Horse_Merge_0x506.h"
#include "proto/C_Horse_Wake_0x507.h"
#include "proto/C_Item_Assemble_0x39.h"
#include "proto/S_Horse_Identify_0x502.h"
#include "proto/S_Horse_Info_0x500.h"
#include "proto/S_Horse_Merge_0x506.h"
#include "proto/S_Horse_Refine_0x504.h"
#include "proto/S_Horse_Refinesave_0x505.h"
#include "proto/S_Horse_Soulwake_0x503.h"
#include "proto/S_Horse_Summon_0x501.h"
#include "proto/S_Horse_Wake_0x507.h"
#include "startup/AppSignals.h"

#include <algorithm>

namespace Vek::Module::Horse {
namespace {

constexpr int kSoulAwakeRefusedMessage = 371;
constexpr int kMergeRefusedMessage = 368;
constexpr int kAwakeRefusedMessage = 1053;
constexpr int kAwakeMaterialMessage = 1050;

// Looked up afresh at each use instead of being kept, since it is null until a ConfigManager
// instance exists.
const Core::ConstVarsTable* Constants() {
    return Core::ConfigManager::instance
               ? Core::ConfigManager::instance->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>().get()
               : nullptr;
}

// Merge and awakening replies: codes the server documents as silent; every code
// that is neither silent nor a refusal is a success.
bool Silent(std::uint32_t result, std::initializer_list<std::uint32_t> codes) {
    return std::find(codes.begin(), codes.end(), result) != codes.end();
}

} // namespace

// The models are held as raw pointers, so this module does not keep them alive. One that is not
// found leaves its member unchanged, null by default, which is why the handlers test their
// pointers before use.
void HorseIdentify::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) pm = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<Inventory::ItemModel>()) itemModel = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<HorseFarmItem>()) horseFarmItem = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<HorseLineageModel>()) hlmodel = found.get();
    accountUserLevelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    userChange = Core::ContextSignal<Core::AccountInfoInitSignal>(injector);
}

void HorseIdentify::Tell(int id) const {
    if (showSysmsg) showSysmsg(id);
}

// Each callback is registered with this as its owner, the key Cleanup uses to remove it; a reply
// added here needs its matching RemoveCallback there. The level and account listeners are attached
// even when the replies are not.
void HorseIdentify::Initialize() {
    if (pm && horseFarmItem) {
        HorseFarmItem* farm = horseFarmItem;
        pm->AddCallback<Core::PB::S_Horse_Summon_0x501>(this, [this](const auto& m) { SummonHorse(m); });
        // Unlike its neighbours this handler bypasses the module and calls the farm through a
        // captured raw pointer, so the farm has to outlive the registration.
        pm->AddCallback<Core::PB::S_Horse_Identify_0x502>(this, [farm](const auto& m) {
            farm->Load_Horse_Identify_0x502(m.result, m.horseUids, static_cast<int>(m.dropFragment()));
        });
        pm->AddCallback<Core::PB::S_Horse_Info_0x500>(this, [this](const auto& m) { HorseFarmInfo(m); });
        pm->AddCallback<Core::PB::S_Horse_Soulwake_0x503>(this,
                                                          [this](const auto& m) { OnHorseSoulAwake(m); });
        pm->AddCallback<Core::PB::S_Horse_Refine_0x504>(this, [this](const auto& m) { ConciseHorse(m); });
        pm->AddCallback<Core::PB::S_Horse_Refinesave_0x505>(this,
                                                            [this](const auto& m) { ConciseHorseSave(m); });
        pm->AddCallback<Core::PB::S_Horse_Merge_0x506>(this, [this](const auto& m) { OnHoserMerge(m); });
        pm->AddCallback<Core::PB::S_Horse_Wake_0x507>(this, [this](const auto& m) { OnHorseAwake(m); });
    } else {
        Core::Debugger::LogError("HorseIdentify: no packet manager or farm; the horse replies go unheard");
    }
    if (accountUserLevelChangeSignal)
        levelListener_ =
            accountUserLevelChangeSignal->AddListener([this](int, int) { InitializeShowMenuIcon(); });
    if (userChange) userListener_ = userChange->AddListener([this] { onUserChange(); });
    status = Core::InitState::Inited;
}

void HorseIdentify::SummonHorse(const Core::PB::S_Horse_Summon_0x501& reply) {
    if (horseFarmItem)
        horseFarmItem->LoadHorse_Summon_0x501(reply.result, reply.summonCount(), reply.wildHorseCount(),
                                              reply.summonCountSilver);
}

void HorseIdentify::ConciseHorse(const Core::PB::S_Horse_Refine_0x504& reply) {
    if (horseFarmItem)
        horseFarmItem->HorseConcise(static_cast<int>(reply.result), reply.uid, reply.refineHorse,
                                    reply.refineAttr, static_cast<int>(reply.refineSecSkill()));
}

void HorseIdentify::ConciseHorseSave(const Core::PB::S_Horse_Refinesave_0x505& reply) {
    if (horseFarmItem)
        horseFarmItem->HorseConciseSave(static_cast<int>(reply.type), static_cast<int>(reply.result));
}

// A listener id of -1 means not attached. Resetting both ids makes a second Cleanup skip the
// removals, and Initialize can attach again afterwards.
void HorseIdentify::Cleanup() {
    if (accountUserLevelChangeSignal && levelListener_ >= 0)
        accountUserLevelChangeSignal->RemoveListener(levelListener_);
    if (userChange && userListener_ >= 0) userChange->RemoveListener(userListener_);
    levelListener_ = userListener_ = -1;
    if (pm) {
        pm->RemoveCallback<Core::PB::S_Horse_Summon_0x501>(this);
        pm->RemoveCallback<Core::PB::S_Horse_Identify_0x502>(this);
        pm->RemoveCallback<Core::PB::S_Horse_Info_0x500>(this);
        pm->RemoveCallback<Core::PB::S_Horse_Soulwake_0x503>(this);
        pm->RemoveCallback<Core::PB::S_Horse_Refine_0x504>(this);
        pm->RemoveCallback<Core::PB::S_Horse_Refinesave_0x505>(this);
        pm->RemoveCallback<Core::PB::S_Horse_Merge_0x506>(this);
        pm->RemoveCallback<Core::PB::S_Horse_Wake_0x507>(this);
    }
    status = Core::InitState::None;
}

// The skill id is stored first because a pending refine is replayed with it. A reply that carries
// a refine uid of 0, or none at all, leaves nothing pending and so also drops a result parked by
// an earlier info.
void HorseIdentify::HorseFarmInfo(const Core::PB::S_Horse_Info_0x500& info) {
    secHorseSkillId = info.refineSecSkillSpecified() ? static_cast<int>(info.refineSecSkill()) : 0;
    if (horseFarmItem)
        horseFarmItem->LoadHorse_Info_0x500(info.time, info.level, info.summonCount, info.wildHorseCount,
                                            info.leftIdentifyCount, info.summonCountSilver);
    if (hlmodel) hlmodel->HorseFarmInfo(info);
    if (info.refineUidSpecified()) {
        conciseResult = info.refineUid() != 0 ? 1 : 0;
        horseUid = info.refineUid();
        horseItemId = info.refineHorse();
        horseAttrs = info.refineAttr();
    } else {
        conciseResult = 0;
    }
}

// Replays the parked result as if a successful refine reply, code 1, had just arrived. Clearing
// the flag makes it a one-time delivery: the next call returns false until another farm info parks
// a result. Without a farm the result stays parked.
bool HorseIdentify::CheckConcise() {
    if (conciseResult != 1 || !horseFarmItem) return false;
    horseFarmItem->HorseConcise(1, horseUid, horseItemId, horseAttrs, secHorseSkillId);
    conciseResult = 0;
    return true;
}

// The first entry of the constant is not counted as a hole, so a list of four values gives 3. The
// count is cached, and a cached 0 means not read yet.
int HorseIdentify::holeCount() {
    if (holeCount_ == 0)
        holeCount_ = static_cast<int>(Core::ConstVars(Constants()).GetIntValues(kHoleSlotsConst).size()) - 1;
    return holeCount_;
}

// A separate flag marks the constant as read, so an empty list is not parsed again on each call.
// The returned reference points at the cached member and lives as long as this object.
const std::vector<int>& HorseIdentify::limitLevel() {
    if (!limitLevelRead_) {
        const auto values = Core::ConstVars(Constants()).GetIntValues(kMergeLevelConst);
        limitLevel_.assign(values.begin(), values.end());
        limitLevelRead_ = true;
    }
    return limitLevel_;
}

// Runs on account level changes and on account initialisation. The first value of the merge level
// constant is the opening level: if it were 40, level 39 would hide the menu and level 40 would
// show it. An empty list counts as 0. The three hooks are needed together, so nothing happens
// until they are all plugged in.
void HorseIdentify::InitializeShowMenuIcon() {
    if (!accountLevel || !addStructureHideMenu || !removeStructureHideMenu) return;
    const std::vector<int>& limit = limitLevel();
    const int open = limit.empty() ? 0 : limit.front();
    if (accountLevel() < open)
        addStructureHideMenu(kMergeMenu);
    else
        removeStructureHideMenu(kMergeMenu);
}

// Code 4 is a refusal shown to the player, code 1 is success, and other codes are just logged. On
// success the menu closes before the soul is looked up, so it closes even when the item is not in
// the store.
void HorseIdentify::OnHorseSoulAwake(const Core::PB::S_Horse_Soulwake_0x503& reply) {
    if (reply.result == 4) return Tell(kSoulAwakeRefusedMessage);
    if (reply.result != 1) {
        Core::Debugger::Log("HorseSoulAwake result = " + std::to_string(reply.result));
        return;
    }
    if (closeMenu) closeMenu(kSoulAwakeMenu);
    const Inventory::ItemPtr soul = itemModel ? itemModel->Item(reply.uid) : nullptr;
    if (!soul) return;
    // A soul screen may remove itself from the list while it is being called, which would
    // invalidate the iterator, so the loop walks a copy. An entry removed during the loop is
    // therefore still called in this round.
    const auto copy = horseSASAct;
    for (const auto& [key, act] : copy) act(soul->ItemId());
}

// Codes 0 and 1 both reach the signal, as does any code above 7, because success is whatever the
// two tests let through.
void HorseIdentify::OnHoserMerge(const Core::PB::S_Horse_Merge_0x506& reply) {
    if (Silent(reply.result, {2, 3, 5, 6, 7})) return;
    if (reply.result == 4) return Tell(kMergeRefusedMessage);
    HorseAwakeSignal::horseMergeBackeSignal.Dispatch(reply.type, reply.uid);
}

// The code table differs from merging: 7 is silent there, but here it tells the player about the
// material.
void HorseIdentify::OnHorseAwake(const Core::PB::S_Horse_Wake_0x507& reply) {
    if (Silent(reply.result, {2, 3, 5, 6})) return;
    if (reply.result == 4) return Tell(kAwakeRefusedMessage);
    if (reply.result == 7) return Tell(kAwakeMaterialMessage);
    HorseAwakeSignal::horseAwakeBackeSignal.Dispatch(reply.uid, reply.id);
}

// Example: material 5, branch 2 and count 3 give 0x0002000000030005. The casts to unsigned 16 and
// 32 bits stop a negative branch or count from spilling sign bits into the neighbouring fields.
// Only the low 16 bits of the material id are kept.
std::uint64_t HorseIdentify::SoulAssembleWord(std::uint32_t materialId, int branch, int count) {
    return (static_cast<std::uint64_t>(static_cast<std::uint16_t>(branch)) << 48) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(count)) << 16) | (materialId & 0xFFFFu);
}

// Buying a soul goes out as a general item assembly request holding one packed word, so its answer
// is not among the horse replies handled here. Without a packet manager the request is dropped
// silently, as in the two senders below.
void HorseIdentify::SendHorseSoulBuy(std::uint32_t horseItemid, int horseBranch, int count) {
    if (!pm) return;
    Core::PB::C_Item_Assemble_0x39 request;
    request.item.push_back(SoulAssembleWord(horseItemid, horseBranch, count));
    pm->Session().Proto(request).Wait({0x39}).Exec();
}

void HorseIdentify::SendHorseMerge(std::uint32_t type, const std::vector<std::uint32_t>& herouids) {
    if (!pm) return;
    Core::PB::C_Horse_Merge_0x506 request;
    request.type = type;
    request.uids = herouids;
    pm->Session().Proto(request).Wait({0x506}).Exec();
}

void HorseIdentify::SendHorseAwake(std::uint32_t uid, const std::vector<std::uint32_t>& useHorserUids) {
    if (!pm) return;
    Core::PB::C_Horse_Wake_0x507 request;
    request.uid = uid;
    request.uids = useHorserUids;
    pm->Session().Proto(request).Wait({0x507}).Exec();
}

} // namespace Vek::Module::Horse
