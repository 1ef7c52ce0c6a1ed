#pragma once
// The scrolling grid of item icons that the bag, forge, horse and seal windows place
// in their layouts: it shows any list of items with one selection flag per item and
// recycles a pool of columns x (minRows + 1) icons as the player scrolls, moving them
// only when the first visible row changes. A finger on any icon drags the grid's scroll
// view.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "items/core/IItemSubSys.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UIPanel;
class UIScrollView;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class ItemIcon;
}

namespace Vek::Module::Inventory {

class ItemGrid : public Engine::CloneableComponent<ItemGrid> {
public:
    using Predicate = std::function<bool(const Item&)>;

    std::string_view TypeName() const override { return "ItemGrid"; }

    // A grid under the scrolling clip object `clip` (its panel and scroll view), pooling
    // copies of `iconTemplate`; null without either.
    static ItemGrid* Build(Engine::GameObject* clip, CommonUI::ItemIcon* iconTemplate);
    // Names the pooled icons "Icon<n>" by their place in the pool, so that a touch can name
    // one; a pool made again keeps the names.
    void NameIcons();

    int marginX = 9, marginY = 11, paddingX = 9, paddingY = 11, columns = 4, minRows = 4, size = 82;
    CommonUI::ItemIcon* icontemp = nullptr;
    int selectStyle = 0;
    Engine::UIScrollView* scrollview = nullptr;
    Engine::UIPanel* panel = nullptr;
    std::function<void(CommonUI::ItemIcon*)> OnClickItem;

    void UpdateGrid(const std::vector<ItemPtr>& list, const Item* selected);
    virtual void UpdateGridPred(const std::vector<ItemPtr>& list, const Predicate& predicate);
    void SelectItem(const Item* item);
    void SelectItemPred(const Predicate& predicate);
    void ClearSelect();
    void RefreshSelect();
    bool CheckSelect(const Item& item) const;
    CommonUI::ItemIcon* GetIcon(const Item& item) const;
    CommonUI::ItemIcon* GetIcon(int index) const;
    virtual void TooltipsEnable(bool value);
    void ResetSelctStyle();
    void ResetPosition();
    Engine::GameObject* IconContain();
    Engine::Vector3 GetItemPosition(int index) const;
    // The recycling step: runs when the clip region moved and after every new list.
    void OnClipMove();

    int IconDisp() const { return iconDisp; }
    int CachedFrom() const { return cachedFrom; }
    const std::vector<CommonUI::ItemIcon*>& Icons() const { return icons; }

protected:
    using AddGrid = ItemGrid* (*)(Engine::GameObject& node);
    // Builds a grid of the kind `add` puts on the node.
    static ItemGrid* Build(Engine::GameObject* clip, CommonUI::ItemIcon* iconTemplate, AddGrid add);
    void Awake() override;
    // Drops the pool and its container and makes them again (after a change of columns).
    void RebuildPool();

    bool tooltipsEnable = false;

private:
    void MakePool();

    std::vector<CommonUI::ItemIcon*> icons;
    std::vector<ItemPtr> items;
    std::vector<bool> selected;
    Engine::GameObject* iconContain = nullptr;
    int iconDisp = 0;
    int cachedFrom = -1;
};

} // namespace Vek::Module::Inventory
