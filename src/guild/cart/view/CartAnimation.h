#pragma once
// One cart object of the escort-cart scene: its sprite animation (prefix of the cart's
// colour), the faction flag, the name label, the robbed fire and the own-cart ring, and
// a click that raises Click with its cart. CartAI moves it: it dashes right towards a
// random point, then drifts slowly back, choosing again every 3 to 6 seconds.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/FixedStep.h"
#include "engine/time/Time.h"
#include "guild/cart/model/CartVO.h"

#include <cstdint>
#include <random>
#include <string>

namespace Vek::Engine {
class SpriteFrameAnimation;
}

namespace Vek::Module::Cart {

class CartAnimation : public Engine::CloneableComponent<CartAnimation> {
public:
    CartAnimation() = default;
    CartAnimation(const CartAnimation& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CartAnimation"; }

    Engine::Signal<const CartPtr&> Click;
    int id = 0;
    // The player's id, for the own-cart ring.
    std::uint32_t ownId = 0;

    const CartPtr& Cart() const { return cart_; }
    void Cart(CartPtr cart);
    void SetDepth(int depth);
    // The cart's sprite set (a FIX prefix) and its frames per second.
    void SetPrefix(const std::string& prefix);
    void SetFramesPerSecond(float frames);
    Engine::SpriteFrameAnimation* Animation() const;

protected:
    void Awake() override;

private:
    CartPtr cart_;
};

class CartAI : public Engine::CloneableComponent<CartAI, Engine::FixedStepComponent> {
public:
    static constexpr float kDashSpeed = 2.f, kDriftSpeed = -0.2f, kDashFrames = 50.f, kDriftFrames = 10.f;

    CartAI() = default;
    CartAI(const CartAI& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CartAI"; }

    float frame = 10.f;
    float speed = 0.f;
    float fixMin = 300.f;
    double _lastTime = 0;
    double time = 0;
    // Engine time in seconds: the real clock since start unless a test sets its own.
    Core::Hook<double()> now{[] { return Engine::Time::RealtimeSinceStartup(); }};

    // Starts over with a generator seeded with the object's instance id.
    void Rest();
    void FixedUpdate() override;

private:
    std::minstd_rand rand_;
};

} // namespace Vek::Module::Cart
