#pragma once
// One of the five elements of a legend hero's equipment in refine steps: its name and
// level name, its icon, a bar of its level (0 to 10) and a marker once full. A quench
// that raises the level runs the bar up over about a second; lighting the element
// flashes its effect. A tap opens the element refine window, a hold shows what the
// element gives now.

#include "engine/scene/Object.h"
#include "items/legendeq/LegendEqTables.h"
#include "ui/framework/MView.h"

namespace Vek::Module::Hero {
class HeroVO;
}
namespace Vek::Module::Widgets {
class LongPressedHandler;
}

namespace Vek::Module::LegendEquip {

class LegendEqElementCell : public Engine::CloneableComponent<LegendEqElementCell, UI::MView> {
public:
    static constexpr int kFullLevel = 10;
    static constexpr float kTipOffsetX = 40.f;
    static constexpr int kTipRowHeight = 29, kTipBaseHeight = 72;

    LegendEqElementCell() = default;
    LegendEqElementCell(const LegendEqElementCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendEqElementCell"; }

    void SetData(int index, Hero::HeroVO* hero, bool other);
    void boolShowBar();
    void ShowQunechEffect();
    void ShowRefineEffect();
    void OnClick();
    void OnLongPress();
    void OnRelease();

    int index() const { return _index; }
    int exe() const { return exe_; }
    int ElementLevel() const { return elementLevel_; }
    // The bar's value now, or -1 without a bar.
    float BarValue() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Engine::GameObject* Tips() const;
    void RestartEffect();
    int State() const;

    int _index = 0;
    int exe_ = 0;
    int elementLevel_ = 0;
    bool _isOther = false;
    Hero::HeroVO* hero_ = nullptr;
    Engine::Ref<Widgets::LongPressedHandler> pressedHandler;
    // The refine row the element gives now; what a hold shows.
    const LegendEqRefineConfig* legendRefineConfig = nullptr;
    // The bar's run after a quench: the value it grows to and its growth per second.
    float barTarget_ = 0.f, barSpeed_ = 0.f;
    bool barRunning_ = false;
};

} // namespace Vek::Module::LegendEquip
