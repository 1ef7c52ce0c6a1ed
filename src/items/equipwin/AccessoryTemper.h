#pragma once
// The tempering page of an accessory: its picture, name and battle points and its five
// refine slots, each with the two attributes a temper gave it in their temper colours.
//
// AccessoryTemperPropItem draws one refine slot.

#include "items/equipwin/AccessoryFollow.h"
#include "items/equipwin/BaseEquipPage.h"
#include "widgets/icons/AccessoryTipsContent.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Inventory {

class AccessoryTemperPropItem : public Engine::CloneableComponent<AccessoryTemperPropItem, UI::MView>,
                                public CommonUI::IAccessoryTemperPropItem {
public:
    static constexpr int kLabels = 2;
    AccessoryTemperPropItem() = default;
    // A copy finds its own parts.
    AccessoryTemperPropItem(const AccessoryTemperPropItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "AccessoryTemperPropItem"; }

    using Colour = std::function<int(const Props::Prop& prop)>;
    // The slot's attributes (none for an empty slot), coloured by `colour`; `fresh` marks
    // a pending result.
    void UpdateView(const std::vector<std::shared_ptr<Props::Prop>>* props, const Colour& colour, bool fresh);
    // The same for an item tip, from the attributes as the tip shows them.
    void UpdateView(const std::vector<CommonUI::Prop>* props, const ColorRule& rule, bool isNew) override;
    // An attribute as a slot writes it: its name, " +" and its value (a percentage with one
    // decimal for a percent attribute, else rounded half to even in its format).
    static std::string Line(const Props::Prop& prop);

private:
    // Finds the row's parts on first use: a row is drawn even before it was first shown.
    void Bind();
    // Writes the coloured attribute lines (the labels past them empty), the dot for a
    // refined slot and the mark of a pending result.
    void WriteLines(const std::vector<std::string>& lines, bool fresh);

    bool bound_ = false;
    std::vector<Engine::Ref<Engine::UILabel>> labels_;
    Engine::Ref<Engine::GameObject> dot_, newFix_;
};

class AccessoryTemper : public Engine::CloneableComponent<AccessoryTemper, BaseEquipPage> {
public:
    static constexpr int kSlots = 5;
    static constexpr int kTemperMenu = 870;

    AccessoryTemper() = default;
    AccessoryTemper(const AccessoryTemper& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "AccessoryTemper"; }

    using BaseEquipPage::Source;
    void Source(ItemPtr item) override;
    void UpdateData() override;
    void OnAlter() override;
    void UpdateView();
    // Opens the tempering window on this page's accessory.
    void OnOpenTemper();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AccessoryFollow follow_;
};

} // namespace Vek::Module::Inventory
