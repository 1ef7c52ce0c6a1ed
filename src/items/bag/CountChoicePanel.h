#pragma once
// Base of the bag's use and sell panels: one item with its icon, name and owned count,
// a count chooser of the panel's own kind, and a confirm and a close button. The panel follows the item's
// changes while it holds it.

#include "items/core/IItemSubSys.h"
#include "ui/framework/MView.h"

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::CommonUI {
class ItemIcon;
}

namespace Vek::Module::Inventory {

struct BagServices;

class CountChoicePanel : public Engine::CloneableComponent<CountChoicePanel, UI::MView> {
public:
    CountChoicePanel() = default;
    CountChoicePanel(const CountChoicePanel& other) : CloneableComponent(other) {}

    CommonUI::ItemIcon* icon = nullptr;
    Engine::UILabel* labelName = nullptr;
    Engine::UILabel* labelCount = nullptr;

    const ItemPtr& Source() const { return source; }
    void Source(ItemPtr item);
    // The confirm button.
    virtual void Use() {}
    void Close();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Name and count line; panels add their own parts.
    virtual void Refresh();
    virtual void OnCountChange(int) {}
    // Puts the chooser back to its first count, for a new item and each showing.
    virtual void ResetCount() {}
    const BagServices* Services() const;

    ItemPtr source;

private:
    void Leave();
    int changeId_ = 0;
};

} // namespace Vek::Module::Inventory
