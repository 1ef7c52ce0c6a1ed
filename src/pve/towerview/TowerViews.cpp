/*
 * Ties the class names written in the window templates to the tower's component classes, so that a
 * template node naming one of them can be given that component; it has to run before such a
 * template is built, and the strings must match the templates' spelling exactly.
 */
#include "pve/towerview/TowerViews.h"

#include "engine/scene/GameObject.h"
#include "pve/towerview/TowerAnimationEvent.h"
#include "pve/towerview/TowerCardView.h"
#include "pve/towerview/TowerRankView.h"
#include "pve/towerview/TowerSelectView.h"
#include "pve/towerview/TowerView.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/effects/EffectTemplates.h"

namespace Vek::Module {

void RegisterTowerTemplateComponents() {
    Effects::RegisterEffectTemplateComponents();
    UI::RegisterTemplateComponent<TowerView>("Vek.Module.TowerView");
    UI::RegisterTemplateComponent<TowerSelectView>("Vek.Module.TowerSelectView");
    UI::RegisterTemplateComponent<TowerSelectCell>("Vek.Module.TowerSelectCell");
    UI::RegisterTemplateComponent<TowerAnimationEvent>("Vek.Module.TowerAnimationEvent");
    UI::RegisterTemplateComponent<TowerCardView>("Vek.Module.TowerCardView");
    UI::RegisterTemplateComponent<TowerCardCell>("Vek.Module.TowerCardCell");
    UI::RegisterTemplateComponent<TowerRankView>("Vek.Module.TowerRankView");
    // The rank cell goes through its own factory because it also takes two texts from the
    // template, which plain registration has no place for.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.TowerRankCell",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* cell = node.AddComponent<TowerRankCell>();
            // A template without this text leaves the cell's own default untouched.
            if (const auto font = texts.find("numberFont1"); font != texts.end())
                cell->numberFont1 = font->second;
            if (const auto font = texts.find("numberFont2"); font != texts.end())
                cell->numberFont2 = font->second;
            return cell;
        });
}

} // namespace Vek::Module
