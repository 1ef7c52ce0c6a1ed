/*
 * Registers the guild module's components, and the shared widgets they use, under the names by
 * which templates refer to them. Most types need only a name, but the action entry is built by its
 * own function, which fills its fields from the template's texts. Number texts are checked
 * strictly, and a bad one is logged and leaves the field at its default, so a faulty entry is
 * still created.
 */
#include "guild/view/GuildWindows.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "guild/view/GuildActionItem.h"
#include "guild/view/GuildApplyView.h"
#include "guild/view/GuildDefenceView.h"
#include "guild/view/GuildDonateView.h"
#include "guild/view/GuildEntryItems.h"
#include "guild/view/GuildFoundView.h"
#include "guild/view/GuildListView.h"
#include "guild/view/GuildManageView.h"
#include "guild/view/GuildMemberView.h"
#include "guild/view/GuildPlayerWidgets.h"
#include "guild/view/GuildRaidView.h"
#include "guild/view/GuildRecentPanel.h"
#include "guild/view/GuildViewNew.h"
#include "guild/view/RetrialFormationView.h"
#include "guild/view/RetrialHeadView.h"
#include "guild/view/RetrialHeroList.h"
#include "guild/view/RetrialJoinView.h"
#include "guild/view/RetrialPlayerItem.h"
#include "guild/view/RetrialTeamItem.h"
#include "guild/view/RetrialTeamList.h"
#include "guild/view/RetrialView.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/CheckBox.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIImage.h"

#include <charconv>
#include <string>

