#pragma once
// The break window (menu 79): idle heroes, equipment, horses and seals on four tabs.
// The player picks items by touch or by quality through the quality dialog; the left
// panel shows the last pick, the number picked and, for heroes, the hero soul they
// give. Breaking anything above colour 3 asks first; the item model sends the break and
// shows the gains, and the lists refresh from the change signals.

#include "items/core/IItemSubSys.h"
#include "items/forge/BreakPicks.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Inventory {
class ItemGrid;
}

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::Forge {

class BreakBatchView;
class BreakMediator;
using Inventory::ItemPtr;

class BreakView : public Engine::CloneableComponent<BreakView, UI::Window> {
public:
    static constexpr int kMenuId = 79, kAssembleMenu = 75, kSoulCountText = 87;

    BreakView();
    BreakView(const BreakView& other);
    ~BreakView() override;
    std::string_view TypeName() const override { return "BreakView"; }

    void TogglePage(int page);
    void OnToggle(int tab);
    void OnClickItem(CommonUI::ItemIcon* icon);
    void OnClickBreak();
    void OnClickAuto();
    void OnSelectBatch(int mask);
    void HeroListChange();
    void ItemListChange();
    void UpdateDot();
    void ToAssembleClick();
    void ToCityClick();

    const ItemPtr& JudgeDisplayedItem() const { return picks_.Shown(); }
    const std::vector<ItemPtr>& Picked() const { return picks_.Picked(); }
    const std::vector<ItemPtr>& Listed() const { return itemList_; }
    int CurrentTab() const { return currentTab_; }
    BreakBatchView* Batch() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<ItemPtr> TabList(int tab) const;
    void Refill(std::vector<ItemPtr> list);
    void DrawLeft();

    // The hero-soul preview of the hero tab and the hint shown instead of it.
    Engine::Ref<Engine::GameObject> heroGroup_, horseOrNon_;
    Engine::Ref<Engine::UISprite> targeticon_;
    Engine::Ref<Engine::UILabel> countText_;
    Inventory::ItemGrid* grid_ = nullptr;
    std::vector<ItemPtr> itemList_;
    BreakPicks picks_;
    int currentTab_ = -1;
    int initToggle_ = -1;
    bool inited_ = false;
    std::unique_ptr<BreakMediator> mediator_;
};

} // namespace Vek::Module::Forge
