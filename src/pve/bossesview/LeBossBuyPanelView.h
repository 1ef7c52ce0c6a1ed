#pragma once
// The legend boss's try purchase window (menu 197), opened from the legend boss window:
// the player picks a number of tries, sees the day's purchases out of the VIP limit and
// the total price, which rises with the purchases already made today (constant 452),
// and buys at most once in 0.7 seconds. Every show re-reads the limit, the bought count
// and the chooser, and follows the boss's purchase signal until the next hide.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "pve/campaign/DungeonRules.h"
#include "ui/framework/Window.h"

namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Module::Dungeon {

class LeBossBuyPanelView : public Engine::CloneableComponent<LeBossBuyPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 197, kBoughtText = 123;
    static constexpr float kPressInterval = 0.7f;

    LeBossBuyPanelView() = default;
    LeBossBuyPanelView(const LeBossBuyPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LeBossBuyPanelView"; }

    void openPanel();
    void closePanel();
    void UpdateView();
    void updateCountField(int count);
    void OnBuyButtonClick();
    int Count() const { return count; }
    int TotalPrice() const { return totalPrice; }

protected:
    void Awake() override;

private:
    void initView();

    int count = 1, totalPrice = 0, maxCanBuyCount = 0, currentCanBuyCount = 0;
    PressGate lastClickTime{kPressInterval};
    Engine::Ref<Widgets::CountField> countField;
    Engine::Subscription buyCountListener;
};

} // namespace Vek::Module::Dungeon
