/*
 * Fills two notice windows by finding their child objects by name and skipping most of those that
 * are absent. The result window takes the running world when it is shown, switches between its win
 * and loss panels, and on OK closes itself, leaves the war and opens the ranking, in that order.
 * The city notice shows either one centred flag with a faction name or two allied flags with a
 * common text.
 */
#include "nationwar/map/NationWarResultViews.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/status/NationWarStatus.h"
#include "player/account/UserData.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {
namespace {

// The faction names of the notice: countries 0 to 3.
std::string FactionName(int faction) {
    // A faction outside the table gives an empty name, so the notice still shows its text and the
    // city.
    const auto& names = CommonUI::CommonPlayer::FactionName3();
    return faction >= 0 && static_cast<std::size_t>(faction) < names.size()
               ? names[static_cast<std::size_t>(faction)]
               : std::string();
}

} // namespace

void NationWarResult::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"okButton", [this] { OnClickOkButton(); }}});
    // Shown over the running world, whose outcome it tells.
    OnDeferShow.Add([this] { world(NationWarUtility::world); });
    Window::Awake();
}

void NationWarResult::world(NationWar* value) {
    world_ = value;
    UpdateResult();
}

void NationWarResult::UpdateResult() {
    // Without a world or a model this counts as a loss, so exactly one of the two panels is chosen
    // in each case.
    const bool win = world_ && world_->model && world_->model->isWin;
    if (Engine::GameObject* shown = GetGameObject()->FindChild("winGO")) shown->SetActive(win);
    if (Engine::GameObject* shown = GetGameObject()->FindChild("loseGO")) shown->SetActive(!win);
}

void NationWarResult::OnClickOkButton() {
    // The ports of the world's own service come first, the shared set is the fallback. With no
    // world or model, the ranking opens for the normal war.
    const NationWarPorts& ports = world_ && world_->service && world_->service->ports
                                      ? *world_->service->ports
                                      : NationWarPorts::Shared();
    // Leaving the war drops its model: the ranking's war mode is read first.
    const bool openNW = !world_ || !world_->model || world_->model->IsOpenNW;
    ports.Close(kMenuId);
    // world_ may be empty, in which case there is no war to leave and just the ranking follows.
    if (world_ && world_->master) world_->master->ExitNationWar();
    ports.OpenRank(openNW);
}

void NationWarTakeCity::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"CloseButton", [this] { Hide(); }}});
    Window::Awake();
}

void NationWarTakeCity::SetFaction(int faction, const std::string& cityName) {
    UpdatreData(faction, cityName);
}

// Sets up the single-flag layout in full, because the same window may last have shown two flags:
// the second flag is hidden and the first goes back to the centre.
void NationWarTakeCity::UpdatreData(int faction, const std::string& cityName) {
    Engine::GameObject* root = GetGameObject();
    auto* first = root->GetComponentAt<Engine::UISprite>("flagSprite0");
    if (Engine::GameObject* second = root->FindChild("flagSprite1")) second->SetActive(false);
    if (first) {
        first->GetGameObject()->SetActive(true);
        first->GetGameObject()->SetLocalPosition(pos[0]);
        // Sprite names count from 1 while factions count from 0: faction 0 uses "faction1".
        first->spriteName = "faction" + std::to_string(faction + 1);
    }
    if (auto* label = root->GetComponentAt<Engine::UILabel>("infoLabel"))
        label->text(FactionName(faction) + Utils::Text(kTookText) + cityName);
}

void NationWarTakeCity::SetFaction(const Core::UserData& userData, const NationWarStatus& status,
                                   const std::string& cityName) {
    const int faction = static_cast<int>(userData.Account.faction);
    // When the player's own faction is the target country, its side is that country alone, so one
    // flag and its name suffice. For any other faction the two allies are shown.
    if (faction == status.targetCountry()) {
        UpdatreData(faction, cityName);
        return;
    }
    Engine::GameObject* root = GetGameObject();
    // Ally 0 goes to pos[1] (x -116) and ally 1 to pos[2] (x 134); pos[0] is the place of a lone
    // flag. Both are switched on because the single-flag layout hides the second. An allyCountry
    // of 2 gives "faction3".
    for (std::size_t i = 0; i < 2; ++i)
        if (auto* flag = root->GetComponentAt<Engine::UISprite>(i == 0 ? "flagSprite0" : "flagSprite1")) {
            flag->GetGameObject()->SetActive(true);
            flag->GetGameObject()->SetLocalPosition(pos[i + 1]);
            flag->spriteName = "faction" + std::to_string(status.allyCountry[i] + 1);
        }
    // The union text stands where the other layout puts the faction name.
    if (auto* label = root->GetComponentAt<Engine::UILabel>("infoLabel"))
        label->text(Utils::Text(kUnionText) + Utils::Text(kTookText) + cityName);
}

} // namespace Vek::Module::NationWar
