#pragma once
// What the walk measures of an open window: the texts a player sees and the block each
// covers, the touch targets a player can reach, and the part of an object that shows on
// the screen, inside the clip regions of its panels. Boxes are in world units.

#include "engine/scene/Vector.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::DevTools {

// Shown objects fainter than this are not seen.
inline constexpr float kShownAlpha = 0.05f;
// Two blocks overlap when they share more than this part of the smaller one.
inline constexpr float kOverlapShare = 0.3f;

struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
    float Area() const;
    // Nothing of it is left: it lies outside what it was met with.
    bool Empty() const { return left > right || bottom > top; }
    Box Meet(const Box& other) const;
    bool Holds(const Box& other) const;
    Engine::Vector3 Middle() const { return {(left + right) / 2, (bottom + top) / 2, 0.f}; }
};

std::string PlainText(const Engine::UILabel& label);
// The object's path under the window, or under the nearest object above the window that
// holds it (the root the windows stand under) when it lies in another window.
std::string Where(const Engine::GameObject& window, const Engine::GameObject& object);

// The labels a player sees: switched on, not faded out, with some text, inside the clip
// region of their panel.
std::vector<const Engine::UILabel*> ShownLabels(const Engine::GameObject& window);
// The block the text covers.
Box TextBox(const Engine::UILabel& label);
// The rectangle of the object's widget (of its panel's view without one).
Box BoxOf(const Engine::GameObject& object);
// The screen less the bands `notch` UI units wide that a notch takes at either side.
Box ScreenBox(float notch = 0.f);
// The part of `box` that shows of `object`: inside that screen and the clip regions of the
// panels above the object.
Box ShownPart(const Box& box, const Engine::GameObject& object, float notch = 0.f);

bool Within(const Engine::GameObject* object, const Engine::GameObject& ancestor);
// A backdrop behind a pop-up, which closes it when touched: a target of the crawler's
// dark backdrop or one that covers much of the screen.
bool Backdrop(Engine::GameObject& target);
// What a player can touch in a window: its buttons, triggers, long-press and tab buttons
// first, in the crawler's order, then whatever else takes a touch there, backdrops last.
std::vector<Engine::GameObject*> TouchTargetsUnder(Engine::GameObject& window);

} // namespace Vek::Module::DevTools
