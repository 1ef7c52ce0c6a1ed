#pragma once
// The melt view, a panel of the furnace window: equipment with a melt recipe, picked by
// touch or by quality, melted without confirmation. It follows pack changes while shown.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "items/forge/BreakPicks.h"

#include <vector>

namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Inventory {
class ItemGrid;
}

namespace Vek::Module::Forge {

class BreakBatchView;

class MeltView : public Engine::CloneableComponent<MeltView> {
public:
    static constexpr int kHintText = 764, kNothingPicked = 311;
    static constexpr std::uint32_t kMeltBranch = 1;

    MeltView() = default;
    MeltView(const MeltView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "MeltView"; }

    void OnClickItem(CommonUI::ItemIcon* icon);
    void OnClickBreak();
    void OnClickAuto();
    void OnSelectBatch(int mask);
    void ItemListChange();
    void OpenShow() { isOpen_ = true; }
    void SetHid() { isOpen_ = false; }

    bool IsOpen() const { return isOpen_; }
    const std::vector<ItemPtr>& Listed() const { return itemList_; }
    const std::vector<ItemPtr>& Picked() const { return picks_.Picked(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<ItemPtr> ReadList() const;
    void Fill();
    void Redraw();

    Engine::Ref<Inventory::ItemGrid> grid_;
    std::vector<ItemPtr> itemList_;
    BreakPicks picks_;
    bool isOpen_ = false;
    Engine::Subscription packChange_;
};

} // namespace Vek::Module::Forge
