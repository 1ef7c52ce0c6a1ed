#pragma once
// The soul shard merge window (menu 136): the counts of the three soul shards and one row
// per assembly branch of them that the account level offers. A row's merge assembles once
// at once, or, for a product of constant list 97, opens the count window (menu 440) to
// assemble several. Opened by the horse screen for a shard of the soul pack; it follows
// the pack's counts while shown and drops its rows when hidden.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "items/core/IItemSubSys.h"
#include "items/horseview/SoulMergeRules.h"
#include "ui/framework/Window.h"

#include <functional>
#include <list>
#include <optional>
#include <vector>

namespace Vek::Module::Horse {

class SoulMergeItem;

class HorseSoulMergepanel : public Engine::CloneableComponent<HorseSoulMergepanel, UI::Window> {
public:
    static constexpr int kMenuId = 136, kCountMenu = 440, kCountProducts = 97;

    HorseSoulMergepanel();
    HorseSoulMergepanel(const HorseSoulMergepanel& other);
    ~HorseSoulMergepanel() override;
    std::string_view TypeName() const override { return "HorseSoulMergepanel"; }

    // The material id the branch walk starts at.
    int itemId = SoulMergeRules::useItemArr[0];
    // The shard the window was opened for (set by the opener); none for another item.
    std::shared_ptr<Inventory::Item> soulShard;
    // Set by the opener: while the window shows, a soul merge succeeded or the pack changed
    // (the assembly reply comes before the item change that takes the shards).
    std::function<void()> onShardsChange;

    void InitPanel();
    void UpdateHorseMergePanel();
    void UpdateHorseMergeShaldNum();
    void OnMerge(int branch);
    const std::vector<const SoulMergeRules::Branch*>& Branches() const { return branches_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Walk();
    void BuildRows();
    void ClearRows();
    void ShowCounter(int shard, const char* picture, const char* label);
    void StopWaiting();
    void ShardsChanged();

    std::vector<const SoulMergeRules::Branch*> branches_;
    std::vector<Engine::Ref<SoulMergeItem>> mergeItems_;
    Inventory::ItemPtr currentItem_;
    Engine::Subscription packFollow_;
    std::optional<std::list<std::function<void()>>::iterator> mergeWait_;
};

} // namespace Vek::Module::Horse
