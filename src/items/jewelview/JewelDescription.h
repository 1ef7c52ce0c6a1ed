#pragma once
// A jewel's description: its current attribute, the next level's, the craft bonus of
// each, and above diamond level the three promotion slots (open slots in the open
// colours and outlines; a slot the jewel's promotion list lacks shows closed and empty).

#include "items/core/ItemDescription.h"

#include <memory>
#include <string>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::Inventory {

class JewelItem;
class SubSysJewel;

class JewelDescription : public Engine::CloneableComponent<JewelDescription, ItemDescription> {
public:
    static constexpr const char* openedName = "d7bd70";
    static constexpr const char* openedValue = "47af2f";
    static constexpr const char* unopenColor = "806949";
    static constexpr const char* openedNameOutline = "3a2a10";
    static constexpr const char* openedValueOutline = "123a0c";
    static constexpr const char* unopenColorOutline = "1e1a14";

    JewelDescription() = default;
    JewelDescription(const JewelDescription& other)
        : CloneableComponent(other), jewelSubSys(other.jewelSubSys) {}
    std::string_view TypeName() const override { return "JewelDescription"; }

    // The attributes of the next level come from here; the owner gives it.
    const SubSysJewel* jewelSubSys = nullptr;

    ItemPtr Data() const override;
    // A new jewel is followed through its changes; another kind of item shows nothing.
    void Data(ItemPtr item) override;
    void UpdateView();
    // Whether promotion slot i is open: promotion mode above 1, or its own flag.
    static bool SlotOpen(const JewelItem& jewel, int i);

protected:
    void OnDestroy() override;

private:
    void Leave();
    // Finds the rows' labels on first use: the description may be drawn before it is shown.
    void Bind();

    bool bound_ = false;
    Engine::Ref<Engine::UILabel> labelTitle1_, labelPropType0_, labelPropValue0_, labelRefineValue0_,
        labelPropType1_, labelPropValue1_, labelRefineValue1_;
    std::shared_ptr<JewelItem> data;
    int changeId_ = 0;
};

} // namespace Vek::Module::Inventory
