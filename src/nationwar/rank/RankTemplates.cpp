/*
 * Ties the class names used in window templates to the components of the rank and reward windows,
 * so it has to run before such a template is built.
 */
#include "nationwar/rank/RankTemplates.h"

#include "engine/scene/GameObject.h"
#include "nationwar/rank/NationWarRankView.h"
#include "nationwar/rank/NationWarRewardPanelView.h"
#include "nationwar/rank/SiegeRankCell.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::NationWar {

void RegisterRankTemplateComponents() {
    UI::RegisterTemplateComponent<SiegeRankCell>("Vek.Module.NationWar.SiegeRankCell");
    UI::RegisterTemplateComponent<NationWarRankView>("Vek.Module.NationWar.NationWarRankView");
    UI::RegisterTemplateComponent<NationWarRewardPanelView>("Vek.Module.NationWar.NationWarRewardPanelView");
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.NationWar.NationWarRewardCell",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* cell = node.AddComponent<NationWarRewardCell>();
            // Without an "atlas" text the cell keeps its default atlas. Setting it on the template
            // cell is enough, because the cell's copy constructor passes it on to each copy.
            if (const auto atlas = texts.find("atlas"); atlas != texts.end())
                cell->sprites.atlas = UI::TemplateAtlas(atlas->second);
            return cell;
        });
}

} // namespace Vek::Module::NationWar
