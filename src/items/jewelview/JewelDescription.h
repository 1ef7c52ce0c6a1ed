#pragma once
// A jewel's description: its current attribute, the next level's, the craft bonus of
// each, and above diamond level the three promotion slots (open slots in the open
// colours; a slot the jewel's promotion list lacks shows closed and empty).

#include "items/core/ItemDescription.h"

#include <memory>
#include <string>

namespace Vek::Module::Inventory {

class JewelItem;

class JewelDescription : public Engine::CloneableComponent<JewelDescription, ItemDescription> {
public:
    static constexpr const char* openedName = "d7bd70";
    static constexpr const char* openedValue = "47af2f";
    static constexpr const char* unopenColor = "806949";

    JewelDescription() = default;
    JewelDescription(const JewelDescription& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "JewelDescription"; }

    ItemPtr Data() const override;
    // A new jewel is followed through its changes; another kind of item shows nothing.
    void Data(ItemPtr item) override;
    void UpdateView();
    // The craft bonus text of an attribute value ("+" and the format of value × bonus), empty
    // at craft level 0.
    static std::string CraftBonus(const JewelItem& jewel, double value);
    // Whether promotion slot i is open: promotion mode above 1, or its own flag.
    static bool SlotOpen(const JewelItem& jewel, int i);

protected:
    void OnDestroy() override;

private:
    void Leave();
    void RowOf(const char* type, const char* value, const char* bonus, const JewelItem* jewel) const;

    std::shared_ptr<JewelItem> data;
    int changeId_ = 0;
};

} // namespace Vek::Module::Inventory
