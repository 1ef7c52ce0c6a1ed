/*
 * Ties the component names used by UI templates to the C++ components of the tournament windows,
 * through one function that registers them in turn. Components without settings are registered by
 * type alone, and two that belong to other modules go through the shared form. The rest supply a
 * factory that adds the component to the node and then copies the node's texts into its fields.
 * ReadNumber does that copying for whole numbers, while a decimal delay, a true/false text and
 * font names are read in place.
 */
#include "pvp/tournament/view/TournamentViews.h"

#include "engine/scene/GameObject.h"
#include "items/equipwin/HSAEffectController.h"
#include "pvp/tournament/view/GPVPStep1Avatar.h"
#include "pvp/tournament/view/GPVPStep1PopUp.h"
#include "pvp/tournament/view/GPVPStep1UIControler.h"
#include "pvp/tournament/view/GPVPStep1UpEffectPanel.h"
#include "pvp/tournament/view/GPVPStepAvatarControler.h"
#include "pvp/tournament/view/GlobalPVPGateController.h"
#include "pvp/tournament/view/GlobalPVPGridList.h"
#include "pvp/tournament/view/GlobalPVPKingPlayer.h"
#include "pvp/tournament/view/GlobalPVPKingView.h"
#include "pvp/tournament/view/GlobalPVPPlayerTip.h"
#include "pvp/tournament/view/GlobalPVPReportView.h"
#include "pvp/tournament/view/GlobalPVPRewardView.h"
#include "pvp/tournament/view/GlobalPVPRuleCell.h"
#include "pvp/tournament/view/GlobalPVPStage2RoundView.h"
#include "pvp/tournament/view/GlobalPVPStage2View.h"
#include "pvp/tournament/view/GlobalPVPStage3Notices.h"
#include "pvp/tournament/view/GlobalPVPStage3View.h"
#include "pvp/tournament/view/GlobalPVPStep1View.h"
#include "pvp/tournament/view/GlobalPVPSupportRankView.h"
#include "pvp/tournament/view/GlobalPVPVassalListView.h"
#include "pvp/tournament/view/GlobalPVPView.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/TabTemplates.h"
#include "widgets/icons/ItemIcon.h"

#include <cstdlib>

