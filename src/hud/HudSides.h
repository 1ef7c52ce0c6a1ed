#pragma once
// The HUD's boards keep to the screen's sides: its template is laid out for a screen as
// wide as its container, and on a wider one the boards of the left side (the lord, the
// left and bottom-left button areas, the chat strip) move left and those of the right side
// (the money board, the top-right, right and bottom areas and the fold button) move right
// by half the extra width. On a notched screen both sides then keep the notch's margin
// clear. The fold tweens of the bottom and right areas move with their areas.

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::MainUI {

// Moves the boards of `hud` for a screen `viewWidth` UI units wide whose notch, if any,
// takes `notchMargin` units at either side. Run it once per HUD object.
void KeepToScreenSides(Engine::GameObject& hud, float viewWidth, float notchMargin);

} // namespace Vek::Module::MainUI
