/*
 * Fills an avatar widget that it does not own with one player's data and opens a menu for that
 * player on a click. UpdateView does nothing until both GPAvatar and GPPlayer are set. It hooks
 * the click once, and ClearView, which also runs on disable, unhooks it again.
 */
#include "pvp/tournamentex/view/GlobalPVPExPlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "pvp/tournament/view/TournamentAvatars.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIAvatar.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace {
constexpr int kFront = 0, kBack = 1, kStand = 0;
constexpr std::uint32_t kMaxFaction = 2;
} // namespace

void GlobalPVPExPlayer::UpdateView() {
    CommonUI::MasterUIAvatar* avatar = GPAvatar.Get();
    if (!GPPlayer || !avatar) return;
    // UpdateView may run repeatedly on the same avatar; without the flag each run would add a
    // handler, and one click would open the menu several times.
    if (!clickBound_) {
        avatar->OnAvatarClick.Add([this] { OnAvatarClick(); });
        clickBound_ = true;
    }
    avatar->UpdateInfo(GPPlayer->name, static_cast<std::int32_t>(std::min(GPPlayer->faction, kMaxFaction)),
                       GPPlayer->serverName, static_cast<float>(GPPlayer->params2), false, 0);
    avatar->UpdateView(isBack ? kBack : kFront, static_cast<std::int32_t>(GPPlayer->sex), kStand);
    FlipAvatarSprite(avatar, flip);
    const GlobalPVPExService* service = GlobalPVPExViewService();
    // A championId of 0 marks nobody, so the icon stays hidden until there is a champion.
    SetShown(Child(GetGameObject(), "captionIcon"),
             service && service->model.championId != 0 && service->model.championId == GPPlayer->playerId);
}

void GlobalPVPExPlayer::ClearView() {
    SetShown(Child(GetGameObject(), "captionIcon"), false);
    // Clear drops every handler of the event, not just the one added here. Resetting the flag lets
    // the next UpdateView bind again.
    if (CommonUI::MasterUIAvatar* avatar = GPAvatar.Get()) avatar->OnAvatarClick.Clear();
    clickBound_ = false;
}

void GlobalPVPExPlayer::OnDisable() {
    ClearView();
    UI::MView::OnDisable();
}

void GlobalPVPExPlayer::OnAvatarClick() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    const GlobalPVPExViewPorts& ports = GlobalPVPExViewPorts::Current();
    if (!GPPlayer || (service && service->model.isInBattle) || !ports.openMenuWithAll) return;
    ports.openMenuWithAll(kPlayerInfoMenu, {std::any(GPPlayer)});
}

} // namespace Vek::Module::NationWar
