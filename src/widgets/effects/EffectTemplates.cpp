#include "widgets/effects/EffectTemplates.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/effects/DelayOrOnDisable.h"
#include "widgets/effects/ParticleEffects.h"
#include "widgets/effects/SimpleTip.h"
#include "widgets/effects/SpriteEffects.h"
#include "widgets/effects/TweenTemplates.h"

#include <cstdlib>
#include <utility>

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

// A text tip placed above a widget: "container" and "content" are the paths below its node
// of its background widget and its label, "wpadding" and "hpadding" the margins round the text.
Engine::Component* MakeSimpleTip(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* tip = node.AddComponent<SimpleTip>();
    const auto below = [&](const char* key) -> Engine::GameObject* {
        const auto it = texts.find(key);
        return it == texts.end() ? nullptr : node.FindChild(it->second);
    };
    if (Engine::GameObject* container = below("container"))
        tip->container = container->GetComponent<Engine::UIWidget>();
    if (Engine::GameObject* content = below("content"))
        tip->content = content->GetComponent<Engine::UILabel>();
    if (!tip->container || !tip->content)
        Engine::EngineLog::Write(
            Engine::LogType::Warning,
            "window template " + node.Path() + ": SimpleTip has no container widget or content label");
    for (auto [key, field] :
         {std::pair{"wpadding", &SimpleTip::wpadding}, std::pair{"hpadding", &SimpleTip::hpadding}})
        if (const auto it = texts.find(key); it != texts.end()) tip->*field = std::atoi(it->second.c_str());
    return tip;
}

} // namespace

void RegisterEffectTemplateComponents() {
    UI::RegisterTemplateComponent<ParticleAndAnimation>("Vek.Module.Effects.ParticleAndAnimation");
    UI::RegisterTemplateComponent<AutoInactive>("Vek.Module.Effects.AutoInactive");
    UI::RegisterTemplateComponentWithTexts("Vek.Module.Effects.RandomSpriteAnimation",
                                           &MakeRandomSpriteAnimation);
    UI::RegisterTemplateComponentWithTexts("Vek.Module.Effects.SimpleTip", &MakeSimpleTip);
    // A frame player of a figure's sprite: its sprite is the one on its node; its frames and
    // rate come with the clip its owner loads.
    UI::RegisterTemplateComponent("Vek.Module.Effects.SpriteRendererAnimation", [](Engine::GameObject& node) {
        auto* animation = node.AddComponent<SpriteRendererAnimation>();
        animation->sr = node.GetComponent<Engine::UISprite>();
        return animation;
    });
    TweenEx::RegisterTweenTemplateComponents();
}

} // namespace Vek::Module::Effects