namespace Vek::Module::Guild {
namespace {

// A whole number of the template's texts; a missing or malformed one keeps `into`.
template <class T>
void ReadNumber(const UI::TemplateTexts& texts, std::string_view key, T& into) {
    // A missing key returns silently, since the field's default then stands; only a text that is
    // present but malformed is logged.
    const auto it = texts.find(key);
    if (it == texts.end()) return;
    // Parsed into a local because from_chars can store a number and still leave text over: "12a"
    // yields 12 with the end at "a", and that 12 must not reach the field.
    T value{};
    const auto [end, error] =
        std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
    // Both tests are needed. The error code catches an empty text or a number too large for T, and
    // the end pointer catches trailing characters. A leading space or plus sign is refused as
    // well, and a minus sign is accepted only when T is signed.
    if (error != std::errc() || end != it->second.data() + it->second.size()) {
        Core::Debugger::LogWarning("GuildActionItem: " + std::string(key) +
                                   " is not a number: " + it->second);
        return;
    }
    into = value;
}

// Adds the component to the node first and then overwrites only the fields the template names, so
// the rest keep the defaults from GuildActionItem.
Engine::Component* MakeActionItem(Engine::GameObject& node, const UI::TemplateTexts& texts) {
    auto* item = node.AddComponent<GuildActionItem>();
    // These three are copied as text without a check. GuildViewNew::Awake later uses the button
    // text as a child path below the entry, so a wrong path simply binds no click.
    for (auto [key, path] :
         {std::pair{"button", &item->button}, {"mole", &item->mole}, {"closed", &item->closed}})
        if (const auto it = texts.find(std::string_view(key)); it != texts.end()) *path = it->second;
    // The type of each field sets the range ReadNumber accepts for it.
    ReadNumber(texts, "guildLev", item->guildLev);
    ReadNumber(texts, "molebit", item->molebit);
    ReadNumber(texts, "molelen", item->molelen);
    ReadNumber(texts, "benchmark", item->benchmark);
    ReadNumber(texts, "priority", item->priority);
    // This is the menu GuildViewNew opens when the entry's button is clicked.
    ReadNumber(texts, "actionId", item->actionId);
    return item;
}

} // namespace

// The strings are separate from the C++ names: renaming a class here does not change the name a
// template must use, and changing a string breaks the templates that carry the old one.
void RegisterGuildTemplateComponents() {
    // Shared widgets the trial windows hold; other windows may have named them first.
    UI::RegisterSharedTemplateComponent<CommonUI::ItemIcon>("Vek.Module.CommonUI.ItemIcon");
    UI::RegisterSharedTemplateComponent<CommonUI::UIImage>("Vek.Module.CommonUI.UIImage");
    RegisterPlayerWidgets();
    UI::RegisterSharedTemplateComponent<Widgets::ColorEffect>("Vek.Module.Widgets.ColorEffect");
    // GuildViewNew looks for this component on its "checkBox" child and adds one itself when the
    // template has none.
    Widgets::RegisterCheckBoxTemplate();
    UI::RegisterSharedTemplateComponent<Widgets::CellContainer>("Vek.Module.Widgets.CellContainer");
    UI::RegisterSharedTemplateComponent<Widgets::CellProxy>("Vek.Module.Widgets.CellProxy");
    // From here on the types belong to the guild module and use the plain registration instead of
    // the shared one.
    UI::RegisterTemplateComponent<GuildRecentList>("Vek.Module.Guild.GuildRecentList");
    UI::RegisterTemplateComponent<GuildRecentItem>("Vek.Module.Guild.GuildRecentItem");
    UI::RegisterTemplateComponent<GuildListView>("Vek.Module.Guild.GuildListView");
    UI::RegisterTemplateComponent<GuildListItem>("Vek.Module.Guild.GuildListItem");
    UI::RegisterTemplateComponent<GuildListItemProxy>("Vek.Module.Guild.GuildListItemProxy");
    UI::RegisterTemplateComponent<GuildBriefList>("Vek.Module.Guild.GuildBriefList");
    UI::RegisterTemplateComponent<GuildFoundView>("Vek.Module.Guild.GuildFoundView");
    UI::RegisterTemplateComponent<GuildMemberView>("Vek.Module.Guild.GuildMemberView");
    UI::RegisterTemplateComponent<GuildMemberPanel>("Vek.Module.Guild.GuildMemberPanel");
    UI::RegisterTemplateComponent<GuildMemberItem>("Vek.Module.Guild.GuildMemberItem");
    UI::RegisterTemplateComponent<GuildRecentPanel>("Vek.Module.Guild.GuildRecentPanel");
    UI::RegisterTemplateComponent<GuildApplyPanel>("Vek.Module.Guild.GuildApplyPanel");
    UI::RegisterTemplateComponent<GuildApplyItem>("Vek.Module.Guild.GuildApplyItem");
    UI::RegisterTemplateComponent<GuildApplyView>("Vek.Module.Guild.GuildApplyView");
    UI::RegisterTemplateComponent<GuildManageView>("Vek.Module.Guild.GuildManageView");
    UI::RegisterTemplateComponent<GuildAnnounceView>("Vek.Module.Guild.GuildAnnounceView");
    // The one type here registered with a function of its own, because its paths, levels and menu
    // id come from the template's texts.
    UI::RegisterTemplateComponentWithTexts("Vek.Module.Guild.GuildActionItem", &MakeActionItem);
    UI::RegisterTemplateComponent<GuildDonateView>("Vek.Module.Guild.GuildDonateView");
    UI::RegisterTemplateComponent<GuildDonateItem>("Vek.Module.Guild.GuildDonateItem");
    UI::RegisterTemplateComponent<GuildRaidView>("Vek.Module.Guild.GuildRaidView");
    UI::RegisterTemplateComponent<GuildRaidGroup>("Vek.Module.Guild.GuildRaidGroup");
    // GuildViewNew::UpdateActions looks for this type and GuildPlunderItem on the children of the
    // actions node and hands them the model.
    UI::RegisterTemplateComponent<GuildWarActionItem>("Vek.Module.Guild.GuildWarActionItem");
    UI::RegisterTemplateComponent<GuildPlunderItem>("Vek.Module.Guild.GuildPlunderItem");
    UI::RegisterTemplateComponent<GuildDefenceView>("Vek.Module.Guild.GuildDefenceView");
    UI::RegisterTemplateComponent<GuildViewNew>("Vek.Module.Guild.GuildViewNew");
    // The chest template must carry this component: GuildViewNew::ResetTreasureCells looks for it
    // on each copy and stops making cells when it is absent.
    UI::RegisterTemplateComponent<TreasureCell>("Vek.Module.Guild.TreasureCell");
    UI::RegisterTemplateComponent<RetrialView>("Vek.Module.Guild.RetrialView");
    UI::RegisterTemplateComponent<RetrialHeadView>("Vek.Module.Guild.RetrialHeadView");
    UI::RegisterTemplateComponent<RetrialTeamItem>("Vek.Module.Guild.RetrialTeamItem");
    UI::RegisterTemplateComponent<RetrialTeamItemProxy>("Vek.Module.Guild.RetrialTeamItemProxy");
    UI::RegisterTemplateComponent<RetrialTeamList>("Vek.Module.Guild.RetrialTeamList");
    UI::RegisterTemplateComponent<RetrialPlayerItem>("Vek.Module.Guild.RetrialPlayerItem");
    UI::RegisterTemplateComponent<RetrialJoinView>("Vek.Module.Guild.RetrialJoinView");
    UI::RegisterTemplateComponent<RetrialHeroProxy>("Vek.Module.Guild.RetrialHeroProxy");
    UI::RegisterTemplateComponent<RetrialHeroList>("Vek.Module.Guild.RetrialHeroList");
    UI::RegisterTemplateComponent<RetrialFormationView>("Vek.Module.Guild.RetrialFormationView");
}

} // namespace Vek::Module::Guild
