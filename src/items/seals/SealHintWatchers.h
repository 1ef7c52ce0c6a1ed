#pragma once
// The two red-point watchers of one seal: the rise watcher holds while the next star's
// materials and account level are reached and the seal may rise; the awakening watcher
// holds while the awakening's materials (and, once reset, its level) are reached and the
// seal may be awakened. Each is an AND group of its children and tells `onChange` its
// answer whenever the seal or a child changes.

#include "player/watchers/WatcherContainer.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Core::PB {
class ItemNum;
class SealConfig;
class SealWeakUpConfig;
} // namespace Vek::Core::PB
namespace Vek::Module::Inventory {
class ItemModel;
}

namespace Vek::Module::Seal {

class SealItem;
class SealManager;

class SealHintWatcher : public Watcher::WatcherContainer {
public:
    ~SealHintWatcher() override;
    SealHintWatcher(const SealHintWatcher&) = delete;
    SealHintWatcher& operator=(const SealHintWatcher&) = delete;

    std::function<void(bool)> onChange;

    virtual bool isHit() const = 0;
    void onAction(bool answer, int childId) override;
    void clear() override;

protected:
    SealHintWatcher(Inventory::ItemModel& items, Watcher::WatcherAction action);
    // Forgets the previous seal, then follows `seal`'s changes.
    void Follow(std::shared_ptr<SealItem> seal, SealManager* manager);
    void AddLevelWatcher(int level);
    void AddItemsWatcher(const std::vector<Core::PB::ItemNum>& items);
    void Report();
    Watcher::WatcherAction ChildAction();

    Inventory::ItemModel& items_;
    std::shared_ptr<SealItem> _seal;
    SealManager* _sealManager = nullptr;

private:
    int sealListener_ = 0;
};

class SealUpgradesWatcher final : public SealHintWatcher {
public:
    SealUpgradesWatcher(std::shared_ptr<SealItem> seal, SealManager* manager, Inventory::ItemModel& items,
                        Watcher::WatcherAction action);
    void ResetSeal(std::shared_ptr<SealItem> seal, SealManager* manager);
    bool isHit() const override;
    void clear() override;

private:
    const Core::PB::SealConfig* _sealconfig = nullptr;
};

class SealWeakUpWatcher final : public SealHintWatcher {
public:
    SealWeakUpWatcher(std::shared_ptr<SealItem> seal, SealManager* manager, Inventory::ItemModel& items,
                      Watcher::WatcherAction action);
    // Unlike the first seal, a reset one also waits for the awakening's account level.
    void ResetSeal(std::shared_ptr<SealItem> seal, SealManager* manager);
    bool isHit() const override;
    void clear() override;

private:
    void Build(bool withLevel);
    const Core::PB::SealWeakUpConfig* _sealWeakUpConfig = nullptr;
};

} // namespace Vek::Module::Seal
