#pragma once
// The scrolling description of one piece of equipment: its enhance level against the
// account level, its attributes and the jewels mounted on it. The panel owns the labels
// it builds and replaces them whenever another piece is shown.

#include "items/core/ItemDescription.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Inventory {

class EquipmentDescription : public Engine::CloneableComponent<EquipmentDescription, ItemDescription> {
public:
    static constexpr int STR_JEWEL = 29, STR_NONE = 378, STR_ENHANCE = 462, STR_ENHANCE_LEVEL = 463,
                         STR_NON_JEWEL_EQUIPED = 466, STR_BASE = 468;
    // The section title piece below the description (a CommonTitle), copied for each section.
    static constexpr const char* kTitleTemplate = "TitleTemplate";

    int jewelNameX = 57;
    int jewelPropX = 215;

    EquipmentDescription() = default;
    EquipmentDescription(const EquipmentDescription& other)
        : CloneableComponent(other), jewelNameX(other.jewelNameX), jewelPropX(other.jewelPropX) {}
    std::string_view TypeName() const override { return "EquipmentDescription"; }

    ItemPtr Data() const override { return data_; }
    void Data(ItemPtr item) override;
    void InitView();
    void Clear();
    // The texts of the built labels and section titles from the top, for the log and the tests.
    std::vector<std::string> Lines() const;

protected:
    void OnDestroy() override;

private:
    Engine::UILabel* AddLabel(float x, float y, const std::string& text, Engine::GameObject* after = nullptr);
    // A section title as wide as the panel, made from the title piece.
    void AddTitle(float y, const std::string& text);

    ItemPtr data_;
    std::vector<Engine::GameObject*> descItems_;
};

} // namespace Vek::Module::Inventory
