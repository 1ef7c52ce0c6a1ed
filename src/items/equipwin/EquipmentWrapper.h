#pragma once
// The equipment window's frame (menu 36): it hosts the player's own equipment view, or,
// opened with another player's record as its first parameter, the other player's gear
// view in its place. The other view's template is made below the frame on its first
// use. The view chosen gets the window's parameters and is shown; every info switcher
// below the frame follows the choice. An opener that names a page of the own view (the
// operation "SetPage" with the page, as the quests open it) gets the own view on that tab.

#include "engine/scene/Component.h"
#include "ui/framework/Window.h"

#include <array>

namespace Vek::Module::Inventory {

class EquipmentWrapper : public Engine::CloneableComponent<EquipmentWrapper, UI::Window> {
public:
    static constexpr int kOwn = 0, kOther = 1;
    // The objects of the hosted views, by index.
    static constexpr std::array<const char*, 2> kViewNames{"Equipment", "OtherEquip"};
    static constexpr const char* kSetPage = "SetPage";

    EquipmentWrapper() = default;
    EquipmentWrapper(const EquipmentWrapper& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "EquipmentWrapper"; }

    // Enables view `index` and disables the other, switches the info switchers, and shows
    // the view with the window's parameters; a view not made yet is made first.
    void Select(int index);
    int Selected() const { return selected_; }
    // The hosted view of `index`, when made.
    UI::Window* View(int index) const;

protected:
    void Awake() override;

private:
    // The view the window's parameters ask for: a page number is the own view's tab, any
    // other first parameter another player's record.
    int Wanted() const;
    void ShowSelected();
    void Follow(UI::Window& view);

    int selected_ = -1;
};

} // namespace Vek::Module::Inventory
