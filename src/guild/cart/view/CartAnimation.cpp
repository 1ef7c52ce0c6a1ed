/*
 * Shows one cart's data on its scene object and moves that object sideways. CartAnimation copies
 * the cart's values into child widgets when the cart is set, so later changes to the shared cart
 * show only after another Cart call. CartAI runs on the fixed step and shares the object's frame
 * animation, whose speed it overwrites on each step.
 */
#include "guild/cart/view/CartAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceId.h"
#include "engine/time/Time.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "guild/cart/model/CartModel.h"
#include "guild/cart/view/CartViewKit.h"

namespace Vek::Module::Cart {

void CartAnimation::Awake() {
    // The cart and its flag are frame animations; a template without them gets them here.
    Engine::GameObject* self = GetGameObject();
    if (!GetComponent<Engine::SpriteFrameAnimation>()) self->AddComponent<Engine::SpriteFrameAnimation>();
    if (Engine::GameObject* flag = self->FindChild("flag"))
        if (!flag->GetComponent<Engine::SpriteFrameAnimation>())
            flag->AddComponent<Engine::SpriteFrameAnimation>();
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) {
                                                                  // A click before a cart is set, or after it is set
                                                                  // to null, raises nothing.
                                                                  if (cart_) Click.Dispatch(cart_);
                                                              },
                                                              this, "OnClick"};
}

Engine::SpriteFrameAnimation* CartAnimation::Animation() const {
    return GetComponent<Engine::SpriteFrameAnimation>();
}

void CartAnimation::SetPrefix(const std::string& prefix) {
    if (Engine::SpriteFrameAnimation* animation = Animation()) {
        animation->namePrefix = prefix;
        // The sprite list is rebuilt after the prefix changes, so that Play runs on the new
        // frames.
        animation->RebuildSpriteList();
        animation->Play();
    }
}

void CartAnimation::SetFramesPerSecond(float frames) {
    if (Engine::SpriteFrameAnimation* animation = Animation()) animation->framesPerSecond = frames;
}

void CartAnimation::Cart(CartPtr cart) {
    cart_ = std::move(cart);
    // A null cart leaves the label, flag, fire and ring as they were.
    if (!cart_) return;
    Engine::GameObject* self = GetGameObject();
    if (auto* label = self->GetComponentAt<Engine::UILabel>("lable")) label->text(cart_->rname);
    // The faction indexes the prefix table, so a value past its end keeps the flag's current
    // sprites.
    if (cart_->faction < CartModel::FAXTION.size())
        if (auto* flag = self->GetComponentAt<Engine::SpriteFrameAnimation>("flag")) {
            flag->namePrefix = CartModel::FAXTION[cart_->faction];
            flag->RebuildSpriteList();
            flag->Play();
        }
    if (Engine::GameObject* fire = self->FindChild("fire")) fire->SetActive(cart_->robbedNum != 0);
    // ownId is read only here, so it has to be set before the cart.
    if (Engine::GameObject* ring = self->FindChild("myRing")) ring->SetActive(cart_->playerId == ownId);
}

void CartAnimation::SetDepth(int depth) {
    if (auto* sprite = GetComponent<Engine::UISprite>()) sprite->depth(depth);
    if (auto* flag = GetGameObject()->GetComponentAt<Engine::UISprite>("flag")) flag->depth(depth);
}

void CartAI::Rest() {
    fixMin = 200.f;
    _lastTime = 0;
    // Seeding by instance id gives carts their own random sequences, so they don't move in step.
    rand_.seed(static_cast<std::uint32_t>(Engine::InstanceId(*this)));
    time = DrawIn(rand_, 3, 6);
}

void CartAI::FixedUpdate() {
    const double clock = now();
    Engine::GameObject* self = GetGameObject();
    // Rest sets _lastTime to 0, so the first step chooses at once if the clock has already passed
    // the drawn wait.
    if (clock - _lastTime >= time) {
        _lastTime = clock;
        fixMin = static_cast<float>(DrawIn(rand_, 100, 300));
        // The direction is fixed until the next draw: a cart at x 150 with fixMin 220 gains 2 per
        // step and does not stop at 220.
        const bool behind = self->LocalPosition().x < fixMin;
        speed = behind ? kDashSpeed : kDriftSpeed;
        frame = behind ? kDashFrames : kDriftFrames;
        time = DrawIn(rand_, 3, 6);
    }
    Engine::Vector3 position = self->LocalPosition();
    position.x += speed;
    self->SetLocalPosition(position);
    if (auto* animation = GetComponent<Engine::SpriteFrameAnimation>()) animation->framesPerSecond = frame;
}

} // namespace Vek::Module::Cart
