#include "guild/war/view/GuildWarWindows.h"

#include "engine/scene/GameObject.h"
#include "guild/war/view/GWCityEffect.h"
#include "guild/war/view/GWEntryPanelView.h"
#include "guild/war/view/GWMainUIView.h"
#include "guild/war/view/GWNoticeView.h"
#include "guild/war/view/GWRewardPanel.h"
#include "guild/war/view/GuildCraftMapTest.h"
#include "guild/war/view/GuildWarCity.h"
#include "guild/war/view/GuildWarMap.h"
#include "guild/war/view/GuildWarPanelView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::GuildWar {

void RegisterGuildWarTemplateComponents() {
    UI::RegisterTemplateComponent<GuildWarPanelView>("Vek.Module.GuildWar.GuildWarPanelView");
    UI::RegisterTemplateComponent<GuildWarMap>("Vek.Module.GuildWar.GuildWarMap");
    UI::RegisterTemplateComponent<GuildWarCity>("Vek.Module.GuildWar.GuildWarCity");
    UI::RegisterTemplateComponent<GWCityEffect>("Vek.Module.GuildWar.GWCityEffect");
    UI::RegisterTemplateComponent<GWMainUIView>("Vek.Module.GuildWar.GWMainUIView");
    UI::RegisterTemplateComponent<GWBuffCell>("Vek.Module.GuildWar.GWBuffCell");
    UI::RegisterTemplateComponent<GWEntryPanelView>("Vek.Module.GuildWar.GWEntryPanelView");
    UI::RegisterTemplateComponent<GWNoticeView>("Vek.Module.GuildWar.GWNoticeView");
    UI::RegisterTemplateComponent<GWRewardPanel>("Vek.Module.GuildWar.GWRewardPanel");
    UI::RegisterTemplateComponent<GuildCraftMapTest>("Vek.Module.GuildWar.GuildCraftMapTest");
}

} // namespace Vek::Module::GuildWar
