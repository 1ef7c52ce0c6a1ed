/*
 * Ties the dotted class names used by window templates to the C++ components that stand for them.
 * One call to RegisterGuildPldTemplateComponents makes all the entries: first the clash's own
 * windows, cells and helpers, then widgets that other windows also hold, and last two
 * registrations that CommonUI carries out itself. Nothing here builds a window; the call has to
 * come before a template that uses one of these names is turned into objects.
 */
#include "guild/clash/view/GuildPldWindowsRegistry.h"

#include "engine/scene/GameObject.h"
#include "guild/clash/view/CartCell.h"
#include "guild/clash/view/GPRewardView.h"
#include "guild/clash/view/GuildCartAI.h"
#include "guild/clash/view/GuildCartMapAI.h"
#include "guild/clash/view/GuildCartReplay.h"
#include "guild/clash/view/GuildCartView.h"
#include "guild/clash/view/GuildPldBossAnm.h"
#include "guild/clash/view/GuildPldBossPlayer.h"
#include "guild/clash/view/GuildPldBossView.h"
#include "guild/clash/view/GuildPldCarCell.h"
#include "guild/clash/view/GuildPldDeployCell.h"
#include "guild/clash/view/GuildPldDeployView.h"
#include "guild/clash/view/GuildPldEntryView.h"
#include "guild/clash/view/GuildPldMainUI.h"
#include "guild/clash/view/GuildPldPlayerView.h"
#include "guild/clash/view/GuildPldQuestView.h"
#include "guild/clash/view/GuildPldRankItem.h"
#include "guild/clash/view/GuildPldRankView.h"
#include "guild/clash/view/GuildPldReadyView.h"
#include "items/core/UIHuDTween.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeroIconList.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/PlayerWidgets.h"
#include "widgets/icons/UIColorLabel.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::GuildPlunder {
// Each line pairs a type with a string, and nothing here checks one against the other: a renamed
// class still answers to its old string, and a mistyped string compiles. A new clash component
// that a template names needs its own line.
void RegisterGuildPldTemplateComponents() {
    UI::RegisterTemplateComponent<GuildPldEntryView>("Vek.Module.GuildPlunder.GuildPldEntryView");
    UI::RegisterTemplateComponent<GuildPldMainUI>("Vek.Module.GuildPlunder.GuildPldMainUI");
    UI::RegisterTemplateComponent<GuildPldBossView>("Vek.Module.GuildPlunder.GuildPldBossView");
    UI::RegisterTemplateComponent<GuildPldBossAnm>("Vek.Module.GuildPlunder.GuildPldBossAnm");
    UI::RegisterTemplateComponent<GuildPldBossPlayer>("Vek.Module.GuildPlunder.GuildPldBossPlayer");
    UI::RegisterTemplateComponent<GuildPldRankView>("Vek.Module.GuildPlunder.GuildPldRankView");
    // The list and the item proxy have no header of their own name among the includes; their types
    // come in with the other clash headers. The same holds for GPRewardCell, the replay list and
    // cell, and GuildPldQuestItem.
    UI::RegisterTemplateComponent<GuildPldRankList>("Vek.Module.GuildPlunder.GuildPldRankList");
    UI::RegisterTemplateComponent<GuildPldItemProxy>("Vek.Module.GuildPlunder.GuildPldItemProxy");
    UI::RegisterTemplateComponent<GuildPldRankItem>("Vek.Module.GuildPlunder.GuildPldRankItem");
    UI::RegisterTemplateComponent<GPRewardView>("Vek.Module.GuildPlunder.GPRewardView");
    UI::RegisterTemplateComponent<GPRewardCell>("Vek.Module.GuildPlunder.GPRewardCell");
    UI::RegisterTemplateComponent<GuildPldReadyView>("Vek.Module.GuildPlunder.GuildPldReadyView");
    UI::RegisterTemplateComponent<GuildPldCarCell>("Vek.Module.GuildPlunder.GuildPldCarCell");
    UI::RegisterTemplateComponent<GuildPldDeployView>("Vek.Module.GuildPlunder.GuildPldDeployView");
    UI::RegisterTemplateComponent<GuildPldDeployCell>("Vek.Module.GuildPlunder.GuildPldDeployCell");
    UI::RegisterTemplateComponent<GuildPldPlayerView>("Vek.Module.GuildPlunder.GuildPldPlayerView");
    UI::RegisterTemplateComponent<GuildCartView>("Vek.Module.GuildPlunder.GuildCartView");
    UI::RegisterTemplateComponent<CartCell>("Vek.Module.GuildPlunder.CartCell");
    // Registration is not limited to whole windows: a component that sits on an object inside a
    // template is entered in the same way.
    UI::RegisterTemplateComponent<GuildCartAI>("Vek.Module.GuildPlunder.GuildCartAI");
    UI::RegisterTemplateComponent<GuildCartMapAI>("Vek.Module.GuildPlunder.GuildCartMapAI");
    UI::RegisterTemplateComponent<GuildCartReplay>("Vek.Module.GuildPlunder.GuildCartReplay");
    UI::RegisterTemplateComponent<GuildCartReplayList>("Vek.Module.GuildPlunder.GuildCartReplayList");
    UI::RegisterTemplateComponent<GuildCartReplayCell>("Vek.Module.GuildPlunder.GuildCartReplayCell");
    UI::RegisterTemplateComponent<GuildPldQuestView>("Vek.Module.GuildPlunder.GuildPldQuestView");
    UI::RegisterTemplateComponent<GuildPldQuestItem>("Vek.Module.GuildPlunder.GuildPldQuestItem");
    // Shared widgets these windows hold; other windows may have named them first.
    UI::RegisterSharedTemplateComponent<CommonUI::ItemIcon>("Vek.Module.CommonUI.ItemIcon");
    // The string follows the C++ namespace, not the header's folder: these icons live under
    // widgets/icons but are named under CommonUI.
    UI::RegisterSharedTemplateComponent<CommonUI::PlayerIcon>("Vek.Module.CommonUI.PlayerIcon");
    UI::RegisterSharedTemplateComponent<CommonUI::HeadIcon>("Vek.Module.CommonUI.HeadIcon");
    UI::RegisterSharedTemplateComponent<CommonUI::HeroIconList>("Vek.Module.CommonUI.HeroIconList");
    UI::RegisterSharedTemplateComponent<CommonUI::UIColorLabel>("Vek.Module.CommonUI.UIColorLabel");
    UI::RegisterSharedTemplateComponent<Inventory::UIHuDTween>("Vek.Module.Inventory.UIHuDTween");
    UI::RegisterSharedTemplateComponent<Widgets::ColorEffect>("Vek.Module.Widgets.ColorEffect");
    // These two functions take no type or name from here; what they register is settled in
    // CommonUI.
    CommonUI::RegisterColorLabelTemplate();
    CommonUI::RegisterImageTemplate();
}

} // namespace Vek::Module::GuildPlunder
