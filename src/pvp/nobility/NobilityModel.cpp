/*
 * Keeps the nobility state and answers rank lookups from the config table. Inject supplies the
 * config manager and the account, Initialize then fetches the tables and resets the state, and
 * Cleanup drops the tables and lists. Rows are found by a key made of the lord and the account's
 * merged-server value, and the views built from them are cached under that same key. Counts and
 * cool-down are written through ProcessCount and attackCD.
 */
#include "pvp/nobility/NobilityModel.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Injector.h"
#include "engine/time/Time.h"
#include "items/core/ItemFactory.h"
#include "player/account/UserData.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::NationWar {

namespace {
// Lives as long as the program, so rewardItems can return a reference even when there is nothing
// to return.
const std::vector<Inventory::ItemNum> kNoItems;
}

NobilityModel::NobilityModel() { Ctor(); }

NobilityModel::~NobilityModel() {
    // Each pointer is cleared only while it still names this model, so a newer instance that has
    // taken over stays reachable.
    if (Instance == this) Instance = nullptr;
    if (CommonUI::CommonPlayer::nobilityModel == this) CommonUI::CommonPlayer::nobilityModel = nullptr;
}

// Runs from the constructor, Inject and Initialize, so the instance that went through one of these
// last is the one others reach.
void NobilityModel::Ctor() {
    Instance = this;
    CommonUI::CommonPlayer::nobilityModel = this;
}

void NobilityModel::Inject(Engine::Injector& injector) {
    Ctor();
    if (auto found = injector.Get<Core::ConfigManager>()) cm = found.get();
    userData = injector.Get<Core::UserData>();
}

void NobilityModel::Initialize() {
    Ctor();
    if (cm) {
        if (!nobilityConfigs) nobilityConfigs = cm->GetConfig<std::uint32_t, NobilityConfig>();
        if (!constTable) constTable = cm->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    }
    const Core::ConstVars consts(constTable.get());
    speedUpCost = consts.GetIntValue(kSpeedUpConst);
    const auto costs = consts.GetIntValues(kBuyTimesConst);
    buyTimeCosts.assign(costs.begin(), costs.end());
    attackCD(0);
    // Makes new list objects on each run, so a listener on an earlier list's onChange has to
    // subscribe again.
    for (std::size_t faction = 0; faction < kFactions; ++faction) {
        rankLists[faction] = std::make_shared<NobilityRankListVO>();
        rankLists[faction]->faction = static_cast<std::uint32_t>(faction);
    }
    for (auto& list : replayLists) list.clear();
    views_.clear();
    status = Core::InitState::Inited;
}

void NobilityModel::Cleanup() {
    nobilityConfigs.reset();
    constTable.reset();
    views_.clear();
    rewardItems_.clear();
    // From here until the next Initialize, OnRank finds no list and ignores its replies.
    for (auto& list : rankLists) list.reset();
    for (auto& list : replayLists) list.clear();
    speedUpCost = 0;
    status = Core::InitState::None;
}

// Without an account the value is 0, as it is part of every row key.
std::uint32_t NobilityModel::MergedValue() const { return userData ? userData->Account.isMergeServer : 0; }

const NobilityConfig* NobilityModel::GetNobilityRow(std::uint32_t lord) const {
    return nobilityConfigs ? (*nobilityConfigs)[NobilityKey(lord, MergedValue())] : nullptr;
}

std::shared_ptr<const CommonUI::NobilityConfig> NobilityModel::GetNobilityConfig(std::uint32_t lord) const {
    const NobilityConfig* row = GetNobilityRow(lord);
    // Checked before the cache, so a cached view is never returned for a lord whose row is
    // missing.
    if (!row) return nullptr;
    const std::uint32_t key = NobilityKey(lord, MergedValue());
    if (const auto found = views_.find(key); found != views_.end()) return found->second;
    auto view = std::make_shared<CommonUI::NobilityConfig>();
    view->id = lord;
    for (std::uint32_t faction = 0; faction < 4; ++faction)
        view->lordName[faction] = GetLordName(*row, faction);
    view->step = row->step();
    view->stepName = row->stepName();
    view->color = row->color();
    view->salaryPer10Mins = row->salaryPer10Mins();
    // The key includes the merged-server value, so a change of that value leads to another view
    // rather than a stale one.
    views_[key] = view;
    return view;
}

std::string NobilityModel::StepToString(std::int32_t step) const { return NationWar::StepToString(step); }

const std::vector<Inventory::ItemNum>& NobilityModel::rewardItems(const NobilityConfig* row) const {
    if (!row) return kNoItems;
    const auto found = rewardItems_.find(Core::ConfigRow<NobilityConfig>::KeyOf(*row));
    return found == rewardItems_.end() ? kNoItems : found->second;
}

// Needs the table from Initialize and does nothing without it. Running it again overwrites the
// entries, so it can be repeated.
void NobilityModel::WaitForItemReady() {
    if (!nobilityConfigs) return;
    for (const NobilityConfig& row : nobilityConfigs->Values())
        rewardItems_[Core::ConfigRow<NobilityConfig>::KeyOf(row)] =
            Inventory::ItemFactory::ParseItemList(row.rewardString());
}

int NobilityModel::LookupBuyTimeCost() const {
    if (buyTimeCosts.empty()) {
        Core::Debugger::LogError("Nobility Buy Time cost is null");
        return kDefaultBuyCost;
    }
    // Past the end the last cost holds. With costs 10, 20 and 50, no purchase yet gives 10, one
    // gives 20 and five give 50.
    const std::size_t at =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(0, boughtTimes)), buyTimeCosts.size() - 1);
    return buyTimeCosts[at];
}

int NobilityModel::attackCD() const {
    const double elapsed = Engine::Time::RealtimeSinceStartup() - cdTimestamp;
    // The elapsed time is cut to whole seconds: 60 set 12.9 seconds ago gives 48, and after 61
    // seconds the result is -1.
    return attackCD_ - static_cast<int>(std::trunc(elapsed));
}

void NobilityModel::attackCD(int seconds) {
    attackCD_ = seconds;
    cdTimestamp = Engine::Time::RealtimeSinceStartup();
}

// For example 33674 is 10 + 7 * 128 + 2 * 16384, so 10 attempts in total, 7 left and 2 bought.
// Pass notify as false when the caller fires OnInfoChanged itself.
void NobilityModel::ProcessCount(std::uint32_t count, bool notify) {
    totalTimes = static_cast<int>(count & 0x7Fu);
    leftTimes = static_cast<int>((count >> 7) & 0x7Fu);
    boughtTimes = static_cast<int>(count >> 14);
    if (notify && OnInfoChanged) OnInfoChanged();
}

} // namespace Vek::Module::NationWar
