#pragma once
// A jewel socket of a host window (the equipment and accessory pages): the mounted
// jewel with its level, or the empty socket with a plus sign when a jewel can go in;
// a mounted jewel that can level from the pack shows the devour mark.

#include "items/core/IItemSubSys.h"
#include "ui/framework/MView.h"

#include <functional>
#include <string>

namespace Vek::Module::CommonUI {
class ItemIcon;
}

namespace Vek::Module::Inventory {

class JewelState;

class JewelMainIcon : public Engine::CloneableComponent<JewelMainIcon, UI::MView> {
public:
    JewelMainIcon() = default;
    JewelMainIcon(const JewelMainIcon& other) : CloneableComponent(other), slotable(other.slotable) {}
    std::string_view TypeName() const override { return "JewelMainIcon"; }

    int slot = 0;
    bool slotable = true;
    std::function<void(JewelMainIcon* icon)> OnClickIcon;

    const ItemPtr& Source() const { return source_; }
    void Source(ItemPtr jewel);
    const JewelState* State() const { return state_; }
    void State(const JewelState* state);
    void UpdateIcon();
    void OnStateChange();
    void PlayTween();
    // "+level", or nothing above the diamond level (the promotion block shows those).
    static std::string LevelText(int level);

protected:
    void Awake() override;

private:
    CommonUI::ItemIcon* icon_ = nullptr;
    const JewelState* state_ = nullptr;
    ItemPtr source_;
};

} // namespace Vek::Module::Inventory
