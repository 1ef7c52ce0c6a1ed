#pragma once
// The window in which the player buys nation-war food with gold (menu 156): a number of
// purchases (at least 1), the food they bring, their price after the purchases made so
// far, and the purchases made. The service closes it when a purchase went through.

#include "ui/framework/Window.h"

#include <cstdint>
#include <optional>

namespace Vek::Module::NationWar {

class BuyFoodView : public Engine::CloneableComponent<BuyFoodView, UI::Window> {
public:
    static constexpr int kMenuId = 156;
    static constexpr int kFoodUnit = 320, kFoodPrices = 321, kBoughtText = 123, kGoldShort = 1;

    BuyFoodView() = default;
    BuyFoodView(const BuyFoodView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "BuyFoodView"; }

    // Survives closing and reopening; the price is worked out anew on every show.
    int currentCount = 1;
    int foodCount = 0;
    // None when the price list cannot price the order.
    std::optional<std::int64_t> currentPrice;

    void DeferShow();
    void OnMinusButtonClick();
    void OnAddButtonClick();
    void OnBuyButtonClick();

protected:
    void Awake() override;

private:
    void Recompute();
    // The price of the count asked for, after the purchases already made.
    void CalculatePrivce();
    void UpdateLabel();
};

} // namespace Vek::Module::NationWar
