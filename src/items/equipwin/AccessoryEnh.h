#pragma once
// The enhancement page of an accessory: its level now and next with the row's attributes
// beside the next row's, the cost items of one step, and the one-step and ten-step
// buttons. A step into a new grade shows both rows whole and waits until the fighting
// team's accessories have caught up. When the level rises the gains float up; entering a
// new grade first shows the accessory in the item-get window.

#include "items/accessories/AccessoryTableRows.h"
#include "items/equipwin/EnhancePage.h"

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::Inventory {

class AccessoryItem;

class AccessoryEnh : public Engine::CloneableComponent<AccessoryEnh, EnhancePage> {
public:
    static constexpr int kCells = 4, kCostCells = 3;
    static constexpr int kMaterialShortMessage = 5, kItemGetMenu = 80;
    static constexpr float kGradeStepDelay = 0.8f;

    AccessoryEnh() = default;
    AccessoryEnh(const AccessoryEnh& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "AccessoryEnh"; }

    using BaseEquipPage::Source;
    void Source(ItemPtr item) override;
    void UpdateData() override;
    void Refresh();
    bool checkEnhance(const AccessoryItem& accessory) const;
    void UpdateView(AccessoryItem* accessory);
    void huDTweenChange(const AccessoryConfig* row);

protected:
    void Awake() override;
    bool Request(bool tenSteps) override;

private:
    void ShowCells(Engine::GameObject* cells, const AccessoryConfig* row, std::size_t from);
    void HideCells(Engine::GameObject* cells);
    void ShowCosts(Engine::GameObject* items, const AccessoryConfig& row);

    const AccessoryConfig* catchConfig_ = nullptr;
    Engine::Ref<Engine::UILabel> equipLabel_, preLevel_, postLevel_, nameLabel_;
    // The block of an ordinary step and of a grade step, each with its attribute cells of
    // this row and the next and its cost items.
    Engine::Ref<Engine::GameObject> widget1_, enhProp_, preEnhProp_, items_;
    Engine::Ref<Engine::GameObject> widget2_, enhProp2_, preEnhProp2_, items2_;
};

} // namespace Vek::Module::Inventory
