/*
 * Turns the constants, hero and reforce tables into the nodes and hero kinds of the assisting-hero
 * screens, and turns node levels into attributes. Init builds the lists, then level changes arrive
 * through the nodes and ResetSupPowerLv. RestProp gathers the current rows into the multiplier and
 * addition sets of reforceHero. GetPropsForCard applies those sets to the main hero's values and
 * rebuilds the assisting hero, so RestProp has to run before it for new levels to count.
 */
#include "items/seals/SuccorModel.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/UserHeroData.h"
#include "player/props/Prop.h"
#include "player/props/PropCalcUtils.h"
#include "player/props/PropId.h"
#include "player/props/PropSet.h"
#include "player/props/PropStatic.h"
#include "proto/HeroConfig.h"

#include <algorithm>
#include <span>

namespace Vek::Module::Seal {
namespace {

// Row ids in the constants table, all read by Init.
constexpr int kHoroscopePrice = 398, kFreeHoroscope = 399, kWeakUpLevels = 547, kSuccorCost = 550,
              kSuccorRange = 577, kMainRange = 578, kInfoText = 579, kProp100 = 582, kTitleNames = 1840;

std::vector<int> Ints(const Core::ConstVars& vars, int id) {
    const auto values = vars.GetIntValues(id);
    return {values.begin(), values.end()};
}

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Handles that resolve to no attribute are skipped. With scale 0.01 a value of 15 adds 0.15.
void PlusHandles(Props::PropSet& set, const ReforceConfig& row, double scale) {
    for (const std::int32_t handle : row.props)
        if (auto prop = Props::PropStatic::ToProp(handle)) set.Plus(prop->id(), prop->pvalue() * scale);
}

} // namespace

int SuccorVO::id() const { return hero ? static_cast<int>(hero->id()) : 0; }

// The value is stored before the callback, so the listener reads the new state; setting an equal
// value calls it too.
void SuccorVO::state(int value) {
    state_ = value;
    if (stateChange) stateChange();
}

SuccorHeroVO::SuccorHeroVO()
    : multProps(std::make_unique<Props::PropSet>()), addProps(std::make_unique<Props::PropSet>()) {}
// Defined here because the header only forward-declares PropSet, and unique_ptr needs the full
// type to delete it.
SuccorHeroVO::~SuccorHeroVO() = default;

// A main uid of 0 or less, or an absent roster, leaves no main hero; an assisting id below 1
// leaves no assisting hero. The battle points keep their last value until GetPropsForCard rebuilds
// the hero.
void SuccorHeroVO::resetSuccor(int mainUid, int succorID) {
    Hero::UserHeroData* roster = Hero::UserHeroData::instance;
    mainHero_ = roster && mainUid > 0 ? roster->Find(static_cast<std::uint32_t>(mainUid)) : nullptr;
    hero_ = succorID >= 1 ? Hero::HeroInfo::CreateInstance(succorID) : nullptr;
    refreshReforceDower();
    propChange_ = true;
}

// Without a main hero resetProp returns early, and the attributes come from the record that
// resetSuccor made. The list is empty only for want of an assisting hero or its attributes, or
// when the card query itself yields nothing.
std::vector<std::shared_ptr<Props::Prop>> SuccorHeroVO::GetPropsForCard(const std::vector<int>& ids) {
    resetProp();
    if (!hero_ || !hero_->heroProp) return {};
    return hero_->heroProp->GetPropsForCard(ids);
}

void SuccorHeroVO::resetProp() {
    if (!hero_ || !mainHero_ || !mainHero_->heroProp) return;
    // The numbers go into a local vector, so the scaling below leaves the main hero's own values
    // alone.
    std::vector<double> values = mainHero_->heroProp->clone()->PropSet()->rawValues();
    // The main hero's battle points are no attribute the assisting hero inherits.
    if (values.size() > Props::PropId::BattlePoints) values[Props::PropId::BattlePoints] = 0;
    const std::vector<double>& mult = multProps->rawValues();
    const std::vector<double>& add = addProps->rawValues();
    // A value of 1000 with multiplier 1.15 and addition 50 becomes 1200. An attribute whose
    // multiplier is 0 keeps only its addition.
    for (std::size_t i = 0; i < values.size() && i < mult.size() && i < add.size(); ++i)
        values[i] = values[i] * mult[i] + add[i];
    const Props::PropArray given = Props::PropCalcUtils::FilterZero(std::span<const double>(values));
    auto rebuilt = Hero::HeroInfo::CreateInstance(static_cast<int>(hero_->config.id()), true, 0, &given);
    // If no new record can be built, the previous hero and its battle points stay in place.
    if (!rebuilt || !rebuilt->heroProp) return;
    rebuilt->heroProp->levelChange(Hero::HeroInfo::accountLevel);
    hero_ = std::move(rebuilt);
    // The record is new, so the star and tier flags must be set again; the battle points are read
    // last, from the finished hero.
    refreshReforceDower();
    battlePoint_ = hero_->heroProp->BattlePoints();
}

// The node is borrowed from the model's select list, not owned.
void SuccorHeroVO::SetReforceVO(ReforceVO* vo) {
    vo_ = vo;
    refreshReforceDower();
}

void SuccorHeroVO::refreshReforceDower() {
    if (!hero_ || !vo_) return;
    const ReforceConfig* row = vo_->config();
    const int dower = row ? row->dower() : 0;
    // Without a current row the star level is -1 and all four tier flags are cleared.
    hero_->rawStarLevel = row ? row->star() : -1;
    // The tiers nest: violet implies gold, gold implies red, red implies legend. A tier
    // outside 1 to 4 clears the three lower ones and leaves violet as it was.
    if (!row || (dower >= 1 && dower <= 4)) hero_->violetFlag = dower == 4;
    // For dower 3, violet is off while gold, red and legend are on; for dower 1 only legend is on.
    hero_->goldFlag = dower == 4 || dower == 3;
    hero_->redFlag = dower >= 2 && dower <= 4;
    hero_->isLegend(dower >= 1 && dower <= 4);
}

// Forgetting the borrowed node matters because the model drops its lists next. The two sets are
// emptied, not released, since other methods use them without a null test.
void SuccorHeroVO::Clean() {
    battlePoint_ = 0;
    hero_.reset();
    mainHero_.reset();
    vo_ = nullptr;
    multProps->Clear();
    addProps->Clear();
}

SuccorModel::SuccorModel() = default;
SuccorModel::~SuccorModel() = default;

// Starting with Clean lets Init run again without doubling the lists. The order counts: the ranges
// are read before the hero kinds are filtered, and the nodes exist before the tier node is looked
// up.
void SuccorModel::Init(Hero::HeroConfigManager* heroConfigs, Core::ConfigManager* configs,
                       int vipHoroscopeCount) {
    Clean();
    buyNumForVipHoroscope = vipHoroscopeCount;
    const Core::ConstVars vars(configs ? configs->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>().get()
                                       : nullptr);
    freeHoroscope = vars.GetIntValue(kFreeHoroscope);
    horoscopePrice = Ints(vars, kHoroscopePrice);
    const std::vector<int> cost = Ints(vars, kSuccorCost);
    // A missing first or second number counts as 0.
    item = Inventory::ItemNum::Create(cost.size() > 0 ? cost[0] : 0, cost.size() > 1 ? cost[1] : 0);
    mainHeroRanges_ = Ints(vars, kMainRange);
    succorHeroRanges_ = Ints(vars, kSuccorRange);
    sealWeakUpLevelLimit_ = Ints(vars, kWeakUpLevels);
    const auto names = vars.GetStringValues(kTitleNames);
    titleNames_.assign(names.begin(), names.end());
    // Kept apart from the names so that TitleNames can tell a missing row from an index outside
    // the list.
    hasTitleNames_ = vars.Row(kTitleNames) != nullptr;
    // Only a bare pointer is kept here and in the nodes, so the table must live as long as they
    // use it.
    rConfigs_ = configs ? configs->GetConfig<std::int32_t, ReforceConfig>().get() : nullptr;
    for (int id = 1; id <= kBaseReforces; ++id) {
        auto base = std::make_shared<ReforceVO>();
        base->id = id;
        base->table = rConfigs_;
        baseReforceList.push_back(std::move(base));
    }
    if (heroConfigs)
        for (const Core::PB::HeroConfig* row : heroConfigs->potential120HeroConfigs())
            if (row && Contains(succorHeroRanges_, static_cast<int>(row->id()))) {
                auto succor = std::make_shared<SuccorVO>();
                succor->hero = row;
                succors.push_back(std::move(succor));
            }
    // The table has a row for each level of a reforce, and the rows of one id fold into one node.
    // Levels 1, 2 and 3 of id 41 give a single node with maxLevel 3.
    if (rConfigs_)
        rConfigs_->Each([this](const ReforceConfig& row) {
            if (row.type() == 0) {
                // Base nodes exist only for ids 1 to 6; a type 0 row with another id is dropped.
                if (ReforceVO* base = BaseReforce(row.id())) {
                    base->maxLevel = std::max(base->maxLevel, row.level());
                    base->title_type = 0;
                }
                return;
            }
            if (ReforceVO* known = SelectReforce(row.id())) {
                known->maxLevel = std::max(known->maxLevel, row.level());
                return;
            }
            auto select = std::make_shared<ReforceVO>();
            // Integer division groups the ids by tens, so id 41 has title type 4.
            select->title_type = row.id() / 10;
            select->type = row.type();
            select->id = row.id();
            select->maxLevel = row.level();
            select->table = rConfigs_;
            // Each title type is listed once, in the order the rows first bring it up.
            if (!Contains(title_type, select->title_type)) title_type.push_back(select->title_type);
            selectReforceList.push_back(std::move(select));
        });
    succorProp100_ = Ints(vars, kProp100);
    const std::string* info = vars.GetStringValue(kInfoText);
    infoText = info ? *info : std::string();
    // Null when the table has no such id; the star and tier flags are then left alone.
    reforceHero.SetReforceVO(SelectReforce(kTierReforce));
}

// Nodes are cleaned before they are dropped, because a screen may still share them. The two
// per-type caches must go with the lists, or they would keep serving the old nodes.
void SuccorModel::Clean() {
    for (auto& vo : baseReforceList) vo->Clean();
    for (auto& vo : selectReforceList) vo->Clean();
    reforceHero.Clean();
    baseReforceList.clear();
    selectReforceList.clear();
    succors.clear();
    title_type.clear();
    typeDic_.clear();
    titleTypeDic_.clear();
    select_.clear();
    freeHoroscope = useredFreeNum = buyNum = buyNumForVipHoroscope = totPower = leftPower = 0;
    mainHeroRanges_.clear();
    succorHeroRanges_.clear();
    titleNames_.clear();
    hasTitleNames_ = false;
    succorProp100_.clear();
    rConfigs_ = nullptr;
}

bool SuccorModel::ContainMainRange(int id) const { return Contains(mainHeroRanges_, id); }
bool SuccorModel::ContainSuccorRange(int id) const { return Contains(succorHeroRanges_, id); }

// The list for a type is built on the first request and then reused, an empty one included. The
// reference stays valid when other types are added, but not after Clean.
const std::vector<std::shared_ptr<ReforceVO>>& SuccorModel::getReforceByType(int type) {
    auto [it, made] = typeDic_.try_emplace(type);
    if (made)
        for (const auto& vo : selectReforceList)
            if (vo->type == type) it->second.push_back(vo);
    return it->second;
}

const std::vector<std::shared_ptr<ReforceVO>>& SuccorModel::getReforceByTitleType(int titleType) {
    auto [it, made] = titleTypeDic_.try_emplace(titleType);
    if (made)
        for (const auto& vo : selectReforceList)
            if (vo->title_type == titleType) it->second.push_back(vo);
    return it->second;
}

// Fetches the level 1 row: id 41 looks up key 4101.
const ReforceConfig* SuccorModel::getReforceConfig(int id) const {
    return rConfigs_ ? (*rConfigs_)[id * 100 + 1] : nullptr;
}

// The pointer is only borrowed: once Clean empties the list, the object lives on only if someone
// else shares it.
SuccorVO* SuccorModel::GetSuccorVOById(int id) const {
    for (const auto& succor : succors)
        if (succor->id() == id) return succor.get();
    return nullptr;
}

ReforceVO* SuccorModel::BaseReforce(int id) const {
    for (const auto& vo : baseReforceList)
        if (vo->id == id) return vo.get();
    return nullptr;
}

ReforceVO* SuccorModel::SelectReforce(int id) const {
    for (const auto& vo : selectReforceList)
        if (vo->id == id) return vo.get();
    return nullptr;
}

std::string SuccorModel::TitleNames(int index) const {
    if (!hasTitleNames_) return "config = null";
    if (index < 0 || index >= static_cast<int>(titleNames_.size())) return "config not Name";
    return titleNames_[static_cast<std::size_t>(index)];
}

bool SuccorModel::HaSuper(int type) const {
    const auto it = select_.find(type);
    return it != select_.end() && it->second;
}

// Looks at the assisting hero alone, and its sense is opposite to SuccorHeroVO::HasSuccor, which
// is true for an empty pair.
bool SuccorModel::hasSuccor() const { return reforceHero.hero() != nullptr; }

bool SuccorModel::hasUpLevel() const {
    const auto levelled = [](const auto& vo) { return vo->level() >= 1; };
    return std::any_of(baseReforceList.begin(), baseReforceList.end(), levelled) ||
           std::any_of(selectReforceList.begin(), selectReforceList.end(), levelled);
}

// The list holds pairs by colour from 6 up, first for show 0, then for show 1. Colour 7 with show
// 1 gives 1 + 14 - 12 = 3. Indexes outside the list are clamped to its ends, so colour 5 reads the
// first entry; an empty list gives 0.
int SuccorModel::GetWeakUpLevelLimit(int color, int show) const {
    if (sealWeakUpLevelLimit_.empty()) return 0;
    const int last = static_cast<int>(sealWeakUpLevelLimit_.size()) - 1;
    return sealWeakUpLevelLimit_[static_cast<std::size_t>(std::clamp(show + 2 * color - 12, 0, last))];
}

// With prices 10, 20, 30 and one draw already bought, three more cost 20 + 30 + 30 = 80. An empty
// list or a count of 0 or less costs 0.
int SuccorModel::getCost(int num) const {
    if (horoscopePrice.empty()) return 0;
    const int last = static_cast<int>(horoscopePrice.size()) - 1;
    int sum = 0;
    for (int k = 0; k < num; ++k) sum += horoscopePrice[static_cast<std::size_t>(std::min(buyNum + k, last))];
    return sum;
}

// Selects one node within its type and deselects the others of that type, whose levels stay as
// they were. An unknown id changes nothing. The attribute sets are not rebuilt here; that takes a
// call of RestProp.
void SuccorModel::ResetSupPowerLv(int id, int level) {
    ReforceVO* chosen = SelectReforce(id);
    if (!chosen) return;
    select_[chosen->type] = true;
    for (auto& vo : selectReforceList)
        if (vo->type == chosen->type) vo->isSelected = vo.get() == chosen;
    chosen->level(level);
}

// Both sets are cleared first, so repeated calls do not pile up. A listed attribute with a base
// reforce value of 15 ends at 1 + 0.15 = 1.15. Nodes without a current row add nothing, and select
// nodes count whether or not they are selected.
void SuccorModel::RestProp() {
    reforceHero.multProps->Clear();
    reforceHero.addProps->Clear();
    for (const auto& vo : baseReforceList)
        if (const ReforceConfig* row = vo->config()) PlusHandles(*reforceHero.multProps, *row, 0.01);
    for (const int id : succorProp100_) reforceHero.multProps->Plus(id, 1.0);
    for (const auto& vo : selectReforceList)
        if (const ReforceConfig* row = vo->config()) PlusHandles(*reforceHero.addProps, *row, 1.0);
    reforceHero.PropChange();
}

// Clearing select_ makes HaSuper false for each type. The attribute sets keep their old sums until
// RestProp runs.
void SuccorModel::Rest() {
    select_.clear();
    for (auto& vo : baseReforceList) vo->Rest();
    for (auto& vo : selectReforceList) vo->Rest();
    leftPower = totPower;
    leftHPower = totHPower;
}

} // namespace Vek::Module::Seal
