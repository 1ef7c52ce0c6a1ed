#pragma once
// The asset update's progress bar on the login panel: bundles updated of the total
// while the update runs; once it has finished the login view comes back.

#include "engine/scene/Component.h"

#include <string_view>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Core {

class LoginLoadingView : public Engine::CloneableComponent<LoginLoadingView> {
public:
    static constexpr std::string_view kBarFill = "Bar/Fill";

    // Fraction of the bundles updated; 0 while the total is not known (negative).
    static float Progress(int updated, int total);

    std::string_view TypeName() const override { return "LoginLoadingView"; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::UIWidget* fill_ = nullptr;
    int fullWidth_ = 0;
};

} // namespace Vek::Core
