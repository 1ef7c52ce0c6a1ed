#pragma once
// A horse's figure in the race windows: the object template "HRace_" + model id, built
// under a container at the window's placement, and the looping animation states
// ("idle", "run", "skill", "stand") of its animator.

#include "engine/scene/Vector.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class Animator;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::HorseRacing {

struct ModelPlacement {
    Engine::Vector3 position, euler;
    float scale = 1.f;
};
inline constexpr ModelPlacement kRaceHorsePlace{{1.f, 1.f, 1.f}, {20.f, 125.f, -30.f}, 400.f};
inline constexpr ModelPlacement kStartCellPlace{{1.f, 1.f, 1.f}, {20.f, 121.f, -30.f}, 500.f};
inline constexpr ModelPlacement kTipPlace{{0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 450.f};
inline constexpr ModelPlacement kRankCellPlace{{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, 1.f};

std::string HorseModelName(int modelId);

// Destroys the figures under the container.
void ClearHorseModels(Engine::GameObject* container);
// Asks for model `modelId`; when it arrives while the container exists it is built there,
// named after the id, placed, and handed to `arrived`. A missing model changes nothing
// but a log line.
void LoadHorseModel(Engine::GameObject* container, int modelId, const ModelPlacement& place,
                    std::function<void(Engine::GameObject* model)> arrived);
// Plays a looping state on the model's animator (made on first use); null without model.
Engine::Animator* PlayHorseState(Engine::GameObject* model, std::string_view state);

} // namespace Vek::Module::HorseRacing
