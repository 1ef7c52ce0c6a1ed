#pragma once
// A player's touches and typing on one object, through the same events the pointer
// and the keyboard produce: the click delegates of buttons and listeners, and the
// selected input field's typed text with its change callbacks.

#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::App {

// Press, release and click, as a tap on the object sends them; false when nothing
// on the object takes the click.
bool ClickObject(Engine::GameObject& object);
// Selects the object's input field, clears it and types `text`; false when the
// object has no input field.
bool TypeInto(Engine::GameObject& object, const std::string& text);
// A finger's drag on the object: pressed, moved up by `upward` (down when negative),
// released; on its scroll view when it has one, else as the drag message every drag
// target takes; false when nothing on the object takes the drag.
bool DragObject(Engine::GameObject& object, float upward);
// The object at `path` when it is active, else null. The path walks from a root
// ("UIRoot-Mix/Panel/Button"), or from the first object anywhere that bears its
// first name ("LoginView/LoginButton"); a bare name is searched everywhere.
Engine::GameObject* FindActive(const std::string& path);

} // namespace Vek::App
