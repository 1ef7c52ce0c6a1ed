#pragma once
// The seal pack (menu 221): the pack's seals in a grid, the current one's attributes,
// name, stars and model beside it; the put-on button puts it on the hero the window
// was opened for.

#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>

namespace Vek::Module::Inventory {
class ItemGrid;
}

namespace Vek::Module::CommonUI {
class StarList;
}

namespace Vek::Module::Seal {

class LeftOptSealAttrPanel;
class SealItem;

class SealPacketView : public Engine::CloneableComponent<SealPacketView, UI::Window> {
public:
    SealPacketView() = default;
    SealPacketView(const SealPacketView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SealPacketView"; }

    static constexpr int kStars = 5;

    std::uint32_t heroUid = 0;

    void disableRideBtn(bool value);
    void UpdateSealPacket();
    void OnSealClick();
    const std::shared_ptr<SealItem>& currentItem() const { return currentItem_; }

protected:
    void Awake() override;

private:
    void MakeCurrent(std::shared_ptr<SealItem> seal);
    void ShowLeftPanel();

    Inventory::ItemGrid* grid_ = nullptr;
    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<LeftOptSealAttrPanel> attrPanel;
    Engine::Ref<CommonUI::StarList> starList;
    Engine::Ref<Engine::GameObject> btnRide;
    std::shared_ptr<SealItem> currentItem_;
    bool disableRideBtn_ = false;
};

} // namespace Vek::Module::Seal
