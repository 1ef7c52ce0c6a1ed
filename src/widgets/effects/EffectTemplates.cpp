#include "widgets/effects/EffectTemplates.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/effects/DelayOrOnDisable.h"
#include "widgets/effects/ParticleEffects.h"
#include "widgets/effects/SpriteEffects.h"
#include "widgets/effects/TweenTemplates.h"

#include <cstdlib>

namespace Vek::Module::Effects {

namespace {

// A frame animation that starts where it is told: its frames are the sprites of its
// atlas named with "namePrefix", stepped "framesPerSecond" times a second, looping unless
// "loop" is false. A number that does not read is logged and the default kept.
Engine::Component* MakeRandomSpriteAnimation(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* animation = node.AddComponent<RandomSpriteAnimation>();
    if (auto it = texts.find("namePrefix"); it != texts.end()) animation->namePrefix = it->second;
    if (auto it = texts.find("loop"); it != texts.end()) animation->loop = it->second != "false";
    if (auto it = texts.find("framesPerSecond"); it != texts.end()) {
        char* end = nullptr;
        const float rate = std::strtof(it->second.c_str(), &end);
        if (end != it->second.c_str() + it->second.size() || !(rate > 0.f))
            Engine::EngineLog::Write(Engine::LogType::Warning,
                                     "window template " + node.Path() +
                                         ": RandomSpriteAnimation framesPerSecond \"" + it->second +
                                         "\" is no positive number");
        else
            animation->framesPerSecond = rate;
    }
    return animation;
}

} // namespace

void RegisterEffectTemplateComponents() {
    UI::RegisterTemplateComponent<ParticleAndAnimation>("Vek.Module.Effects.ParticleAndAnimation");
    UI::RegisterTemplateComponent<AutoInactive>("Vek.Module.Effects.AutoInactive");
    UI::RegisterTemplateComponentWithTexts("Vek.Module.Effects.RandomSpriteAnimation",
                                           &MakeRandomSpriteAnimation);
    TweenEx::RegisterTweenTemplateComponents();
}

} // namespace Vek::Module::Effects
