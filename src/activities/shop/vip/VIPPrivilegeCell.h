#pragma once
// One privilege line of the VIP window; its height follows the label so the window
// can stack the lines.

#include "ui/framework/MView.h"

#include <string>

namespace Vek::Module::Vip {

class VIPPrivilegeCell : public Engine::CloneableComponent<VIPPrivilegeCell, UI::MView> {
public:
    static constexpr int kGap = 10;

    VIPPrivilegeCell() = default;
    VIPPrivilegeCell(const VIPPrivilegeCell& other) : CloneableComponent(other) {}

    void PrivilegeText(std::string text) { privilegeText_ = std::move(text); }
    const std::string& PrivilegeText() const { return privilegeText_; }
    void UpdateView();
    // The height the cell takes in the list after UpdateView.
    int Height() const { return height_; }
    std::string_view TypeName() const override { return "VIPPrivilegeCell"; }

private:
    std::string privilegeText_;
    int height_ = 0;
};

} // namespace Vek::Module::Vip
