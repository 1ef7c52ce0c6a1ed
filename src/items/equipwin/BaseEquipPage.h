#pragma once
// Base of the equipment window's right-hand pages: the item of the selected slot, the
// slot's state, and the two events a page raises for the window (a socket clicked, the
// replace button). Pages override what they show; the base shows nothing.

#include "items/core/IItemSubSys.h"
#include "ui/framework/MView.h"

#include <functional>
#include <string>

namespace Vek::Module::Inventory {

class IEquipState;
class JewelMainIcon;
struct EquipServices;

class BaseEquipPage : public Engine::CloneableComponent<BaseEquipPage, UI::MView> {
public:
    BaseEquipPage() = default;
    BaseEquipPage(const BaseEquipPage& other) : CloneableComponent(other), hasJewel(other.hasJewel) {}

    // The page shows jewel sockets.
    bool hasJewel = false;
    std::function<void(JewelMainIcon* socket)> OnClickJewelIcon;
    std::function<void()> OnClickAlter;

    virtual const ItemPtr& Source() const { return source; }
    virtual void Source(ItemPtr item) { source = std::move(item); }
    virtual void UpdateData() {}
    virtual void OnEquip() {}
    virtual void OnAlter() {}
    virtual void UpdateWithCheckJewel() {}
    virtual const IEquipState* State() const { return state; }
    virtual void State(const IEquipState* value) { state = value; }

protected:
    void OnDestroy() override;
    static const EquipServices* Services();
    Engine::GameObject* Child(const std::string& path) const;
    void SetLabel(const std::string& path, const std::string& text) const;
    void ShowChild(const std::string& path, bool shown) const;
    // The piece's picture ("Image"): shown with its tweens played forward from their start
    // (another slot was chosen), or its tweens stopped at their start and the picture
    // fully opaque (the page redraws).
    void PlayPicture() const;
    void ResetPicture() const;
    void OnClick(const std::string& path, std::function<void()> action);
    // Moves the change subscription from the shown item to `item` and keeps it.
    void Follow(ItemPtr item, std::function<void()> onChange);

    ItemPtr source;
    const IEquipState* state = nullptr;

private:
    int changeId_ = 0;
};

} // namespace Vek::Module::Inventory
