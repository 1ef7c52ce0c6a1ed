#pragma once
// What the interface walk looks for in how an open window draws and moves: a list whose
// content is longer than its view and that a finger's drag does not move, a picture
// widget that draws no picture, and an effect or highlight that stays on long after the
// tap that showed it while nothing in it plays on. Each finding is one line naming the
// object by its path under the window.

#include "engine/scene/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::DevTools {

// Scroll views whose content is longer than their clip and that a finger dragging their
// rows leaves where they are (the drag is tried and undone), and grids and tables outside
// any scroll view whose rows run past their view (the clip above them, else the screen).
std::vector<std::string> StuckLists(Engine::GameObject& window);
// Shown texture widgets that hold no picture, and shown sprites whose atlas lacks the
// sprite they name.
std::vector<std::string> MissingPictures(const Engine::GameObject& window);

// How long an effect shown by a tap may stay on, unless it plays on in a loop.
inline constexpr double kEffectSeconds = 5.0;
// Whether an object's name marks it an effect or a highlight ("effect", "upEffect2",
// "seasonFx_Winter", "glow", "selectHighlight").
bool LooksLikeEffectName(std::string_view name);
// The effect and highlight objects under `under` that draw now (outermost ones only).
std::vector<Engine::Ref<Engine::GameObject>> ShownEffects(Engine::GameObject& under);

// The effects under the root before a tap: every one there, shown or not, those shown, and
// the windows (the root's children) shown.
struct EffectsBeforeTap {
    std::vector<Engine::Ref<Engine::GameObject>> existing;
    std::vector<Engine::Ref<Engine::GameObject>> shown;
    std::vector<Engine::Ref<Engine::GameObject>> windows;
};
EffectsBeforeTap NoteEffects(Engine::GameObject& root);
// The effects a tap showed: those it switched on in a window that was shown already, and of
// those it brought (a window it opened or showed again) the ones that play once (a particle
// system, clip, frame animation, tween or animator state that does not loop); what a window
// shows from its start with nothing that plays is the window's own look.
std::vector<Engine::Ref<Engine::GameObject>> EffectsShownSince(const EffectsBeforeTap& before,
                                                               Engine::GameObject& root);
// Of `shown`, those under `window` that still draw, have nothing in them that loops and hold
// no control that the player taps to end them.
std::vector<std::string> LingeringEffects(const Engine::GameObject& window,
                                          const std::vector<Engine::Ref<Engine::GameObject>>& shown);

} // namespace Vek::Module::DevTools
