#pragma once
// The stamina purchase window (menu 49): the player chooses how many of today's
// remaining purchases to make at once, sees the stamina they give and their price,
// and sends one request for all of them.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::MainUI {

struct HudServices;
class BuyStaminaPanelMediator;
class BuyStaminaUpdateSignal;

class BuyStaminaPanelView : public Engine::CloneableComponent<BuyStaminaPanelView, UI::Window> {
public:
    static constexpr int kLeftCountText = 123;
    static constexpr int kNoPurchaseLeftMessage = 94;
    static constexpr int kNotEnoughGoldMessage = 1;
    // Colour ids of the price: affordable, too dear.
    static constexpr int kAffordableColor = 8;
    static constexpr int kTooDearColor = 7;
    static constexpr const char* kLeftCountPath = "LeftCount";
    static constexpr const char* kBuyCountPath = "BuyCount";
    static constexpr const char* kUnitCountPath = "UnitCount";
    static constexpr const char* kPricePath = "Price";
    static constexpr const char* kMinusPath = "Minus";
    static constexpr const char* kPlusPath = "Plus";
    static constexpr const char* kMaxPath = "Max";
    static constexpr const char* kBuyPath = "Buy";

    BuyStaminaPanelView();
    BuyStaminaPanelView(const BuyStaminaPanelView& other);
    ~BuyStaminaPanelView() override;

    HudServices* services = nullptr;

    void UpdateView();
    void OnMinusButtonClick();
    void OnAddButtonClick();
    void OnMaxButtonClick();
    void OnBuyButtonClick();
    void OnMinusLongPress() { OnMinusButtonClick(); }
    void OnPlusLongPress() { OnAddButtonClick(); }

    // Purchases left today: the allowance minus those made (never below 0).
    std::int64_t LeftCount() const;
    std::int64_t CurrentPrice() const { return currentPrice_; }
    Engine::UILabel* LeftCountLabel() const { return leftCountLabel_; }
    Engine::UILabel* BuyCountLabel() const { return buyCountLabel_; }
    Engine::UILabel* UnitCountLabel() const { return unitCountLabel_; }
    Engine::UILabel* PriceLabel() const { return priceLabel_; }
    std::string_view TypeName() const override { return "BuyStaminaPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::uint32_t& ChosenCount() const;

    std::unique_ptr<BuyStaminaPanelMediator> mediator_;
    Engine::UILabel* leftCountLabel_ = nullptr;
    Engine::UILabel* buyCountLabel_ = nullptr;
    Engine::UILabel* unitCountLabel_ = nullptr;
    Engine::UILabel* priceLabel_ = nullptr;
    std::int64_t currentPrice_ = 0;
};

// Refreshes the purchase window after a successful purchase, once it has started.
class BuyStaminaPanelMediator {
public:
    BuyStaminaPanelMediator(BuyStaminaPanelView& view, HudServices& services);
    ~BuyStaminaPanelMediator();
    BuyStaminaPanelMediator(const BuyStaminaPanelMediator&) = delete;
    BuyStaminaPanelMediator& operator=(const BuyStaminaPanelMediator&) = delete;

private:
    Engine::Ref<BuyStaminaPanelView> view_;
    BuyStaminaUpdateSignal* update_;
    Engine::ListenerId updateId_ = 0;
};

} // namespace Vek::Module::MainUI
