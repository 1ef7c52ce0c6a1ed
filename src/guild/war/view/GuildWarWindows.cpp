/*
 * Ties the class names used by window templates to the components that implement them. One
 * function makes all the registrations, covering the war's windows, their cells and map parts, and
 * then the widgets borrowed from other modules. Most entries need only a type and a name;
 * GWMapCell also reads a text from its template.
 */
#include "guild/war/view/GuildWarWindows.h"

#include "engine/scene/GameObject.h"
#include "guild/view/GuildPlayerWidgets.h"
#include "guild/war/view/GWBuildView.h"
#include "guild/war/view/GWCardView.h"
#include "guild/war/view/GWCityEffect.h"
#include "guild/war/view/GWCityPanelView.h"
#include "guild/war/view/GWDeployPanelView.h"
#include "guild/war/view/GWEnterCampView.h"
#include "guild/war/view/GWEntryPanelView.h"
#include "guild/war/view/GWMainUIView.h"
#include "guild/war/view/GWMapCell.h"
#include "guild/war/view/GWNoticeView.h"
#include "guild/war/view/GWPlayer.h"
#include "guild/war/view/GWPlayerInfo.h"
#include "guild/war/view/GWReplayPanelView.h"
#include "guild/war/view/GWRewardPanel.h"
#include "guild/war/view/GuildCraftMapTest.h"
#include "guild/war/view/GuildCraftParts.h"
#include "guild/war/view/GuildWarCity.h"
#include "guild/war/view/GuildWarDrag.h"
#include "guild/war/view/GuildWarManager.h"
#include "guild/war/view/GuildWarMap.h"
#include "guild/war/view/GuildWarPanelView.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIColorLabel.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::GuildWar {

// Each string is a lookup key and is independent of the C++ name beside it. Renaming a class here
// must leave its string alone, or templates that use the old name no longer find the component.
void RegisterGuildWarTemplateComponents() {
    UI::RegisterTemplateComponent<GuildWarPanelView>("Vek.Module.GuildWar.GuildWarPanelView");
    UI::RegisterTemplateComponent<GuildWarMap>("Vek.Module.GuildWar.GuildWarMap");
    UI::RegisterTemplateComponent<GuildWarCity>("Vek.Module.GuildWar.GuildWarCity");
    UI::RegisterTemplateComponent<GWCityEffect>("Vek.Module.GuildWar.GWCityEffect");
    UI::RegisterTemplateComponent<GWMainUIView>("Vek.Module.GuildWar.GWMainUIView");
    // Cells and list items are registered one by one like the windows, since registering a window
    // does not cover the parts that its template holds.
    UI::RegisterTemplateComponent<GWBuffCell>("Vek.Module.GuildWar.GWBuffCell");
    UI::RegisterTemplateComponent<GWEntryPanelView>("Vek.Module.GuildWar.GWEntryPanelView");
    UI::RegisterTemplateComponent<GWNoticeView>("Vek.Module.GuildWar.GWNoticeView");
    UI::RegisterTemplateComponent<GWRewardPanel>("Vek.Module.GuildWar.GWRewardPanel");
    UI::RegisterTemplateComponent<GuildCraftMapTest>("Vek.Module.GuildWar.GuildCraftMapTest");
    // These two live in the GuildCraft namespace, and their keys carry that namespace instead of
    // GuildWar.
    UI::RegisterTemplateComponent<GuildCraft::GcraftMapCell>("Vek.Module.GuildCraft.GcraftMapCell");
    UI::RegisterTemplateComponent<GuildCraft::GuildWarTool>("Vek.Module.GuildCraft.GuildWarTool");
    // Registered with a factory because the cell takes a value from the template's texts, which
    // the plain registration does not hand over.
    UI::RegisterTemplateComponentWithTexts("Vek.Module.GuildWar.GWMapCell",
                                           [](Engine::GameObject& node, const UI::TemplateTexts& texts) {
                                               auto* cell = node.AddComponent<GWMapCell>();
                                               // A template without a cellName text leaves the
                                               // field at its default; the cell is added and
                                               // returned all the same.
                                               if (auto name = texts.find("cellName"); name != texts.end())
                                                   cell->cellName = name->second;
                                               return cell;
                                           });
    UI::RegisterTemplateComponent<GWPlayer>("Vek.Module.GuildWar.GWPlayer");
    UI::RegisterTemplateComponent<GWPlayerInfo>("Vek.Module.GuildWar.GWPlayerInfo");
    UI::RegisterTemplateComponent<GWCityPanelView>("Vek.Module.GuildWar.GWCityPanelView");
    UI::RegisterTemplateComponent<GWReplayPanelView>("Vek.Module.GuildWar.GWReplayPanelView");
    // The key has the same spelling as the class, GWRepalyList. Both differ from the neighbouring
    // GWReplayCell, so a search for one spelling misses the other.
    UI::RegisterTemplateComponent<GWRepalyList>("Vek.Module.GuildWar.GWRepalyList");
    UI::RegisterTemplateComponent<GWReplayCell>("Vek.Module.GuildWar.GWReplayCell");
    UI::RegisterTemplateComponent<GWEnterCampView>("Vek.Module.GuildWar.GWEnterCampView");
    UI::RegisterTemplateComponent<GuildWarDrag>("Vek.Module.GuildWar.GuildWarDrag");
    UI::RegisterTemplateComponent<GuildWarManager>("Vek.Module.GuildWar.GuildWarManager");
    UI::RegisterTemplateComponent<GWDeployPanelView>("Vek.Module.GuildWar.GWDeployPanelView");
    UI::RegisterTemplateComponent<GWDeployCell>("Vek.Module.GuildWar.GWDeployCell");
    UI::RegisterTemplateComponent<GWBuildView>("Vek.Module.GuildWar.GWBuildView");
    UI::RegisterTemplateComponent<GWBuildItem>("Vek.Module.GuildWar.GWBuildItem");
    UI::RegisterTemplateComponent<GWCardView>("Vek.Module.GuildWar.GWCardView");
    UI::RegisterTemplateComponent<GWCardCell>("Vek.Module.GuildWar.GWCardCell");
    UI::RegisterTemplateComponent<GWMainCard>("Vek.Module.GuildWar.GWMainCard");
    // The player widgets and the colour label are registered by their own modules' functions,
    // which keeps their keys out of this list.
    Guild::RegisterPlayerWidgets();
    CommonUI::RegisterColorLabelTemplate();
    // These widgets come from the Widgets and CommonUI modules, keep those modules' names as keys,
    // and go through the shared registration call instead of the one used for the war's own
    // classes.
    UI::RegisterSharedTemplateComponent<Widgets::ColorEffect>("Vek.Module.Widgets.ColorEffect");
    UI::RegisterSharedTemplateComponent<CommonUI::ItemIcon>("Vek.Module.CommonUI.ItemIcon");
    UI::RegisterSharedTemplateComponent<CommonUI::UIImage>("Vek.Module.CommonUI.UIImage");
}

} // namespace Vek::Module::GuildWar
