#pragma once
// The widgets a structure cell and the merchant animate, found by name under the holder:
// the build bar and time, the bubble and its icon, the barrack's research effect, the
// six effect objects (hammer, up-leveling, up-leveled, dwellings, mine, gold) and the
// template of the decorative sprite animations, with the copies made from it.

#include "ui/framework/MView.h"

#include <vector>

namespace Vek::Engine {
class GameObject;
class SpriteFrameAnimation;
class TweenPosition;
class UILabel;
class UIProgressBar;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::ImperialCity {

struct ImperialCityAnimationData;

class ImperialCityStructureEffect
    : public Engine::CloneableComponent<ImperialCityStructureEffect, UI::MView> {
public:
    ImperialCityStructureEffect() = default;
    // A copy finds the parts of its own object.
    ImperialCityStructureEffect(const ImperialCityStructureEffect& other) : CloneableComponent(other) {}

    std::string_view TypeName() const override { return "ImperialCityStructureEffect"; }

    Engine::GameObject* templateAnimation = nullptr;
    Engine::UIProgressBar* mProgressBar = nullptr;
    Engine::UILabel* timeLabel = nullptr;
    Engine::GameObject* bubble = nullptr;
    Engine::UISprite* icon = nullptr;
    Engine::TweenPosition* bubbleTween = nullptr;
    Engine::GameObject* barrackEffect = nullptr;
    Engine::GameObject* hammerEffect = nullptr;
    Engine::GameObject* upLevelingEffect = nullptr;
    Engine::GameObject* upLeveledEffect = nullptr;
    Engine::GameObject* dwellingsEffect = nullptr;
    Engine::GameObject* mineEffect = nullptr;
    Engine::GameObject* goldEffect = nullptr;
    std::vector<Engine::SpriteFrameAnimation*> uisAnimations;

    // Finds the parts by name; safe to call again.
    void FindParts();
    // One decorative animation per entry, from the template, in order.
    void MakeAnimations(const std::vector<ImperialCityAnimationData>& entries);

protected:
    void Awake() override;

private:
    bool found_ = false;
};

} // namespace Vek::Module::ImperialCity
