#pragma once
// An effect of the equipment windows that plays once: the object shows, its tweens start
// over and play forward, and when the longest of them ends the object hides again. Its
// template gives it the tweens it plays; one without any stays shown until it is hidden.

namespace Vek::Engine {
class Component;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::Inventory {

// `owner` holds the hide step, which goes with it (a later play replaces it).
void PlayOnce(Engine::GameObject* effect, Engine::Component* owner);

} // namespace Vek::Module::Inventory
