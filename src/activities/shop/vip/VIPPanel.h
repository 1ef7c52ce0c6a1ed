#pragma once
// The VIP window (menu 28), as far as its top-up page: one top-up cell per row of the
// top-up table, dearest first, refreshed when the top-up state changes.

#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::Vip {

class VipService;
class VIPTopupCell;

class VIPPanel : public Engine::CloneableComponent<VIPPanel, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::VIP);

    VIPPanel() = default;
    VIPPanel(const VIPPanel& other) : CloneableComponent(other) {}

    VipService* service = nullptr;

    void FillTopupCells();
    const std::vector<VIPTopupCell*>& Cells() const { return cells_; }
    std::string_view TypeName() const override { return "VIPPanel"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<VIPTopupCell*> cells_;
    int updateListener_ = -1;
};

} // namespace Vek::Module::Vip
