/*
 * Mirrors the server's farm messages into the nine fields and derives the two reminders from them.
 * A reply passes through ApplyBlockInfo, which rewrites one field, then signals the screens, and
 * most handlers end in BubbleCheck, which works out when the next crop is due. The first full
 * state also starts the one-second tick, which moves the clock forward and compares it with that
 * due time. Initialize has to run after the managers and signals are set. Logout clears the
 * player's data but keeps subscriptions and tables, while Cleanup drops those too.
 */
#include "player/farm/FarmlandModel.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/FollowSignal.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Minion_FarmInfo_0x53A.h"
#include "proto/ConstVarsConfig.h"
#include "proto/MinionFarmInfo.h"
#include "proto/S_Minion_FarmHarvest_0x53C.h"
#include "proto/S_Minion_FarmInfo_0x53A.h"
#include "proto/S_Minion_FarmLevelup_0x53D.h"
#include "proto/S_Minion_FarmPlantAll_0x53E.h"
#include "proto/S_Minion_FarmPlant_0x53B.h"
#include "startup/AppSignals.h"

#include <algorithm>
#include <string>

namespace Vek::Module::Farmland {

Core::Hook<FarmlandModel*> FarmlandModel::instance{"FarmlandModel.instance"};

namespace {
constexpr std::uint32_t kUnlockedWord = 0x10000;
constexpr std::uint32_t kFarmInfoOpcode = 0x53A;

// The id is unsigned, so one upper bound is enough. ApplyBlockInfo indexes without a check and
// relies on its callers asking this first.
bool IsField(std::uint32_t farmid) { return farmid < static_cast<std::uint32_t>(FarmlandModel::BlockCount); }
} // namespace

// Starts with signals of its own, so the model can dispatch and subscribe even if neither Inject
// nor the wiring supplies shared ones.
FarmlandModel::FarmlandModel()
    : refreshSignal(std::make_shared<FarmRefreshSignal>()),
      plantSignal(std::make_shared<FarmPlantSignal>()),
      harvestSignal(std::make_shared<FarmHarvestSignal>()),
      levelUpSignal(std::make_shared<FarmLevelUpSignal>()),
      exchangeSignal(std::make_shared<FarmExchangeSignal>()),
      passDaySignal(std::make_shared<Core::PassDaySignal>()),
      levelChangeSignal(std::make_shared<Core::UserLevelChangeSignal>()),
      vipChangeSignal(std::make_shared<Core::UserVipChangeSignal>()) {
    for (std::int32_t i = 0; i < BlockCount; ++i) blocks_[static_cast<std::size_t>(i)].id = i;
    instance = this;
}

FarmlandModel::~FarmlandModel() {
    // Callbacks and the tick capture this, so they have to be removed before the object goes away.
    Cleanup();
    // A newer model may have taken over the hook; only the current one clears it.
    if (instance == this) instance = nullptr;
}

// Swaps the signal objects without moving handlers over, so it belongs before Initialize, where
// Subscribe attaches to the signals held at that moment.
void FarmlandModel::Inject(Engine::Injector& injector) {
    refreshSignal = Core::ContextSignal<FarmRefreshSignal>(injector);
    plantSignal = Core::ContextSignal<FarmPlantSignal>(injector);
    harvestSignal = Core::ContextSignal<FarmHarvestSignal>(injector);
    levelUpSignal = Core::ContextSignal<FarmLevelUpSignal>(injector);
    exchangeSignal = Core::ContextSignal<FarmExchangeSignal>(injector);
    passDaySignal = Core::ContextSignal<Core::PassDaySignal>(injector);
    levelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    vipChangeSignal = Core::ContextSignal<Core::UserVipChangeSignal>(injector);
    instance = this;
}

void FarmlandModel::Initialize() {
    instance = this;
    // Called for their side effect: both fetch their table and cache it. If configManager is still
    // null, a later call tries again.
    BlockTable();
    LevelTable();
    if (!constTable_ && configManager)
        constTable_ = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    Unsubscribe(); // a second initialisation must not listen twice
    Subscribe();
    status_ = Core::InitState::Inited;
}

void FarmlandModel::Subscribe() {
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_Minion_FarmInfo_0x53A>(
            this, [this](const auto& m) { OnFarmInfo(m); });
        packetManager->AddCallback<Core::PB::S_Minion_FarmPlant_0x53B>(
            this, [this](const auto& m) { OnFarmPlant(m); });
        packetManager->AddCallback<Core::PB::S_Minion_FarmHarvest_0x53C>(
            this, [this](const auto& m) { OnFarmHarvest(m); });
        packetManager->AddCallback<Core::PB::S_Minion_FarmLevelup_0x53D>(
            this, [this](const auto& m) { OnFarmLevelUp(m); });
        packetManager->AddCallback<Core::PB::S_Minion_FarmPlantAll_0x53E>(
            this, [this](const auto& m) { OnFarmBatchPlant(m); });
        // Uses packetManager at the time it runs, so the pointer must not be changed or cleared
        // between Subscribe and Unsubscribe.
        unsubscribe_.push_back([this] {
            packetManager->RemoveCallback<Core::PB::S_Minion_FarmInfo_0x53A>(this);
            packetManager->RemoveCallback<Core::PB::S_Minion_FarmPlant_0x53B>(this);
            packetManager->RemoveCallback<Core::PB::S_Minion_FarmHarvest_0x53C>(this);
            packetManager->RemoveCallback<Core::PB::S_Minion_FarmLevelup_0x53D>(this);
            packetManager->RemoveCallback<Core::PB::S_Minion_FarmPlantAll_0x53E>(this);
        });
    }
    // FollowSignal is handed the same undo list, so Unsubscribe covers packets and signals alike.
    auto listen = [this](const auto& signal, auto handler) {
        Engine::FollowSignal(signal, std::move(handler), unsubscribe_);
    };
    listen(passDaySignal, [this](const std::vector<std::uint64_t>&) { OnPassday(); });
    listen(levelChangeSignal, [this](int oldLevel, int newLevel) { OnLevelChange(oldLevel, newLevel); });
    listen(vipChangeSignal, [this] { OnVipChange(); });
}

