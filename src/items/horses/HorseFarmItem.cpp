/*
 * Mirrors the horse farm's state from server answers: wild horses, summons, prices and the
 * production interval. Inject fetches the signals, then Initialize subscribes to them and fills in
 * level 1 defaults, which stand until the farm info arrives. Requests change no counts themselves;
 * the answer handlers do, and then refresh the bubble and red point and dispatch signals to the
 * screens. Access to level rows, clock, messages and windows goes through optional ports, each
 * tested before it is called.
 */
#include "items/horses/HorseFarmItem.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/FollowSignal.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSignals.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserSignals.h"
#include "player/city/ImperialCitySignals.h"
#include "player/city/ImperialCityStructureVO.h"
#include "proto/C_Horse_Identify_0x502.h"
#include "proto/C_Horse_Info_0x500.h"
#include "proto/C_Horse_Summon_0x501.h"
#include "startup/AppSignals.h"

#include <algorithm>

namespace Vek::Module::Horse {
namespace {

constexpr int kSilverInsufficientMessage = 11;
constexpr int kGoldInsufficientMessage = 1;
constexpr int kSilverTimesOutMessage = 386;
constexpr int kGoldTimesOutMessage = 378;
constexpr int kIdentifyMoneyMessage = 11;
constexpr int kRefineFailedMessage = 366;
constexpr int kRefineSaveFailedMessage = 369;
constexpr int kIdentifyCommon = 1;
constexpr int kIdentifySenior = 2;
constexpr int kIdentifyBatch = 3;
// The daily list's summon word, and the shortest list that carries it.
constexpr std::size_t kSummonWordOfDay = 11;
constexpr std::size_t kDayWithSummonWord = 13;

} // namespace

// Own signals are made here so that a dispatch works even before Inject. Inject swaps them for the
// context's signals, so a listener added to these earlier ones would hear nothing afterwards.
HorseFarmItem::HorseFarmItem()
    : updateHorseFarmSignal(std::make_shared<UpdateHorseFarmSignal>()),
      horseChangeSignal(std::make_shared<HorseChangeSignal>()),
      horseSummonSuccessSignal(std::make_shared<HorseSummonSuccessSignal>()),
      horseIdentifySuccessSignal(std::make_shared<HorseIdentifySuccessSignal>()),
      horseConciseSignal(std::make_shared<HorseConciseSignal>()),
      horseConciseSaveSignal(std::make_shared<HorseConciseSaveSignal>()),
      horseConciseSaveFailSignal(std::make_shared<HorseConciseSaveFailSignal>()) {}

void HorseFarmItem::Inject(Engine::Injector& injector) {
    // A lookup that finds nothing leaves the pointer as it was, which is why later code tests pm
    // and itemModel before use.
    if (auto found = injector.Get<Core::PacketManager>()) pm = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<Inventory::ItemModel>()) itemModel = found.get();
    updateHorseFarmSignal = Core::ContextSignal<UpdateHorseFarmSignal>(injector);
    horseChangeSignal = Core::ContextSignal<HorseChangeSignal>(injector);
    horseSummonSuccessSignal = Core::ContextSignal<HorseSummonSuccessSignal>(injector);
    horseIdentifySuccessSignal = Core::ContextSignal<HorseIdentifySuccessSignal>(injector);
    horseConciseSignal = Core::ContextSignal<HorseConciseSignal>(injector);
    horseConciseSaveSignal = Core::ContextSignal<HorseConciseSaveSignal>(injector);
    horseConciseSaveFailSignal = Core::ContextSignal<HorseConciseSaveFailSignal>(injector);
    passDay = Core::ContextSignal<Core::PassDaySignal>(injector);
    vipDataChange = Core::ContextSignal<Core::VipDataChangeSignal>(injector);
    upLevelRes = Core::ContextSignal<ImperialCity::ImperialCityUpLevelResSignal>(injector);
    structureActivate = Core::ContextSignal<ImperialCity::ImperialCityStructureActivateSignal>(injector);
}

void HorseFarmItem::Initialize() {
    // Day change and VIP change both deliver a day list, so one handler serves both. The handlers
    // capture this, so Cleanup has to run before the object goes away.
    const auto day = [this](std::vector<std::uint64_t> data) { HandlePassDay(data); };
    Engine::FollowSignal(passDay, day, unlisten_);
    Engine::FollowSignal(vipDataChange, day, unlisten_);
    Engine::FollowSignal(
        upLevelRes,
        [this](ImperialCity::ImperialCityStructureVO* structure) {
            if (structure && structure->currentLevelConfig)
                OnUpLevel(structure->id, structure->currentLevelConfig->level());
        },
        unlisten_);
    Engine::FollowSignal(
        structureActivate, [this](std::int32_t structure) { OnStructureActive(structure); }, unlisten_);
    InitializeData();
    status = Core::InitState::Inited;
}

