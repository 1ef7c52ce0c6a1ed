/*
 * Shows a list of horses in a grid, keeps at most one of them chosen and passes it to the
 * onHorseRide callback. RefershData and RefershListData differ only in where the horses come from;
 * both end in ShowList, which resets the choice and connects the grid's clicks. OnClickItem
 * records the choice, and OnClickSelect hands it over and closes the menu. Awake has to run before
 * a list is shown, since it builds the grid.
 */
#include "items/horseview/HLSourceView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "items/horses/HorseItem.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HorseItemGrid.h"
#include "items/horseview/HorseWindowServices.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Horse {

HLSourceView::HLSourceView() = default;
// Only the base part is copied: the callback, the choice and the list start empty, and the copy's
// Awake finds its own grid.
HLSourceView::HLSourceView(const HLSourceView& other) : CloneableComponent(other) {}
HLSourceView::~HLSourceView() = default;

bool HLSourceView::IsLineageSource(const HorseItem& horse) {
    return horse.Count() != 0 && horse.Stars() == kSourceStars && horse.horseAwakeConfig != nullptr;
}

void HLSourceView::Awake() {
    Engine::GameObject* self = GetGameObject();
    grid_ = HorseItemGrid::Build(self->FindChild("Grid"),
                                 self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"BtnSelect", [this] { OnClickSelect(); }},
                                        });
    // The grid makes its icons once the window first shows.
    OnDeferShow.Add([this] {
        if (Inventory::ItemGrid* grid = grid_.Get()) grid->NameIcons();
    });
    // Clicks are cut off when the window hides; ShowList connects them again, so each new showing
    // needs a refresh first.
    OnDeferHide.Add([this] {
        if (Inventory::ItemGrid* grid = grid_.Get()) grid->OnClickItem = nullptr;
    });
    Window::Awake();
}

void HLSourceView::ShowList(std::vector<Inventory::ItemPtr> horses) {
    // The earlier choice may not be in the new list, so it is dropped before the grid is filled.
    selectItemList_.clear();
    itemShow_ = std::move(horses);
    if (Inventory::ItemGrid* grid = grid_.Get()) {
        grid->UpdateGrid(itemShow_, nullptr);
        grid->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnClickItem(icon); };
    }
    Core::Debugger::Log("HLSourceView: " + std::to_string(itemShow_.size()) + " horses listed");
}

void HLSourceView::RefershData() {
    const HorseWindowServices* services = HorseWindowServices::current;
    std::vector<Inventory::ItemPtr> sources;
    // GetPackItem ignores its predicate, so the lineage test is made in this loop. Without
    // services the grid is shown empty.
    if (services && services->horseSys)
        for (const auto& horse : services->horseSys->GetPackItem([](const HorseItem&) { return true; }))
            if (horse && IsLineageSource(*horse)) sources.push_back(horse);
    ShowList(std::move(sources));
}

void HLSourceView::RefershListData(const std::vector<std::shared_ptr<HorseItem>>& horses) {
    // The caller's horses are shown as given, without the lineage test.
    ShowList({horses.begin(), horses.end()});
}

void HLSourceView::OnClickItem(CommonUI::ItemIcon* icon) {
    const Inventory::ItemPtr horse =
        icon ? std::dynamic_pointer_cast<Inventory::Item>(icon->MItem()) : nullptr;
    // An icon without an item changes nothing, and clicking the chosen horse again does not
    // unselect it.
    if (!horse || (!selectItemList_.empty() && selectItemList_.front() == horse)) return;
    selectItemList_ = {horse};
    if (Inventory::ItemGrid* grid = grid_.Get()) grid->SelectItem(horse.get());
}

void HLSourceView::OnClickSelect() {
    if (selectItemList_.empty()) {
        if (const HorseWindowServices* services = HorseWindowServices::current)
            services->Message(kNothingChosenMessage);
        return;
    }
    // The callback gets a copy, because it could refresh this picker and so clear selectItemList_
    // while still reading it.
    const std::vector<Inventory::ItemPtr> chosen = selectItemList_;
    if (onHorseRide) onHorseRide(chosen);
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Horse
