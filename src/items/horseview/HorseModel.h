#pragma once
// The horse model of the horse screens: a small object template named by the horse
// row's avatar, loaded as an asset and built under the window's model parent.

#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UIPanel;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {
class UIImage;
}

namespace Vek::Module::Horse {

// The panel whose drawing order a model's render-order keepers follow, and their gap to it:
// set to `gap`, or raised by it.
struct ModelOrder {
    Engine::UIPanel* panel = nullptr;
    int gap = 0;
    bool raise = true;
};

// Destroys the model under `body` and asks for the one named `avatar`. It is built under
// `body` at the origin and scale one when it arrives while `body` exists and `wanted`
// still names that avatar, its render-order keepers bound to `order`'s panel (when it
// still exists); a late or missing model is dropped with a log line.
void ShowHorseModel(Engine::GameObject* body, const std::string& avatar,
                    std::function<bool(const std::string& avatar)> wanted, ModelOrder order = {});

// Shows or hides a window part (an object, or the object of a component) that still exists.
template <class T>
void SetShown(const Engine::Ref<T>& part, bool shown) {
    if (T* found = part.Get()) {
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            found->SetActive(shown);
        else
            found->GetGameObject()->SetActive(shown);
    }
}

// The tween group of the play-tween on `target` (its own tweeners when it has none) reset
// to its beginning and played forward; false when `target` has no tweener to play.
bool ReplayTweenGroup(Engine::GameObject* target);
// The same tweeners set at their end and stopped, so that `target` shows as it rests
// without playing them.
void SettleTweenGroup(Engine::GameObject* target);

// A picture of a horse window (a horse, a material) drawn just above the widget it sits on,
// `inset` units inside it on each side (0: a square as high as it).
void PlacePictureOver(CommonUI::UIImage* picture, const Engine::UIWidget* under, int inset);

// The picture of item `itemId` (its icon asset) in `picture`; none for an unknown item.
void ShowItemPicture(CommonUI::UIImage* picture, int itemId);

// A window's timed steps: delayed calls of game time that Cancel drops; a step whose owner
// is gone (this object destroyed) does nothing.
class HorseTimedSteps {
public:
    void After(float seconds, std::function<void()> step);
    void Cancel();

private:
    std::shared_ptr<std::vector<int>> ids_ = std::make_shared<std::vector<int>>();
};

} // namespace Vek::Module::Horse
