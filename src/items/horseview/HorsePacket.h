#pragma once
// The horse pack window (menu 135): the horses lying in the pack in a grid, the selected
// one on the left with its model, name, stars and attributes, and the ride button that
// hands it to the opener. It follows the pack while shown and hides itself once a horse
// was bound to a hero.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Inventory {
class ItemGrid;
}

namespace Vek::Module::Horse {

class HorseItem;

class HorsePacket : public Engine::CloneableComponent<HorsePacket, UI::Window> {
public:
    static constexpr int kMenuId = 135;

    HorsePacket();
    HorsePacket(const HorsePacket& other);
    ~HorsePacket() override;
    std::string_view TypeName() const override { return "HorsePacket"; }

    std::function<void(const std::shared_ptr<HorseItem>&)> onHorseRide;

    void UpdateHorsePacket();
    // The farm browses the pack without riding: its ride button is hidden.
    void SetRideEnabled(bool enabled);
    void OnClickItem(CommonUI::ItemIcon* icon);
    void OnCurrentItemChange(const std::shared_ptr<HorseItem>& horse);
    virtual void OnRideClick();
    const std::shared_ptr<HorseItem>& CurrentItem() const { return currentItem_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Lists the pack's horses (in pack order) that the window offers.
    virtual void ShowRightPanel();
    // The pack's horses in pack order; the grid shows `shown`.
    static std::vector<std::shared_ptr<HorseItem>> PackHorses();
    void FillGrid(std::vector<std::shared_ptr<HorseItem>> shown);

private:
    void ShowLeft();
    void Leave();

    // Held weakly: the grid is a child, gone before the window at teardown.
    Engine::Ref<Inventory::ItemGrid> grid_;
    std::vector<std::shared_ptr<HorseItem>> itemShow_;
    std::shared_ptr<HorseItem> currentItem_;
    Engine::Subscription packListener_;
};

} // namespace Vek::Module::Horse
