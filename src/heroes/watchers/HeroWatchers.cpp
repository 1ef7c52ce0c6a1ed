/*
 * Builds the conditions behind a hero's red point and the step-up icon, which share one list of
 * step conditions. A change starts at a leaf, which compares its number again, and climbs through
 * the child actions of the containers until the root hands the answer to the hero. Conditions are
 * bound to one configuration row, so the step group is rebuilt when the model raises upstepChange
 * and a slot group when its row changes. The model, slots and hero are held by plain pointer and
 * must outlive the watchers.
 */
#include "heroes/watchers/HeroWatchers.h"

#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/watchers/HeroConditionWatchers.h"
#include "heroes/watchers/HeroWatcherSignals.h"
#include "player/account/UserSignals.h"
#include "startup/AppSignals.h"

#include <algorithm>

namespace Vek::Module::Hero {

namespace {

using Watcher::ContainerType;

// The conditions of `step`, the hero's next step, in the order the red point and the
// step-up icon both read them.
void AddUpstepConditions(ReportingContainer& group, UpstepVO& step, HeroUpstepModel& model) {
    HeroVO& hero = model.hero();
    const auto& row = step.itemConfig();
    std::vector<ItemCost> costs;
    for (const auto& item : row.itemsconfig) costs.push_back({item.id(), item.num()});
    group.addWatcher(std::make_shared<HeroItemListWatcher>(group.ChildAction(), costs, hero.uid()));
    group.addWatcher(std::make_shared<HeroUpstepStateWatcher>(group.ChildAction(), step));
    // A row that asks for no cards has a need of 0, which having no spare copies already meets.
    group.addWatcher(std::make_shared<HeroCardWatcher>(row.cardNum(), group.ChildAction(), model));
    // The readiness check refuses every step below the step-up account level.
    const int userLevel = std::max(HeroUpstepModel::kStepUpUserLevel, static_cast<int>(row.userLevel()));
    // The higher of the two levels counts: a row asking for 30 still waits for account level 50,
    // and one asking for 80 waits for 80.
    auto level = std::make_shared<ValueWatcher>(userLevel, ">=", group.ChildAction(),
                                                [] { return HeroInfo::accountLevel; });
    FollowIf(*level, HeroWatcherSignals::userLevel);
    group.addWatcher(std::move(level));
    group.addWatcher(std::make_shared<VioletStageWatcher>(row.violeStepLimit(), group.ChildAction(), hero));
    group.addWatcher(std::make_shared<CarmotStageWatcher>(row.carmotLimit(), group.ChildAction(), hero));
    group.addWatcher(std::make_shared<DarkStageWatcher>(row.darkLimit(), group.ChildAction(), hero));
    // A limit of 180 adds no condition, 181 does. The watcher refers to the hero info, so it can
    // only be made when there is one.
    if (static_cast<int>(row.potential()) > HeroUpstepModel::kPotentialCondition && hero.heroInfo)
        group.addWatcher(std::make_shared<HeroPotentialWatcher>(static_cast<int>(row.potential()),
                                                                group.ChildAction(), *hero.heroInfo));
    const int stepLimit = row.stepLimit();
    // With five heroes already at the limit the condition is left out, and it is considered again
    // only when the conditions are next built.
    if (stepLimit > 0 && HeroManager::CheckCardUpstep(stepLimit) < TotalHeroStepWatcher::kHeroes)
        group.addWatcher(std::make_shared<TotalHeroStepWatcher>(stepLimit, group.ChildAction()));
}

} // namespace

HeroItemListWatcher::HeroItemListWatcher(Watcher::WatcherAction action, const std::vector<ItemCost>& costs,
                                         std::uint32_t heroUid)
    : ReportingContainer(std::move(action), ContainerType::AND, true) {
    const std::shared_ptr<IHeroItems> items = IHeroItems::Shared();
    for (const ItemCost& cost : costs) {
        // The reader keeps its own copy of the cost and a share of the item service, because it
        // runs long after the caller's list is gone.
        auto held = std::make_shared<ValueWatcher>(cost.num, ">=", ChildAction(), [items, cost, heroUid] {
            return items->PackCount(cost.id, heroUid);
        });
        held->Follow(items->itemChange(cost.id), items);
        addWatcher(std::move(held));
    }
}

HeroGrowupVOWatcher::HeroGrowupVOWatcher(Watcher::WatcherAction action, GrowupVO& slot)
    : ReportingContainer(std::move(action), ContainerType::AND, false), slot_(&slot) {
    // A slot that has no row at this point gets neither conditions nor a listener.
    if (!slot.config()) return;
    configListener_ = slot.configChange.AddListener([this] {
        // Only the base clear is called here. This class's own clear would also remove the
        // listener that is running, and later row changes would no longer rebuild the conditions.
        WatcherContainer::clear();
        AddItems();
        onCompare();
    });
    AddItems();
}

void HeroGrowupVOWatcher::AddItems() {
    GrowupVO* slot = slot_;
    addWatcher(std::make_shared<HeroGrowupStateWatcher>(ChildAction(), *slot));
    std::vector<ItemCost> costs;
    if (const auto* row = slot->config())
        for (const auto& item : row->items) costs.push_back({item.id(), item.num()});
    // A slot without a hero counts its items under uid 0.
    items_ = std::make_shared<HeroItemListWatcher>(ChildAction(), costs, slot->hero ? slot->hero->uid() : 0);
    addWatcher(items_);
}

void HeroGrowupVOWatcher::clear() {
    // Id 0 means no listener, so the destructor's call after an explicit clear does not remove it
    // twice. The slot must still exist at this point.
    if (configListener_) slot_->configChange.RemoveListener(configListener_);
    configListener_ = 0;
    items_.reset();
    WatcherContainer::clear();
}

HeroUpstepWatcher::HeroUpstepWatcher(Watcher::WatcherAction action, HeroUpstepModel& model)
    : ReportingContainer(std::move(action), ContainerType::AND, false), model_(&model) {
    // The conditions are replaced before the comparison, so the reported answer belongs to the new
    // current step.
    upstepListener_ = model.upstepChange.AddListener([this] {
        Rebuild();
        onCompare();
    });
    Rebuild();
}

void HeroUpstepWatcher::Rebuild() {
    WatcherContainer::clear();
    // Without a current record the group stays empty; the root still reports false, because the
    // model then counts as being at the top.
    if (UpstepVO* current = model_->CurrentUpstepVO()) AddUpstepConditions(*this, *current, *model_);
}

void HeroUpstepWatcher::clear() {
    if (upstepListener_) model_->upstepChange.RemoveListener(upstepListener_);
    upstepListener_ = 0;
    WatcherContainer::clear();
}

// A hero without a step-up model gets a root with no children.
HeroWatcher::HeroWatcher(HeroVO& hero) : hero_(&hero), model_(HeroUpstepModel::Of(hero)) {
    root_ = std::make_unique<ReportingContainer>([this](bool answer, int id) { OnResult(answer, id); },
                                                 ContainerType::OR, false);
    if (model_) {
        root_->addWatcher(std::make_shared<HeroUpstepWatcher>(root_->ChildAction(), *model_));
        for (int i = 0; i < HeroUpstepModel::kSlots; ++i)
            root_->addWatcher(
                std::make_shared<HeroGrowupVOWatcher>(root_->ChildAction(), model_->GetGrowupVO(i)));
    }
    // Building the groups does not compare them as a whole, so the root compares once after all of
    // them are in place.
    root_->onCompare();
}

void HeroWatcher::OnResult(bool answer, int id) {
    // The top of the ladder never shows the red point.
    hero_->upstepChange(answer && !(model_ && model_->AtTop()), id);
}

void HeroWatcher::clear() {
    if (root_) root_->clear();
}

UpsetWatcher::UpsetWatcher(HeroUpstepModel& model, Watcher::WatcherAction action)
    : ReportingContainer(std::move(action), ContainerType::AND, false),
      _upstep(model.CurrentUpstepVO()),
      _hero(&model.hero()) {
    if (_upstep) AddUpstepConditions(*this, *_upstep, model);
    // This first comparison runs inside the constructor, so an action it calls may run before the
    // caller holds the new watcher.
    onCompare();
}

// After this upstep() and hero() return null, as upstep() also does from the start when the ladder
// has no record.
void UpsetWatcher::clear() {
    _upstep = nullptr;
    _hero = nullptr;
    WatcherContainer::clear();
}

// Only the maker is stored here. Each call of it builds a new tree, which the caller owns.
void HeroWatcher::Plug() {
    HeroGrowthLines::makeWatcher = [](HeroVO& hero) { return std::make_unique<HeroWatcher>(hero); };
}

} // namespace Vek::Module::Hero