void FarmlandModel::Unsubscribe() {
    for (auto& undo : unsubscribe_) undo();
    unsubscribe_.clear();
}

void FarmlandModel::Cleanup() {
    ticking_.Stop();
    Unsubscribe();
    // The fields hold plain pointers to table rows, so they are reset before the tables are
    // released.
    for (FarmBlockInfo& block : blocks_) block.Reset();
    plantedType0 = plantedType1 = 0;
    bubbleHarvest = -1;
    harvestBubbled = false;
    blockTable_.reset();
    levelTable_.reset();
    constTable_.reset();
    status_ = Core::InitState::None;
}

// Subscriptions, tables and the Inited status stay, so the next login needs no new Initialize. The
// tick stops here and starts again with the next OnFarmInfo.
void FarmlandModel::Logout() {
    for (FarmBlockInfo& block : blocks_) block.Reset();
    plantedType0 = plantedType1 = 0;
    bubbleHarvest = -1;
    harvestBubbled = false;
    ticking_.Stop();
}

std::shared_ptr<FarmBlockTable> FarmlandModel::BlockTable() {
    if (!blockTable_ && configManager)
        blockTable_ = configManager->GetConfig<std::int32_t, FarmBlockConfig>();
    return blockTable_;
}

std::shared_ptr<FarmLevelTable> FarmlandModel::LevelTable() {
    if (!levelTable_ && configManager)
        levelTable_ = configManager->GetConfig<std::int32_t, FarmLevelConfig>();
    return levelTable_;
}

FarmBlockInfo* FarmlandModel::GetBlockInfo(std::int32_t id) {
    if (id < 0 || id >= BlockCount) return nullptr;
    return &blocks_[static_cast<std::size_t>(id)];
}

// Reads one entry of a constant's value list, fetching the table on first use. A missing row or
// entry gives 0, which LockedFieldOpensAt then sees as met by any level from 0 up.
std::int32_t FarmlandModel::OpenRequirement(std::int32_t constId, std::int32_t field) {
    if (!constTable_ && configManager)
        constTable_ = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    const Core::PB::ConstVarsConfig* row = constTable_ ? (*constTable_)[constId] : nullptr;
    if (!row || field < 0 || static_cast<std::size_t>(field) >= row->value.size()) return 0;
    return row->value[static_cast<std::size_t>(field)];
}

std::int32_t FarmlandModel::MinutePrice() { return OpenRequirement(kMinutePriceConst, 0); }

// Without a clock the time is 0, and DoCheckBubble then raises no harvest reminder.
std::int64_t FarmlandModel::Now() const { return serverNow ? static_cast<std::int64_t>(serverNow()) : 0; }

const FarmLevelConfig* FarmlandModel::LevelRow(std::int32_t level) {
    const auto table = LevelTable();
    return table ? (*table)[level] : nullptr;
}

