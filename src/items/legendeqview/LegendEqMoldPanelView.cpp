/*
 * Chooses whose heroes the window lists and passes the selected one to the sub-views. Each showing
 * looks at the first parameter: another player's info lists that player's heroes, anything else
 * lists the player's own heroes that reach the configured bounds. SetSource then fills the head
 * row, switches the sub-views on or off and selects the first head, and the head list's handler
 * binds the hero in each sub-view.
 */
#include "items/legendeqview/LegendEqMoldPanelView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeqview/LegendBaseView.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "social/otherplayer/OtherPlayerInfo.h"
#include "widgets/icons/HeadList.h"

#include <any>

namespace Vek::Module::LegendEquip {
namespace {

constexpr const char* kHeads = "headList";

} // namespace

void LegendEqMoldPanelView::Awake() {
    Engine::GameObject* self = GetGameObject();
    // The head list takes the taps on its heads itself and reports the hero chosen.
    if (auto* heads = self->GetComponentAt<CommonUI::HeadList>(kHeads))
        heads->OnSelectHandler = [this](const CommonUI::HeadList::HeroPtr& head) {
            // The cast gives null for a head of another type, and OnHeadIconSelect ignores null.
            OnHeadIconSelect(std::dynamic_pointer_cast<Hero::HeroInfo>(head));
        };
    OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] {
        if (parameters && !parameters->empty())
            if (const auto* info =
                    std::any_cast<std::shared_ptr<OtherPlayer::OtherPlayerInfo>>(&parameters->front()))
                return otherPlayerInfo(*info);
        // Must be cleared before the own heroes are shown, or SubViewParameters would still hand
        // out the player of an earlier showing.
        _playerInfo.reset();
        SetSource(nullptr);
    });
    Window::Awake();
}

void LegendEqMoldPanelView::OnDestroy() {
    // The handler captured a bare `this`, so it is taken off the head list before the window goes.
    if (auto* heads = GetGameObject()->GetComponentAt<CommonUI::HeadList>(kHeads))
        heads->OnSelectHandler = nullptr;
    for (LegendBaseView* view : views()) view->setClose();
    Window::OnDestroy();
}

std::vector<LegendBaseView*> LegendEqMoldPanelView::views() const {
    return GetGameObject()->GetComponentsInChildren<LegendBaseView>(true);
}

void LegendEqMoldPanelView::otherPlayerInfo(std::shared_ptr<OtherPlayer::OtherPlayerInfo> info) {
    _playerInfo = std::move(info);
    if (!_playerInfo) return SetSource(nullptr);
    // A local list is enough here, since SetSource copies it into heroes_.
    const HeroList shown(_playerInfo->heros.begin(), _playerInfo->heros.end());
    Core::Debugger::Log("LegendEqMold: another player's " + std::to_string(shown.size()) +
                        " heroes, read-only");
    SetSource(&shown);
}

void LegendEqMoldPanelView::SetSource(const HeroList* heroes) {
    if (heroes) {
        heroes_ = *heroes;
    } else {
        heroes_.clear();
        LegendEqConfigManager* config = Config();
        Hero::UserHeroData* roster = Hero::UserHeroData::instance;
        if (config && roster) {
            const int potential = config->LEHeroPotential();
            const int step = config->LEHeroStar();
            heroes_ = roster->GetAll(
                [potential, step](const Hero::HeroInfo& hero) {
                    // Both bounds are inclusive: a hero exactly at the required potential and step
                    // level is listed.
                    return hero.potential() >= potential && hero.upstepLevel() >= step;
                },
                true, nullptr);
        }
    }
    Engine::GameObject* self = GetGameObject();
    auto* heads = self->GetComponentAt<CommonUI::HeadList>(kHeads);
    if (heads) heads->ShowHeroes(heroes_);
    const bool any = !heroes_.empty();
    SetLabel(self, "warnLabel", any ? std::string() : Text(kNoHeroText));
    for (LegendBaseView* view : views()) view->GetGameObject()->SetActive(any);
    // Selecting comes after the sub-views are switched on. A view may hide itself while binding a
    // hero, as the quench view does below refine step 1, and switching it on afterwards would undo
    // that.
    if (any && heads) heads->SetSelectIndex(0);
}

// The sub-views read a non-empty list as the sign that the hero belongs to another player, so the
// own case has to return an empty one.
std::vector<std::any> LegendEqMoldPanelView::SubViewParameters() const {
    if (_playerInfo) return {_playerInfo};
    return {};
}

void LegendEqMoldPanelView::OnHeadIconSelect(const std::shared_ptr<Hero::HeroInfo>& hero) {
    // A missing hero or hero record leaves the previous binding in place. The views receive a bare
    // pointer, so the owning HeroInfo has to outlive the binding.
    if (hero && hero->heroVO)
        for (LegendBaseView* view : views()) view->setheroData(hero->heroVO.get(), SubViewParameters());
}

} // namespace Vek::Module::LegendEquip
