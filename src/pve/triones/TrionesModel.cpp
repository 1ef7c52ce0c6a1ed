/*
 * Keeps the player's state in the triones mode: the tiers with their progress, the tries used, the
 * weekly reset instant and the results waiting to be shown. Inject supplies the services and
 * signals, and Initialize then loads the tables and subscribes to the server messages, the day
 * change and the level change. Requests go out through the packet manager; the handlers decode the
 * answers into tiers_ and times_ and then dispatch signals for the views. Sweeps and battles share
 * one request and one result message, told apart by cache_wipe_. Logout clears the player's state
 * but keeps the subscriptions, which Cleanup removes.
 */
#include "pve/triones/TrionesModel.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Triones_Battle_0x1D1.h"
#include "proto/C_Triones_Info_0x1D0.h"
#include "proto/C_Triones_Reward_0x1D3.h"
#include "proto/C_Triones_Wipe_0x1D4.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Triones_BattleResult_0x1D2.h"
#include "proto/S_Triones_Battle_0x1D1.h"
#include "proto/S_Triones_Info_0x1D0.h"
#include "proto/S_Triones_Reward_0x1D3.h"
#include "proto/S_Triones_Wipe_0x1D4.h"
#include "startup/AppSignals.h"

#include <algorithm>

namespace Vek::Module::Triones {

namespace PB = Core::PB;

namespace {

// Days are cut at midnight of UTC+8, and the weekly reset falls at 03:00 in that zone.
constexpr std::uint32_t kDay = 86400, kZoneOffset = 8 * 3600, kResetHour = 3 * 3600;
constexpr int kSunday = 0;
// 1970-01-01 was a Thursday.
constexpr int kEpochWeekday = 4;
constexpr int kRefusedNoTries = 2, kRefusedClosed = 3;
constexpr std::uint32_t kBeaten = 4;

} // namespace

// Gives 0 for Sunday to 6 for Saturday. For 0 seconds the local time is 08:00 on day 0, and (0 +
// 4) % 7 gives 4, a Thursday. The sum is made in 64 bits, since the offset could overflow 32 bits
// near the top of the range.
int TrionesClock::Weekday(std::uint32_t unixSeconds) {
    const std::uint64_t days = (std::uint64_t{unixSeconds} + kZoneOffset) / kDay;
    return static_cast<int>((days + kEpochWeekday) % 7);
}

// Finds the reset of the current Monday-to-Sunday week and moves on seven days if it has passed.
// For now = 345600, a Monday at 08:00 local time, weekday 3 gives 500400 in the same week, while
// weekday 1 gives 327600, already past, and so 932400. A reset falling exactly on now is returned
// as it is.
std::uint32_t TrionesClock::NextReset(std::uint32_t now, int weekday) {
    const std::uint64_t local = std::uint64_t{now} + kZoneOffset;
    const std::uint64_t days = local / kDay;
    const int today = static_cast<int>((days + kEpochWeekday) % 7);
    // Sunday is 0 but closes the week: (0 + 6) % 7 steps back six days to its Monday, and the
    // offset below likewise puts Sunday six days after Monday.
    const std::uint64_t monday = (days - static_cast<std::uint64_t>((today + 6) % 7)) * kDay;
    const std::uint64_t offset = static_cast<std::uint64_t>(weekday == kSunday ? 6 : weekday - 1) * kDay;
    const std::uint64_t thisWeek = monday + offset + kResetHour - kZoneOffset;
    return static_cast<std::uint32_t>(thisWeek >= now ? thisWeek : thisWeek + 7 * kDay);
}

// The model starts with signals of its own, so they can be used before Inject swaps in the
// context's.
TrionesModel::TrionesModel()
    : pd(std::make_shared<Core::PassDaySignal>()),
      levelchg(std::make_shared<Core::UserLevelChangeSignal>()),
      infoSignal(std::make_shared<TrionesInfoSignal>()),
      trionesUpdate(std::make_shared<TrionesUpdateSignal>()),
      trionesWipe(std::make_shared<TrionesWipeSignal>()),
      trionesWipeAll(std::make_shared<TrionesWipeAllSignal>()),
      trionesReward(std::make_shared<TrionesRewardSignal>()) {
    instance = this;
}

TrionesModel::~TrionesModel() {
    // The packet callbacks and listeners capture this object, so they must be removed before it
    // goes.
    if (initstatus_ != Core::InitState::None) Cleanup();
    if (instance == this) instance = nullptr;
}

// Has to run before Initialize, which subscribes to whichever packet manager and signals are held
// at that moment. The config, packet and battle managers are taken as bare addresses and must
// outlive their use here; one that is not found leaves the earlier value in place.
void TrionesModel::Inject(Engine::Injector& injector) {
    instance = this;
    if (auto found = injector.Get<Core::ConfigManager>()) cm = found.get();
    if (auto found = injector.Get<Core::PacketManager>()) pm = found.get();
    if (auto found = injector.Get<Battle::BattleManager>()) bm = found.get();
    udata = injector.Get<Core::UserData>();
    pd = Core::ContextSignal<Core::PassDaySignal>(injector);
    levelchg = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    infoSignal = Core::ContextSignal<TrionesInfoSignal>(injector);
    trionesUpdate = Core::ContextSignal<TrionesUpdateSignal>(injector);
    trionesWipe = Core::ContextSignal<TrionesWipeSignal>(injector);
    trionesWipeAll = Core::ContextSignal<TrionesWipeAllSignal>(injector);
    trionesReward = Core::ContextSignal<TrionesRewardSignal>(injector);
}

void TrionesModel::Initialize() {
    // A repeated call cleans up first, so that no message or signal is followed twice.
    if (initstatus_ != Core::InitState::None) Cleanup();
    instance = this;
    if (cm) {
        if (!tierTable) tierTable = cm->GetConfig<std::int32_t, TrionesTierConfig>();
        if (!armyTable) armyTable = cm->GetConfig<std::int32_t, TrionesArmyConfig>();
        if (!constTable) constTable = cm->GetConfig<std::int32_t, PB::ConstVarsConfig>();
    }
    const auto weekday = Consts().GetIntValues(kResetWeekdayConst);
    // Without a configured value the weekday is 0, which NextReset reads as Sunday.
    reset_weekday_ = weekday.empty() ? 0 : weekday[0];
    if (pm) {
        pm->AddCallback<PB::S_Triones_Battle_0x1D1>(this, [this](const auto& m) { OnBattleReply(m); });
        pm->AddCallback<PB::S_Triones_BattleResult_0x1D2>(this, [this](const auto& m) { OnResult(m); });
        pm->AddCallback<PB::S_Triones_Info_0x1D0>(this, [this](const auto& m) { OnInfo(m); });
        pm->AddCallback<PB::S_Battle_Request_0x210>(this, [this](const auto& m) { OnBattleRequest(m); });
        pm->AddCallback<PB::S_Triones_Reward_0x1D3>(this, [this](const auto& m) { OnReward(m); });
        pm->AddCallback<PB::S_Triones_Wipe_0x1D4>(this, [this](const auto& m) { OnWipeAll(m); });
    } else {
        Core::Debugger::LogError("TrionesModel: no packet manager, triones messages are not followed");
    }
    listeners_.emplace_back(pd.get(),
                            pd->AddListener([this](std::vector<std::uint64_t> d) { OnPassDay(d); }));
    listeners_.emplace_back(levelchg.get(), levelchg->AddListener([this](int, int) { OnLevelChange(); }));
    tiercnt_ = CacheTierConfig();
    // One entry is made for each tier counted by CacheTierConfig. Decode and OnInfo walk this
    // vector, so data for tiers beyond it is ignored.
    tiers_.assign(static_cast<std::size_t>(tiercnt_), TrionesTier{});
    initstatus_ = Core::InitState::Inited;
}

void TrionesModel::Cleanup() {
    reset_weekday_ = 0;
    tierTable.reset();
    armyTable.reset();
    constTable.reset();
    // These pointers lead to rows of the tier table released above, so they are cleared with it.
    tierConfs_.fill(nullptr);
    if (pm) {
        pm->RemoveCallback<PB::S_Triones_Battle_0x1D1>(this);
        pm->RemoveCallback<PB::S_Triones_BattleResult_0x1D2>(this);
        pm->RemoveCallback<PB::S_Triones_Info_0x1D0>(this);
        pm->RemoveCallback<PB::S_Battle_Request_0x210>(this);
        pm->RemoveCallback<PB::S_Triones_Reward_0x1D3>(this);
        pm->RemoveCallback<PB::S_Triones_Wipe_0x1D4>(this);
    }
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    tiers_.clear();
    initstatus_ = Core::InitState::None;
}

void TrionesModel::Logout() {
    // Back to 0, so the next RequestData asks the server again instead of answering from the last
    // player's data.
    initstate_ = 0;
    for (TrionesTier& tier : tiers_) tier.Reset();
    cache_item_.reset();
    cache_wipe_ = false;
    cache_tier_ = -1;
}

std::uint32_t TrionesModel::Now() const { return ports.now ? ports.now() : 0; }

int TrionesModel::LordLevel() const { return udata ? static_cast<int>(udata->Account.level) : 0; }

void TrionesModel::ShowSysmsg(int id) {
    if (ports.showSysmsg) ports.showSysmsg(id);
}

// Words that yield no item are left out, so the result can be shorter than the input and its
// positions need not match.
std::vector<Inventory::ItemPtr> TrionesModel::MakeItems(const std::vector<std::uint64_t>& words) {
    std::vector<Inventory::ItemPtr> items;
    for (const std::uint64_t word : words)
        if (Inventory::ItemPtr item = ports.makeItem ? ports.makeItem(word) : nullptr)
            items.push_back(std::move(item));
    return items;
}

// ---- rows and time ----

int TrionesModel::CacheTierConfig() {
    tierConfs_.fill(nullptr);
    if (tierTable) {
        const int lord = LordLevel();
        for (const TrionesTierConfig& row : tierTable->Values()) {
            if (row.id() < 0 || row.id() >= static_cast<int>(kTierSlots)) {
                Core::Debugger::LogWarning("TrionesTierConfig: tier id " + std::to_string(row.id()) +
                                           " is outside 0 to 9, the row is skipped");
                continue;
            }
            if (row.openLv() <= lord) tierConfs_[static_cast<std::size_t>(row.id())] = &row;
        }
    }
    int count = 0;
    while (count < static_cast<int>(kTierSlots) && tierConfs_[static_cast<std::size_t>(count)]) ++count;
    return count;
}

const TrionesTierConfig* TrionesModel::GetConfig(int tier) const {
    return tier >= 0 && tier < static_cast<int>(kTierSlots) ? tierConfs_[static_cast<std::size_t>(tier)]
                                                            : nullptr;
}

void TrionesModel::InitTime() {
    resetstamp_ = TrionesClock::NextReset(Now(), reset_weekday_);
    RefreshRedPoint();
    CacheTierConfig();
}

bool TrionesModel::Available() {
    const std::uint32_t now = Now();
    // Past the reset instant the difference would wrap and read as open all week: the
    // next instant is taken instead.
    if (now >= resetstamp_) resetstamp_ = TrionesClock::NextReset(now, reset_weekday_);
    // The mode counts as closed during the last kClosingSeconds before the reset. Exactly at the
    // reset NextReset returns now, the difference is 0 and the answer is still closed.
    return resetstamp_ - now > kClosingSeconds;
}

// Picks the text of the last threshold not above the level, which needs the thresholds in
// ascending order. With 10, 20 and 30, level 25 takes the second text, and level 5 gets an empty
// prefix. A threshold without a text gives an empty prefix too, not the one before it.
std::string TrionesModel::PrefixOf(int enemyLevel) {
    const auto thresholds = Consts().GetIntValues(kPrefixConst);
    const auto texts = Consts().GetStringValues(kPrefixConst);
    std::string prefix;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i] > enemyLevel) break;
        prefix = i < texts.size() ? texts[i] : std::string();
    }
    return prefix;
}

