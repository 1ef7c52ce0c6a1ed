/*
 * Shows one crew member in a window and turns a press of its button into a request to the service.
 * The "SetPlayerData" operation picks an overload by the type of its first argument; the overload
 * resets the fields, sets panelIndex and copies the records, and Begin then redraws from those
 * fields. panelIndex is the mode switch that Begin, UpdateBtn, updateInfo and OnClickBtn read, so
 * it must be set before they run. Data that arrives before Start is just stored, and Start does
 * the first drawing.
 */
#include "guild/clash/view/GuildPldPlayerView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/view/GuildPldViewKit.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "heroes/core/HeroInfo.h"
#include "player/account/UserData.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/HeroIconList.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>

namespace Vek::Module::GuildPlunder {
namespace {

constexpr float kIconGap = 10.f;

template <class T>
const T* PlayerArgAt(const UI::Parameters& args, std::size_t index) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so callers
    // can probe an argument for one type after another.
    return args && index < args->size() ? std::any_cast<T>(&(*args)[index]) : nullptr;
}

} // namespace

// The robbed count sits almost on the battle points here (y 97 against 100), which does not show
// because updateInfo hides "robedCount" in the deployment mode.
const GuildPldPlayerView::Layout GuildPldPlayerView::topPos0{
    {-93, 150, 0}, {-85, 100, 0}, {-85, 97, 0}, {-85, 66, 0}};
const GuildPldPlayerView::Layout GuildPldPlayerView::topPos1{
    {-93, 167, 0}, {-85, 125, 0}, {-85, 97, 0}, {-85, 66, 0}};

void GuildPldPlayerView::Awake() {
    if (!views) views = GuildPldViews::current;
    Engine::GameObject* self = GetGameObject();
    Guild::BindClick(
        self, "Btn", [this] { OnClickBtn(); }, this, "OnClickBtn");
    Guild::BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    // Arguments are the cart record, the member and, for a GuildPldCartVO, an optional int quality
    // that falls back to 0. A call with no member or with another cart type changes nothing.
    RegisterOperation("SetPlayerData", [this](const UI::Parameters& args) {
        const auto* member = PlayerArgAt<GPReadyPlayerVo>(args, 1);
        if (!member) return;
        if (const auto* cart = PlayerArgAt<GPReadyCartVO>(args, 0)) {
            SetPlayerData(*cart, *member);
        } else if (const auto* entry = PlayerArgAt<GuildPldCartVO>(args, 0)) {
            const int* qlt = PlayerArgAt<int>(args, 2);
            SetPlayerData(*entry, *member, qlt ? *qlt : 0);
        } else {
            return;
        }
        // Before Start the data only waits in the fields; a window that is already running has to
        // be redrawn here, as Start will not run again.
        if (IsHadStarted()) Begin();
    });
    Window::Awake();
}

void GuildPldPlayerView::Start() {
    Window::Start();
    Begin();
}

// Both overloads call this first, so nothing of the previous member survives where a record sets
// no value. The -1 values mark "unknown" and are tested before any request or resource lookup.
// panelIndex is left to the caller.
void GuildPldPlayerView::clearData() {
    player.reset();
    quality = cardId = playerPos = -1;
    isNpc = false;
    robbedCount = selfRobStatus = 0;
    heroes.clear();
}

void GuildPldPlayerView::SetPlayerData(const GPReadyCartVO& readyVO, const GPReadyPlayerVo& playerVO) {
    clearData();
    panelIndex = kDeployPanel;
    quality = readyVO.quality;
    cardId = readyVO.carId;
    player = playerVO.player;
    playerPos = playerVO.Pos;
    // heroInfos holds one hero list per crew position. A position outside it leaves heroes empty,
    // and entries without info are dropped.
    if (playerPos >= 0 && static_cast<std::size_t>(playerPos) < readyVO.heroInfos.size())
        for (const GPReadyHero& hero : readyVO.heroInfos[static_cast<std::size_t>(playerPos)])
            if (hero.info) heroes.push_back(hero.info);
}

