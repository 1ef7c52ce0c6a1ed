#pragma once
// The tutorial overlay of a shown battle as the battle reaches it: a scripted battle's
// cinema steps show there as talk bubbles, emoticons, a dialogue over the hidden battle
// window or a pointer at a skill's cell. The guide implements it on the battle window's
// object; without one (headless, or a window that carries no guide) the battle context
// answers that nothing was shown and the step completes at once. Positions are screen
// points; completions may run more than once (a touch repeats the stored ones).

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <functional>
#include <string>

namespace Vek::Module::Battle {

class IBattleGuide : public Engine::Component {
public:
    virtual void ShowGuideTalk(int heroId, Engine::Vector2 screen, bool isMine, const std::string& text,
                               std::function<void()> done, float fadeTime, bool flip,
                               const std::string& audioKey) = 0;
    virtual void ShowPhiz(Engine::Vector2 screen, int emoticonId, std::function<void()> done, bool isMine,
                          float fadeTime) = 0;
    // A pointer at the head cell of the hero `unit` names, or at the lord skill's cell:
    // false when none can be shown, so its completion never comes.
    virtual bool ShowSkillStep(int step, std::function<void(int)> done, const void* unit) = 0;
    virtual bool ShowMasterSkillStep(int step, std::function<void(int)> done, int skillId) = 0;
    virtual void ShowDialogue(int step, std::function<void(int)> end) = 0;
};

} // namespace Vek::Module::Battle
