/*
 * Connects the campaign's window and cell classes to the names that templates and the mediator
 * binding use. One function registers component factories by name, the other registers view and
 * mediator pairs in a type registry. The chapter window has its own factory because it also reads
 * texts from the template; the other campaign components need no more than their class.
 */
#include "pve/campaignview/DungeonViews.h"

#include "engine/scene/GameObject.h"
#include "pve/campaignview/DungeonBuyPanelView.h"
#include "pve/campaignview/DungeonChapterPanelView.h"
#include "pve/campaignview/DungeonComWipeView.h"
#include "pve/campaignview/DungeonInfoPanelView.h"
#include "pve/campaignview/DungeonLevelPanelView.h"
#include "pve/campaignview/DungeonRewardPanelView.h"
#include "pve/campaignview/DungeonWipePanelView.h"
#include "pve/campaignview/PairedMediator.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/ColorEffect.h"

#include <string_view>

namespace Vek::Module::Dungeon {

// Each string is the key a template refers to the class by, so renaming a class in code must leave
// the string alone unless the templates change with it.
void RegisterDungeonTemplateComponents() {
    // Shared with other features' windows: whoever registers first provides it.
    UI::RegisterSharedTemplateComponent<Widgets::ColorEffect>("Vek.Module.Widgets.ColorEffect");
    // The template names the grades' backgrounds, "|" between them.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Dungeon.DungeonChapterPanelView",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* view = node.AddComponent<DungeonChapterPanelView>();
            // A template without this key leaves the list as the component created it.
            if (const auto found = texts.find("backgrounds"); found != texts.end()) {
                std::string_view rest = found->second;
                while (!rest.empty()) {
                    // Cuts one name off the front per pass. For "a||b" the passes give "a", an
                    // empty piece that is skipped, and "b"; at the last piece find returns npos,
                    // substr takes all that is left, and rest becomes empty, which ends the loop.
                    const std::size_t bar = rest.find('|');
                    if (const std::string_view name = rest.substr(0, bar); !name.empty())
                        view->backgrounds.emplace_back(name);
                    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
                }
            }
            // Without this text the component keeps its own default format.
            if (const auto found = texts.find("spriteformat"); found != texts.end())
                view->spriteformat = found->second;
            return view;
        });
    // Cells are registered like windows, since they too are named by nodes inside the templates.
    UI::RegisterTemplateComponent<DungeonChapterCell>("Vek.Module.Dungeon.DungeonChapterCell");
    UI::RegisterTemplateComponent<DungeonLevelPanelView>("Vek.Module.Dungeon.DungeonLevelPanelView");
    UI::RegisterTemplateComponent<DungeonLevelCell>("Vek.Module.Dungeon.DungeonLevelCell");
    UI::RegisterTemplateComponent<DungeonChapterPassPanel>("Vek.Module.Dungeon.DungeonChapterPassPanel");
    UI::RegisterTemplateComponent<DungeonInfoPanelView>("Vek.Module.Dungeon.DungeonInfoPanelView");
    UI::RegisterTemplateComponent<DungeonWipePanelView>("Vek.Module.Dungeon.DungeonWipePanelView");
    UI::RegisterTemplateComponent<DungeonWipeResultCell>("Vek.Module.Dungeon.DungeonWipeResultCell");
    UI::RegisterTemplateComponent<DungeonBuyPanelView>("Vek.Module.Dungeon.DungeonBuyPanelView");
    UI::RegisterTemplateComponent<DungeonRewardPanelView>("Vek.Module.Dungeon.DungeonRewardPanelView");
    UI::RegisterTemplateComponent<DungeonComWipeView>("Vek.Module.Dungeon.DungeonComWipeView");
    UI::RegisterTemplateComponent<DungeonComWipeCell>("Vek.Module.Dungeon.DungeonComWipeCell");
}

// Five windows are paired with a mediator here. The buy and the combined wipe windows are
// registered as components above but get no pair in this function. The view names match the
// template keys letter for letter, so both places have to change together.
void RegisterDungeonMediation(Engine::TypeRegistry& registry) {
    RegisterPair<DungeonChapterPanelView, DungeonChapterPanelMediator>(
        registry, "Vek.Module.Dungeon.DungeonChapterPanelView",
        "Vek.Module.Dungeon.DungeonChapterPanelMediator");
    RegisterPair<DungeonLevelPanelView, DungeonLevelPanelMediator>(
        registry, "Vek.Module.Dungeon.DungeonLevelPanelView", "Vek.Module.Dungeon.DungeonLevelPanelMediator");
    RegisterPair<DungeonInfoPanelView, DungeonInfoPanelMediator>(
        registry, "Vek.Module.Dungeon.DungeonInfoPanelView", "Vek.Module.Dungeon.DungeonInfoPanelMediator");
    RegisterPair<DungeonWipePanelView, DungeonWipePanelMediator>(
        registry, "Vek.Module.Dungeon.DungeonWipePanelView", "Vek.Module.Dungeon.DungeonWipePanelMediator");
    RegisterPair<DungeonRewardPanelView, DungeonRewardPanelMediator>(
        registry, "Vek.Module.Dungeon.DungeonRewardPanelView",
        "Vek.Module.Dungeon.DungeonRewardPanelMediator");
}

} // namespace Vek::Module::Dungeon