// Cart map mode: the heroes come straight from the cart, with null entries dropped. cardId stays
// -1, since only the deployment action uses it.
void GuildPldPlayerView::SetPlayerData(const GuildPldCartVO& cartVO, const GPReadyPlayerVo& playerVO,
                                       int qlt) {
    clearData();
    panelIndex = kCartPanel;
    quality = qlt;
    player = playerVO.player;
    playerPos = playerVO.Pos;
    for (const auto& hero : cartVO.heroes)
        if (hero) heroes.push_back(hero);
    robbedCount = cartVO.robbedCount;
    selfRobStatus = cartVO.slefRobStatus;
    isNpc = cartVO.isNpc;
}

// The order matters. updateInfo writes the heads and battle points of a normal player, which
// updateCartInfo then replaces for an NPC crew. Place comes last because it measures the caption
// that the update step has just written.
void GuildPldPlayerView::Begin() {
    UpdateBtn();
    updateInfo();
    if (panelIndex == kCartPanel) {
        updateCartInfo();
        Place(topPos1);
    } else {
        updateDeployInfo();
        Place(topPos0);
    }
}

bool GuildPldPlayerView::OwnMember() const {
    return player && views && views->userData && player->playerId == views->userData->Account.playerId;
}

// Allows the member shown, or anyone whose job value is at least DeployJob. Without a service,
// only the first case can pass.
bool GuildPldPlayerView::MayAct() const {
    GuildPldService* service = views ? views->service : nullptr;
    return OwnMember() || (service && service->model().selfJob >= service->DeployJob());
}

void GuildPldPlayerView::UpdateBtn() {
    Engine::GameObject* self = GetGameObject();
    GuildPldService* service = views ? views->service : nullptr;
    if (!service) return;
    if (panelIndex == kCartPanel) {
        const GuildPldCartModel& carts = service->cartModel();
        // An index outside guildIds gives guild 0, which counts as another guild unless
        // selfGuildId is 0 too.
        const std::uint32_t guildId =
            carts.currIndex >= 0 && static_cast<std::size_t>(carts.currIndex) < carts.guildIds.size()
                ? carts.guildIds[static_cast<std::size_t>(carts.currIndex)]
                : 0;
        // Button and tip exclude each other: another guild's cart offers the action, the own
        // guild's cart shows the tip instead.
        const bool other = static_cast<int>(guildId) != service->model().selfGuildId;
        Guild::SetShown(self, "Btn", other);
        Guild::SetShown(self, "tipLabel", !other);
        if (other) Guild::SetLabel(self, "Btn/btnLabel", Kit::Text(btnText[1]));
        return;
    }
    Guild::SetShown(self, "tipLabel", false);
    Guild::SetShown(self, "Btn", MayAct());
    Guild::SetLabel(self, "Btn/btnLabel", Kit::Text(btnText[0]));
}

void GuildPldPlayerView::ShowHeads(const std::vector<std::shared_ptr<Hero::HeroInfo>>& shown) {
    auto* list = GetGameObject()->GetComponentAt<CommonUI::HeroIconList>("heroIconList");
    if (!list) return;
    std::vector<std::shared_ptr<CommonUI::IHeadHero>> heads(shown.begin(), shown.end());
    // The list gets at most kHeroSlots heads; of seven heroes the last two are cut.
    if (heads.size() > kHeroSlots) heads.resize(kHeroSlots);
    list->source(heads);
}

// Draws what both modes share. With no player the heads, name and battle points are blanked, so
// the previous member does not stay on screen.
void GuildPldPlayerView::updateInfo() {
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "robedCount", panelIndex == kCartPanel);
    if (auto* icon = self->GetComponentAt<CommonUI::PlayerIcon>("playerIcon")) icon->source(player);
    ShowHeads(player ? heroes : std::vector<std::shared_ptr<Hero::HeroInfo>>{});
    Guild::SetLabel(self, "player_name", player ? player->StepAndName() : std::string());
    Guild::SetLabel(
        self, "battle_label",
        player ? Kit::Caption(kBattlePointText, std::to_string(player->battlePoint)) : std::string());
}

void GuildPldPlayerView::updateDeployInfo() {
    Engine::GameObject* self = GetGameObject();
    Guild::SetLabel(self, "moneyConst", Kit::Text(kShareText));
    if (quality >= 0 && playerPos >= 0 && views && views->service)
        Guild::SetLabel(
            self, "moneyValue",
            Kit::Caption(kLoadText, std::to_string(views->service->GeneralSource(quality, playerPos))));
}

