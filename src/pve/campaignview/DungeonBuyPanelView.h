#pragma once
// The window that buys tries of the selected level with gold (menu 8): minus, plus
// and max choose the count; each purchase of the day costs the price list's entry
// for its number (constant 30). Buy presses within 0.7 s of the last are ignored.

#include "pve/campaign/DungeonRules.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <cstdint>

namespace Vek::Module::Dungeon {

class DungeonService;

class DungeonBuyPanelView : public Engine::CloneableComponent<DungeonBuyPanelView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::DungeonBuy);
    static constexpr int kPricesConst = 30;
    static constexpr int kBoughtText = 123;
    static constexpr int kNotEnoughGold = 1;
    static constexpr float kPressInterval = 0.7f;

    DungeonBuyPanelView() = default;
    DungeonBuyPanelView(const DungeonBuyPanelView& other) : CloneableComponent(other) {}

    void UpdateView();
    void OnPlusButtonClick();
    void OnMinusButtonClick();
    // Each repeat while plus or minus is held down.
    void OnPlusLongPress();
    void OnMinusLongPress();
    void OnMaxButtonClick();
    void OnBuyButtonClick();
    int count() const { return count_; }
    int maxCount() const { return maxCount_; }
    std::int64_t totalPrice() const { return totalPrice_; }
    std::string_view TypeName() const override { return "DungeonBuyPanelView"; }

protected:
    void Awake() override;

private:
    // The campaign's service, taken when the window wakes.
    DungeonService* dungeonService = nullptr;
    int count_ = 1;
    int maxCount_ = 0;
    int maxCanBuyCount_ = 0;
    std::int64_t totalPrice_ = 0;
    PressGate pressGate_{kPressInterval};
};

} // namespace Vek::Module::Dungeon
