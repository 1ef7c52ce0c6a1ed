#pragma once
// The battle-point pop-up (menu 65): the window plays in, the number rolls up from the old
// total to the current one over twenty frames, rests half a second, plays out and closes.

#include "core/Hook.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class Animation;
}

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
    static constexpr const char* kShowAnimation = "BattlePointShowAnimation";
    static constexpr const char* kHideAnimation = "BattlePointHideAnimation";

    // The fighting heroes' current total.
    static Core::Hook<std::uint64_t()> currentTotal;

    // The window shows, then plays its show animation, at whose end the number counts up.
    void Show() override;
    void SetText(const std::string& text);
    void playPopup();
    void toHide();
    void playHide();
    // The end of the hide animation: the window closes.
    void HidePanel();
    std::string_view TypeName() const override { return "BattlePointView"; }

protected:
    void Awake() override;

private:
    Effects::TextRandomPopup* battlePointText_ = nullptr;
    Engine::Animation* animation_ = nullptr;
    // Plays the clip, stopping any other; the end step runs when it has played (at once
    // without the clip).
    void PlayAnimation(const char* clip, void (BattlePointView::*atEnd)());
};

} // namespace Vek::Module::Battle
