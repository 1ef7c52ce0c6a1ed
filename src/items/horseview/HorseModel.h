#pragma once
// The horse model of the horse screens: a small object template named by the horse
// row's avatar, loaded as an asset and built under the window's model parent.

#include <functional>
#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Horse {

// Destroys the model under `body` and asks for the one named `avatar`. It is built under
// `body` at the origin and scale one when it arrives while `body` exists and `wanted`
// still names that avatar; a late or missing model is dropped with a log line.
void ShowHorseModel(Engine::GameObject* body, const std::string& avatar,
                    std::function<bool(const std::string& avatar)> wanted);

} // namespace Vek::Module::Horse
