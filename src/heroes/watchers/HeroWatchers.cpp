#include "heroes/watchers/HeroWatchers.h"

#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/watchers/HeroWatcherSignals.h"
#include "player/account/UserSignals.h"
#include "startup/AppSignals.h"

#include <algorithm>

namespace Vek::Module::Hero {

namespace {

using Watcher::ContainerType;

template <class Sig>
void FollowIf(ValueWatcher& watcher, const std::shared_ptr<Sig>& signal) {
    if (signal) watcher.Follow(*signal, signal);
}

} // namespace

HeroItemListWatcher::HeroItemListWatcher(Watcher::WatcherAction action, const std::vector<ItemCost>& costs,
                                         std::uint32_t heroUid)
    : ReportingContainer(std::move(action), ContainerType::AND, true) {
    const std::shared_ptr<IHeroItems> items = IHeroItems::Shared();
    for (const ItemCost& cost : costs) {
        auto held = std::make_shared<ValueWatcher>(cost.num, ">=", ChildAction(), [items, cost, heroUid] {
            return items->PackCount(cost.id, heroUid);
        });
        held->Follow(items->itemChange(cost.id), items);
        addWatcher(std::move(held));
    }
}

HeroGrowupVOWatcher::HeroGrowupVOWatcher(Watcher::WatcherAction action, GrowupVO& slot)
    : ReportingContainer(std::move(action), ContainerType::AND, false), slot_(&slot) {
    if (!slot.config()) return;
    configListener_ = slot.configChange.AddListener([this] {
        WatcherContainer::clear();
        AddItems();
        onCompare();
    });
    AddItems();
}

void HeroGrowupVOWatcher::AddItems() {
    GrowupVO* slot = slot_;
    auto closed =
        std::make_shared<ValueWatcher>(1, "==", ChildAction(), [slot] { return slot->open() ? 2 : 1; });
    closed->Follow(slot->openChange);
    addWatcher(std::move(closed));
    std::vector<ItemCost> costs;
    if (const auto* row = slot->config())
        for (const auto& item : row->items) costs.push_back({item.id(), item.num()});
    items_ = std::make_shared<HeroItemListWatcher>(ChildAction(), costs, slot->hero ? slot->hero->uid() : 0);
    addWatcher(items_);
}

void HeroGrowupVOWatcher::clear() {
    if (configListener_) slot_->configChange.RemoveListener(configListener_);
    configListener_ = 0;
    items_.reset();
    WatcherContainer::clear();
}

HeroUpstepWatcher::HeroUpstepWatcher(Watcher::WatcherAction action, HeroUpstepModel& model)
    : ReportingContainer(std::move(action), ContainerType::AND, false), model_(&model) {
    upstepListener_ = model.upstepChange.AddListener([this] {
        Rebuild();
        onCompare();
    });
    Rebuild();
}

void HeroUpstepWatcher::Rebuild() {
    WatcherContainer::clear();
    UpstepVO* current = model_->CurrentUpstepVO();
    if (!current) return;
    HeroVO* hero = &model_->hero();
    HeroUpstepModel* model = model_;
    const auto& row = current->itemConfig();
    std::vector<ItemCost> costs;
    for (const auto& item : row.itemsconfig) costs.push_back({item.id(), item.num()});
    addWatcher(std::make_shared<HeroItemListWatcher>(ChildAction(), costs, hero->uid()));

    auto add = [this](int threshold, const char* expression, std::function<int()> read) {
        auto watcher = std::make_shared<ValueWatcher>(threshold, expression, ChildAction(), std::move(read));
        addWatcher(watcher);
        return watcher;
    };
    add(1, "==", [current] {
        return current->State() == StarState::CAN_ACTIVED ? 1 : 0;
    })->Follow(current->stateChange);
    FollowIf(*add(row.cardNum(), ">=", [model] { return model->FreeCardCount(); }),
             HeroWatcherSignals::heroList);
    // The readiness check refuses every step below the step-up account level.
    const int userLevel = std::max(HeroUpstepModel::kStepUpUserLevel, static_cast<int>(row.userLevel()));
    FollowIf(*add(userLevel, ">=", [] { return HeroInfo::accountLevel; }), HeroWatcherSignals::userLevel);
    FollowIf(*add(row.violeStepLimit(), ">=", [hero] { return static_cast<int>(hero->violetStage & 0x7Fu); }),
             HeroWatcherSignals::violet);
    FollowIf(*add(row.carmotLimit(), ">=", [hero] { return hero->carmotBloodLv; }),
             HeroWatcherSignals::carmot);
    FollowIf(*add(row.darkLimit(), ">=", [hero] { return hero->darkDestinyLevel - 1; }),
             HeroWatcherSignals::dark);
    if (static_cast<int>(row.potential()) > HeroUpstepModel::kPotentialCondition && hero->heroInfo) {
        HeroInfo* info = hero->heroInfo;
        add(static_cast<int>(row.potential()), ">=", [info] {
            return info->potential();
        })->Follow(info->propeChange);
    }
    const int stepLimit = row.stepLimit();
    if (stepLimit > 0 && HeroManager::CheckCardUpstep(stepLimit) <= 4)
        FollowIf(*add(5, ">=", [stepLimit] { return HeroManager::CheckCardUpstep(stepLimit); }),
                 HeroWatcherSignals::upstep);
}

void HeroUpstepWatcher::clear() {
    if (upstepListener_) model_->upstepChange.RemoveListener(upstepListener_);
    upstepListener_ = 0;
    WatcherContainer::clear();
}

HeroWatcher::HeroWatcher(HeroVO& hero) : hero_(&hero), model_(HeroUpstepModel::Of(hero)) {
    root_ = std::make_unique<ReportingContainer>([this](bool answer, int id) { OnResult(answer, id); },
                                                 ContainerType::OR, false);
    if (model_) {
        root_->addWatcher(std::make_shared<HeroUpstepWatcher>(root_->ChildAction(), *model_));
        for (int i = 0; i < HeroUpstepModel::kSlots; ++i)
            root_->addWatcher(
                std::make_shared<HeroGrowupVOWatcher>(root_->ChildAction(), model_->GetGrowupVO(i)));
    }
    root_->onCompare();
}

void HeroWatcher::OnResult(bool answer, int id) {
    // The top of the ladder never shows the red point.
    hero_->upstepChange(answer && !(model_ && model_->AtTop()), id);
}

void HeroWatcher::clear() {
    if (root_) root_->clear();
}

void HeroWatcher::Plug() {
    HeroGrowthLines::makeWatcher = [](HeroVO& hero) { return std::make_unique<HeroWatcher>(hero); };
}

} // namespace Vek::Module::Hero