// Unpacks one field per tier: 0 means closed, and a field of n means open with level n - 1, so 3
// reads as level 2. Closed tiers are marked TOMORROW, or LATER on a Sunday. Under AllClosed this
// goes for each closed tier; under FirstClosed it goes for the first one, and those after it are
// LATER. The heroes and prefixes of the tiers are left alone.
void TrionesModel::Decode(std::uint32_t word, ClosedRule rule) {
    const int closed = TrionesClock::Weekday(Now()) == kSunday ? TrionesTier::LATER : TrionesTier::TOMORROW;
    bool firstClosed = true;
    for (std::size_t i = 0; i < tiers_.size(); ++i) {
        TrionesTier& tier = tiers_[i];
        const std::uint32_t field = TierField(word, i);
        if (field >= 1) {
            tier.isOpen = TrionesTier::OPENED;
            tier.level = static_cast<int>(field) - 1;
            continue;
        }
        tier.level = 0;
        if (rule == ClosedRule::AllClosed || firstClosed)
            tier.isOpen = closed;
        else
            tier.isOpen = TrionesTier::LATER;
        firstClosed = false;
    }
}

void TrionesModel::RefreshRedPoint() {
    // times_ counts used tries, so 0 to 4 leave the point possible and 5 puts it out. While no
    // info has been asked for, the count is not consulted and tries are taken as left.
    const bool triesLeft = initstate_ == 0 || times_ <= static_cast<int>(kBeaten);
    bool bossLeft = false;
    for (std::size_t i = 0; i < tiers_.size(); ++i) {
        const TrionesTierConfig* row = GetConfig(static_cast<int>(i));
        // An open tier counts while its level is 0 to 4 and the player has reached the row's
        // validLv, a separate bound from the openLv that CacheTierConfig checks.
        if (tiers_[i].isOpen == TrionesTier::OPENED && tiers_[i].level <= static_cast<int>(kBeaten) && row &&
            row->validLv() <= LordLevel())
            bossLeft = true;
    }
    if (ports.redPoint) ports.redPoint(triesLeft && bossLeft);
}

