/*
 * Shows one cart slot of the ready phase and opens the deploy window for it. SetData looks the
 * cart up, hides the whole cell if there is none, and otherwise stores it for PackCar, canDeploy
 * and OnClickCar. PackCar redraws every part from that stored state and the player's account, so a
 * cell can be reused for another slot by calling SetData again.
 */
#include "guild/clash/view/GuildPldCarCell.h"

#include "engine/scene/GameObject.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/view/GuildPldViewKit.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "player/account/UserData.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>

namespace Vek::Module::GuildPlunder {
namespace {

const Kit::FlagPlace kCarCellFlagPlace{{3.4f, 85.5f, 23.8f}, {16.8f, 78.7f, 11.6f}};

} // namespace

void GuildPldCarCell::Awake() {
    if (!views) views = GuildPldViews::current;
    Guild::BindClick(
        GetGameObject(), "hit", [this] { OnClickCar(); }, this, "OnClickCar");
    MView::Awake();
}

void GuildPldCarCell::SetData(int batchId, int k) {
    BatchId = batchId;
    // Cleared before the lookup, so an empty slot cannot keep the previous cart and offer it for
    // deploying.
    vo.reset();
    firstPlayer.reset();
    GuildPldService* service = views ? views->service : nullptr;
    const GPReadyCartVO* cart = service ? service->readyModel().GetCurCartVo(CartIdOf(batchId, k)) : nullptr;
    GetGameObject()->SetActive(cart != nullptr);
    if (!cart) return;
    vo = *cart;
    // The first seat decides which avatar is drawn; a cart without seats leaves firstPlayer empty.
    if (!cart->players.empty()) firstPlayer = service->model().GetPlayer(cart->players[0]);
    PackCar(*cart);
}

void GuildPldCarCell::PackCar(const GPReadyCartVO& cart) {
    Engine::GameObject* self = GetGameObject();
    // Everything optional starts hidden, so nothing from the previous cart stays visible in a
    // reused cell.
    for (const char* path : {"defultHide", "playerIcon", "deploy"}) Guild::SetShown(self, path, false);
    Engine::GameObject* avatars = Guild::ChildAt(self, "avatars");
    Kit::ShowOnly(avatars, firstPlayer ? static_cast<int>(firstPlayer->sex) : -1);
    const std::uint32_t own = views && views->userData ? views->userData->Account.playerId : 0;
    // The test for 0 matters: empty seats are stored as 0, so a player id missing from the account
    // would otherwise match one.
    const bool aboard =
        own != 0 && std::find(cart.players.begin(), cart.players.end(), own) != cart.players.end();
    if (aboard) {
        if (auto* icon = self->GetComponentAt<CommonUI::PlayerIcon>("playerIcon"))
            icon->source(views->service ? views->service->model().GetPlayer(own) : nullptr);
        Guild::SetShown(self, "playerIcon", true);
    }
    // Must follow the playerIcon step, because canDeploy reads that icon's visibility to tell
    // whether the player is already aboard.
    Guild::SetShown(self, "deploy", canDeploy());
    Kit::PlayState(Kit::ShowOnly(Guild::ChildAt(self, "carts"), cart.quality), "idle");
    const std::uint32_t faction = views && views->userData ? views->userData->Account.faction : 0;
    Kit::PutFlag(Guild::ChildAt(self, "flagRoot/flag"), faction, cart.quality, kCarCellFlagPlace);
}

// Counts only filled seats: players 7, 0, 0 give a crew of 1 and leave room, while 7, 8, 9 give 3
// and rule the cart out. The phase must also be status 2 and the player must have deployments
// left.
bool GuildPldCarCell::canDeploy() const {
    GuildPldService* service = views ? views->service : nullptr;
    if (!vo || !service) return false;
    const auto crew =
        std::count_if(vo->players.begin(), vo->players.end(), [](std::uint32_t id) { return id != 0; });
    const Engine::GameObject* icon = Guild::ChildAt(GetGameObject(), "playerIcon");
    return crew <= 2 && service->model().status == 2 && service->readyModel().GetSelfDeployNum() > 0 &&
           !(icon && icon->ActiveSelf());
}

void GuildPldCarCell::OnClickCar() {
    if (vo && views && views->service)
        views->service->windows.OpenWith(GuildPldWindows::kDeploy, "SetDeployData", {*vo, BatchId});
}

} // namespace Vek::Module::GuildPlunder
