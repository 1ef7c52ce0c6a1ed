/*
 * Registers the second tournament's windows, cells and player slots under the names by which
 * templates create them. Most need nothing but their type. Three also take settings from the
 * template's texts, so they are registered with a function that adds the component and fills its
 * fields. The icon components come last, through the shared form of registration.
 */
#include "pvp/tournamentex/view/TournamentExViews.h"

#include "engine/scene/GameObject.h"
#include "pvp/tournamentex/view/GlobalPVPExEntryView.h"
#include "pvp/tournamentex/view/GlobalPVPExGroupCell.h"
#include "pvp/tournamentex/view/GlobalPVPExGroupView.h"
#include "pvp/tournamentex/view/GlobalPVPExKingHallPlayer.h"
#include "pvp/tournamentex/view/GlobalPVPExKingHallView.h"
#include "pvp/tournamentex/view/GlobalPVPExLineCell.h"
#include "pvp/tournamentex/view/GlobalPVPExPlayer.h"
#include "pvp/tournamentex/view/GlobalPVPExPlayerInfoView.h"
#include "pvp/tournamentex/view/GlobalPVPExRegisterView.h"
#include "pvp/tournamentex/view/GlobalPVPExReportCell.h"
#include "pvp/tournamentex/view/GlobalPVPExReportView.h"
#include "pvp/tournamentex/view/GlobalPVPExSubGroupView.h"
#include "pvp/tournamentex/view/GlobalPVPExSupportRankCell.h"
#include "pvp/tournamentex/view/GlobalPVPExSupportRankView.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeroIconList.h"
#include "widgets/icons/PlayerWidgets.h"
#include "widgets/icons/UIImage.h"

#include <cstdlib>

namespace Vek::Module::NationWar {

namespace {

// A whole number of the template's texts; a missing or unreadable one reads 0.
int Number(const UI::TemplateTexts& texts, std::string_view name) {
    const auto found = texts.find(name);
    // Base 10 is fixed, so "010" reads 10, and reading stops at the first character that is not a
    // digit: "12a" gives 12.
    return found == texts.end() ? 0 : static_cast<int>(std::strtol(found->second.c_str(), nullptr, 10));
}

} // namespace

// The strings are separate from the C++ class names: renaming a class does not change them, and a
// changed string no longer matches templates that use the old one.
void RegisterTournamentExTemplateComponents() {
    UI::RegisterTemplateComponent<GlobalPVPExEntryView>("Vek.Module.NationWar.GlobalPVPExEntryView");
    UI::RegisterTemplateComponent<GlobalPVPExRegisterView>("Vek.Module.NationWar.GlobalPVPExRegisterView");
    UI::RegisterTemplateComponent<GlobalPVPExGroupView>("Vek.Module.NationWar.GlobalPVPExGroupView");
    UI::RegisterTemplateComponent<GlobalPVPExPlayerInfoView>(
        "Vek.Module.NationWar.GlobalPVPExPlayerInfoView");
    UI::RegisterTemplateComponent<GlobalPVPExReportView>("Vek.Module.NationWar.GlobalPVPExReportView");
    UI::RegisterTemplateComponent<GlobalPVPExReportCell>("Vek.Module.NationWar.GlobalPVPExReportCell");
    UI::RegisterTemplateComponent<GlobalPVPExSupportRankView>(
        "Vek.Module.NationWar.GlobalPVPExSupportRankView");
    UI::RegisterTemplateComponent<GlobalPVPExSupportRankCell>(
        "Vek.Module.NationWar.GlobalPVPExSupportRankCell");
    UI::RegisterTemplateComponent<GlobalPVPExKingHallView>("Vek.Module.NationWar.GlobalPVPExKingHallView");
    UI::RegisterTemplateComponent<GlobalPVPExKingHallPlayer>(
        "Vek.Module.NationWar.GlobalPVPExKingHallPlayer");
    UI::RegisterTemplateComponent<GlobalPVPExSubGroupView>("Vek.Module.NationWar.GlobalPVPExSubGroupView");
    // The fields are set before the component is returned, so the caller receives a slot that
    // already has its settings.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.NationWar.GlobalPVPExPlayer",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* slot = node.AddComponent<GlobalPVPExPlayer>();
            // Any nonzero number turns isBack on and a missing text leaves it off, while flip
            // keeps the number itself: "2" gives true for the first and 2 for the second.
            slot->isBack = Number(texts, "isBack") != 0;
            slot->flip = Number(texts, "flip");
            return slot;
        });
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.NationWar.GlobalPVPExGroupCell",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* cell = node.AddComponent<GlobalPVPExGroupCell>();
            // The template, not code, ties a cell to its group, so each placed cell needs its own
            // groupId text; without one it gets group 0.
            cell->groupId = Number(texts, "groupId");
            cell->isLeft = Number(texts, "isLeft") != 0;
            return cell;
        });
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.NationWar.GlobalPVPExLineCell",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* line = node.AddComponent<GlobalPVPExLineCell>();
            // A line is described by the two groups it joins. As with the cells, an end the
            // template leaves out reads as group 0.
            line->fromGroup = Number(texts, "fromGroup");
            line->toGroup = Number(texts, "toGroup");
            return line;
        });
    // The players' portraits and their heroes' heads; other windows may have named them first.
    UI::RegisterSharedTemplateComponent<CommonUI::PlayerIcon>("Vek.Module.CommonUI.PlayerIcon");
    // The shared form is used for this and the next two as well, since they too are general icon
    // parts and not the tournament's own.
    UI::RegisterSharedTemplateComponent<CommonUI::HeroIconList>("Vek.Module.CommonUI.HeroIconList");
    UI::RegisterSharedTemplateComponent<CommonUI::HeadIcon>("Vek.Module.CommonUI.HeadIcon");
    UI::RegisterSharedTemplateComponent<CommonUI::UIImage>("Vek.Module.CommonUI.UIImage");
}

} // namespace Vek::Module::NationWar
