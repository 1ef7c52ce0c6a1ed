#include "pve/bossesview/BossViews.h"

#include "engine/scene/GameObject.h"
#include "pve/bossesview/GemBossInfoView.h"
#include "pve/bossesview/GemBossPanelView.h"
#include "pve/bossesview/LeBossBuyPanelView.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/ColorEffect.h"

namespace Vek::Module::GemBoss {

void RegisterBossTemplateComponents() {
    // Shared with other features' windows: whoever registers first provides it.
    UI::RegisterSharedTemplateComponent<Widgets::ColorEffect>("Vek.Module.Widgets.ColorEffect");
    UI::RegisterTemplateComponent<GemBossPanelView>("Vek.Module.GemBoss.GemBossPanelView");
    UI::RegisterTemplateComponent<GemBossCell>("Vek.Module.GemBoss.GemBossCell");
    UI::RegisterTemplateComponent<GemBossInfoView>("Vek.Module.GemBoss.GemBossInfoView");
    UI::RegisterTemplateComponent<GemBossButtonCell>("Vek.Module.GemBoss.GemBossButtonCell");
    UI::RegisterTemplateComponent<Dungeon::LeBossBuyPanelView>("Vek.Module.Dungeon.LeBossBuyPanelView");
}

} // namespace Vek::Module::GemBoss
