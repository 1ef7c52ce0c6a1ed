/*
 * Combines a seal's own state with child watchers for materials and account level into one
 * yes-or-no answer. Follow subscribes to the seal, the Add methods hang children into the AND
 * container, and a change from either side ends in Report, which sends a fresh isHit() to
 * onChange. The two final classes choose the config row and add the manager's own check. Their
 * reset runs clear, Follow, then the children, and that order matters because the level child
 * needs the manager that Follow stores.
 */
#include "items/seals/SealHintWatchers.h"

#include "items/core/ItemNum.h"
#include "items/core/ItemWatcher.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealManager.h"
#include "player/watchers/UserLevelWatcher.h"
#include "proto/ItemNum.h"

namespace Vek::Module::Seal {

SealHintWatcher::SealHintWatcher(Inventory::ItemModel& items, Watcher::WatcherAction action)
    : WatcherContainer(std::move(action), Watcher::ContainerType::AND), items_(items) {}

// The seal is shared and may outlive the watcher, while its listener captures this, so the
// listener has to go first.
SealHintWatcher::~SealHintWatcher() {
    if (_seal) _seal->onChange.RemoveListener(sealListener_);
}

Watcher::WatcherAction SealHintWatcher::ChildAction() {
    return [this](bool answer, int child) { onAction(answer, child); };
}

void SealHintWatcher::onAction(bool answer, int childId) {
    // The container takes the child's answer before Report() asks isHit(), so the reported result
    // includes it.
    WatcherContainer::onAction(answer, childId);
    Report();
}

void SealHintWatcher::Report() {
    if (onChange) onChange(isHit());
}

void SealHintWatcher::Follow(std::shared_ptr<SealItem> seal, SealManager* manager) {
    // Overwrites the stored seal and listener id without unsubscribing, so a reset calls clear()
    // beforehand.
    _seal = std::move(seal);
    _sealManager = manager;
    if (_seal) sealListener_ = _seal->onChange.AddListener([this] { Report(); });
}

void SealHintWatcher::AddLevelWatcher(int level) {
    if (_sealManager == nullptr) return;
    addWatcher(std::make_shared<Watcher::UserLevelWatcher>(level, ChildAction(), _sealManager->userData,
                                                           _sealManager->userLevelChange));
}

void SealHintWatcher::AddItemsWatcher(const std::vector<Core::PB::ItemNum>& items) {
    if (items.empty()) return;
    std::vector<Inventory::ItemNum> pairs;
    for (const Core::PB::ItemNum& cell : items) pairs.push_back(Inventory::ItemNum::From(cell));
    addWatcher(std::make_shared<Inventory::ItemListWatcher>(items_, pairs, ChildAction()));
}

void SealHintWatcher::clear() {
    WatcherContainer::clear();
    // The id is only meaningful to this seal's signal, so the listener is removed before the
    // pointer is let go.
    if (_seal) _seal->onChange.RemoveListener(sealListener_);
    sealListener_ = 0;
    _seal.reset();
    _sealManager = nullptr;
}

SealUpgradesWatcher::SealUpgradesWatcher(std::shared_ptr<SealItem> seal, SealManager* manager,
                                         Inventory::ItemModel& items, Watcher::WatcherAction action)
    : SealHintWatcher(items, std::move(action)) {
    ResetSeal(std::move(seal), manager);
}

void SealUpgradesWatcher::ResetSeal(std::shared_ptr<SealItem> seal, SealManager* manager) {
    clear();
    // With no seal the watcher stays cleared, and isHit() answers false because the manager is
    // null.
    if (!seal) return;
    // Read before the move on the next line, which leaves `seal` empty.
    _sealconfig = seal->getConfig(seal->Stars() + 1);
    Follow(std::move(seal), manager);
    if (_sealconfig) {
        AddItemsWatcher(_sealconfig->items);
        AddLevelWatcher(_sealconfig->sealUserLevel());
    }
    onCompare();
}

bool SealUpgradesWatcher::isHit() const {
    // The null test comes first since the last term calls the manager. Materials and level alone
    // are not enough; the manager must also allow the rise.
    return _sealManager != nullptr && WatcherContainer::isHit() && _sealManager->CanUpStarSeal(_seal.get());
}

void SealUpgradesWatcher::clear() {
    SealHintWatcher::clear();
    _sealconfig = nullptr;
}

SealWeakUpWatcher::SealWeakUpWatcher(std::shared_ptr<SealItem> seal, SealManager* manager,
                                     Inventory::ItemModel& items, Watcher::WatcherAction action)
    : SealHintWatcher(items, std::move(action)) {
    Follow(std::move(seal), manager);
    Build(false);
}

void SealWeakUpWatcher::ResetSeal(std::shared_ptr<SealItem> seal, SealManager* manager) {
    clear();
    Follow(std::move(seal), manager);
    Build(true);
}

void SealWeakUpWatcher::Build(bool withLevel) {
    _sealWeakUpConfig = _seal ? _seal->sealWeakUpConfig() : nullptr;
    // The level child asks for the limit of the colour one above the seal's present one. It is
    // added even when there is no awakening row, but isHit() then stays false.
    if (withLevel && _seal && _sealManager)
        AddLevelWatcher(_sealManager->model().GetWeakUpLevelLimit(_seal->Color() + 1, 1));
    if (_sealWeakUpConfig) AddItemsWatcher(_sealWeakUpConfig->items);
    onCompare();
}

bool SealWeakUpWatcher::isHit() const {
    return _sealWeakUpConfig != nullptr && _sealManager != nullptr && WatcherContainer::isHit() &&
           _sealManager->CanWeakUpSeal(_seal.get());
}

void SealWeakUpWatcher::clear() {
    SealHintWatcher::clear();
    _sealWeakUpConfig = nullptr;
}

} // namespace Vek::Module::Seal
