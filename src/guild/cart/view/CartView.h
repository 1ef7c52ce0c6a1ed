#pragma once
// The escort-cart window (menu 45): a road with up to ten moving carts, the player's
// counters, the own cart's countdown or the start button, the rob cooldown, and the
// select, rob, report and result panels. It follows the model and sends the scene's
// requests through the service; the rules live in the service.
//
// The carts stand on three lanes, the k-th listed cart at a left bound of 81 + 70k; the
// lower a cart, the further in front it is drawn. When the own countdown reaches 0 the
// finish request goes out once.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "guild/cart/model/CartVO.h"
#include "ui/framework/Window.h"

#include <array>
#include <random>
#include <vector>

namespace Vek::Module::Cart {

class CartAnimation;
class CartModel;
class CartReportPanel;
class CartResultView;
class CartRobPanel;
class CartSelectPanel;

class CartView : public Engine::CloneableComponent<CartView, UI::Window> {
public:
    static constexpr int kMenuId = 45;
    static constexpr int max = 10;
    static constexpr std::array<int, 6> yarray{-524, -470, -400, -370, -320, -254};
    static constexpr int kFirstLeft = 81, kLeftStep = 70, kLeftSpread = 50;
    static constexpr long long kHidingText = 89, kShowingText = 90, kCooldownText = 91;
    static constexpr int kNoCartsMessage = 360, kCleanTimeMessage = 120, kNotEnoughMessage = 1,
                         kCleanCooldownMessage = 325;
    static constexpr int kNotchShift = 60;
    static constexpr const char* kCartShader = "Custom/CartMap";
    static constexpr const char* kFrontShader = "Custom/CartFrontMap";
    static constexpr const char* kPlainShader = "Unlit/Transparent Colored";

    CartView() = default;
    CartView(const CartView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CartView"; }

    // Unseeded in play; tests seed it.
    std::minstd_rand ran{std::random_device{}()};
    bool hasCart = false;
    bool _runTime = false;

    // Button handlers.
    void OpenSelectPanel();
    void OpenRank();
    void HideWhite();
    void HideRobPanel();
    void RefreshCart();
    void CleanTime();
    void CleanPKTime();
    // The rob cooldown: hidden below one second, else "mm:ss" after its caption.
    void updatePKTime();

    void SetModel(CartModel* cartModel);
    void clean();
    void refreshList(const std::vector<CartPtr>& carts);
    void refreshTypeCart();
    void refreshCart();
    void refreshNew();
    void UpdateTime();
    void update();
    void removeCart(std::uint32_t playerId);
    void removeNPC(std::uint32_t playerId);
    void removeMyCart();
    CartAnimation* FindCart(std::uint32_t playerId) const;
    void click(const CartPtr& cart);
    void finishOpen(const std::string& title, const std::string& content);
    void resetHasCart(bool flag);

    const std::vector<CartAnimation*>& animations() const { return animations_; }
    CartSelectPanel* selectPanel() const { return selectPanel_.Get(); }
    CartRobPanel* robPanel() const { return robPanel_.Get(); }
    CartReportPanel* rankPanel() const { return rankPanel_.Get(); }
    CartResultView* resultPanel() const { return resultPanel_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Opened();
    void resetShader();
    void HideObject(CartAnimation& object);
    void ShowFilterCaption();

    CartModel* model_ = nullptr;
    std::vector<CartAnimation*> animations_;
    // The cart objects' scene objects, in the same order: placed and switched on and off.
    std::vector<Engine::GameObject*> animationsObject;
    // The panels are children: destroyed before the window's own OnDestroy runs.
    Engine::Ref<CartSelectPanel> selectPanel_;
    Engine::Ref<CartRobPanel> robPanel_;
    Engine::Ref<CartReportPanel> rankPanel_;
    Engine::Ref<CartResultView> resultPanel_;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::Cart
