/*
 * Shows who holds a chosen plot of a siege city and lets the player rob it when the two factions
 * differ. A grow-up operation delivers position, user id and city; SetGrowup stores them, looks up
 * the city's row and repaints from the tip the siege model holds. RobVerdict picks the texts and
 * the button state without touching the scene. A click then checks stamina, closes the window and
 * sends the stored three values.
 */
#include "pvp/siege/view/SiegePlayTipPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "guild/view/GuildViewKit.h"
#include "pvp/heads/PlayerHeroes.h"
#include "pvp/siege/model/SiegeManager.h"
#include "pvp/siege/view/SiegeViewKit.h"
#include "ui/text/NumberUtil.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::NationWar {

SiegePlayTipPanelView::Verdict SiegePlayTipPanelView::RobVerdict(
    std::uint32_t pos, bool guardedCity, const SiegePlayerVO* palace, std::uint32_t targetFaction,
    const std::string& targetName, std::uint32_t ownFaction, const std::string& ownName) {
    // The guard is tested before the factions, since it also bars a target of another faction:
    // position 3 in a guarded city, palace and target both of faction 2, player of faction 1,
    // gives text 895 and no challenge. Position 0 is the palace, which does not guard itself.
    if (pos != 0 && guardedCity && palace && palace->player_id != 0 && palace->faction_id == targetFaction)
        return {kSameSideText, kGuardedText, false};
    if (targetFaction != ownFaction) return {kEnemyText, 0, true};
    // Equal step-and-name means the player's own plot, which gets no description.
    return {kSameSideText, targetName == ownName ? 0 : kSameFactionText, false};
}

void SiegePlayTipPanelView::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this, {{"challegeBtn", [this] { attakClick(); }}, {"closeBtn", [this] { Hide(); }}});
    RegisterOperation(SiegeManager::kGrowupMethod, [this](const UI::Parameters& args) {
        if (!args || args->size() < 3) return;
        // The pointer form of any_cast yields null on another type instead of throwing, so
        // arguments that are not exactly std::uint32_t are ignored.
        const auto* pos = std::any_cast<std::uint32_t>(&(*args)[0]);
        const auto* uid = std::any_cast<std::uint32_t>(&(*args)[1]);
        const auto* city = std::any_cast<std::uint32_t>(&(*args)[2]);
        if (pos && uid && city) SetGrowup(*pos, *uid, *city);
    });
    Window::Awake();
}

void SiegePlayTipPanelView::SetGrowup(std::uint32_t pos, std::uint32_t uid, std::uint32_t cityId) {
    _pos = pos;
    _uid = uid;
    cityId_ = cityId;
    SiegeManager* service = Service();
    // The row has to be renewed before updateView, which reads the guard flag and the item icon
    // from it.
    config_ = service ? service->getConfigInfo(cityId) : nullptr;
    updateView();
}

void SiegePlayTipPanelView::updateView() {
    SiegeManager* service = Service();
    if (!service) return;
    SiegeModel& model = service->Model();
    const auto& target = model.siegeTipVO.playerInfo;
    if (!target) return;
    Engine::GameObject* self = GetGameObject();
    if (auto* icon = self->GetComponentAt<CommonUI::PlayerIcon>("playerIcon")) icon->source(target);
    PlayerHeroes::Show(self->FindChild("heroIconList"), target.get());
    SetSprite(self, "faction_sp", "T_CommonUI_SmallCountryFlag" + std::to_string(target->faction));
    Guild::SetLabel(self, "player_name", target->ServerStepAndName());
    Guild::SetLabel(self, "battle_label",
                    Text(kBattleText) + Utils::NumberUtil::FormatNumber(target->battlePoint));
    Guild::SetLabel(self, "source_info", std::to_string(model.siegeTipVO.robNum));
    if (config_) SetSprite(self, "moneyIcon", service->getSuffix(config_->itemId()));
    Guild::SetLabel(self, "cost_power", std::to_string(service->siegeEndurance()));
    const auto& ownPort = SiegeViewPorts::Current().ownPlayer;
    const auto own = ownPort ? ownPort() : nullptr;
    const SiegePlot palace = model.cityVO.GetPlayerVo(0);
    const Verdict verdict =
        RobVerdict(_pos, config_ && config_->isGuard() == 1, palace.get(), target->faction,
                   target->StepAndName(), own ? own->faction : 0, own ? own->StepAndName() : std::string());
    Guild::SetLabel(self, "isSelfDesc", Text(verdict.isSelfDesc));
    Guild::SetLabel(self, "desc", verdict.desc != 0 ? Text(verdict.desc) : std::string());
    Guild::SetShown(self, "challegeBtn", verdict.challenge);
}

void SiegePlayTipPanelView::attakClick() {
    SiegeManager* service = Service();
    if (!service) return;
    // Stamina equal to the cost is enough: 5 against 5 passes.
    if (!CanAfford(service->Model().cityVO.stamina, service->siegeEndurance()))
        return ShowSysmsg(kNoStaminaMessage);
    if (const auto& close = SiegeViewPorts::Current().closeMenu) close(kMenuId);
    service->on_CS_SiegeRob(_uid, _pos, cityId_);
}

} // namespace Vek::Module::NationWar