namespace Vek::Module::NationWar {

namespace {

// A whole number among a template node's texts, when it has one.
template <class T>
void ReadNumber(const UI::TemplateTexts& texts, const char* key, T& into) {
    // A missing key leaves into as it was, so the component keeps its default and a template needs
    // to name just the values that differ.
    const auto found = texts.find(key);
    if (found == texts.end()) return;
    // strtol sets end to the first character it did not use. For "12px" it stops at the p and 12
    // is kept; for "abc" it uses nothing, end stays at the start and into is not written. Since
    // strtol returns 0 in that case too, this test is what tells a real "0" from text without a
    // number.
    char* end = nullptr;
    const long value = std::strtol(found->second.c_str(), &end, 10);
    if (end != found->second.c_str()) into = static_cast<T>(value);
}

} // namespace

void RegisterTournamentTemplateComponents() {
    // The report windows switch their lists with tab strips.
    Widgets::RegisterTabTemplateComponents();
    // The names are literals kept apart from the C++ types, so renaming a class does not change
    // the name it is registered under.
    UI::RegisterTemplateComponent<GlobalPVPView>("Vek.Module.NationWar.GlobalPVPView");
    UI::RegisterTemplateComponent<GlobalPVPprogress>("Vek.Module.NationWar.GlobalPVPprogress");
    UI::RegisterTemplateComponent<GlobalPVPRuleList>("Vek.Module.NationWar.GlobalPVPRuleList");
    UI::RegisterTemplateComponent<GlobalPVPRuleCell>("Vek.Module.NationWar.GlobalPVPRuleCell");
    UI::RegisterTemplateComponent<GlobalPVPStep1View>("Vek.Module.NationWar.GlobalPVPStep1View");
    UI::RegisterTemplateComponent<GPVPStep1UIControler>("Vek.Module.NationWar.GPVPStep1UIControler");
    UI::RegisterTemplateComponent<GPVPStep1PopUp>("Vek.Module.NationWar.GPVPStep1PopUp");
    UI::RegisterTemplateComponent<GlobalPVPGateController>("Vek.Module.NationWar.GlobalPVPGateController");
    UI::RegisterTemplateComponent<GPVPStepAvatarControler>("Vek.Module.NationWar.GPVPStepAvatarControler");
    UI::RegisterTemplateComponent<GPVPStep1Avatar>("Vek.Module.NationWar.GPVPStep1Avatar");
    UI::RegisterTemplateComponent<GPVPStep1UpEffectPanel>("Vek.Module.NationWar.GPVPStep1UpEffectPanel");
    // The promotion's text effect is the equipment window's particle-and-text effect.
    UI::RegisterSharedTemplateComponent<Inventory::HSAEffectController>(
        "Vek.Module.Inventory.HSAEffectController");
    // The reward rows show their items with the standard item icon.
    UI::RegisterSharedTemplateComponent<CommonUI::ItemIcon>("Vek.Module.CommonUI.ItemIcon");
    // An effect names the delay of its animation event and whether it is the text effect.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.NationWar.GPVPStep1EffectControler",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            // The component is added first, so its member defaults are in place before the texts
            // overwrite them.
            auto* controler = node.AddComponent<GPVPStep1EffectControler>();
            if (const auto delay = texts.find("eventDelay"); delay != texts.end()) {
                char* end = nullptr;
                // ReadNumber does not fit a delay with a fraction: strtol would read "0.5" as 0,
                // while strtof gives 0.5. The end test works the same way and leaves eventDelay
                // alone when the text holds no number.
                const float seconds = std::strtof(delay->second.c_str(), &end);
                if (end != delay->second.c_str()) controler->eventDelay = seconds;
            }
            // The comparison is exact: "true" sets the flag, while "True" or "1" clears it.
            // Without the key the field keeps its default.
            if (const auto text = texts.find("textEvent"); text != texts.end())
                controler->textEvent = text->second == "true";
            return controler;
        });
    UI::RegisterTemplateComponent<GlobalPVPPlayerTip>("Vek.Module.NationWar.GlobalPVPPlayerTip");
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.NationWar.GlobalPVPStage2Cell",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* cell = node.AddComponent<GlobalPVPStage2Cell>();
            ReadNumber(texts, "stage", cell->stage);
            ReadNumber(texts, "round", cell->round);
            ReadNumber(texts, "group", cell->group);
            return cell;
        });
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.NationWar.GlobalPVPStage2Player",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* slot = node.AddComponent<GlobalPVPStage2Player>();
            // The template writes isBack as a number, so it passes through an int that starts at
            // 0. A missing or non-numeric text therefore gives false whatever the field's default
            // was, and even the word "true" gives false because it has no digits; "1" gives true.
            // flip is read straight into its field and so keeps its default when the text is
            // missing.
            int back = 0;
            ReadNumber(texts, "isBack", back);
            slot->isBack = back != 0;
            ReadNumber(texts, "flip", slot->flip);
            return slot;
        });
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.NationWar.GlobalPVPStage3Player",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            // This slot takes the same two texts with the same conversions as the stage-2 slot, in
            // a factory of its own because the type differs. A change to how templates write
            // isBack or flip has to be made in both.
            auto* slot = node.AddComponent<GlobalPVPStage3Player>();
            int back = 0;
            ReadNumber(texts, "isBack", back);
            slot->isBack = back != 0;
            ReadNumber(texts, "flip", slot->flip);
            return slot;
        });
    UI::RegisterTemplateComponent<GlobalPVPStage3View>("Vek.Module.NationWar.GlobalPVPStage3View");
    UI::RegisterTemplateComponent<GlobalPVPStage3RegisterView>(
        "Vek.Module.NationWar.GlobalPVPStage3RegisterView");
    UI::RegisterTemplateComponent<GlobalPVPStage3ResultView>(
        "Vek.Module.NationWar.GlobalPVPStage3ResultView");
    UI::RegisterTemplateComponent<GlobalPVPStage3ReportView>(
        "Vek.Module.NationWar.GlobalPVPStage3ReportView");
    UI::RegisterTemplateComponent<GlobalPVPStage3ReportCell>(
        "Vek.Module.NationWar.GlobalPVPStage3ReportCell");
    UI::RegisterTemplateComponent<GlobalPVPStage2View>("Vek.Module.NationWar.GlobalPVPStage2View");
    UI::RegisterTemplateComponent<GlobalPVPStage2RoundView>("Vek.Module.NationWar.GlobalPVPStage2RoundView");
    UI::RegisterTemplateComponent<GlobalPVPSupportRankView>("Vek.Module.NationWar.GlobalPVPSupportRankView");
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.NationWar.GlobalPVPSupportRankCell",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* cell = node.AddComponent<GlobalPVPSupportRankCell>();
            // The font names are taken as they are: a key present with an empty value replaces the
            // default, an absent key does not. The two are looked up independently.
            if (const auto font = texts.find("numberFont1"); font != texts.end())
                cell->numberFont1 = font->second;
            if (const auto font = texts.find("numberFont2"); font != texts.end())
                cell->numberFont2 = font->second;
            return cell;
        });
    UI::RegisterTemplateComponent<GlobalPVPGridList>("Vek.Module.NationWar.GlobalPVPGridList");
    UI::RegisterTemplateComponent<GlobalPVPUpdateCell>("Vek.Module.NationWar.GlobalPVPUpdateCell");
    UI::RegisterTemplateComponent<GlobalPVPVassalListView>("Vek.Module.NationWar.GlobalPVPVassalListView");
    UI::RegisterTemplateComponent<GlobalPVPVassalCell>("Vek.Module.NationWar.GlobalPVPVassalCell");
    UI::RegisterTemplateComponent<GlobalPVPReportView>("Vek.Module.NationWar.GlobalPVPReportView");
    UI::RegisterTemplateComponent<GlobalPVPReportCell>("Vek.Module.NationWar.GlobalPVPReportCell");
    UI::RegisterTemplateComponent<GlobalPVPRewardView>("Vek.Module.NationWar.GlobalPVPRewardView");
    UI::RegisterTemplateComponent<GlobalPVPRewardCell>("Vek.Module.NationWar.GlobalPVPRewardCell");
    UI::RegisterTemplateComponent<GlobalPVPKingView>("Vek.Module.NationWar.GlobalPVPKingView");
    UI::RegisterTemplateComponent<GlobalPVPKingPlayer>("Vek.Module.NationWar.GlobalPVPKingPlayer");
}

} // namespace Vek::Module::NationWar
