#pragma once
// One currency cell of the money board: the figure, a touch that leads to where the
// currency is bought, and for stamina a long-press tip with today's purchases and
// the time until stamina is full.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <string>

namespace Vek::Engine {
class UILabel;
class UIPlayTween;
class UISprite;
class UIWidget;
} // namespace Vek::Engine
namespace Vek::Core {
enum class CurrencyType : int;
class TimeManager;
} // namespace Vek::Core

namespace Vek::Module::MainUI {

struct HudServices;

// The stamina tip: purchases made of those allowed, then the time until stamina is
// full (or the full text). Texts 317, 314 and 318 come from the text table.
std::string StaminaTipText(std::uint32_t hadBuyCount, std::int32_t maxBuyCount, std::int64_t stamina,
                           std::int64_t staminaMax, std::uint32_t secondsToFull);

class MoneyCell : public Engine::CloneableComponent<MoneyCell, UI::MView> {
public:
    static constexpr float kGapTime = 0.2f;
    static constexpr const char* kBgPath = "Bg";
    static constexpr const char* kIconPath = "Icon";
    static constexpr const char* kCountPath = "Count";
    static constexpr const char* kButtonPath = "Button";

    MoneyCell() = default;
    MoneyCell(const MoneyCell& other) : CloneableComponent(other), gapTime(other.gapTime) {}

    HudServices* services = nullptr;
    Engine::UIWidget* tipsBg = nullptr;
    Engine::UILabel* tipsLabel = nullptr;
    float gapTime = kGapTime;

    Core::CurrencyType CType() const { return cType_; }
    void CType(Core::CurrencyType type) { cType_ = type; }

    void Init() override;
    void OnClick();
    void OnPress(bool isDown);
    void PlayTween();
    void UpdateView();
    void OnTimeCount(std::uint32_t seconds);

    Engine::UISprite* Bg() const { return bg_; }
    Engine::UISprite* IconSprite() const { return icon_; }
    Engine::UILabel* CountLabel() const { return count_; }
    Engine::UISprite* Button() const { return button_; }
    bool IsLongPressed() const { return isLongPressed_; }
    bool IsCounting() const { return counting_; }
    std::string_view TypeName() const override { return "MoneyCell"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowStaminaTip();
    void HideTip();
    void StopCounting();
    bool StaminaBelowMax() const;

    Core::CurrencyType cType_{};
    Engine::UISprite* bg_ = nullptr;
    Engine::UISprite* icon_ = nullptr;
    Engine::UILabel* count_ = nullptr;
    Engine::UISprite* button_ = nullptr;
    Engine::UIPlayTween* mPlayTween_ = nullptr;
    bool isLongPressed_ = false;
    bool pressed_ = false;
    float meTime_ = 0.f;
    // OnTimeCount is in this time manager's counter list (found there by its owner,
    // since a logout may empty that list behind the cell's back).
    Engine::Ref<Core::TimeManager> countedOn_;
    bool counting_ = false;
    Engine::ListenerId counterHook_ = 0;
};

} // namespace Vek::Module::MainUI
