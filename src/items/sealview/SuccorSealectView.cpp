/*
 * Lets the player choose a main hero and an assisting hero and passes the pair to SealManager.
 * Awake wires the buttons and puts off the filling to OnDeferShow; onShow then fills the main hero
 * list and has resetSuccorHeros sort and fill the assisting kinds. The window stores no choice
 * itself: OnClickSure reads it back from the two list components.
 */
#include "items/sealview/SuccorSealectView.h"

#include "core/Debugger.h"
#include "heroes/core/HeroInfo.h"
#include "items/seals/SealManager.h"
#include "items/sealview/SealViews.h"
#include "items/sealview/SuccorHeroList.h"
#include "items/sealview/SuccorMainHeroList.h"
#include "ui/framework/MenuManager.h"
#include "ui/util/RuleManager.h"

#include <algorithm>

namespace Vek::Module::Seal {

void SuccorSealectView::SortKinds(std::vector<std::shared_ptr<SuccorVO>>& kinds) {
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) {
        // Only state 1 counts as activated; all other states form one group. Ids 7 (state 1), 3
        // (state 0) and 5 (state 1) end up as 5, 7, 3.
        if ((a->state() == 1) != (b->state() == 1)) return a->state() == 1;
        return a->id() < b->id();
    });
}

void SuccorSealectView::Awake() {
    Engine::GameObject* self = GetGameObject();
    SealViews::OnClick(
        self, "BtnSure", [this] { OnClickSure(); }, this);
    SealViews::OnClick(
        self, "BtnRule", [this] { OpenRule(); }, this);
    SealViews::OnClick(
        self, "BtnClose",
        [] {
            if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(SealViews::kSuccorSelectMenu);
        },
        this);
    OnDeferShow.Add([this] {
        if (SealViews::sealManager)
            SealViews::SetLabel(GetGameObject(), "Info", SealViews::sealManager->model().infoText);
        onShow();
    });
    Window::Awake();
}

void SuccorSealectView::onShow() {
    SealManager* manager = SealViews::sealManager;
    if (!manager) return;
    if (auto* list = GetGameObject()->GetComponentAt<SuccorMainHeroList>("MainList"))
        list->resetHeroIcon(*manager);
    // The list gets its avatar object before resetSuccorHeros calls SetData on it.
    if (auto* kinds = GetGameObject()->GetComponentAt<SuccorHeroList>("HeroList"))
        kinds->avatar = GetGameObject()->FindChild("Avatar");
    resetSuccorHeros();
}

void SuccorSealectView::resetSuccorHeros() {
    SealManager* manager = SealViews::sealManager;
    if (!manager) return;
    // This sorts the model's own vector in place, so other readers of succors see the new order
    // too.
    SortKinds(manager->model().succors);
    if (auto* kinds = GetGameObject()->GetComponentAt<SuccorHeroList>("HeroList"))
        kinds->SetData(manager->model().succors, manager->model().reforceHero, manager);
}

void SuccorSealectView::OpenRule() { Rule::RuleManager::OpenRule(kRule); }

void SuccorSealectView::OnClickSure() {
    SealManager* manager = SealViews::sealManager;
    auto* kinds = GetGameObject()->GetComponentAt<SuccorHeroList>("HeroList");
    auto* list = GetGameObject()->GetComponentAt<SuccorMainHeroList>("MainList");
    // An assisting hero must be chosen; without one the click does nothing and the window stays
    // open.
    if (!manager || !kinds || !kinds->chosen()) return;
    const auto& main = list ? list->selectedMainHero() : nullptr;
    // The main hero is optional: with no list or no selection, uid 0 is sent.
    const int mainUid = main ? static_cast<int>(main->uid()) : 0;
    Core::Debugger::Log("SuccorSealectView: main hero " + std::to_string(mainUid) + " with assisting hero " +
                        std::to_string(kinds->chosen()->id()));
    manager->ReforceSelect(mainUid, kinds->chosen()->id());
    Hide();
}

} // namespace Vek::Module::Seal