// ---- requests ----

void TrionesModel::RequestData() {
    // The state is 0 before a request, 1 while one is on its way and 2 once OnInfo has run. In
    // state 2 the signal goes out again from the held data; in state 1 the caller is served by the
    // signal OnInfo will send.
    if (initstate_ == 2) {
        infoSignal->Dispatch();
        return;
    }
    if (initstate_ == 1) return;
    initstate_ = 1;
    if (pm) pm->Session().Empty<PB::C_Triones_Info_0x1D0>().Wait({0x1D0}).Exec();
}

void TrionesModel::Challenge(int tier, int boss) {
    if (!Available()) return ShowSysmsg(kNotAvailableMessage);
    PB::C_Triones_Battle_0x1D1 request;
    // Tier and boss share one number, the boss in the low 8 bits: tier 2 with boss 3 gives 515.
    // The boss must stay below 256 or it would spill into the tier.
    request.level = static_cast<std::uint32_t>(boss + tier * 256);
    if (pm) pm->Session().Proto(request).Wait({0x210, 0x1D1}).Exec();
    // Remembered because OnBattleRequest needs the tier to look up the battle's map.
    cache_tier_ = tier;
}

void TrionesModel::Wipe(int tier, int boss) {
    if (!Available()) return ShowSysmsg(kNotAvailableMessage);
    // The result message is the same as for a fought battle; this flag makes OnResult dispatch
    // trionesWipe as well.
    cache_wipe_ = true;
    PB::C_Triones_Battle_0x1D1 request;
    request.level = static_cast<std::uint32_t>(boss + tier * 256);
    request.isWipe(true);
    // A refusal answers with 0x1D1 alone: waiting for the result only would run into the
    // time-out and a reconnect.
    if (pm) pm->Session().Proto(request).Wait({0x1D1, 0x1D2}).Exec();
}