// The slots start at zero, so a null row yields five empty slots and a row of three heroes yields
// its three ids and two zeros. The min keeps the copy inside the array.
std::array<int, GuildPldPlayerView::kHeroSlots> GuildPldPlayerView::GetNpcHeros(const GPNpcLegion* row) {
    std::array<int, kHeroSlots> slots{};
    if (!row) return slots;
    const std::size_t shown = std::min<std::size_t>(row->heros.size(), kHeroSlots);
    std::copy_n(row->heros.begin(), shown, slots.begin());
    return slots;
}

void GuildPldPlayerView::updateCartInfo() {
    Engine::GameObject* self = GetGameObject();
    GuildPldService* service = views ? views->service : nullptr;
    Guild::SetLabel(self, "moneyConst", Kit::Text(kLossText));
    Guild::SetLabel(self, "robedCount", Kit::Caption(kRobbedText, std::to_string(robbedCount) + "/3"));
    if (!service) return;
    if (quality >= 0 && playerPos >= 0)
        Guild::SetLabel(self, "moneyValue",
                        Kit::Caption(kLoadText, std::to_string(service->LostSource(quality, playerPos, 1))));
    // What follows is for NPC crews alone; a real player keeps the heads and battle points from
    // updateInfo.
    if (!isNpc || !player) return;
    // The legion id is the low 32 bits of params2; the mask drops the upper half, so 0x500000007
    // looks up legion 7.
    const GPNpcLegion* row = service->GetNpcLegion(static_cast<int>(player->params2 & 0xFFFFFFFFu));
    std::vector<std::shared_ptr<Hero::HeroInfo>> npc;
    for (const int id : GetNpcHeros(row))
        if (id != 0)
            if (auto hero = Hero::HeroInfo::CreateInstance(id, false)) npc.push_back(std::move(hero));
    ShowHeads(npc);
    // A legion that is not found shows 0 battle points, together with the empty head list its zero
    // slots produce.
    Guild::SetLabel(self, "battle_label",
                    Kit::Caption(kBattlePointText, std::to_string(row ? row->battlePoint() : 0)));
}

void GuildPldPlayerView::Place(const Layout& layout) {
    Engine::GameObject* self = GetGameObject();
    const std::pair<const char*, Engine::Vector3> places[] = {{"player_name", layout.name},
                                                              {"battle_label", layout.battle},
                                                              {"robedCount", layout.robbed},
                                                              {"moneyConst", layout.caption}};
    for (const auto& [path, at] : places)
        if (Engine::GameObject* label = Guild::ChildAt(self, path)) label->SetLocalPosition(at);
    Engine::GameObject* caption = Guild::ChildAt(self, "moneyConst");
    Engine::GameObject* icon = Guild::ChildAt(self, "moneyIcon");
    if (!caption || !icon) return;
    const auto* label = caption->GetComponent<Engine::UILabel>();
    const float width = label ? static_cast<float>(label->width()) : 0.f;
    // Puts the icon just right of the caption, whatever its text length: with the caption at x -85
    // and 60 wide, the icon lands at -85 + 60 + 10 = -15. Without a label the width counts as 0.
    icon->SetLocalPosition({layout.caption.x + width + kIconGap, layout.caption.y, layout.caption.z});
}

// Checks the state again at the time of the click, because the button was set up at the last Begin
// and the model may have changed since.
void GuildPldPlayerView::OnClickBtn() {
    GuildPldService* service = views ? views->service : nullptr;
    if (!service || !player) return;
    if (panelIndex == kDeployPanel) {
        if (service->model().status != 2) {
            views->Sysmsg(kNotDeployingMessage);
            return;
        }
        // Status is tested before the right to act, so a wrong status gives a message while a
        // missing right ends silently.
        if (!MayAct()) return;
        if (cardId >= 0 && playerPos >= 0) service->SendCartEnter(cardId, playerPos, 1);
        return;
    }
    if (player->guildName == service->model().selfGuildName) return;
    // canAttack holds back NPC targets only; a rob request on a real player goes out without this
    // test.
    if (isNpc && !service->cartModel().canAttack) {
        views->Sysmsg(kAlreadyRobbedMessage);
        return;
    }
    service->SendRob(player->playerId, isNpc);
}

} // namespace Vek::Module::GuildPlunder
