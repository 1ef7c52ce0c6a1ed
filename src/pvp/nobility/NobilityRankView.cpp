/*
 * Drives the ranking window from a tab click to drawn rows. A click, or the deferred show on
 * opening, goes through OnToggleHandler, which takes the faction's list from the model, sends a
 * request with the version held and passes the list to rankListVO. That moves the one subscription
 * to the new list, so later changes redraw through UpdateRankList until the window is disabled.
 */
#include "pvp/nobility/NobilityRankView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "player/account/UserData.h"
#include "pvp/arena/LadderViewKit.h"
#include "pvp/nobility/NobilityManager.h"
#include "pvp/nobility/NobilityRankList.h"
#include "pvp/nobility/NobilityViewPorts.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

void NobilityRankView::Awake() {
    Engine::GameObject* root = GetGameObject();
    LV::OnClick(
        root, "closeBtn", [this] { Hide(); }, this, "Hide");
    for (int faction = 0; faction < static_cast<int>(NobilityModel::kFactions); ++faction)
        LV::OnClick(
            root, "tab" + std::to_string(faction), [this, faction] { OnToggleHandler(faction); }, this,
            "OnToggleHandler");
    OnDeferShow.Add([this] {
        // Opens on the player's own faction: values above 2 are capped to the last tab, and
        // without a user tab 0 opens.
        const auto& user = NobilityViewPorts::Current().user;
        OnToggleHandler(user ? static_cast<int>(std::min<std::uint32_t>(user->Account.faction, 2)) : 0);
    });
    Window::Awake();
}

void NobilityRankView::OnDisable() {
    listener_.Remove();
    shown_.reset();
    Window::OnDisable();
}

void NobilityRankView::OnToggleHandler(int faction) {
    Core::Debugger::Log("Tab Handler " + std::to_string(faction));
    NobilityViewPorts& ports = NobilityViewPorts::Current();
    if (!ports.model || !ports.nobilityManager || faction < 0 ||
        faction >= static_cast<int>(NobilityModel::kFactions))
        return;
    LV::MarkTab(GetGameObject(), static_cast<int>(NobilityModel::kFactions), faction);
    const std::shared_ptr<NobilityRankListVO> list =
        ports.model->rankLists[static_cast<std::size_t>(faction)];
    if (!list) return;
    ports.nobilityManager->SendNobilityRank(list->faction, list->version);
    rankListVO(list);
}

void NobilityRankView::rankListVO(std::shared_ptr<NobilityRankListVO> list) {
    if (list != shown_) {
        // The subscription points at the signal inside the old list, so it goes before shown_
        // releases that list.
        listener_.Remove();
        shown_ = std::move(list);
        if (shown_)
            listener_ = Engine::Subscription(&shown_->onChange,
                                             shown_->onChange.AddListener([this] { UpdateRankList(); }));
        UpdateRankList();
    } else if (shown_ && shown_->isChanged) {
        UpdateRankList();
    }
}

void NobilityRankView::UpdateRankList() {
    if (auto* list = GetGameObject()->GetComponentAt<NobilityRankList>("list")) {
        if (auto* scroll = list->GetGameObject()->GetComponent<Engine::UIScrollView>())
            scroll->ResetPosition();
        list->source(shown_ ? shown_->players : std::vector<NobilityRankRecord>{});
    }
    // Clearing the flag keeps a second click on the same tab from redrawing and scrolling back to
    // the top.
    if (shown_) shown_->isChanged = false;
}

} // namespace Vek::Module::NationWar
