#pragma once
// The accessory tempering window (menu 870), opened from the accessory's tempering page:
// the accessory's five refine slots on the left, the slots after the pending result on
// the right, the cost item of the next temper (the last held one by default, another
// one from the picker), and the temper, replace and close buttons. Closing over a
// pending result asks first and discards it.
//
// AccessoryTemperCostItemView is the window's cost item picker.

#include "engine/inject/Signal.h"
#include "items/core/IItemSubSys.h"
#include "items/equipwin/AccessoryFollow.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class ParticleSystem;
class UILabel;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Widgets {
class ColorEffect;
}
namespace Vek::Module::Inventory {

class AccessoryTemperPropItem;
class AccessoryTemperedView;
class ItemGrid;

class AccessoryTemperCostItemView
    : public Engine::CloneableComponent<AccessoryTemperCostItemView, UI::MView> {
public:
    AccessoryTemperCostItemView() = default;
    AccessoryTemperCostItemView(const AccessoryTemperCostItemView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "AccessoryTemperCostItemView"; }

    // Shows the held candidates (a null entry is a cost item not held) and selects the one
    // of `selected`, or the last shown with -1.
    void UpdateData(const std::vector<ItemPtr>& candidates, int selected);
    void SelectItem(CommonUI::ItemIcon* icon);
    // Hands the selection to the window and closes.
    void AffirmSelect();

    const ItemPtr& Selected() const { return selectItem_; }
    int SelectedIndex() const { return selectIndex_; }

protected:
    void Awake() override;

private:
    // Marks the icon's item selected in the grid and takes it with its candidate index.
    void toselectItem(CommonUI::ItemIcon* icon);

    ItemGrid* grid_ = nullptr;
    CommonUI::ItemIcon* preItemIcon_ = nullptr;
    std::vector<ItemPtr> candidates_;
    ItemPtr selectItem_;
    int selectIndex_ = -1;
};

// The window sits in this namespace with the rest of the equipment windows: templates
// name their game components by a namespaced class name.
class AccessoryTemperedView : public Engine::CloneableComponent<AccessoryTemperedView, UI::Window> {
public:
    static constexpr int kMenuId = 870;
    static constexpr int kRuleType = 30;
    static constexpr int kLackMessage = 5, kAskDiscardMessage = 770;
    // The cost icon's hide flag of its background.
    static constexpr int kHideBackground = 16;

    AccessoryTemperedView();
    AccessoryTemperedView(const AccessoryTemperedView& other);
    ~AccessoryTemperedView() override;
    std::string_view TypeName() const override { return "AccessoryTemperedView"; }

    const std::shared_ptr<AccessoryItem>& Source() const { return follow_.Accessory(); }
    void Source(std::shared_ptr<AccessoryItem> accessory);

    void ToTempered();
    void OnReplace();
    void OpenCostItemView();
    void OnRuleBtnDown();
    // Closes, asking first and discarding the pending result when there is one.
    void Hide() override;
    // Closes without asking.
    void HideThis();
    void ResetSelectCostItem(ItemPtr item, int index, bool withEffect);
    void SendConfirmMsg(bool accept);

    const std::vector<ItemPtr>& CostItems() const { return items_; }
    int CostIndex() const { return index_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool resetCostItem();
    bool checkCostItem();
    void refineTemp();
    void replaceComplete();
    void UpdateView();
    static void PlayEffect(const Engine::Ref<Engine::GameObject>& effect);

    Engine::Ref<Engine::UILabel> equipName_, battlePoint_;
    Engine::Ref<Engine::GameObject> TemperEffect, ReplaceEffect, effectObj_;
    // The current slots (left) and the slots after the pending result (right), each with
    // the text shown over an empty column.
    Engine::Ref<Engine::GameObject> lnonLabel_, lpropObj_, rnonLabel_, rpropObj_;
    std::vector<Engine::Ref<AccessoryTemperPropItem>> prePropItems_, posPropItems_;
    Engine::Ref<CommonUI::ItemIcon> selectCostItem_;
    Engine::Ref<Engine::GameObject> selectCostButton_, temperedButton_, replaceButton_;
    Engine::Ref<Engine::UISprite> selectGrayItemImage_;
    Engine::Ref<Widgets::ColorEffect> selectGrayImageEffect_;
    Engine::Ref<AccessoryTemperCostItemView> costItemView_;
    Engine::Ref<Engine::ParticleSystem> particle_;

    AccessoryFollow follow_;
    std::vector<ItemPtr> items_;
    int index_ = -1;
    Engine::Subscription itemChange_;
};

} // namespace Vek::Module::Inventory
