#pragma once
// The bag window (menu 34): one tab per pack list, a grid of the tab's items, and a
// foldable info area with the info panel of the selected item's kind, from which the
// player uses, sells, assembles or looks up an item. The use and sell panels and the
// gained-items strip live in the same window.

#include "items/bag/BagRules.h"
#include "items/core/IItemSubSys.h"
#include "items/core/ItemSignals.h"
#include "ui/framework/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
class ItemIcon;
}

namespace Vek::Module::Inventory {

class ItemGrid;
class ItemInfoBase;
class ItemMediator;
class ItemSellPanel;
class ItemUsePanel;

class ItemView : public Engine::CloneableComponent<ItemView, UI::Window> {
public:
    static constexpr int kMenuId = 34;
    // The tabs shown: the first pack lists, all, equipment, hero shards, jewels, consumables.
    static constexpr int kTabCount = 5;
    static constexpr const char* kFold = "fold";
    static constexpr const char* kFolding = "folding";
    static constexpr const char* kExpanding = "expanding";

    ItemView();
    ItemView(const ItemView& other);
    ~ItemView() override;
    std::string_view TypeName() const override { return "ItemView"; }

    void OnToggle(int tab);
    void OnClickItem(CommonUI::ItemIcon* icon);
    void UpdatePack();
    void ShowGetItem(const ItemList& items);
    void SellPanel(const ItemPtr& item);
    void UsePanel(const ItemPtr& item);
    void Close();

    ItemGrid* Grid() const { return grid_; }
    const std::vector<ItemInfoBase*>& AllInfos() const { return allinfos_; }
    const std::vector<ItemPtr>& Shown() const { return itemShow_; }
    const ItemPtr& Selected() const { return itemsel_; }
    int SelectedIndex() const { return itemIdx_; }
    int CurrentTab() const { return curTab_; }
    ItemInfoBase* Current() const { return current_; }
    ItemUsePanel* Use() const { return usePanel_; }
    ItemSellPanel* Sell() const { return sellPanel_; }
    // The last clip played on the info area.
    const std::string& FoldClip() const { return foldClip_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Opening();
    void BuildGrid();
    void ReadList();
    void Select(int index);
    void ClearSelection();
    void UpdateInfo(BagRules::Fold fold);
    void PlayFold(const char* clip);

    ItemGrid* grid_ = nullptr;
    std::vector<ItemInfoBase*> allinfos_;
    ItemUsePanel* usePanel_ = nullptr;
    ItemSellPanel* sellPanel_ = nullptr;
    Engine::GameObject* leftContain_ = nullptr;
    std::vector<ItemPtr> itemShow_;
    ItemPtr itemsel_;
    int itemIdx_ = -1;
    int curTab_ = -1;
    ItemInfoBase* current_ = nullptr;
    std::string foldClip_;
    std::unique_ptr<ItemMediator> mediator_;
};

} // namespace Vek::Module::Inventory
