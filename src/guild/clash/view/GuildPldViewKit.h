#pragma once
// Helpers the clash's staged windows share: texts, the stage's light maps, a model's
// animation state, showing one child of a set, and a faction flag on a cart.

#include "engine/scene/Vector.h"
#include "ui/text/Localized.h"

#include <cstdint>
#include <string>

namespace Vek::Engine {
class Animator;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::GuildPlunder::Kit {

using Utils::Text;
// Text `id` followed by a value, as the clash's captions read.
std::string Caption(int id, const std::string& value);

// Installs the colour light maps named by the children of `maps` (non-directional);
// nothing without maps.
void ApplyLightMaps(const Engine::GameObject* maps);
void RemoveLightMaps();

// Plays a looping state of the model's animator, made on first use; null without model.
Engine::Animator* PlayState(Engine::GameObject* model, const std::string& state);

// Shows child `index` of `parent` and hides the others; answers the shown one (null
// when the index is outside the children).
Engine::GameObject* ShowOnly(Engine::GameObject* parent, int index);

// Where a cart's flag sits: on a quality-2 cart and on the others.
struct FlagPlace {
    Engine::Vector3 onQuality2, onOthers;
};
// Puts the texture "Flag_<faction>" on the flag's material, shows the flag's parent and
// places, turns and scales the flag on the cart of that quality.
void PutFlag(Engine::GameObject* flag, std::uint32_t faction, int quality, const FlagPlace& place);

} // namespace Vek::Module::GuildPlunder::Kit
