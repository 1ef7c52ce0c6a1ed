#pragma once
// Floating text over a view: a label made from a template rises and fades as its
// tweens say, at once or after a delay, and is destroyed when its tweens are done.
// Equipment, jewel, horse and hero views float their value changes with it.
//
//   hud->HuD(target, "+120", 2).PositionOff({0, 20, 0}).AlphaMult(0.8f).Play(0.5f);

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <deque>
#include <string>
#include <utility>

namespace Vek::Engine {
class GameObject;
class UILabel;
class UIPlayTween;
} // namespace Vek::Engine

namespace Vek::Module::Inventory {

class UIHuDTween : public Engine::CloneableComponent<UIHuDTween> {
public:
    static constexpr int kLabelDepth = 100;

    std::string_view TypeName() const override { return "UIHuDTween"; }

    // The label template: carries position and alpha tweens and one play trigger.
    Engine::UILabel* label = nullptr;

    UIHuDTween& HuD(Engine::GameObject* target, const std::string& text, int colorId);
    UIHuDTween& PositionOff(Engine::Vector3 offset);
    UIHuDTween& AlphaMult(float mul);
    void Play(float delay);

    Engine::UILabel* Building() const { return building; }
    float Duration() const { return duration; }
    bool Playing() const { return playing; }

protected:
    void Awake() override;
    void Update() override;

private:
    // Starts the label's tweens and destroys it once they are done.
    void Launch(Engine::UILabel* floating);

    Engine::UILabel* building = nullptr;
    float duration = 0.f;
    bool playing = false;
    std::deque<std::pair<double, Engine::UILabel*>> uipt;
};

} // namespace Vek::Module::Inventory
