/*
 * Ties the component names used in window templates to the C++ components they create. Types
 * without settings are registered by name alone; the others get a factory that adds the component
 * to the node and then reads its settings from the template's texts. A setting that is left out
 * keeps the component's default.
 */
#include "heroes/redheroview/RedHeroViewRegistration.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/Skybox.h"
#include "heroes/redheroview/RedHeroDragMask.h"
#include "heroes/redheroview/RedHeroGiftUpdataView.h"
#include "heroes/redheroview/RedHeroGiftView.h"
#include "heroes/redheroview/RedHeroGrowUpPanel.h"
#include "heroes/redheroview/RedHeroGrowUpView.h"
#include "heroes/redheroview/RedHeroIcon.h"
#include "heroes/redheroview/RedHeroSpellPanel.h"
#include "heroes/redheroview/RedHeroTrainView.h"
#include "heroes/redheroview/StarMap.h"
#include "ui/template/TemplateComponents.h"

#include <cstdlib>
#include <sstream>

namespace Vek::Module::Hero {

void RegisterRedHeroTemplateComponents() {
    // The window names its skies' shaders by module colour, comma-separated ("skies").
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Hero.RedHeroGrowUpPanel",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* window = node.AddComponent<RedHeroGrowUpPanel>();
            const auto skies = texts.find("skies");
            if (skies == texts.end()) return window;
            // The position in the list is the colour index, so an empty name between two commas
            // still takes its place: "a,,b" gives three materials. Spaces are not trimmed and
            // become part of the name.
            std::stringstream names(skies->second);
            for (std::string name; std::getline(names, name, ',');)
                window->skyboxM.push_back(std::make_shared<Engine::Material>(name));
            return window;
        });
    // These registrations receive no template texts; a type that gains a setting needs the factory
    // form used above.
    UI::RegisterTemplateComponent<Engine::Skybox>("Vek.Engine.Skybox");
    UI::RegisterTemplateComponent<RedHeroGiftView>("Vek.Module.Hero.RedHeroGiftView");
    UI::RegisterTemplateComponent<RedHeroGiftItem>("Vek.Module.Hero.RedHeroGiftItem");
    UI::RegisterTemplateComponent<RedHeroGiftUpdataView>("Vek.Module.Hero.RedHeroGiftUpdataView");
    UI::RegisterTemplateComponent<RedHeroSpellPanel>("Vek.Module.Hero.RedHeroSpellPanel");
    UI::RegisterTemplateComponent<RedHeroSpellItem>("Vek.Module.Hero.RedHeroSpellItem");
    UI::RegisterTemplateComponent<RedHeroTrainView>("Vek.Module.Hero.RedHeroTrainView");
    UI::RegisterTemplateComponent<RedHeroGrowUpView>("Vek.Module.Hero.RedHeroGrowUpView");
    UI::RegisterTemplateComponent<RedHeroDragMask>("Vek.Module.Hero.RedHeroDragMask");
    UI::RegisterTemplateComponent<ConstellationContainer>("Vek.Module.Hero.ConstellationContainer");
    UI::RegisterTemplateComponent<ConstellationItem>("Vek.Module.Hero.ConstellationItem");
    // A scale fitter names its measure: the star map's scale against the UI root's.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Hero.MeasueContainer",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* fitter = node.AddComponent<MeasueContainer>();
            if (const auto measure = texts.find("measure"); measure != texts.end()) {
                char* end = nullptr;
                const float value = std::strtof(measure->second.c_str(), &end);
                // strtof stops at the first character it cannot use, so end has to reach the end
                // of the text: "0.003" passes, "0.003px" does not. Writing the test as !(value >
                // 0) also turns away NaN, and an empty text fails it because it reads as 0. The
                // measure becomes a scale in ToMeasureScale, where zero would collapse the map and
                // a negative value would mirror it.
                if (end != measure->second.c_str() + measure->second.size() || !(value > 0.f))
                    Engine::EngineLog::Write(Engine::LogType::Warning,
                                             node.Path() + " (MeasueContainer): measure \"" +
                                                 measure->second + "\" is no positive number; " +
                                                 std::to_string(fitter->measure) + " kept");
                else
                    fitter->measure = value;
            }
            return fitter;
        });
    // A badge names its type as "iconType" (the key "type" names the component); 0 keeps
    // text 739 before the potential on a change.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Hero.RedHeroIcon",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* icon = node.AddComponent<RedHeroIcon>();
            // atoi gives 0 for text that does not start with a number, the same as naming type 0.
            if (const auto type = texts.find("iconType"); type != texts.end())
                icon->type = std::atoi(type->second.c_str());
            return icon;
        });
    // A star names its index within its map.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Hero.Constellation",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* star = node.AddComponent<Constellation>();
            // The id decides the star's place when the map sorts its stars, and SelectObj marks
            // the star whose id matches, so ids need to be unique within a map and run from 0.
            // Left out, the id stays 0.
            if (const auto id = texts.find("id"); id != texts.end()) star->id = std::atoi(id->second.c_str());
            return star;
        });
}

} // namespace Vek::Module::Hero
