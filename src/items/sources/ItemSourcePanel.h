#pragma once
// The item-source window (menu 54): the item with its owned count and one row per
// source the item row lists. Rows are made from the template as needed and kept;
// rows beyond the item's sources are hidden.

#include "items/core/IItemSubSys.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::CommonUI {
class ItemIcon;
}

namespace Vek::Module::Inventory {

class ItemSourceItem;

class ItemSourcePanel : public Engine::CloneableComponent<ItemSourcePanel, UI::Window> {
public:
    static constexpr int kMenuId = 54;
    static constexpr int STR_CURRENT_OWN = 472;

    ItemSourcePanel() = default;
    ItemSourcePanel(const ItemSourcePanel& other) : CloneableComponent(other), linespace(other.linespace) {}
    std::string_view TypeName() const override { return "ItemSourcePanel"; }

    int linespace = -90;

    const ItemPtr& Source() const { return item_; }
    void Source(ItemPtr item);
    void Close();
    const std::vector<ItemSourceItem*>& Rows() const { return items_; }

protected:
    void Awake() override;

private:
    CommonUI::ItemIcon* icon_ = nullptr;
    Engine::UILabel* labelName_ = nullptr;
    Engine::UILabel* labelCount_ = nullptr;
    Engine::GameObject* panelItems_ = nullptr;
    Engine::GameObject* template_ = nullptr;
    std::vector<ItemSourceItem*> items_;
    ItemPtr item_;
};

} // namespace Vek::Module::Inventory
