#pragma once
// The test window (menu 53) that starts the battle service's built-in test battle,
// computer against computer, as soon as it has started.

#include "ui/framework/Window.h"

namespace Vek::Module::Battle {

class QuickBattle : public Engine::CloneableComponent<QuickBattle, UI::Window> {
public:
    static constexpr int kMenuId = 53;

    QuickBattle() = default;
    QuickBattle(const QuickBattle& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "QuickBattle"; }

protected:
    void Start() override;
};

} // namespace Vek::Module::Battle
