/*
 * Fills a cart from the service's cart model by its place in the line, then draws name, model,
 * flag and fire from the copy it took. Robberies reported later change that copy through
 * robSignal, without another read of the model. A click records the cart's index in the model and
 * hands the copied crew to the deploy window. SetData has to run before the drawing methods have
 * anything to show.
 */
#include "guild/clash/view/CartCell.h"

#include "engine/scene/GameObject.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/GuildCartAI.h"
#include "guild/clash/view/GuildPldViewKit.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "player/account/UserData.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::GuildPlunder {
namespace {

const Kit::FlagPlace kFlagPlace{{4.f, 90.f, 19.f}, {-97.f, -7.f, -201.f}};
constexpr char kJoin = '%';

} // namespace

// The signal outlives the cell and the listener captures this, so the subscription is kept and
// dropped in OnDestroy.
void CartCell::Awake() {
    if (!views) views = GuildPldViews::current;
    Guild::BindClick(
        GetGameObject(), "hit", [this] { OnClickCar(); }, this, "OnClickCar");
    robListener_ = Engine::Subscription(
        &GuildPldSignal::robSignal,
        GuildPldSignal::robSignal.AddListener([this](const GuildPldCartVO& vo) { updateRob(vo); }));
    // Back on the map its model runs again.
    OnShow.Add([this] { Run(); });
    MView::Awake();
}

void CartCell::OnDestroy() {
    robListener_.Remove();
    MView::OnDestroy();
}

GuildCartAI* CartCell::cartAI() const { return GetGameObject()->GetComponent<GuildCartAI>(); }

// "S1%Wolves" becomes "S1.Wolves", "%Wolves" becomes "Wolves", and a name without the separator
// comes back unchanged.
std::string CartCell::ShownGuildName(const std::string& joined) {
    const std::size_t at = joined.find(kJoin);
    if (at == std::string::npos) return joined;
    const std::string guild = joined.substr(at + 1);
    return at == 0 ? guild : joined.substr(0, at) + "." + guild;
}

std::string CartCell::ServerOf(const std::string& joined) {
    const std::size_t at = joined.find(kJoin);
    return at == std::string::npos ? std::string() : joined.substr(0, at);
}

// Without a service the crew ends up empty and the other fields keep their earlier values.
void CartCell::SetData(int index) {
    _index = index;
    list.clear();
    // Made from the map's hidden template: it may not have woken yet.
    if (!views) views = GuildPldViews::current;
    GuildPldService* service = views ? views->service : nullptr;
    if (!service) return;
    const GuildPldCartModel& carts = service->cartModel();
    // Crews lie in threes in one flat list: cart 2 takes entries 6, 7 and 8. A list that ends
    // early gives a shorter crew, and an empty crew hides the cart.
    const auto first = static_cast<std::size_t>(index) * 3;
    for (std::size_t k = first; k < first + 3 && k < carts.CartPlayers.size(); ++k)
        list.push_back(carts.CartPlayers[k]);
    GetGameObject()->SetActive(!list.empty());
    const auto at = static_cast<std::size_t>(index);
    quality = at < carts.qualities.size() ? static_cast<int>(carts.qualities[at]) : 0;
    const std::string joined = at < carts.guildNames.size() ? carts.guildNames[at] : std::string();
    guildName = ShownGuildName(joined);
    serverName = ServerOf(joined);
    // A crew entry may have no player, so the faction comes from the first one that has; with none
    // it is 0.
    const auto crewed = std::find_if(list.begin(), list.end(),
                                     [](const GuildPldCartVO& entry) { return entry.player != nullptr; });
    faction = crewed != list.end() ? crewed->player->faction : 0;
    PackCar();
    LoadFlag();
    UpdateFire();
}

void CartCell::Run() {
    // The cart's AI sets this animator's speed, so it must be given the new one whenever the model
    // shown changes.
    anm = Kit::PlayState(Kit::ShowOnly(Guild::ChildAt(GetGameObject(), "carts"), quality), "run");
    if (GuildCartAI* ai = cartAI()) ai->anm = anm;
}

void CartCell::PackCar() {
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "defultHide", false);
    Guild::SetLabel(self, "GuildName", guildName);
    Run();
}

void CartCell::LoadFlag() {
    Kit::PutFlag(Guild::ChildAt(GetGameObject(), "flagRoot/flag"), faction, quality, kFlagPlace);
}

// Robberies are summed over the crew and must exceed kFireAbove: 3, 3 and 2 make 8 and show no
// fire, 3, 3 and 3 make 9 and do.
void CartCell::UpdateFire() {
    int robbed = 0;
    for (const GuildPldCartVO& entry : list) robbed += entry.robbedCount;
    Guild::SetShown(GetGameObject(), "fire", robbed > kFireAbove);
}

// The signal reaches all listening carts; one without this player in its crew changes nothing.
void CartCell::updateRob(const GuildPldCartVO& vo) {
    if (!vo.player) return;
    for (GuildPldCartVO& entry : list)
        if (entry.player && entry.player->playerId == vo.player->playerId) {
            entry = vo;
            UpdateFire();
            return;
        }
}

// Server and faction must both match, since either alone is shared with other guilds' carts.
bool CartCell::OwnCountry() const {
    const Core::UserData* user = views ? views->userData : nullptr;
    return user && serverName == user->Account.serverName_ && faction == user->Account.faction;
}

// Passing true shows the player's own country's carts and false hides them. Other carts ignore the
// flag, and a cart without a crew stays hidden either way.
void CartCell::IsHideSelfCart(bool show) {
    const bool own = OwnCountry();
    GetGameObject()->SetActive(!list.empty() && (!own || show));
    if (own) Run();
}

void CartCell::OnClickCar() {
    GuildPldService* service = views ? views->service : nullptr;
    if (!service) return;
    // The index is set before the window opens, so code run by the opening already finds the
    // clicked cart there.
    service->cartModel().currIndex = _index;
    service->windows.OpenWith(GuildPldWindows::kDeploy, "SetDeployData", {list, quality});
}

} // namespace Vek::Module::GuildPlunder
