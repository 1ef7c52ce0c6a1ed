/*
 * Shows the kings of one tournament term and pages through the terms. The page is stage1_term in
 * the service's model, not a field of the window: UpPage and DownPage change it there and redraw
 * through UpdataKingHouse, so the chosen term outlasts the window's hiding. Each redraw first
 * clears the label and pedestals, then fills what the term has and sets the paging buttons.
 */
#include "pvp/tournament/view/GlobalPVPKingView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/view/GlobalPVPKingPlayer.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/text/StringUtils.h"

#include <cstddef>

namespace Vek::Module::NationWar {

namespace {

std::string TermLine(std::uint32_t term) {
    // If the pattern can't be formatted, it is shown as it stands instead of an empty label.
    const std::string pattern = TournamentText(GlobalPVPKingView::kTermText);
    return Utils::StringUtils::Format(pattern, {std::to_string(term)}).value_or(pattern);
}

// The order of the children is the order of the ranks: the first child takes the first king.
// Without the "players" object the list is empty and nothing is drawn.
std::vector<Engine::GameObject*> Pedestals(Engine::GameObject* window) {
    Engine::GameObject* players = Child(window, "players");
    return players ? players->Children() : std::vector<Engine::GameObject*>{};
}

} // namespace

void GlobalPVPKingView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"CloseButton", [this] { CloseView(); }},
                                         {"lefBtn", [this] { UpPage(); }},
                                         {"rightBtn", [this] { DownPage(); }}});
    OnDeferShow.Add([this] { Initialization(); });
    OnDeferHide.Add([this] { OnHideDestroy(); });
    Window::Awake();
}

void GlobalPVPKingView::Initialization() { UpdataKingHouse(); }

void GlobalPVPKingView::OnHideDestroy() { ClearnKingHouse(); }

void GlobalPVPKingView::ClearnKingHouse() {
    SetLabel(Child(GetGameObject(), "numLabel"), "");
    for (Engine::GameObject* pedestal : Pedestals(GetGameObject())) SetShown(pedestal, false);
}

void GlobalPVPKingView::UpdataKingHouse() {
    // The fill below only switches pedestals on, so those of the term shown before must be hidden
    // first.
    ClearnKingHouse();
    const GlobalPVPService* service = TournamentService();
    if (!service) return;
    const GlobalPVPModel& model = service->model;
    Engine::GameObject* numLabel = Child(GetGameObject(), "numLabel");
    // With no terms, or none chosen, the title falls back to term 1 and no pedestal is shown.
    // Leaving here also keeps a term of 0 away from the subtraction below.
    if (model.stage1_maxTerm == 0 || model.stage1_term == 0) {
        SetLabel(numLabel, TermLine(1));
        FixBtnShow();
        return;
    }
    SetLabel(numLabel, TermLine(model.stage1_term));
    // A term the server sent no record for shows no pedestal.
    const std::size_t at = model.stage1_term - 1;
    // Terms count from 1 and the list from 0: term 3 reads entry 2.
    if (at < model.stage1_kingList.size()) {
        const auto& kings = model.stage1_kingList[at].kinglist;
        const std::vector<Engine::GameObject*> pedestals = Pedestals(GetGameObject());
        // Kings beyond the number of pedestals are left out. A null king leaves its own pedestal
        // hidden without moving the others up: if the second is null, the third is still drawn as
        // rank 3.
        for (std::size_t i = 0; i < kings.size() && i < pedestals.size(); ++i) {
            auto* pedestal = pedestals[i]->GetComponent<GlobalPVPKingPlayer>();
            if (!pedestal || !kings[i]) continue;
            SetShown(pedestals[i], true);
            pedestal->UpdateKingAvatar(static_cast<int>(i) + 1, *kings[i]);
        }
    }
    FixBtnShow();
}

void GlobalPVPKingView::FixBtnShow() {
    const GlobalPVPService* service = TournamentService();
    if (!service) return;
    const GlobalPVPModel& model = service->model;
    Engine::GameObject* left = Child(GetGameObject(), "lefBtn");
    Engine::GameObject* right = Child(GetGameObject(), "rightBtn");
    if (model.stage1_kingList.empty()) {
        SetShown(left, false);
        SetShown(right, false);
        return;
    }
    const std::uint32_t term = model.stage1_term, last = model.stage1_maxTerm;
    // A page outside the terms leaves the buttons as they are.
    if (term == 0 || last == 0 || term > last) return;
    // Of 5 terms, the first shows just the right button, the last just the left, and those between
    // show both. A single term hides both.
    SetShown(left, term > 1);
    SetShown(right, term < last);
}

void GlobalPVPKingView::UpPage() {
    GlobalPVPService* service = TournamentService();
    // Stops at term 1, so paging can't bring the term down to 0, which stands for no term in
    // UpdataKingHouse.
    if (!service || service->model.stage1_term <= 1) return;
    --service->model.stage1_term;
    UpdataKingHouse();
}

void GlobalPVPKingView::DownPage() {
    GlobalPVPService* service = TournamentService();
    // Equal counts as the end, so the term never passes stage1_maxTerm by paging.
    if (!service || service->model.stage1_term >= service->model.stage1_maxTerm) return;
    ++service->model.stage1_term;
    UpdataKingHouse();
}

void GlobalPVPKingView::CloseView() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    // The window doesn't hide itself; it asks the port to close its menu, and without that port
    // the click does nothing.
    if (ports.closeMenu) ports.closeMenu(kMenuId);
}

} // namespace Vek::Module::NationWar
