/*
 * Registers the hero-fight sub-view in the type registry and two window components with the UI
 * templates. The two functions work independently of each other. The carousel gets a factory of
 * its own because it reads a text of its template, while the story window is registered by type
 * and name alone.
 */
#include "pve/scripted/ScriptedInjectables.h"

#include "core/Debugger.h"
#include "core/InjectItemAttribute.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "pve/scripted/CreateEVEBattle.h"
#include "pve/scripted/HeroFightScroll.h"
#include "pve/scripted/StoryFormatioinView.h"
#include "ui/template/TemplateComponents.h"

#include <cstdlib>

namespace Vek::Module::HeroFight {

void RegisterHeroFightInjectables(Engine::TypeRegistry& registry) {
    registry.Add<CreateEVEBattle>("Vek.Module.HeroFight.CreateEVEBattle",
                                  Core::InjectItemAttribute{.single = true, .autogen = true});
}

void RegisterScriptedTemplateComponents() {
    // The template may set the carousel's pace: frames per unit of travel.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.HeroFight.HeroFightScroll",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* carousel = node.AddComponent<HeroFightScroll>();
            if (const auto speed = texts.find("speed"); speed != texts.end()) {
                // strtof leaves `end` at the start of the text when it finds no number, so "abc"
                // or an empty text keeps the default of 20. "0" and "-3" do parse but fail the
                // test for a positive value, and end in the same warning.
                char* end = nullptr;
                const float frames = std::strtof(speed->second.c_str(), &end);
                if (end != speed->second.c_str() && frames > 0.f)
                    carousel->speed = frames;
                else
                    Core::Debugger::LogWarning("HeroFightScroll: the speed \"" + speed->second +
                                               "\" is no positive number; " +
                                               std::to_string(carousel->speed) + " kept");
            }
            return carousel;
        });
    UI::RegisterTemplateComponent<Story::StoryFormatioinView>("Vek.Module.Story.StoryFormatioinView");
}

} // namespace Vek::Module::HeroFight
