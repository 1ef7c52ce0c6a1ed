#pragma once
// The battle-point pop-up (menu 65): the number rolls up from the old total to the
// current one over twenty frames, rests half a second and the window closes.

#include "core/Hook.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Vek::Module::Effects {
class TextRandomPopup;
}

namespace Vek::Module::Battle {

class BattlePointView : public Engine::CloneableComponent<BattlePointView, UI::Window> {
public:
    BattlePointView() = default;
    // A copy (an instance of the template) takes no state: it finds its parts when it wakes.
    BattlePointView(const BattlePointView& other) : CloneableComponent(other) {}

    static constexpr int kMenuId = 65;
    static constexpr const char* kPointsPath = "Points";
    static constexpr float kHideDelay = 0.5f;

    // The fighting heroes' current total.
    static Core::Hook<std::uint64_t()> currentTotal;

    void SetText(const std::string& text);
    void playPopup();
    void toHide();
    void playHide();
    std::string_view TypeName() const override { return "BattlePointView"; }

protected:
    void Awake() override;

private:
    Effects::TextRandomPopup* battlePointText_ = nullptr;
};

} // namespace Vek::Module::Battle