// Decodes the packed type word: the low byte is the crop, the next byte its grade, and values from
// 0x10000 up mean unlocked. For example, 0x10102 is an unlocked field with crop 2 of grade 1,
// whose table key is 258, and 0x10000 is an unlocked, empty one.
void FarmlandModel::ApplyBlockInfo(const Core::PB::MinionFarmInfo& info) {
    FarmBlockInfo& block = blocks_[info.farmid];
    block.level = static_cast<std::int32_t>(info.level);
    block.exp = static_cast<std::int32_t>(info.exp);
    if (info.type < kUnlockedWord) {
        block.status = FarmBlockStatus::Locked;
        return;
    }
    block.planted = static_cast<std::int32_t>(info.count);
    block.lconf = LevelRow(block.level);
    // Without a row CanLevelUp is false, so the field stays usable but offers no level-up.
    if (!block.lconf)
        Core::Debugger::LogError("farm field " + std::to_string(info.farmid) + " is at level " +
                                 std::to_string(block.level) +
                                 ", which farm_level lacks; it counts as the top");
    const std::int32_t crop = static_cast<std::int32_t>(info.type & 0xFF);
    if (crop == 0) {
        block.status = FarmBlockStatus::Empty;
        return;
    }
    const std::int64_t now = Now();
    block.target = crop;
    block.type = static_cast<std::int32_t>((info.type >> 8) & 0xFF);
    // The message carries the seconds left, not an end time. At server time 5000 with 90 left, the
    // limit becomes 5090 and timer() returns 90, shrinking as FarmOnSecond advances timenow.
    block.status = info.time == 0 ? FarmBlockStatus::Ripe : FarmBlockStatus::Growing;
    block.timelimit = now + info.time;
    block.timenow = now;
    const auto table = BlockTable();
    block.conf = table ? (*table)[CropKey(block.target, block.type)] : nullptr;
    // Status and times are already set, so the countdown and harvest still work; only the display
    // data is cleared, lest it show the previous crop.
    if (!block.conf) {
        Core::Debugger::LogError("farm field " + std::to_string(info.farmid) + " grows crop " +
                                 std::to_string(CropKey(block.target, block.type)) +
                                 ", which farm_block lacks; no crop is shown");
        block.harvest.clear();
        block.spriteName.clear();
        block.timemax = 0;
        return;
    }
    block.harvest = block.conf->icon();
    block.spriteName = block.conf->field();
    block.timemax = block.conf->timecost();
}

// Unpacks the day's plantings, one byte per grade: 0x0302 means 2 of grade 0 and 3 of grade 1.
void FarmlandModel::TakeClassCount(std::uint32_t classcount) {
    plantedType0 = static_cast<std::int32_t>(classcount & 0xFF);
    plantedType1 = static_cast<std::int32_t>((classcount >> 8) & 0xFF);
}

void FarmlandModel::OnFarmInfo(const Core::PB::S_Minion_FarmInfo_0x53A& message) {
    for (const auto& info : message.info)
        if (IsField(info.farmid)) ApplyBlockInfo(info);
    TakeClassCount(message.classcount);
    if (refreshSignal) refreshSignal->Dispatch();
    // Replaces the earlier entry, so the tick runs once however often the state comes.
    ticking_.Start(tick, [this] { FarmOnSecond(); });
    // Comes after all fields are updated, because it looks at the whole farm.
    BubbleCheck();
}

void FarmlandModel::OnFarmPlant(const Core::PB::S_Minion_FarmPlant_0x53B& message) {
    if (message.result == 0 && message.info && IsField(message.info->farmid)) {
        ApplyBlockInfo(*message.info);
        if (plantSignal) plantSignal->Dispatch(static_cast<std::int32_t>(message.info->farmid));
    }
    TakeClassCount(message.classcount()); // absent: both totals become 0
    BubbleCheck();
}

void FarmlandModel::OnFarmBatchPlant(const Core::PB::S_Minion_FarmPlantAll_0x53E& message) {
    if (message.result == 0) {
        for (const auto& info : message.info) {
            // An unknown field id skips that entry only; the rest of the batch is still applied.
            if (!IsField(info.farmid)) continue;
            ApplyBlockInfo(info);
            if (plantSignal) plantSignal->Dispatch(static_cast<std::int32_t>(info.farmid));
        }
        TakeClassCount(message.classcount);
    }
    BubbleCheck();
}

void FarmlandModel::OnFarmHarvest(const Core::PB::S_Minion_FarmHarvest_0x53C& message) {
    if (message.result != 0 || !message.info) return;
    const Core::PB::MinionFarmInfo& info = *message.info;
    if (IsField(info.farmid)) {
        // Read before ApplyBlockInfo, which overwrites the target when the reply already carries a
        // new crop.
        const std::int32_t crop = blocks_[info.farmid].target;
        FarmItems items;
        if (makeItem)
            for (const std::uint64_t word : message.items)
                if (auto item = makeItem(word)) items.push_back(std::move(item));
        ApplyBlockInfo(info);
        if (harvestSignal)
            harvestSignal->Dispatch(static_cast<std::int32_t>(info.farmid) | crop << 8,
                                    static_cast<std::int32_t>(message.harvestType()), items);
    }
    BubbleCheck();
}

