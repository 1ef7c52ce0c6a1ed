#pragma once
// The attribute page of an accessory in the equipment window: its picture and name, its
// main attribute, the row's other attributes and its jewel sockets, laid out by the
// number the row opens. A socket click goes to the window, which mounts or shows jewels.

#include "items/equipwin/SocketPage.h"

#include <memory>
#include <vector>

namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Inventory {

using PropPtr = std::shared_ptr<Props::Prop>;

class AccessoryProp : public Engine::CloneableComponent<AccessoryProp, SocketPage> {
public:
    static constexpr int STR_ENHANCE = 462;
    static constexpr int kRows = 4;

    AccessoryProp() = default;
    AccessoryProp(const AccessoryProp& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "AccessoryProp"; }

    using BaseEquipPage::Source;
    void Source(ItemPtr item) override;
    void UpdateData() override;
    void UpdateWithCheckJewel() override { UpdateData(); }
    void OnAlter() override;
    void UpdateView();
    void UpdateJewelCount(int open) { LayOutSockets(open); }
    // The main attribute (the first) and the rows of the others, each with the enhance caption.
    void UpdatePropLabel(const std::vector<PropPtr>& props);

private:
    bool CheckSource();
};

} // namespace Vek::Module::Inventory
