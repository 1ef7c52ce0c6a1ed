/*
 * Turns one hero's step level and slot bits into step records, six growth slots and an attribute
 * list. The level handlers bring records and slots up to date, then mark the attributes stale;
 * updateProps rebuilds them when the list's own event calls it. The slots, AtTop and the cost
 * check all rest on CurrentUpstepVO, whose cached choice must be reset when the level or the
 * records change. Without config tables there are no records, and the hero counts as being at the
 * top.
 */
#include "heroes/upstep/HeroUpstepModel.h"

#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"

#include <algorithm>
#include <map>

namespace Vek::Module::Hero {

namespace {

// Handles of 0, and handles that resolve to nothing, add no entry.
void AddHandles(Props::PropList& list, const std::vector<std::int32_t>& handles) {
    for (int handle : handles)
        if (handle != 0)
            if (auto prop = Props::PropStatic::ToProp(handle)) list.Add(std::move(prop), false);
}

// A spare copy that a step-up may consume: idle, another uid, not a legend, never
// raised, and wearing no accessory with refine attributes.
bool IsFreeCard(const HeroInfo& card, int heroId, std::uint32_t heroUid) {
    if (card.config.id() != heroId || card.uid() == heroUid || card.state() != HeroState::Idle) return false;
    if (card.isLegend() || !card.heroVO || card.LegendEqActivated()) return false;
    if (card.heroVO->upstepLevel() != 0 || card.heroVO->growupLevel() != 0) return false;
    return !IHeroItems::Current().hasAccessoryHasRefineProps(card.uid());
}

} // namespace

HeroUpstepModel::HeroUpstepModel(HeroVO& hero) : hero_(&hero) {
    if (HeroConfigManager* tables = HeroConfigManager::instance) {
        stepRows_ = tables->heroUpstepConfig();
        sharedRows_ = tables->heroUpstepItemConfig();
        growupRows_ = tables->heroGrowupConfig();
    }
    for (int i = 0; i < kSlots; ++i)
        growups_[static_cast<std::size_t>(i)] = std::make_unique<GrowupVO>(i + 1);
    // Keyed by `this` for removal in the destructor, so the hero and its property list must still
    // exist then.
    hero_->upstepProps->GetPropEvetn.Add(this, [this](Props::PropList&) { updateProps(); });
    initVOs();
}

HeroUpstepModel::~HeroUpstepModel() { hero_->upstepProps->GetPropEvetn.Remove(this); }

void HeroUpstepModel::Plug() {
    HeroGrowthLines::makeUpstep = [](HeroVO& hero) { return std::make_unique<HeroUpstepModel>(hero); };
}

HeroUpstepModel* HeroUpstepModel::Of(HeroVO& hero) {
    return dynamic_cast<HeroUpstepModel*>(hero.heroUpstepModel());
}

// With a card cost, the card comes first as hero id plus HERO_FIX and just the first configured
// item follows. Without one, every configured item is listed.
std::vector<ItemCost> HeroUpstepModel::items(const Core::PB::HeroUpstepItemConfig& row, int heroId) {
    std::vector<ItemCost> costs;
    if (row.cardNum() < 1) {
        for (const auto& item : row.itemsconfig) costs.push_back({item.id(), item.num()});
        return costs;
    }
    costs.push_back({heroId + IHeroItems::HERO_FIX, row.cardNum()});
    if (!row.itemsconfig.empty())
        costs.push_back({row.itemsconfig.front().id(), row.itemsconfig.front().num()});
    return costs;
}

int HeroUpstepModel::UpstepLevel() const { return hero_->upstepLevel(); }
int HeroUpstepModel::GrowupLevel() const { return hero_->growupLevel(); }
int HeroUpstepModel::RangeType() const { return static_cast<int>(hero_->heroConfig().rangeType()); }

const Core::PB::HeroGrowupConfig* HeroUpstepModel::GrowupRow(int key) const {
    return growupRows_ ? (*growupRows_)[key] : nullptr;
}

// A step gets a record when it has both a shared row and the hero's own row, keyed hero id * 1000
// + step: hero 12, step 3 reads 12003. currentUpstep_ points into upsteps_, so both are cleared
// together. The slots are kept, and their watchers with them.
void HeroUpstepModel::initVOs() {
    upsteps_.clear();
    currentUpstep_ = nullptr;
    if (!stepRows_ || !sharedRows_) return;
    for (const auto& shared : sharedRows_->Values()) {
        if (shared.id() == 0) continue;
        const auto* own = (*stepRows_)[hero_->id() * 1000 + static_cast<int>(shared.id())];
        if (!own) continue;
        auto record = std::make_unique<UpstepVO>(*own, shared);
        record->hero = hero_;
        record->model = this;
        if (UpstepLevel() >= record->level()) record->State(StarState::ACTIVED);
        upsteps_.push_back(std::move(record));
    }
    for (auto& slot : growups_) slot->hero = hero_;
}

UpstepVO* HeroUpstepModel::GetUpstepVO(int level) const {
    for (const auto& record : upsteps_)
        if (record->level() == level) return record.get();
    return nullptr;
}

// Picks the record after the hero's level if it can be shown; otherwise the hero is at the end.
// With records running from 1 without gaps, next level - 2 is then the index of the level already
// reached: at level 5, next is 6 and index 4 holds level 5. At level 0 the clamp gives the first
// record.
UpstepVO* HeroUpstepModel::CurrentUpstepVO() {
    if (currentUpstep_ || upsteps_.empty()) return currentUpstep_;
    UpstepVO* next = GetUpstepVO(UpstepLevel() + 1);
    if (next && next->canShow()) return currentUpstep_ = next;
    if (next) {
        const std::size_t index = static_cast<std::size_t>(std::max(0, next->level() - 2));
        currentUpstep_ = upsteps_[std::min(index, upsteps_.size() - 1)].get();
    } else {
        currentUpstep_ = upsteps_.back().get();
    }
    currentUpstep_->isEnd(true);
    return currentUpstep_;
}

bool HeroUpstepModel::AtTop() {
    UpstepVO* current = CurrentUpstepVO();
    return !current || current->isEnd();
}

// startLevel is added unscaled, so it is a row offset and not a step: range type 2, offset 12,
// slot 3 gives row 2015.
const Core::PB::HeroGrowupConfig* HeroUpstepModel::GetGrowupConfig(int startLevel, int pos) const {
    return GrowupRow(startLevel + pos + RangeType() * 1000);
}

std::vector<std::string> HeroUpstepModel::SkillEffects(int level) const {
    std::vector<std::string> effects;
    if (level == -1) level = UpstepLevel();
    if (stepRows_)
        if (const auto* row = (*stepRows_)[level + hero_->id() * 1000])
            effects.push_back(row->skillEffects());
    return effects;
}

bool HeroUpstepModel::isDarkUpStep(int level) const {
    HeroConfigManager* tables = HeroConfigManager::instance;
    if (!tables) return false;
    const std::vector<int> steps = tables->ConstValues(kDarkStepsConst);
    return std::find(steps.begin(), steps.end(), level) != steps.end();
}

// Returns true only for a slot open in the step under way, which updateProps then counts. Rows run
// six to a step: at level 3, slot 1 reads row 19 of its range, and at the top it falls back to row
// 13, the same slot of the step just finished.
bool HeroUpstepModel::RefreshSlot(int index) {
    GrowupVO& slot = *growups_[static_cast<std::size_t>(index)];
    const int base = RangeType() * 1000 + UpstepLevel() * kSlots;
    if (const auto* row = GrowupRow(base + index + 1); row && !AtTop()) {
        slot.SetConfig(row);
        // Bit 0 is slot 1, so a growth level of 5 opens slots 1 and 3. The row is set first, so
        // openChange watchers find it.
        return slot.SetOpen((GrowupLevel() >> index & 1) != 0, false);
    }
    slot.SetOpen(true, true);
    slot.SetConfig(GrowupRow(base + index - 5));
    return false;
}

void HeroUpstepModel::initGrowupVOs() {
    for (int i = 0; i < kSlots; ++i) RefreshSlot(i);
}

void HeroUpstepModel::MarkReached() {
    for (const auto& record : upsteps_)
        if (record->level() <= UpstepLevel()) record->State(StarState::ACTIVED);
}

void HeroUpstepModel::updataCurrentUpstep() {
    UpstepVO* current = CurrentUpstepVO();
    // At the top the current record can be one already reached; the ACTIVED test keeps it from
    // dropping back to CAN_ACTIVED.
    if (GrowupLevel() == kAllSlotsOpen && current && current->State() != StarState::ACTIVED)
        current->State(StarState::CAN_ACTIVED);
}

void HeroUpstepModel::MarkPropChange() {
    // The flag goes first: a rebuild set off by the notification would otherwise return early and
    // keep the old attributes.
    propChange_ = true;
    hero_->upstepProps->NotifyChange();
}

void HeroUpstepModel::updateProps() {
    if (!propChange_) return;
    Props::PropList& list = *hero_->upstepProps;
    list.Clear();
    const int range = RangeType() * 1000;
    for (int level = 1; level <= UpstepLevel(); ++level) {
        if (stepRows_)
            if (const auto* row = (*stepRows_)[hero_->id() * 1000 + level]) AddHandles(list, row->props);
        // A finished step counts all six of its slots: level 1 adds rows 1 to 6, level 2 rows 7 to
        // 12.
        for (int slot = 1; slot <= kSlots; ++slot)
            if (const auto* row = GrowupRow(range + (level - 1) * kSlots + slot))
                AddHandles(list, row->props);
    }
    // The step under way adds just its open slots. At the top RefreshSlot returns false, as the
    // loop above has already added the rows shown there.
    for (int i = 0; i < kSlots; ++i)
        if (RefreshSlot(i)) AddHandles(list, growups_[static_cast<std::size_t>(i)]->config()->props);
    propChange_ = false;
}

void HeroUpstepModel::OnInitLevel() {
    currentUpstep_ = nullptr;
    MarkReached();
    OnGrowupLevel();
}

void HeroUpstepModel::OnUpstepLevel(int previous) {
    const int level = UpstepLevel();
    // MarkReached only raises states, so a drop has to take them back here. End marks go too,
    // since steps may lie ahead again.
    if (level < previous)
        for (const auto& record : upsteps_) {
            if (record->level() > level) record->State(StarState::CAN_NOT_ACTIVED);
            record->isEnd(false);
        }
    MarkReached();
    currentUpstep_ = nullptr;
    CurrentUpstepVO();
    updataCurrentUpstep();
    // The slots show the new level at once, so their watchers see it.
    initGrowupVOs();
    MarkPropChange();
    upstepChange.Dispatch();
}

void HeroUpstepModel::OnGrowupLevel() {
    updataCurrentUpstep();
    initGrowupVOs();
    MarkPropChange();
    if (GrowupLevel() != 0) growUpChange.Dispatch();
}

void HeroUpstepModel::ResetId() {
    initVOs();
    MarkReached();
    OnGrowupLevel();
}

// Drops the cached choice without a level change, so that canShow() is asked afresh.
void HeroUpstepModel::CleanCache() {
    currentUpstep_ = nullptr;
    CurrentUpstepVO();
    MarkPropChange();
    upstepChange.Dispatch();
}

void HeroUpstepModel::RefreshHeroUpstepModel(HeroVO& hero) {
    hero_ = &hero;
    for (const auto& record : upsteps_) record->hero = hero_;
    MarkPropChange();
}

// A step limit of 0 asks nothing of the roster, as the red point reads it: counting
// the heroes at step 0 or more would refuse every step-up of a roster under five.
bool HeroUpstepModel::CheckTotalItemNum() {
    UpstepVO* current = CurrentUpstepVO();
    if (HeroInfo::accountLevel < kStepUpUserLevel || !current || current->isEnd()) return false;
    const auto& row = current->itemConfig();
    const HeroInfo* info = hero_->heroInfo;
    const int violetStep = static_cast<int>(hero_->violetStage & 0x7Fu);
    // Missing hero info counts as potential 0. The dark level is compared one lower, so a limit of
    // 3 needs darkDestinyLevel 4.
    if (HeroInfo::accountLevel < static_cast<int>(row.userLevel()) ||
        (info ? info->potential() : 0) < static_cast<int>(row.potential()) ||
        (row.stepLimit() > 0 && HeroManager::CheckCardUpstep(row.stepLimit()) < 5) ||
        violetStep < row.violeStepLimit() || hero_->carmotBloodLv < row.carmotLimit() ||
        hero_->darkDestinyLevel - 1 < row.darkLimit())
        return false;
    // Costs are summed per item before the check: 3 for a closed slot and 4 for the step need 7
    // held, where separate checks would pass with 4.
    std::map<int, int> costs;
    for (const auto& slot : growups_)
        if (!slot->open() && !slot->isEnd && slot->config())
            for (const auto& item : slot->config()->items) costs[item.id()] += item.num();
    for (const auto& item : row.itemsconfig) costs[item.id()] += item.num();
    const IHeroItems& items = IHeroItems::Current();
    for (const auto& [id, num] : costs)
        if (items.HeldCount(id) < num) return false;
    return FreeCardCount() >= row.cardNum();
}

// Without a roster the count is 0, which still satisfies a step that asks for no card.
int HeroUpstepModel::FreeCardCount() const {
    int cards = 0;
    if (UserHeroData* roster = UserHeroData::instance)
        for (const auto& card : roster->GetAllRef())
            cards += IsFreeCard(*card, hero_->id(), hero_->uid()) ? 1 : 0;
    return cards;
}

} // namespace Vek::Module::Hero
