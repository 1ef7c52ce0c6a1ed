#pragma once
// One slot of the equipment window: the worn piece (or accessory) in an item icon, or
// the empty slot's marks (a piece of that slot waits in the pack, its mark breathing, or
// nothing); a filled
// slot carries a red dot when a better piece waits and an arrow when a socket can take
// or level a jewel. A click raises the chosen slot (empty) or the selected item.

#include "engine/inject/Signal.h"
#include "items/core/IItemSubSys.h"
#include "ui/framework/MView.h"

#include <functional>

namespace Vek::Module::CommonUI {
class ItemIcon;
}

namespace Vek::Module::Inventory {

class IEquipState;

class EquipIcon : public Engine::CloneableComponent<EquipIcon, UI::MView> {
public:
    static constexpr int HAS_EQUIP = 460, NON_EQUIP = 461;
    static constexpr float kFadeInSeconds = 0.3f;

    EquipIcon() = default;
    EquipIcon(const EquipIcon& other) : CloneableComponent(other), slot(other.slot) {}
    std::string_view TypeName() const override { return "EquipIcon"; }

    int slot = 0;
    std::function<void(int slot)> OnChooseEquip;
    std::function<void(const ItemPtr& item)> OnSelectEquip;

    const ItemPtr& Source() const { return source_; }
    void Source(ItemPtr item);
    void State(const IEquipState* state);
    // Re-reads the slot's marks.
    void UpdateState();
    void signetShow(bool shown);
    // The equip animation of a newly worn piece.
    void PlayEquip();
    bool IsSelected() const;
    void IsSelected(bool selected);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClickSlot();

    CommonUI::ItemIcon* icon_ = nullptr;
    const IEquipState* state_ = nullptr;
    // The one change listener, on the state shown.
    Engine::Subscription follow_;
    ItemPtr source_;
};

} // namespace Vek::Module::Inventory