void TrionesModel::WipeAll(int tier) {
    if (!Available()) return;
    PB::C_Triones_Wipe_0x1D4 request;
    request.rank = static_cast<std::uint32_t>(tier);
    if (pm) pm->Session().Proto(request).Wait({0x1D4}).Exec();
}

void TrionesModel::GetPassReward(int tier) {
    PB::C_Triones_Reward_0x1D3 request;
    request.rank = static_cast<std::uint32_t>(tier);
    if (pm) pm->Session().Proto(request).Wait({0x1D3}).Exec();
}

void TrionesModel::TryShowResult(std::function<void()> OnComplete, std::function<void()> OnSkip) {
    // A stored but empty item list still counts as a result; OnSkip runs when nothing is stored at
    // all.
    if (!cache_item_) {
        if (OnSkip) OnSkip();
        return;
    }
    // The items are taken out before the list opens, so one result is shown once.
    std::vector<Inventory::ItemPtr> items = std::move(*cache_item_);
    cache_item_.reset();
    if (ports.openRewardList) ports.openRewardList(std::move(items), std::move(OnComplete));
}

// ---- messages ----

void TrionesModel::OnInfo(const PB::S_Triones_Info_0x1D0& message) {
    initstate_ = 2;
    times_ = static_cast<int>(message.count);
    Decode(message.info, ClosedRule::FirstClosed);
    for (std::size_t i = 0; i < tiers_.size(); ++i) {
        // A tier missing from the message gets enemy word 0, whereas a missing level word keeps
        // the tier's earlier prefixes.
        const std::uint64_t enemy = i < message.enemy.size() ? message.enemy[i] : 0;
        for (std::size_t j = 0; j < TrionesTier::kBosses; ++j) tiers_[i].heroes[j] = EnemyArmy(enemy, j);
        if (i < message.enemyLv.size())
            for (std::size_t j = 0; j < TrionesTier::kBosses; ++j)
                tiers_[i].levels[j] = PrefixOf(EnemyLevel(message.enemyLv[i], j));
    }
    // Sent after every tier is filled, so listeners see the whole new state.
    infoSignal->Dispatch();
    RefreshRedPoint();
}

