/*
 * Draws one crew slot and turns a click on it into a boarding request, a player window or a
 * message. Both SetData overloads store their data and redraw right away only while the slot is
 * active in the hierarchy; a hidden slot is drawn from the stored data by the OnShow handler. Each
 * overload drops the other's cart record, so at most one of ReadyVO and CartVO is set, and the
 * click uses that to choose what it sends or opens.
 */
#include "guild/clash/view/GuildPldDeployCell.h"

#include "engine/scene/GameObject.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/GuildPldViewKit.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::GuildPlunder {

void GuildPldDeployCell::Awake() {
    if (!views) views = GuildPldViews::current;
    Guild::BindClick(
        GetGameObject(), "hit", [this] { OnClickDeploy(); }, this, "OnClickDeploy");
    // Shown by the fill-in or again later: the data kept while hidden is drawn now.
    OnShow.Add([this] {
        OnUpdateInfo();
        // The comparison is strict: two robberies keep the normal pose, the third gives
        // "lost_pos". In deployment mode CartVO is empty, so the pose is "pos".
        const bool lost = CartVO && CartVO->robbedCount > kLostAfterRobs;
        Kit::PlayState(Guild::ChildAt(GetGameObject(), "playerAvatars"), lost ? "lost_pos" : "pos");
    });
    MView::Awake();
}

bool GuildPldDeployCell::isEnable() const { return GetGameObject()->ActiveInHierarchy(); }

void GuildPldDeployCell::SetData(const GPReadyCartVO& vo, int slot) {
    panelIndex = kDeployPanel;
    player.reset();
    CartVO.reset();
    pos = slot;
    ReadyVO = vo;
    quality = vo.quality;
    // Id 0 stands for nobody, and a slot beyond the list is treated the same way. With two ids in
    // the list, slot 2 gives 0, the player stays null and the shadow is drawn.
    const std::uint32_t id = slot >= 0 && static_cast<std::size_t>(slot) < vo.players.size()
                                 ? vo.players[static_cast<std::size_t>(slot)]
                                 : 0;
    if (id != 0 && views && views->service) player = views->service->model().GetPlayer(id);
    if (isEnable()) OnUpdateInfo();
}

void GuildPldDeployCell::SetData(const GuildPldCartVO* cartVO, int slot, int qlt) {
    panelIndex = kCartPanel;
    ReadyVO.reset();
    quality = qlt;
    pos = slot;
    CartVO.reset();
    if (cartVO) CartVO = *cartVO;
    player = cartVO ? cartVO->player : nullptr;
    if (isEnable()) OnUpdateInfo();
}

std::uint64_t GuildPldDeployCell::BattlePoint() const {
    if (!player) return 0;
    if (CartVO && CartVO->isNpc && views && views->service) {
        // The low 32 bits of params2 are the key of the legion row; the upper half is masked off.
        // A row that isn't found counts as 0 points.
        const GPNpcLegion* row =
            views->service->GetNpcLegion(static_cast<int>(player->params2 & 0xFFFFFFFFu));
        return row ? row->battlePoint() : 0;
    }
    return player->battlePoint;
}

void GuildPldDeployCell::OnUpdateInfo() {
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "playerContainer", player != nullptr);
    Guild::SetShown(self, "shadow", player == nullptr);
    Guild::SetLabel(self, "playerContainer/nameLabel", player ? player->name : std::string());
    Guild::SetLabel(self, "playerContainer/bpLabel",
                    player ? Kit::Caption(kBattlePointText, std::to_string(BattlePoint())) : std::string());
    // An empty slot falls back to index 0, so the avatar lists are still switched and the "lord"
    // label reads 0.
    const int sex = player ? static_cast<int>(player->sex) : 0;
    Kit::ShowOnly(Guild::ChildAt(self, "playerAnimators"), sex);
    if (Engine::GameObject* avatar = Kit::ShowOnly(Guild::ChildAt(self, "playerAvatars"), sex))
        Guild::SetLabel(avatar, "lord", std::to_string(player ? player->lord() : 0));
}

void GuildPldDeployCell::OnClickDeploy() {
    GuildPldService* service = views ? views->service : nullptr;
    if (!service) return;
    if (player) {
        const GPReadyPlayerVo member{player, pos};
        if (panelIndex == kDeployPanel && ReadyVO)
            service->windows.OpenWith(GuildPldWindows::kPlayer, "SetPlayerData", {*ReadyVO, member});
        else if (CartVO)
            service->windows.OpenWith(GuildPldWindows::kPlayer, "SetPlayerData", {*CartVO, member, quality});
    } else if (service->model().status == 2 && ReadyVO) {
        service->SendCartEnter(ReadyVO->carId, pos, 0);
    } else {
        // The service was read from views, so views is non-null here.
        views->Sysmsg(kNotDeployingMessage);
    }
    // Sent for occupied and empty slots and in both modes; the crew window filters by its own
    // mode.
    if (pos >= 0) GuildPldSignal::deployClick.Dispatch(pos);
}

} // namespace Vek::Module::GuildPlunder
