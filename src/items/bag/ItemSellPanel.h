#pragma once
// How many pieces of one item to sell, with the total price of the choice.

#include "items/bag/CountChoicePanel.h"

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::Widgets {
class HorseDrageBar;
}
namespace Vek::Module::Inventory {

class ItemSellPanel final : public Engine::CloneableComponent<ItemSellPanel, CountChoicePanel> {
public:
    std::string_view TypeName() const override { return "ItemSellPanel"; }
    void Use() override;
    // The price label's text for `n` pieces.
    std::string PriceText(int n) const;

    // The drag bar choosing how many pieces, from none to all that are held.
    Widgets::HorseDrageBar* countField = nullptr;

protected:
    void Awake() override;
    void Refresh() override;
    void ResetCount() override;
    void OnCountChange(int n) override;

private:
    Engine::Ref<Engine::UILabel> labelPrice_;
};

} // namespace Vek::Module::Inventory
