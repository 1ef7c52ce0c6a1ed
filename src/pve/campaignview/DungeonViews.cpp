#include "pve/campaignview/DungeonViews.h"

#include "engine/scene/GameObject.h"
#include "pve/campaignview/DungeonBuyPanelView.h"
#include "pve/campaignview/DungeonChapterPanelView.h"
#include "pve/campaignview/DungeonComWipeView.h"
#include "pve/campaignview/DungeonInfoPanelView.h"
#include "pve/campaignview/DungeonLevelPanelView.h"
#include "pve/campaignview/DungeonRewardPanelView.h"
#include "pve/campaignview/DungeonWipePanelView.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/ColorEffect.h"

namespace Vek::Module::Dungeon {

void RegisterDungeonTemplateComponents() {
    // Shared with other features' windows: whoever registers first provides it.
    if (UI::FindTemplateComponent("Vek.Module.Widgets.ColorEffect") == nullptr)
        UI::RegisterTemplateComponent<Widgets::ColorEffect>("Vek.Module.Widgets.ColorEffect");
    UI::RegisterTemplateComponent<DungeonChapterPanelView>("Vek.Module.Dungeon.DungeonChapterPanelView");
    UI::RegisterTemplateComponent<DungeonChapterCell>("Vek.Module.Dungeon.DungeonChapterCell");
    UI::RegisterTemplateComponent<DungeonLevelPanelView>("Vek.Module.Dungeon.DungeonLevelPanelView");
    UI::RegisterTemplateComponent<DungeonLevelCell>("Vek.Module.Dungeon.DungeonLevelCell");
    UI::RegisterTemplateComponent<DungeonChapterPassPanel>("Vek.Module.Dungeon.DungeonChapterPassPanel");
    UI::RegisterTemplateComponent<DungeonInfoPanelView>("Vek.Module.Dungeon.DungeonInfoPanelView");
    UI::RegisterTemplateComponent<DungeonWipePanelView>("Vek.Module.Dungeon.DungeonWipePanelView");
    UI::RegisterTemplateComponent<DungeonBuyPanelView>("Vek.Module.Dungeon.DungeonBuyPanelView");
    UI::RegisterTemplateComponent<DungeonRewardPanelView>("Vek.Module.Dungeon.DungeonRewardPanelView");
    UI::RegisterTemplateComponent<DungeonComWipeView>("Vek.Module.Dungeon.DungeonComWipeView");
}

} // namespace Vek::Module::Dungeon
