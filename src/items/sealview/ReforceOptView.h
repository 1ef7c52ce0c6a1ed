#pragma once
// The reforce window (menu 226): the next level of a reforce (or its top level) with
// its icon, name, description and price in points of its pool, and the buy button
// while a next level exists; it follows the reforce's level while open.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Seal {

class ReforceVO;
class SuccorModel;

class ReforceOptView : public Engine::CloneableComponent<ReforceOptView, UI::Window> {
public:
    static constexpr int kShortMessage = 659, kShortHMessage = 668, kLevelText = 48, kLevelUnitText = 34;
    // The point items whose icons show the pool: normal points and H points.
    static constexpr std::uint32_t kPointItem = 20027, kHPointItem = 20034;
    // The effect played once when the reforce rose a level.
    static constexpr const char* kLevelUpClip = "ReforceLevelUpAnimation";

    ReforceOptView() = default;
    ReforceOptView(const ReforceOptView& other) : CloneableComponent(other) {}
    ~ReforceOptView() override;
    std::string_view TypeName() const override { return "ReforceOptView"; }

    // Opens the window on `vo`.
    static void Open(std::shared_ptr<ReforceVO> vo);
    // The message refusing a buy of the next level, 0 when the pool pays it.
    static int BuyRefusal(const ReforceVO& vo, const SuccorModel& model);

    using Window::SetData;
    void SetData(std::shared_ptr<ReforceVO> vo);
    void OnClick();
    const std::shared_ptr<ReforceVO>& vo() const { return vo_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh(bool rose);

    std::shared_ptr<ReforceVO> vo_;
    Engine::Subscription level_;
    // Held weakly: a child of the window, gone before it at teardown.
    Engine::Ref<Engine::UILabel> reforceLabel;
};

} // namespace Vek::Module::Seal