void TrionesModel::OnBattleReply(const PB::S_Triones_Battle_0x1D1& message) {
    const int result = static_cast<int>(message.result);
    // Only the two refusals are handled here, 2 for no tries left and 3 for a closed mode; other
    // values pass without effect.
    if (result != kRefusedClosed && result != kRefusedNoTries) return;
    ShowSysmsg(result == kRefusedClosed ? kNotAvailableMessage : kNoTriesMessage);
    // A refused sweep brings no result: it is not pending any more.
    cache_wipe_ = false;
}

void TrionesModel::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    // Battle requests of other systems arrive under the same message and are dropped here, as are
    // those whose result is not 1.
    if (static_cast<int>(message.battleSys) != kBattleType || message.result != 1 || !bm) return;
    const std::vector<int> legions(message.para.begin(), message.para.end());
    const TrionesTierConfig* row = GetConfig(cache_tier_);
    const int mapId = row ? row->mapId() : 0;
    auto battle = bm->CreatePVEBattle(legions, 0, message, mapId);
    if (!battle) return;
    // The battle queue holds battles by address; the earlier one has ended by now.
    battle_ = battle;
    battle->Start();
}

void TrionesModel::OnResult(const PB::S_Triones_BattleResult_0x1D2& message) {
    // A defeat, or a message without the new info or the count, changes nothing.
    if (message.win == 0 || !message.newinfoSpecified() || !message.countSpecified()) return;
    Decode(message.newinfo(), ClosedRule::FirstClosed);
    // Stored before the signals go out, so that a listener calling TryShowResult finds the items.
    cache_item_ = MakeItems(message.items);
    // The used tries go up by one here, capped at kTries; the message's own count is not read.
    times_ = std::min(times_ + 1, kTries);
    trionesUpdate->Dispatch();
    RefreshRedPoint();
    if (cache_wipe_) {
        trionesWipe->Dispatch();
        // Cleared so that the next won battle is not announced as a sweep.
        cache_wipe_ = false;
    }
}

// Result 0 means success, and anything else is ignored. Unlike in OnResult, the items go straight
// to the reward list and are not stored for TryShowResult. Info and count are taken over where
// present, and before the signals, so listeners read the new values.
void TrionesModel::OnWipeAll(const PB::S_Triones_Wipe_0x1D4& message) {
    if (message.result != 0) return;
    if (message.newinfoSpecified()) Decode(message.newinfo(), ClosedRule::AllClosed);
    if (message.countSpecified()) times_ = static_cast<int>(message.count());
    if (ports.openRewardList) ports.openRewardList(MakeItems(message.items), nullptr);
    trionesWipeAll->Dispatch();
    trionesUpdate->Dispatch();
    RefreshRedPoint();
}

void TrionesModel::OnReward(const PB::S_Triones_Reward_0x1D3& message) {
    // Result 1 reports a reward already claimed, any other non-zero value a refused claim; in both
    // cases the tiers stay unchanged.
    if (message.result != 0) return ShowSysmsg(message.result == 1 ? kClaimedMessage : kClaimRefusedMessage);
    if (message.newinfoSpecified()) Decode(message.newinfo(), ClosedRule::AllClosed);
    if (ports.openRewardList) ports.openRewardList(MakeItems(message.items), nullptr);
    trionesReward->Dispatch();
}

void TrionesModel::OnPassDay(const std::vector<std::uint64_t>& data) {
    if (data.size() <= kDailyEntry) return;
    const std::uint64_t entry = data[kDailyEntry];
    // The entry holds two numbers, the used tries in the upper 32 bits and the tier word in the
    // lower: 0x200000003 gives 2 tries and word 3.
    times_ = static_cast<int>(entry >> 32);
    // The enemies are not part of this entry, so the next RequestData has to fetch the full info
    // again.
    initstate_ = 0;
    const auto word = static_cast<std::uint32_t>(entry);
    if (word == 0)
        for (TrionesTier& tier : tiers_) tier.Reset();
    else
        Decode(word, ClosedRule::FirstClosed);
    RefreshRedPoint();
}

void TrionesModel::OnLevelChange() {
    RefreshRedPoint();
    CacheTierConfig();
}

} // namespace Vek::Module::Triones
