/*
 * Fills the option menu and animates its buttons. ShowView settles which menus to offer, drops the
 * hidden ones, replaces the old buttons with copies of the template and places each one by its
 * index among the visible options. PlayEntry then starts a button's fade and its two moves. The
 * view is switched on at the end, so a call that returns early leaves the old buttons and the
 * visibility as they were.
 */
#include "player/cityview/ImperialCityOptionView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "player/city/ImperialCityService.h"
#include "player/cityview/CityViewServices.h"
#include "player/cityview/ImperialCityOptionCell.h"
#include "player/cityview/OptionLayout.h"
#include "proto/ManorStructure.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"

#include <algorithm>

namespace Vek::Module::ImperialCity {

void ImperialCityOptionView::Awake() {
    FindParts();
    MView::Awake();
}

void ImperialCityOptionView::FindParts() {
    // A pre-built home city hides the view before it ever woke: the first show finds its parts.
    if (services == nullptr) services = CityViewServices::current;
    // The container itself marks the parts as found: while it is null, a later call searches
    // again.
    if (cellContainer_) return;
    Engine::GameObject* self = GetGameObject();
    cellContainer_ = self->FindChild("Cells");
    template_ = self->FindChild("OptionTemplate");
    if (template_) template_->SetActive(false);
    if (Engine::GameObject* background = self->FindChild("Bg"))
        Engine::UIEventListener::Get(background)->onClick = {[this](Engine::GameObject*) { HideView(); },
                                                             this, "OnClick"};
}

void ImperialCityOptionView::HideView() { GetGameObject()->SetActive(false); }

ImperialCityOptionCell* ImperialCityOptionView::GetOptionCell(std::int32_t menuId) const {
    // A linear search over the buttons of the last ShowView; a menu that was hidden or not offered
    // gives null.
    const auto it = std::find_if(optionCells_.begin(), optionCells_.end(),
                                 [menuId](auto* c) { return c->OpId() == menuId; });
    return it == optionCells_.end() ? nullptr : *it;
}

void ImperialCityOptionView::PlayEntry(Engine::GameObject& button, Engine::Vector3 at, float delay) {
    auto* fade = button.GetComponent<Engine::TweenAlpha>();
    const std::vector<Engine::TweenPosition*> moves = button.GetComponents<Engine::TweenPosition>();
    // The rise and the settling each need a position tween of their own, so fewer than two means
    // no animation.
    if (!fade || moves.size() < 2) {
        // A template without the entry animation puts the button where the rise ends.
        button.SetLocalPosition(at + kRest);
        return;
    }
    // It fades in as it rises past its rest and settles back onto it.
    button.SetLocalPosition(at);
    // The fade waits for its delay, so the button has to be transparent beforehand or it would
    // stand visible at its starting place.
    if (auto* widget = button.GetComponent<Engine::UIWidget>()) widget->alpha(0.f);
    fade->from = 0.f;
    fade->to = 1.f;
    fade->delay = delay;
    moves[0]->from = at;
    moves[0]->to = at + kRise;
    moves[0]->delay = delay;
    moves[1]->from = at + kRise;
    moves[1]->to = at + kRest;
    // The settling starts when the rise ends: with a delay of 0.1 and a rise lasting 0.2, it
    // begins at 0.3. From a start at y = 0 the button climbs to 115 and comes back to 105.
    moves[1]->delay = delay + moves[0]->duration;
    for (Engine::UITweener* tween :
         {static_cast<Engine::UITweener*>(fade), static_cast<Engine::UITweener*>(moves[0]),
          static_cast<Engine::UITweener*>(moves[1])})
        tween->PlayForward();
}

void ImperialCityOptionView::ShowView(std::int32_t structureId,
                                      std::optional<std::vector<std::int32_t>> list) {
    FindParts();
    // A view anchored to the screen takes its height from it before the rows are laid out.
    if (Engine::UIWidget* own = GetGameObject()->GetComponent<Engine::UIWidget>()) own->UpdateAnchors();
    if (!services || !services->service || !template_ || !cellContainer_) return;
    ImperialCityService& service = *services->service;
    ImperialCityStructureVO* vo = nullptr;
    // No list and an empty list differ: without one the structure's own options are used, while an
    // empty one shows the view without buttons. For a given list vo stays null, so the cells have
    // no record.
    if (!list) {
        vo = service.GetStructureVO(structureId);
        if (!vo || !vo->infoConfig || vo->infoConfig->optionIds.empty()) return;
        list = vo->infoConfig->optionIds;
    }
    const auto& hidden = service.Model().hideMenuIdList;
    auto isHidden = [&hidden](std::int32_t menu) {
        return std::find(hidden.begin(), hidden.end(), menu) != hidden.end();
    };
    // Counted before the buttons are made, because a slot depends on the total as well as on the
    // index. Five options with one hidden give n = 4 and indices 0 to 3, without a gap.
    const auto n = static_cast<std::int32_t>(
        std::count_if(list->begin(), list->end(), [&](auto m) { return !isHidden(m); }));
    for (Engine::GameObject* child : cellContainer_->Children()) Engine::Object::Destroy(child);
    // The pointers belong to the buttons just given up, so they must go before GetOptionCell can
    // meet them.
    optionCells_.clear();
    const Engine::UIWidget* templateWidget = template_->GetComponent<Engine::UIWidget>();
    const int W = templateWidget ? templateWidget->width() : 100,
              H = templateWidget ? templateWidget->height() : 100;
    const Engine::UIWidget* viewWidget = GetGameObject()->GetComponent<Engine::UIWidget>();
    const int V = viewWidget ? viewWidget->height() : 0;
    std::int32_t c = 0;
    for (std::int32_t menu : *list) {
        if (isHidden(menu)) continue;
        Engine::GameObject* button = Engine::Object::Instantiate(*template_, cellContainer_);
        button->SetName(std::to_string(menu));
        button->SetActive(true);
        const OptionSlot slot = OptionPosition(c, n, W, H, V, gap);
        PlayEntry(*button, {slot.x, slot.y, 0}, slot.delay);
        auto* cell = button->GetComponent<ImperialCityOptionCell>();
        if (!cell) continue;
        cell->services = services;
        cell->Vo(vo);
        cell->OpId(menu);
        // The refresh reads the record and the menu id to find the red point, so both are set
        // first. On a new button it also runs Init.
        cell->UpdateView();
        const UI::MenuConfig* row =
            services->menuManager ? services->menuManager->GetMenuConfig(menu) : nullptr;
        std::string name = row ? row->name : std::to_string(menu);
        if (menu == kImperialCityUpLevelMenu && vo && vo->ms) {
            // Construction in progress wins over the other two texts: with buildTm above 0 the
            // building text shows even if a next level exists. The highest-level text is left for
            // a structure that is neither building nor has a next level.
            const int text = vo->ms->buildTm > 0   ? ImperialCityOptionCell::kUpLevelBuildingText
                             : vo->nextLevelConfig ? ImperialCityOptionCell::kUpLevelText
                                                   : ImperialCityOptionCell::kHighestLevelText;
            name = services->Text(text);
        }
        cell->SetName(name, row ? row->assetName : std::string());
        optionCells_.push_back(cell);
        ++c;
    }
    GetGameObject()->SetActive(true);
}

} // namespace Vek::Module::ImperialCity