void FarmlandModel::OnFarmLevelUp(const Core::PB::S_Minion_FarmLevelup_0x53D& message) {
    if (message.result != 0 || !message.farmidSpecified() || !IsField(message.farmid())) return;
    FarmBlockInfo& block = blocks_[message.farmid()];
    // The reply names only the field, so the new level is derived here. If the table has no next
    // row, level and experience stay as they are, but the screens are still told.
    if (const FarmLevelConfig* next = LevelRow(block.level + 1)) {
        block.exp = 0;
        ++block.level;
        block.lconf = next;
    }
    if (levelUpSignal) levelUpSignal->Dispatch(static_cast<std::int32_t>(message.farmid()));
}

void FarmlandModel::OnPassday() {
    // Growing crops are untouched. With the counts at 0, empty fields may be plantable again, so
    // the reminders are worked out anew.
    for (FarmBlockInfo& block : blocks_) block.planted = 0;
    plantedType0 = plantedType1 = 0;
    BubbleCheck();
}

bool FarmlandModel::LockedFieldOpensAt(std::int32_t constId, std::int32_t value) {
    for (const FarmBlockInfo& block : blocks_)
        if (block.status == FarmBlockStatus::Locked && OpenRequirement(constId, block.id) <= value)
            return true;
    return false;
}

// The answer comes back through OnFarmInfo, which refreshes every reported field and the
// reminders.
void FarmlandModel::RequestFarmInfo() {
    if (!packetManager) return;
    packetManager->Session().Proto(Core::PB::C_Minion_FarmInfo_0x53A{}).Wait({kFarmInfoOpcode}).Infi().Exec();
}

void FarmlandModel::OnLevelChange(std::int32_t, std::int32_t newLevel) {
    if (!farmOpen || !farmOpen()) return;
    // The field is not unlocked locally: the server is asked for the state, and only when a locked
    // field's requirement is met, which avoids a request on each level gained.
    if (LockedFieldOpensAt(kOpenLevelConst, newLevel)) RequestFarmInfo();
}

void FarmlandModel::OnVipChange() {
    if (!farmOpen || !farmOpen()) return;
    const std::int32_t vip = userData ? userData->Account.vip : 0;
    if (LockedFieldOpensAt(kOpenVipConst, vip)) RequestFarmInfo();
    // Needed even without a request, since the planting limit comes from the VIP row and may have
    // changed.
    BubbleCheck();
}

void FarmlandModel::FarmOnSecond() {
    const std::int64_t now = Now();
    for (FarmBlockInfo& block : blocks_) block.timenow = now;
    // The due time is absolute, so comparing it with the clock is enough and the fields need no
    // new scan each second.
    DoCheckBubble();
}

// Finds the earliest harvest time over all fields, with -1 for none, and sets the planting
// reminder. Call it after any change to a field, a planting count or the limit. A field that is
// ripe now counts as due now; with others due at 1030 and 1060 and none ripe, the result is 1030.
void FarmlandModel::BubbleCheck() {
    const std::int64_t now = Now();
    bubbleHarvest = -1;
    for (const FarmBlockInfo& block : blocks_) {
        std::int64_t due = -1;
        if (block.Harvestable())
            due = now;
        else if (block.status == FarmBlockStatus::Growing)
            due = now + block.timer();
        if (due >= 0 && (bubbleHarvest < 0 || due < bubbleHarvest)) bubbleHarvest = due;
    }
    const std::int32_t limit = FarmLimit();
    const bool plantable = std::any_of(blocks_.begin(), blocks_.end(), [limit](const FarmBlockInfo& block) {
        return block.status == FarmBlockStatus::Empty && block.planted < limit;
    });
    // Sent on every check, unlike the harvest reminder, which is sent only when it changes.
    if (remind) remind(kPlantRemind, plantable);
    DoCheckBubble();
}

// Switches the harvest reminder only when its state flips, with harvestBubbled remembering the
// last one sent. It goes down when no crop is left or the next is due later, and up once the due
// time is reached: due at 1030, it is raised by the first check at 1030 or after.
void FarmlandModel::DoCheckBubble() {
    const std::int64_t now = Now();
    if (harvestBubbled && (bubbleHarvest < 0 || bubbleHarvest > now)) {
        if (remind) remind(kHarvestRemind, false);
        harvestBubbled = false;
    } else if (!harvestBubbled && bubbleHarvest > 0 && bubbleHarvest <= now) {
        if (remind) remind(kHarvestRemind, true);
        harvestBubbled = true;
    }
}

} // namespace Vek::Module::Farmland
