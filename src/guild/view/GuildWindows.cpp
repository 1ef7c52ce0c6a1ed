#include "guild/view/GuildWindows.h"

#include "engine/scene/GameObject.h"
#include "guild/view/GuildApplyView.h"
#include "guild/view/GuildFoundView.h"
#include "guild/view/GuildListView.h"
#include "guild/view/GuildManageView.h"
#include "guild/view/GuildMemberView.h"
#include "guild/view/GuildRecentPanel.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Guild {

void RegisterGuildTemplateComponents() {
    UI::RegisterTemplateComponent<GuildListView>("Vek.Module.Guild.GuildListView");
    UI::RegisterTemplateComponent<GuildListItem>("Vek.Module.Guild.GuildListItem");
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
}

} // namespace Vek::Module::Guild
