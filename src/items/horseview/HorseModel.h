#pragma once
// The horse model of the horse screens: a small object template named by the horse
// row's avatar, loaded as an asset and built under the window's model parent.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Horse {

// Destroys the model under `body` and asks for the one named `avatar`. It is built under
// `body` at the origin and scale one when it arrives while `body` exists and `wanted`
// still names that avatar; a late or missing model is dropped with a log line.
void ShowHorseModel(Engine::GameObject* body, const std::string& avatar,
                    std::function<bool(const std::string& avatar)> wanted);

// The tween group of the play-tween on `target` (its own tweeners when it has none) reset
// to its beginning and played forward; false when `target` has no tweener to play.
bool ReplayTweenGroup(Engine::GameObject* target);
// The same tweeners set at their end and stopped, so that `target` shows as it rests
// without playing them.
void SettleTweenGroup(Engine::GameObject* target);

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