void HorseFarmItem::Cleanup() {
    for (const auto& remove : unlisten_) remove();
    unlisten_.clear();
    constvars = nullptr;
    status = Core::InitState::None;
}

// Null when the port is unset or has no such row; callers then keep their old values or fall back
// to 0.
const HorseFarmPorts::LevelRow* HorseFarmItem::LevelRow(int farmLevel) const {
    return ports.levelRow ? ports.levelRow(kFarmStructureType, farmLevel) : nullptr;
}

int HorseFarmItem::FirstConst(int id) const { return Core::ConstVars(constvars).GetIntValue(id); }

void HorseFarmItem::SetSummonMoney() {
    const std::span<const std::int32_t> gold = Core::ConstVars(constvars).GetIntValues(kGoldPriceConst);
    if (gold.empty()) return;
    // The price follows the number of summons made, and the last entry holds for all beyond it.
    // With prices 10, 20, 50, no summons gives 10, two give 50 and seven still give 50.
    summonMoney =
        gold[std::min<std::size_t>(static_cast<std::size_t>(std::max(summonedTimes, 0)), gold.size() - 1)];
}

// The low half is the summons made, the high half the total they are taken from: 0x00050002 gives
// 2 made and 5 - 2 = 3 to go.
void HorseFarmItem::UnpackSummons(std::uint32_t word) {
    summonedTimes = static_cast<int>(word & 0xFFFFu);
    summoningTimes = static_cast<int>(word >> 16) - summonedTimes;
}

// Common horses sit in the low half and senior ones in the high half, so 0x00020007 is 7 common
// and 2 senior.
void HorseFarmItem::UnpackWildHorses(std::uint32_t word) {
    wildHorseCount = static_cast<int>(word & 0xFFFFu);
    seniorWildHorseCount = static_cast<int>(word >> 16);
}

// Spreads the price steps into one entry per count, so BatchSummon can index directly. Thresholds
// 1, 3, 6 with prices 10, 20, 30 become 10, 10, 20, 20, 20, 30. The thresholds must ascend, since
// the walk waits for each in turn.
void HorseFarmItem::BuildPrices() {
    const Core::ConstVars constants(constvars);
    const std::span<const std::int32_t> thresholds = constants.GetIntValues(kPriceThresholdConst);
    const std::span<const std::int32_t> price = constants.GetIntValues(kPriceConst);
    prices.clear();
    // Each threshold needs a price of its own; otherwise the table stays empty and BatchSummon
    // answers 0.
    if (thresholds.empty() || price.size() < thresholds.size()) return;
    std::size_t next = 0;
    int current = 0;
    for (int count = thresholds.front(); count <= thresholds.back(); ++count) {
        if (next < thresholds.size() && count == thresholds[next]) current = price[next++];
        prices.push_back(current);
    }
}

void HorseFarmItem::InitializeData() {
    level = 1;
    // Comes before the price steps because each of them reads its values from these constants.
    if (Core::ConfigManager::instance)
        constvars = Core::ConfigManager::instance->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>().get();
    // A count that is already set survives a repeated initialization.
    if (leftIdentifyCount == 0) leftIdentifyCount = FirstConst(kIdentifyCycleConst);
    SetSummonMoney();
    if (itemModel) {
        if (Inventory::ItemPtr token = itemModel->Item(kTokenItem))
            tokenNum = static_cast<int>(token->Count());
    }
    if (const auto* row = LevelRow(1)) {
        horseMaxCount = row->maxCapacity();
        // The farm starts out full, with common horses alone.
        wildHorseCount = row->maxCapacity();
        seniorWildHorseCount = 0;
    }
    identifyMoney = FirstConst(kIdentifyPriceConst);
    BuildPrices();
}

void HorseFarmItem::ShowWild() {
    updateBubble(wildHorseCount + seniorWildHorseCount);
    updateRedPoint(wildHorseCount + seniorWildHorseCount);
}

