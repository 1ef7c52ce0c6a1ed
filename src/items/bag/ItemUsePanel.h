#pragma once
// How many chests or magic boxes to open at once: up to the openings the count
// allows. Chests and other items go to the server as one exchange word; magic boxes
// go on to the hero pick or the candidate window with the chosen number.

#include "items/bag/CountChoicePanel.h"

namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Module::Inventory {

class ItemUsePanel final : public Engine::CloneableComponent<ItemUsePanel, CountChoicePanel> {
public:
    static constexpr int kExpiredMessage = 93;

    std::string_view TypeName() const override { return "ItemUsePanel"; }
    void Use() override;

    // The count chooser, with minus, plus and maximum buttons.
    Widgets::CountField* countField = nullptr;

protected:
    void Awake() override;
    void Refresh() override;
    void ResetCount() override;
};

} // namespace Vek::Module::Inventory
