#pragma once
// The daily horoscope draw window (menu 227): the free draws left or the next bought
// draw's gold, one draw or all free draws at once; a draw result rolls the three dice to
// the symbols of its grade, plays the grade's effect and shows the items won.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::Inventory {
class Item;
}

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Seal {

class DivineAnimation;

class HoroscopeView : public Engine::CloneableComponent<HoroscopeView, UI::Window> {
public:
    static constexpr int kMenuId = 227, kBuyMenu = 228, kWarnTipMenu = 201, kItemGetMenu = 80,
                         kBoughtOutMessage = 107, kGetTitle = 401, kGetInfo = 402, kGradeEffects = 5,
                         kDice = 3;

    HoroscopeView() = default;
    HoroscopeView(const HoroscopeView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HoroscopeView"; }

    // The effect a grade plays: grade n plays effect n - 1, a grade outside the effects none.
    static std::optional<int> GradeEffect(int grade, int effects = kGradeEffects);

    void resetView();
    void ClickOne();
    void ClickTen();
    void clickReturn(std::vector<std::shared_ptr<Inventory::Item>> items, int grade);
    void playUpAnimation(int index);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowItems(const std::vector<std::shared_ptr<Inventory::Item>>& items);

    Engine::ListenerId changeId_ = 0;
    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<Engine::GameObject> goldObj, leftObj, numLable1, numLable2;
    Engine::Ref<Engine::UILabel> goldLable, leftNumLable;
    std::vector<Engine::Ref<DivineAnimation>> horoscopeAnimations;
};

} // namespace Vek::Module::Seal
