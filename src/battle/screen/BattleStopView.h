#pragma once
// The battle stop window (menu 121) the battle screen's pause panel opens: the battle
// stays paused under the screen's pause until the player resumes it.

#include "ui/framework/Window.h"

#include <functional>
#include <string_view>

namespace Vek::Module::Battle {

class BattleStopView : public Engine::CloneableComponent<BattleStopView, UI::Window> {
public:
    static constexpr int kMenuId = 121;
    static constexpr const char* kResumePath = "Resume";

    // Resumes the battle; the window closes itself.
    std::function<void()> onResume;
    void OnResumeClick();
    std::string_view TypeName() const override { return "BattleStopView"; }

protected:
    void Awake() override;
};

} // namespace Vek::Module::Battle