void HorseFarmItem::LoadHorse_Info_0x500(std::uint32_t infoTime, std::uint32_t infoLevel,
                                         std::uint32_t summonCount, std::uint32_t wildHorses,
                                         std::uint32_t leftIdentify, std::uint32_t silverSummons) {
    time = infoTime;
    level = static_cast<int>(infoLevel);
    UnpackSummons(summonCount);
    UnpackWildHorses(wildHorses);
    // Zero stands for a cycle not yet begun, so the full cycle length is used.
    leftIdentifyCount = leftIdentify != 0 ? static_cast<int>(leftIdentify) : FirstConst(kIdentifyCycleConst);
    if (const auto* row = LevelRow(level)) horseMaxCount = row->maxCapacity();
    identifyMoney = FirstConst(kIdentifyPriceConst);
    silverSummonCount = static_cast<int>(silverSummons);
    // Has to follow UnpackSummons, as the price depends on the summons made.
    SetSummonMoney();
    // Notes the local moment at which the received time was valid, so that both belong together.
    timeStamp = ports.now ? ports.now() : 0;
    RefreshTokenNum();
    ShowWild();
    updateHorseFarmSignal->Dispatch();
}

void HorseFarmItem::LoadHorse_Summon_0x501(std::uint32_t result, std::uint32_t summonCount,
                                           std::uint32_t wildHorses, std::uint32_t silverSummons) {
    // The summon type sits above the low four bits and the result code within them: 0x21 is type 2
    // with code 1.
    summonType = static_cast<SummonType>(result >> 4);
    // The gain is the new total less the old one, so it must be taken before silverSummonCount is
    // overwritten further down.
    silvGet = static_cast<int>(silverSummons) - silverSummonCount;
    const auto code = static_cast<SummonResult>(result & 15u);
    const auto tell = [this](int silver, int gold) {
        if (!ports.showSysmsg) return;
        if (summonType == SummonType::Silver) ports.showSysmsg(silver);
        if (summonType == SummonType::Gold) ports.showSysmsg(gold);
    };
    // Both refusals return before any horse or summon count changes and without a signal; the
    // player just gets the message for the summon type.
    if (code == SummonResult::TimesOut) return tell(kSilverTimesOutMessage, kGoldTimesOutMessage);
    if (code == SummonResult::Insufficient) return tell(kSilverInsufficientMessage, kGoldInsufficientMessage);
    RefreshTokenNum();
    // A zero word is taken as carrying no counts, and the summoned horse is then added as one
    // senior.
    if (wildHorses != 0)
        UnpackWildHorses(wildHorses);
    else
        ++seniorWildHorseCount;
    // Here zero leaves the summon counts and the gold price as they were.
    if (summonCount != 0) {
        UnpackSummons(summonCount);
        SetSummonMoney();
    }
    if (summonType == SummonType::Silver) silverSummonCount = static_cast<int>(silverSummons);
    ShowWild();
    horseSummonSuccessSignal->Dispatch();
    updateHorseFarmSignal->Dispatch();
}

