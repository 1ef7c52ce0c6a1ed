#pragma once
// The furnace window (menu 792): a row of tabs over its panels, tab i showing panel i;
// it opens on tab 1. Resetting it to a rebirth mode selects tab 0 and shows the fifth
// panel, the rebirth panel, in that mode (the home city opens it so for disruption);
// the mode buttons on tab 0's panel do the same for heroes, seals and equipment.

#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::Forge {

class RebirthPanel;

class SeikoFurnaceView : public Engine::CloneableComponent<SeikoFurnaceView, UI::Window> {
public:
    static constexpr int kMenuId = 792, kOpeningTab = 1, kRebirthPanel = 4;

    SeikoFurnaceView() = default;
    SeikoFurnaceView(const SeikoFurnaceView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SeikoFurnaceView"; }

    void restTab(int tab);
    void ResetView(int mode);
    int CurrentTab() const { return currentTab_; }
    RebirthPanel* Rebirth() const;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Engine::GameObject*> panelList_;
    int currentTab_ = -1;
};

} // namespace Vek::Module::Forge
