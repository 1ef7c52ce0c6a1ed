/*
 * Shows the sun, moon or star picture for a symbol and plays its clip; one name serves both.
 */
#include "items/sealview/DivineAnimation.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace Vek::Module::Seal {

// Values other than 1 and 2 fall to the star.
const char* DivineAnimation::ClipOf(int symbol) { return symbol == 1 ? kSun : symbol == 2 ? kMoon : kStar; }

// A missing sprite is passed over silently; a missing animation or clip logs a warning.
void DivineAnimation::play(int symbol) {
    const char* clip = ClipOf(symbol);
    if (auto* picture = GetComponent<Engine::UISprite>()) picture->spriteName = clip;
    auto* animation = GetComponent<Engine::Animation>();
    if (!animation || !animation->Play(clip))
        Core::Debugger::LogWarning("DivineAnimation: no clip " + std::string(clip) + " on " +
                                   GetGameObject()->Path());
}

} // namespace Vek::Module::Seal