void HorseFarmItem::Load_Horse_Identify_0x502(std::uint32_t result,
                                              const std::vector<std::uint32_t>& horseIds, int hashorseShard) {
    const auto code = static_cast<IdentifyResult>(result & 15u);
    if (code == IdentifyResult::WildHorseInsufficient || code == IdentifyResult::MoneyInsufficient) {
        // The farm screen's result display never comes for a refusal, so the next
        // identification is freed here.
        isIdentifing = false;
        if (code == IdentifyResult::WildHorseInsufficient)
            Core::Debugger::Log("Identify result: wild horse insufficent");
        else if (ports.showSysmsg)
            ports.showSysmsg(kIdentifyMoneyMessage);
        return;
    }
    hasHorseShard = hashorseShard;
    identifyUIds.clear();
    // Keeps the uids the item model already knows, so the new horses must be in the model before
    // this runs. The count n below still covers the whole list.
    for (const std::uint32_t uid : horseIds)
        if (uid != 0 && itemModel && itemModel->Item(uid)) identifyUIds.push_back(uid);
    const auto n = static_cast<int>(horseIds.size());
    switch (static_cast<int>(result >> 4)) {
        // A batch uses up senior horses first and takes the rest from the common ones. With 3
        // senior and 5 common, a batch of 4 leaves 5 + 3 - 4 = 4 common and no senior.
        case kIdentifyBatch:
            if (n < seniorWildHorseCount) {
                seniorWildHorseCount -= n;
            } else {
                wildHorseCount = wildHorseCount + seniorWildHorseCount - n;
                seniorWildHorseCount = 0;
                if (wildHorseCount < 0) {
                    Core::Debugger::LogError("wild horse less than 0!");
                    wildHorseCount = 0;
                }
            }
            break;
        case kIdentifySenior:
            --seniorWildHorseCount;
            break;
        case kIdentifyCommon:
            --wildHorseCount;
            break;
        default:
            break;
    }
    // Identifications count down through a repeating cycle: with a cycle of 10 and 3 left,
    // identifying 5 gives (3 + 10 - 5) % 10 = 8. A batch of exactly one cycle sets the full
    // length, and a zero cycle is skipped because it would divide by zero.
    const int cycle = FirstConst(kIdentifyCycleConst);
    if (cycle == n)
        leftIdentifyCount = cycle;
    else if (cycle != 0)
        leftIdentifyCount = (leftIdentifyCount + cycle - n) % cycle;
    // The farm was full before when the horses just identified would fill it again.
    const int now = wildHorseCount + seniorWildHorseCount;
    // A full farm that now has room starts a new interval. With room for 10, dropping from 11 to 8
    // restarts it; dropping from 8 to 5 leaves the running one alone.
    if (now < horseMaxCount && now + n >= horseMaxCount) {
        timeStamp = ports.now ? ports.now() : 0;
        if (const auto* row = LevelRow(level)) ComputeCircle(*row);
        // circle_ is -1 until it is first computed, and the clamp keeps that from becoming a huge
        // unsigned time.
        time = static_cast<std::uint32_t>(std::max(circle_, 0));
    }
    RefreshTokenNum();
    ShowWild();
    horseChangeSignal->Dispatch();
    horseIdentifySuccessSignal->Dispatch();
    updateHorseFarmSignal->Dispatch();
}

// The interval for one horse is the gap divided by the horses it yields: 3600 for 4 horses is 900.
// A zero yield keeps the former interval instead of dividing by zero.
void HorseFarmItem::ComputeCircle(const HorseFarmPorts::LevelRow& row) {
    if (row.produceItemCount() == 0) {
        Core::Debugger::LogWarning(
            "HorseFarmItem: the farm level row produces no horses; the interval stays " +
            std::to_string(circle_));
        return;
    }
    circle_ = row.produceGapTime() / row.produceItemCount();
}

bool HorseFarmItem::HorseConcise(int result, std::uint32_t horseUid, std::uint32_t horseItemId,
                                 std::uint64_t horseAttrs, int secHorseSkillId) {
    if (result != 1) {
        if (ports.showSysmsg) ports.showSysmsg(kRefineFailedMessage);
        // A failure still dispatches, with no candidate and the last flag set, so a listener can
        // tell it from a result.
        horseConciseSignal->Dispatch(nullptr, true, {}, true);
        return false;
    }
    // The low 32 bits come first: 0x0000000700000003 becomes 3, 7. A third entry follows if there
    // is a second skill.
    std::vector<std::uint32_t> attrs{static_cast<std::uint32_t>(horseAttrs),
                                     static_cast<std::uint32_t>(horseAttrs >> 32)};
    if (secHorseSkillId != 0) attrs.push_back(static_cast<std::uint32_t>(secHorseSkillId));
    // The shared factory is used when there is no item model; a model without a factory gives no
    // candidate.
    Inventory::ItemFactory* factory = itemModel ? itemModel->factory : Inventory::ItemFactory::instance;
    // The candidate is null if no factory exists or the item is not a horse. It is dispatched all
    // the same, so listeners must accept null.
    auto candidate = factory ? std::dynamic_pointer_cast<HorseItem>(factory->Make(horseItemId)) : nullptr;
    if (candidate) candidate->ApplyAttrs(attrs);
    if (ports.refineWindowOpen && ports.refineWindowOpen()) {
        horseConciseSignal->Dispatch(candidate, true, attrs, false);
    } else if (ports.openRefineWindow) {
        // A closed window cannot hear the signal yet, so the result travels in a callback handed
        // to the opening port. The callback holds the signal and the data but not this, so it does
        // not depend on the farm object's lifetime.
        ports.openRefineWindow(horseUid, candidate, attrs, [signal = horseConciseSignal, candidate, attrs] {
            signal->Dispatch(candidate, false, attrs, false);
        });
    }
    return true;
}

void HorseFarmItem::HorseConciseSave(int persist, int result) {
    if (result == 1) {
        // The flag is true for persist 0 and false for other values.
        horseConciseSaveSignal->Dispatch(persist == 0);
        return;
    }
    if (ports.showSysmsg) ports.showSysmsg(kRefineSaveFailedMessage);
    // The refine window blocks its input while it waits: a refusal must release it with
    // the candidate still on offer.
    horseConciseSaveFailSignal->Dispatch();
}

