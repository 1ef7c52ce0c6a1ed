#pragma once
// A stand-alone currency cell for windows that need one figure: gold, soul gems or
// stamina, named by its object ("Gold", "SoulGem", "Stamina"). A touch leads to where
// the currency is bought; a long press shows the tip the template holds.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"

#include <cstdint>

namespace Vek::Engine {
class UILabel;
class UIPlayTween;
class UIWidget;
} // namespace Vek::Engine
namespace Vek::Core {
enum class CurrencyType : int;
class UserCurrencyChangeSignal;
} // namespace Vek::Core

namespace Vek::Module::MainUI {

struct HudServices;

class MoneyItemView : public Engine::CloneableComponent<MoneyItemView, UI::MView> {
public:
    static constexpr float kGapTime = 0.2f;
    static constexpr const char* kCountPath = "Count";
    static constexpr const char* kTipsPath = "Tips";

    MoneyItemView() = default;
    MoneyItemView(const MoneyItemView& other) : CloneableComponent(other), gapTime(other.gapTime) {}

    HudServices* services = nullptr;
    float gapTime = kGapTime;

    Core::CurrencyType CType() const { return cType_; }
    void UpdateMoneyBoard(Core::CurrencyType type, std::int64_t amount);
    void OnClick();
    void OnPress(bool isDown);

    Engine::UILabel* CountLabel() const { return count_; }
    Engine::UIWidget* Tips() const { return tips_; }
    std::string_view TypeName() const override { return "MoneyItemView"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Core::CurrencyType cType_{};
    Engine::UILabel* count_ = nullptr;
    Engine::UIWidget* tips_ = nullptr;
    Engine::UIPlayTween* mPlayTween_ = nullptr;
    bool isLongPressed_ = false;
    float meTime_ = 0.f;
    Core::UserCurrencyChangeSignal* accountCurrencyChangeSignal_ = nullptr;
    Engine::ListenerId currencyListener_ = 0;
};

} // namespace Vek::Module::MainUI
