#pragma once
// A list made afresh opens at its start: the scroll view on the list's object goes back to
// its first row.

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Activity {

// Nothing without the object or its scroll view.
void ResetScrollOf(Engine::GameObject* list);

} // namespace Vek::Module::Activity