void HorseFarmItem::SendIdentify(std::uint32_t type) {
    // The item model's packet manager comes first, with the injected one as fallback; without
    // either, nothing is sent.
    Core::PacketManager* packets = itemModel && itemModel->packetManager ? itemModel->packetManager : pm;
    if (!packets) return;
    Core::PB::C_Horse_Identify_0x502 request;
    request.type = type;
    packets->Session().Proto(request).Wait({0x502}).Exec();
}

void HorseFarmItem::IdentifyHorse() {
    // Senior horses are used up before common ones, the same order in which a batch answer is
    // booked.
    SendIdentify(seniorWildHorseCount < 1 ? kIdentifyCommon : kIdentifySenior);
}

void HorseFarmItem::IdentifyHorseMultipleTimes() { SendIdentify(kIdentifyBatch); }

void HorseFarmItem::SendSummon(std::uint32_t type) {
    if (!pm) return;
    Core::PB::C_Horse_Summon_0x501 request;
    request.type = type;
    pm->Session().Proto(request).Wait({0x501}).Exec();
}

void HorseFarmItem::RefreshTokenNum() {
    const Inventory::ItemPtr token = itemModel ? itemModel->Item(kTokenItem) : nullptr;
    // A missing token item means none are held, so the number drops to 0 instead of keeping its
    // last value.
    tokenNum = token ? static_cast<int>(token->Count()) : 0;
}

void HorseFarmItem::HandlePassDay(const std::vector<std::uint64_t>& day) {
    Core::Debugger::Log("---------------- horse farm day ----------------");
    if (day.size() < kDayWithSummonWord) return;
    UnpackSummons(static_cast<std::uint32_t>(day[kSummonWordOfDay]));
    updateHorseFarmSignal->Dispatch();
}

void HorseFarmItem::OnUpLevel(int structure, int newLevel) {
    // Upgrades of other structures arrive here too and are ignored.
    if (structure != kFarmStructure) return;
    const auto* row = LevelRow(newLevel);
    if (!row) return;
    level = row->level();
    horseMaxCount = row->maxCapacity();
    // Circle() returns a cached interval, so a new level has to recompute it here or the old pace
    // would stay.
    ComputeCircle(*row);
}

void HorseFarmItem::OnStructureActive(int structure) {
    if (structure != kFarmStructure || !pm) return;
    // Activation carries no farm data itself, so the full info is requested; its answer replaces
    // the defaults.
    pm->Session().Proto(Core::PB::C_Horse_Info_0x500{}).Wait({0x500}).Exec();
}

void HorseFarmItem::UpdateHorseFarmView() { updateHorseFarmSignal->Dispatch(); }

void HorseFarmItem::updateBubble(int itemNum) {
    // If the menu may not open yet, the bubble is left untouched. Without a menuMayOpen port the
    // menu counts as open.
    if (!ports.setBubble || (ports.menuMayOpen && !ports.menuMayOpen(kFarmMenu))) return;
    ports.setBubble(kFarmStructure, kFarmMenu, itemNum >= 1 ? kBubbleAsset : "", 0);
}

void HorseFarmItem::updateRedPoint(int itemNum) {
    if (ports.redPoint) ports.redPoint(kFarmMenu, itemNum > 0);
}

int HorseFarmItem::commonmax() const {
    const auto* row = LevelRow(level);
    return row ? row->maxSummon() : 0;
}

int HorseFarmItem::Circle() {
    // -1 marks an interval not computed yet. It is also what the caller gets if the level has no
    // row or that row yields no horses.
    if (circle_ != -1) return circle_;
    if (const auto* row = LevelRow(level)) ComputeCircle(*row);
    return circle_;
}

// Adds up the prices of the next n silver summons, starting from those already made. With the
// table 10, 10, 20, 20, 20, 30 and 4 made, three more cost 20 + 30 + 30 = 80, because the last
// price repeats past the end.
int HorseFarmItem::BatchSummon(int n) const {
    if (n <= 0 || prices.empty()) return 0;
    int total = 0;
    for (int i = silverSummonCount; i < silverSummonCount + n; ++i)
        total += prices[std::min<std::size_t>(static_cast<std::size_t>(std::max(i, 0)), prices.size() - 1)];
    return total;
}

} // namespace Vek::Module::Horse
