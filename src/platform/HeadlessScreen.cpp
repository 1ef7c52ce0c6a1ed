/*
 * Asks the key input afresh on each call, keeping no state.
 */
#include "platform/HeadlessScreen.h"

#include "engine/ui/KeyInput.h"

namespace Vek::Core {

bool HeadlessScreen::BackKeyDown() const { return Engine::KeyInput::downThisFrame(Engine::Key::Escape); }

} // namespace Vek::Core
