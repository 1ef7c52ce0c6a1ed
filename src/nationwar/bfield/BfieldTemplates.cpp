#include "nationwar/bfield/BfieldTemplates.h"

#include "battle/view/AvatarSprite.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteRenderer.h"
#include "nationwar/bfield/BattlefieldNewsRoller.h"
#include "nationwar/bfield/BfieldMapParts.h"
#include "nationwar/bfield/BfieldSiege.h"
#include "nationwar/citybattle/PlayerInfoService.h"
#include "nationwar/citybattle/SiegePlaces.h"
#include "nationwar/citybattle/SiegeSoldierGroup.h"
#include "nationwar/citybattle/SiegeUnit.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/effects/SceneSortLayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <cstdlib>

namespace Vek::Module::NationWar {
namespace {

std::string Text(const UI::TemplateTexts& texts, const char* key) {
    const auto it = texts.find(key);
    return it == texts.end() ? std::string() : it->second;
}

// The scene gives the service its kind ("infoType"): 1 on the battlefield, else the nation war.
Engine::Component* MakePlayerInfoService(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* service = node.AddComponent<PlayerInfoService>();
    service->type = std::atoi(Text(texts, "infoType").c_str());
    return service;
}

// A figure standing on the stage: its frames centred on the node, one pixel to a window
// unit, drawn among the window's widgets at the depth the template gives ("order"). A
// figure of the flat map ("isY" "0") faces the way its object turns about the view axis.
Engine::Component* MakeStageFigure(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    Battle::AvatarSprite* figure =
        Battle::AvatarSprite::MakeFigure(node, std::atoi(Text(texts, "order").c_str()));
    auto* frames = figure->body->GetComponent<Engine::SpriteRenderer>();
    frames->pixelsPerUnit = 1.f;
    frames->pivot = {0.5f, 0.5f};
    figure->isY = Text(texts, "isY") != "0";
    return figure;
}

// A figure of a stage. The stage's scene gives its walking speed ("speed", window units a
// second): its figures are drawn a pixel to a unit, where the figures of a battle scene take
// forty, so the two units a second a figure walks there are eighty here.
Engine::Component* MakeSiegeUnit(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* unit = node.AddComponent<SiegeUnit>();
    const std::string speed = Text(texts, "speed");
    if (speed.empty()) return unit;
    char* end = nullptr;
    const float value = std::strtof(speed.c_str(), &end);
    if (end != speed.c_str() + speed.size() || !(value > 0))
        Core::Debugger::LogWarning(node.Path() + " (SiegeUnit): speed \"" + speed + "\" is not read; " +
                                   std::to_string(unit->speed) + " kept");
    else
        unit->speed = value;
    return unit;
}

Engine::Component* MakeBfieldCity(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* city = node.AddComponent<BfieldCity>();
    city->id = std::atoi(Text(texts, "id").c_str());
    return city;
}

} // namespace

void RegisterBfieldTemplateComponents() {
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.SiegeUnit", &MakeSiegeUnit);
    UI::RegisterSharedTemplateComponent<CommonUI::PlayerAvatar>("Vek.Module.CommonUI.PlayerAvatar");
    UI::RegisterTemplateComponent<SiegeSoldierGroup>("Vek.Module.NationWar.SiegeSoldierGroup");
    UI::RegisterTemplateComponent<SiegeRow>("Vek.Module.NationWar.SiegeRow");
    UI::RegisterTemplateComponent<SiegeSide>("Vek.Module.NationWar.SiegeSide");
    UI::RegisterTemplateComponent<BfieldSiege>("Vek.Module.NationWar.BfieldSiege");
    UI::RegisterTemplateComponent<Effects::SceneSortLayer>("Vek.Module.Effects.SceneSortLayer");
    UI::RegisterTemplateComponentWithTexts("Vek.Module.Battle.Avatar", &MakeStageFigure);
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.PlayerInfoService", &MakePlayerInfoService);
    UI::RegisterTemplateComponentWithTexts("Vek.Module.NationWar.BfieldCity", &MakeBfieldCity);
    UI::RegisterTemplateComponent<BfieldPointTool>("Vek.Module.NationWar.BfieldPointTool");
    UI::RegisterTemplateComponent<BfieldTool>("Vek.Module.NationWar.BfieldTool");
    UI::RegisterTemplateComponent<Battle::BattlefieldNewsRoller>("Vek.Module.Battle.BattlefieldNewsRoller");
}

} // namespace Vek::Module::NationWar
