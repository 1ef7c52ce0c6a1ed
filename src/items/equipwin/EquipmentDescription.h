#pragma once
// The scrolling description of one piece of equipment: its enhance level against the
// account level, its attributes and the jewels mounted on it, each jewel with its
// picture, under two section titles made from the title template ("TitleTemplate", a
// CommonTitle as wide as the panel). The panel owns what it builds and replaces it
// whenever another piece is shown; the clipping panel ("Panel") scrolls back to its start.

#include "items/core/ItemDescription.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UIPanel;
} // namespace Vek::Engine

namespace Vek::Module::Inventory {

class EquipmentDescription : public Engine::CloneableComponent<EquipmentDescription, ItemDescription> {
public:
    static constexpr int STR_JEWEL = 29, STR_NONE = 378, STR_ENHANCE = 462, STR_ENHANCE_LEVEL = 463,
                         STR_NON_JEWEL_EQUIPED = 466, STR_BASE = 468;

    int jewelNameX = 57;
    int jewelPropX = 215;

    EquipmentDescription() = default;
    EquipmentDescription(const EquipmentDescription& other)
        : CloneableComponent(other), jewelNameX(other.jewelNameX), jewelPropX(other.jewelPropX) {}
    std::string_view TypeName() const override { return "EquipmentDescription"; }

    ItemPtr Data() const override { return data_; }
    void Data(ItemPtr item) override;
    // The clipping panel's size; setting one makes the panel's rectangle (0, 0, width,
    // height) with its top-left corner at the description's origin.
    int Width() const override;
    void Width(int value) override;
    int Height() const override;
    void Height(int value) override;
    void InitView();
    void Clear();
    // The texts of the built labels and titles from the top, for the log and the tests.
    std::vector<std::string> Lines() const;

protected:
    void OnDestroy() override;

private:
    // The rows of the piece shown, from the top.
    void BuildLines();
    Engine::UIPanel* Panel() const;
    Engine::GameObject* Content() const;
    Engine::UILabel* AddLabel(float x, float y, const std::string& text, Engine::GameObject* after = nullptr);
    void AddTitle(float y, const std::string& text);
    // The picture `asset` at (x, y), `size` units square.
    void AddPicture(float x, float y, int size, const std::string& asset);
    void SetPanelRect(int width, int height);

    ItemPtr data_;
    std::vector<Engine::GameObject*> descItems_;
};

} // namespace Vek::Module::Inventory
