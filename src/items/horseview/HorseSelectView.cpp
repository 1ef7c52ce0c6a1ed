/*
 * Lets the player mark a fixed number of horses from a filtered pack list and hands them to the
 * opener. RefershData starts each round: it sets the limit and star grade, empties the choice,
 * fills the grid and attaches the click handler. OnClickItem then toggles horses in
 * selectItemList_, and OnClickSelect passes that list on once it is full. The list is taken when
 * RefershData runs and does not follow later pack changes.
 */
#include "items/horseview/HorseSelectView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemGrid.h"
#include "items/horses/HorseItem.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HorseWindowServices.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Horse {

HorseSelectView::HorseSelectView() = default;
// Copies the base alone; the choice, the limit and the callback start out fresh in a clone.
HorseSelectView::HorseSelectView(const HorseSelectView& other) : CloneableComponent(other) {}
HorseSelectView::~HorseSelectView() = default;

bool HorseSelectView::Listed(const HorseItem& horse, int stars) {
    return horse.Stars() == stars && !horse.horseAwakeConfig && horse.Color() == kColour;
}

void HorseSelectView::Awake() {
    Engine::GameObject* self = GetGameObject();
    grid_ = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                       self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    selectLabel = self->GetComponentAt<Engine::UILabel>("SelectLabel");
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 // The choice is emptied before closing, so a
                                                 // cancelled round leaves nothing in Chosen().
                                                 OnClickClose();
                                                 CloseView();
                                             }},
                                            {"BtnSelect", [this] { OnClickSelect(); }},
                                        });
    // The grid makes its icons once the window first shows.
    OnDeferShow.Add([this] {
        if (Inventory::ItemGrid* grid = grid_.Get()) grid->NameIcons();
    });
    // Clicks do nothing after a hide until RefershData attaches the handler again, so the opener
    // has to call it for every round.
    OnDeferHide.Add([this] {
        if (Inventory::ItemGrid* grid = grid_.Get()) grid->OnClickItem = nullptr;
    });
    Window::Awake();
}

void HorseSelectView::RefershData(int maxHorse, int starNum) {
    // Cleared before SetLabel runs at the end, so a new round for three horses starts at "0/3".
    selectItemList_.clear();
    maxSelect_ = maxHorse;
    starCount_ = starNum;
    itemShow_.clear();
    const HorseWindowServices* services = HorseWindowServices::current;
    if (services && services->horseSys)
        for (const auto& horse : services->horseSys->GetPackItem([](const HorseItem&) { return true; }))
            if (horse && Listed(*horse, starCount_)) itemShow_.push_back(horse);
    if (Inventory::ItemGrid* grid = grid_.Get()) {
        grid->UpdateGrid(itemShow_, nullptr);
        grid->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnClickItem(icon); };
    }
    SetLabel();
}

// Toggles one horse. With a limit of 2, clicking A and B gives "2/2", a click on C is then
// ignored, and a second click on A leaves B alone at "1/2". The grid marks are recomputed from the
// list after each click on a horse, including an ignored one.
void HorseSelectView::OnClickItem(CommonUI::ItemIcon* icon) {
    const Inventory::ItemPtr horse =
        icon ? std::dynamic_pointer_cast<Inventory::Item>(icon->MItem()) : nullptr;
    if (!horse) return;
    const auto chosen = std::find(selectItemList_.begin(), selectItemList_.end(), horse);
    if (chosen != selectItemList_.end())
        selectItemList_.erase(chosen);
    else if (static_cast<int>(selectItemList_.size()) < maxSelect_)
        selectItemList_.push_back(horse);
    if (Inventory::ItemGrid* grid = grid_.Get())
        grid->SelectItemPred([this](const Inventory::Item& item) {
            // Compares addresses, so two horses of the same kind are marked separately.
            return std::any_of(selectItemList_.begin(), selectItemList_.end(),
                               [&item](const Inventory::ItemPtr& picked) { return picked.get() == &item; });
        });
    SetLabel();
}

void HorseSelectView::SetLabel() {
    if (Engine::UILabel* label = selectLabel.Get())
        label->text(std::to_string(selectItemList_.size()) + "/" + std::to_string(maxSelect_));
}

// OnClickItem never adds beyond the limit, so passing this check means the list holds exactly
// maxSelect_ horses. With too few, a message is shown and the choice stays for the player to
// complete. The window is not closed here after the handover; that is up to the opener.
void HorseSelectView::OnClickSelect() {
    if (static_cast<int>(selectItemList_.size()) < maxSelect_) {
        if (const HorseWindowServices* services = HorseWindowServices::current)
            services->Message(kTooFewMessage);
        return;
    }
    if (onHorseRide) onHorseRide(selectItemList_);
}

void HorseSelectView::CloseView() {
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

void HorseSelectView::OnClickClose() {
    selectItemList_.clear();
    SetLabel();
}

} // namespace Vek::Module::Horse
