#pragma once
// The rob panel of the escort-cart scene, shown for a clicked cart: its battle points,
// times robbed, picture, owner, reward level and, when it may be robbed, the loot of
// robbing it and the rob button. The rob button checks what the client knows first and
// shows one system message instead of sending: a cart of the own faction (120), no robs
// left (112), robbed twice (111), already robbed by the player (110), the cooldown (121).

#include "engine/inject/Signal.h"
#include "guild/cart/model/CartVO.h"
#include "ui/framework/MView.h"

namespace Vek::Module::Cart {

class CartModel;

class CartRobPanel : public Engine::CloneableComponent<CartRobPanel, UI::MView> {
public:
    static constexpr long long kRobNumText = 73, kOwnCartText = 84, kOwnFactionText = 85, kCannotRobText = 86;
    static constexpr int kOwnFactionMessage = 120, kNoRobsMessage = 112, kRobbedTwiceMessage = 111,
                         kRobbedByMeMessage = 110, kCooldownMessage = 121;

    CartRobPanel() = default;
    CartRobPanel(const CartRobPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CartRobPanel"; }

    void SetModel(CartModel* cartModel);
    void Clean();
    void SetVO(CartPtr cart);
    const CartPtr& vo() const { return vo_; }
    // The system message the rob button shows for the shown cart; 0 when it may rob.
    int RobRefusal() const;
    void Rob();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowState();

    CartModel* model_ = nullptr;
    CartPtr vo_;
    Engine::Subscription cartListener_;
};

} // namespace Vek::Module::Cart
