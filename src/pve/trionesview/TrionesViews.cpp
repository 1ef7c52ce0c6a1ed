/*
 * Ties the window classes to the strings that refer to them, in two separate steps. The template
 * step registers component classes under the names that window templates use; the mediation step
 * gives the type registry views paired with their mediators. TrionesTierView, TrionesView and
 * TrionesRewardView appear in both steps under the same string, so a rename has to be made in both
 * places. The other classes are registered as template components only.
 */
#include "pve/trionesview/TrionesViews.h"

#include "battle/view/UIAvatar.h"
#include "engine/scene/GameObject.h"
#include "pve/campaignview/PairedMediator.h"
#include "pve/trionesview/TrionesMap.h"
#include "pve/trionesview/TrionesRewardView.h"
#include "pve/trionesview/TrionesStepView.h"
#include "pve/trionesview/TrionesTierView.h"
#include "pve/trionesview/TrionesView.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/effects/EffectTemplates.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Triones {

void RegisterTrionesTemplateComponents() {
    // The effect components are registered from here as well, so a caller that wants these windows
    // gets them with the same call.
    Effects::RegisterEffectTemplateComponents();
    UI::RegisterTemplateComponent<TrionesTierView>("Vek.Module.Triones.TrionesTierView");
    UI::RegisterTemplateComponent<TrionesTierItem>("Vek.Module.Triones.TrionesTierItem");
    UI::RegisterTemplateComponent<TrionesView>("Vek.Module.Triones.TrionesView");
    // TrionesMap has its own factory because it takes a text from the template: backName is copied
    // from the entry with that key if there is one, and otherwise keeps the value the new
    // component starts with.
    UI::RegisterTemplateComponentWithTexts("Vek.Module.Triones.TrionesMap",
                                           [](Engine::GameObject& node, const UI::TemplateTexts& texts) {
                                               auto* map = node.AddComponent<TrionesMap>();
                                               if (auto found = texts.find("backName"); found != texts.end())
                                                   map->backName = found->second;
                                               return map;
                                           });
    UI::RegisterTemplateComponent<TrionesUnit>("Vek.Module.Triones.TrionesUnit");
    UI::RegisterTemplateComponent<TrionesStepView>("Vek.Module.Triones.TrionesStepView");
    UI::RegisterTemplateComponent<TrionesRewardView>("Vek.Module.Triones.TrionesRewardView");
    // Shared widgets the maps, the boss and reward windows hold; other windows may have named
    // them first.
    UI::RegisterSharedTemplateComponent<CommonUI::ItemIcon>("Vek.Module.CommonUI.ItemIcon");
    UI::RegisterSharedTemplateComponent<CommonUI::UIImage>("Vek.Module.CommonUI.UIImage");
    UI::RegisterSharedTemplateComponent<CommonUI::UIAvatar>("Vek.Module.CommonUI.UIAvatar");
}

void RegisterTrionesMediation(Engine::TypeRegistry& registry) {
    // The view's name comes before the mediator's, in the order of the template arguments;
    // swapping the two strings would file each class under the other's name.
    Dungeon::RegisterPair<TrionesTierView, TrionesTierMediator>(
        registry, "Vek.Module.Triones.TrionesTierView", "Vek.Module.Triones.TrionesTierMediator");
    Dungeon::RegisterPair<TrionesView, TrionesMediator>(registry, "Vek.Module.Triones.TrionesView",
                                                        "Vek.Module.Triones.TrionesMediator");
    Dungeon::RegisterPair<TrionesRewardView, TrionesRewardMediator>(
        registry, "Vek.Module.Triones.TrionesRewardView", "Vek.Module.Triones.TrionesRewardMediator");
}

} // namespace Vek::Module::Triones
