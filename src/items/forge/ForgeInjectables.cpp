/*
 * Registers the forge's model with the type registry and its windows, panels and cells with the UI
 * template system, each under a string name. The two functions are independent of each other and
 * only fill registries; BreakBatchView alone is also configured from its template's texts when it
 * is created.
 */
#include "items/forge/ForgeInjectables.h"

#include "battle/view/UIAvatar.h"
#include "core/InjectItemAttribute.h"
#include "engine/scene/GameObject.h"
#include "heroes/core/HeritageViews.h"
#include "heroes/core/LegendAnimation.h"
#include "items/forge/AssembleModel.h"
#include "items/forge/AssembleView.h"
#include "items/forge/BreakBatchView.h"
#include "items/forge/BreakView.h"
#include "items/forge/FPlusPanel.h"
#include "items/forge/HeritageSelectPanel.h"
#include "items/forge/HeritageView.h"
#include "items/forge/MeltView.h"
#include "items/forge/RebirthPanel.h"
#include "items/forge/RebirthView.h"
#include "items/forge/SeikoFurnaceView.h"
#include "startup/ModelCatalog.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Forge {

void RegisterForgeInjectables(Engine::TypeRegistry& registry) {
    // The names here and below are plain strings that the compiler does not check against the
    // types, so renaming a class does not change the name it is found by.
    Core::AddModel<AssembleModel>(registry, "Vek.Module.Forge.AssembleModel",
                                  Core::InjectItemAttribute{.single = true, .autogen = true});
}

void RegisterForgeTemplateComponents() {
    UI::RegisterTemplateComponent<AssembleView>("Vek.Module.Forge.AssembleView");
    UI::RegisterTemplateComponent<BreakView>("Vek.Module.Forge.BreakView");
    UI::RegisterTemplateComponent<HeritageView>("Vek.Module.Forge.HeritageView");
    UI::RegisterTemplateComponent<HeritageSelectPanel>("Vek.Module.Forge.HeritageSelectPanel");
    UI::RegisterTemplateComponent<Hero::HeritageConfirm>("Vek.Module.Hero.HeritageConfirm");
    UI::RegisterSharedTemplateComponent<Hero::LegendAnimation>("Vek.Module.Hero.LegendAnimation");
    // The chosen heroes' figures.
    UI::RegisterSharedTemplateComponent<CommonUI::UIAvatar>("Vek.Module.CommonUI.UIAvatar");
    UI::RegisterTemplateComponent<FPlusPanel>("Vek.Module.Forge.FPlusPanel");
    // FPlusPanel looks for an FPlusCell on every copy it makes of its cell template, so the cell
    // is registered beside the panel.
    UI::RegisterTemplateComponent<FPlusCell>("Vek.Module.Forge.FPlusCell");
    UI::RegisterTemplateComponent<MeltView>("Vek.Module.Forge.MeltView");
    UI::RegisterTemplateComponent<RebirthView>("Vek.Module.Forge.RebirthView");
    UI::RegisterTemplateComponent<RebirthPanel>("Vek.Module.Forge.RebirthPanel");
    UI::RegisterTemplateComponent<SeikoFurnaceView>("Vek.Module.Forge.SeikoFurnaceView");
    // The melt view's dialog says so in its template ("Melt": "true").
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Forge.BreakBatchView",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* batch = node.AddComponent<BreakBatchView>();
            // Without a "Melt" text the component keeps its own initial value. With one, only the
            // exact word "true" switches it on; "True" or "1" switches it off.
            if (const auto melt = texts.find("Melt"); melt != texts.end())
                batch->Melt = melt->second == "true";
            return batch;
        });
}

} // namespace Vek::Module::Forge
