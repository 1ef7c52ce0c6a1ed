/*
 * Fills the defender window from a camp slot's figure and turns its one button into a camp
 * request. The "setData" operation or a direct setData call stores the figure and draws the
 * window; a later click reaches onDeployOrAttack, which works from that stored figure. The model's
 * isOurGuild picks both the button's text and the request sent, and is read afresh each time.
 * Without the service nothing is drawn or sent.
 */
#include "guild/war/view/GWPlayerInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "guild/view/GuildPlayerWidgets.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GWPlayer.h"
#include "guild/war/view/GuildWarViews.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <any>

namespace Vek::Module::GuildWar {
namespace {

using Guild::ChildAt;
using Guild::SetLabel;
using Guild::SetShown;

using Utils::Text;

} // namespace

void GWPlayerInfo::Awake() {
    if (!views) views = GuildWarViews::current;
    Engine::GameObject* self = GetGameObject();
    Guild::BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    Guild::BindClick(
        self, "btn", [this] { onDeployOrAttack(); }, this, "onDeployOrAttack");
    // Expects the figure, then the lit flag. The pointer form of any_cast gives null for another
    // type, so a mismatched call is ignored instead of throwing; the caller must pack exactly a
    // GWPlayer*.
    RegisterOperation("setData", [this](const UI::Parameters& args) {
        if (!args || args->size() < 2) return;
        const auto* figure = std::any_cast<GWPlayer*>(&(*args)[0]);
        const auto* lit = std::any_cast<bool>(&(*args)[1]);
        if (figure && lit) setData(*figure, *lit);
    });
    Window::Awake();
}

void GWPlayerInfo::setData(GWPlayer* gwPlayer, bool isLight) {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service || !gwPlayer) return;
    _isLight = isLight;
    _gwPlayer = gwPlayer;
    if (gwPlayer->player()) _player = gwPlayer->player();
    Engine::GameObject* self = GetGameObject();
    const GWModel& model = service->Model();
    const bool own = model.isOurGuild;
    if (_player) {
        if (auto* icon = Guild::PlayerIconAt(ChildAt(self, "playerIcon"))) icon->source(_player);
        for (int i = 0; i < kHeroSlots; ++i) {
            const std::string slot = "heroParent/Hero" + std::to_string(i);
            const bool shown = static_cast<std::size_t>(i) < _player->heros.size();
            SetShown(self, slot, shown);
            if (!shown) continue;
            // A hero word packs the star level and potential above the hero's id.
            const std::string id = std::to_string(_player->heros[static_cast<std::size_t>(i)] & kHeroIdMask);
            // A hero word of 0x0312 keeps its low byte 0x12, so the sprite is T_HeroHead_18 and
            // the label 18.
            if (auto* head = self->GetComponentAt<Engine::UISprite>(slot)) head->spriteName = kHeroHead + id;
            SetLabel(self, slot + "/id", id);
        }
    }
    // Switching off heroParent covers all the hero slots, whatever state the loop above gave each
    // one.
    const bool hidden = gwPlayer->HidesDefender();
    SetShown(self, "darkDesc", hidden);
    SetShown(self, "heroParent", !hidden);
    if (hidden) {
        SetLabel(self, "player_name", Text(kHiddenNameText));
        SetLabel(self, "battle_label", Text(kHiddenPowerText));
    } else if (_player) {
        SetLabel(self, "player_name", _player->StepAndName());
        SetLabel(self, "battle_label", std::to_string(_player->battlePoint));
    }
    SetShown(self, "btn", model.guildState != Ended && !gwPlayer->isDie());
    SetLabel(self, "btn/btn_label", Text(own ? kTakeOffText : kAttackText));
    if (Engine::GameObject* button = ChildAt(self, "btn"))
        button->SetLocalPosition({-3.f, own ? -146.f : -137.f, 0.f});
}

// The figure is held by a Ref and resolved at the click, so one that is gone sends nothing. An
// attack needs only the row and the slot's index; taking a defender off also needs the player
// record.
void GWPlayerInfo::onDeployOrAttack() {
    GWPlayer* figure = _gwPlayer.Get();
    GuildWarService* service = views ? views->service : nullptr;
    if (!figure || !figure->config() || !service) return;
    const int row = figure->config()->campId();
    if (!service->Model().isOurGuild) {
        service->sendGuildWarCampAttack(row, figure->index());
        return;
    }
    if (!_player) return;
    // Stored before the request leaves, so the id is already in the model when an answer is
    // handled.
    service->Model().revertPlayerId = static_cast<int>(_player->playerId);
    service->sendGuildWarCampSet(row, figure->index(), 0);
}

} // namespace Vek::Module::GuildWar
