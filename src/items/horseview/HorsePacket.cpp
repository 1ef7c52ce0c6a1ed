/*
 * Runs the horse pack window: the pack's horses go into a grid, one of them is current, and the
 * left side and the model follow it. While the window is shown, a pack listener calls
 * UpdateHorsePacket, which refills the grid through the virtual ShowRightPanel and then repairs
 * the selection. Clicks and repairs both end in OnCurrentItemChange, the one place that sets a new
 * current horse. Riding is left to the onHorseRide callback, and the window closes when the bind
 * signal comes back.
 */
#include "items/horseview/HorsePacket.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "items/core/ItemGrid.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseItem.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HorseBasicInfo.h"
#include "items/horseview/HorseLook.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/LeftOptHorseAttrPanel.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Horse {

HorsePacket::HorsePacket() = default;
// Copies the base alone: the grid, the listed horses, the selection, the callback and the pack
// subscription start empty in a clone, and its own Awake builds the grid again.
HorsePacket::HorsePacket(const HorsePacket& other) : CloneableComponent(other) {}
HorsePacket::~HorsePacket() = default;

void HorsePacket::Awake() {
    Engine::GameObject* self = GetGameObject();
    grid_ = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                       self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (auto* column = self->GetComponentAt<LeftOptHorseAttrPanel>("AttrPanel")) column->SavePosition();
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(MenuId());
                                             }},
                                            {"BtnRide", [this] { OnRideClick(); }},
                                        });
    // Registered under `this` as its key, which OnDestroy uses to remove it. A change that bound
    // no horse, or one that arrives while the window is inactive, closes nothing.
    HeroHorse::onHorsePositionChangeSuccess.Add(this, [this](bool bound, const std::shared_ptr<HorseItem>&) {
        if (bound && GetGameObject()->ActiveInHierarchy() && menuManager) menuManager->CloseMenu(MenuId());
    });
    OnDeferShow.Add([this] {
        // The grid makes its icons once the window first shows.
        if (grid_) grid_->NameIcons();
        // Any earlier subscription is dropped before a new one is taken, so showing the window
        // twice in a row leaves one listener.
        Leave();
        packListener_ = FollowPack([this] { UpdateHorsePacket(); });
        if (grid_) grid_->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnClickItem(icon); };
    });
    // Undoes what showing set up. The click handler captures `this`, so it is cleared here and set
    // again at the next show.
    OnDeferHide.Add([this] {
        Leave();
        if (grid_) grid_->OnClickItem = nullptr;
    });
    Window::Awake();
}

void HorsePacket::OnDestroy() {
    Leave();
    HeroHorse::onHorsePositionChangeSuccess.Remove(this);
    Window::OnDestroy();
}

void HorsePacket::Leave() { packListener_.Remove(); }

// ShowRightPanel must come first, because the checks below read the itemShow_ it fills. With A and
// B listed and A current, A leaving the pack gives a list of B alone: A is reset and B, now the
// front, becomes current. A current horse that is still listed is kept, and the left side is not
// redrawn.
void HorsePacket::UpdateHorsePacket() {
    ShowRightPanel();
    // A horse that left the pack is no longer current.
    if (currentItem_ && std::find(itemShow_.begin(), itemShow_.end(), currentItem_) == itemShow_.end())
        currentItem_.reset();
    if (!currentItem_ && !itemShow_.empty()) OnCurrentItemChange(itemShow_.front());
    Core::Debugger::Log("HorsePacket: " + std::to_string(itemShow_.size()) + " horses in the pack");
}

// The predicate accepts every horse; narrowing the list is left to overrides of ShowRightPanel.
// Without window services or a horse system the list is empty.
std::vector<std::shared_ptr<HorseItem>> HorsePacket::PackHorses() {
    const HorseWindowServices* services = HorseWindowServices::current;
    return services && services->horseSys
               ? services->horseSys->GetPackItem([](const HorseItem&) { return true; })
               : std::vector<std::shared_ptr<HorseItem>>{};
}

void HorsePacket::FillGrid(std::vector<std::shared_ptr<HorseItem>> shown) {
    // Stored even when there is no grid, since UpdateHorsePacket picks and checks the current
    // horse from this list.
    itemShow_ = std::move(shown);
    if (!grid_) return;
    grid_->UpdateGrid({itemShow_.begin(), itemShow_.end()}, currentItem_.get());
}

void HorsePacket::ShowRightPanel() { FillGrid(PackHorses()); }

// A null icon, an icon whose item is no horse and a click on the horse already current all change
// nothing.
void HorsePacket::OnClickItem(CommonUI::ItemIcon* icon) {
    const auto horse = icon ? std::dynamic_pointer_cast<HorseItem>(icon->MItem()) : nullptr;
    if (horse && horse != currentItem_) OnCurrentItemChange(horse);
}

void HorsePacket::OnCurrentItemChange(const std::shared_ptr<HorseItem>& horse) {
    // Read before currentItem_ is replaced, to tell whether the model has to change. Two horses
    // with the same avatar share the model already standing there, so no new load is asked for.
    const std::string before = HorseAvatar(currentItem_.get());
    currentItem_ = horse;
    const std::string avatar = HorseAvatar(horse.get());
    if (avatar != before || before.empty())
        ShowHorseModel(GetGameObject()->FindChild("HorseBody/Model"), avatar,
                       [self = Engine::Ref<HorsePacket>(this)](const std::string& wanted) {
                           // The model may arrive after the window is destroyed or after another
                           // horse was picked, hence the weak reference and the fresh comparison.
                           // If A is clicked and then B with another avatar, A's model is refused
                           // because the current avatar is B's by then.
                           const HorsePacket* alive = self.Get();
                           return alive && HorseAvatar(alive->currentItem_.get()) == wanted;
                       },
                       {.panel = MPanel(), .gap = 1});
    if (grid_) grid_->SelectItem(horse.get());
    ShowLeft();
}

void HorsePacket::ShowLeft() {
    if (!currentItem_) return;
    if (auto* info = GetGameObject()->GetComponentAt<HorseBasicInfo>("BasicInfo"))
        info->Show(currentItem_->Name(), currentItem_->Color(), currentItem_->Stars());
    if (auto* column = GetGameObject()->GetComponentAt<LeftOptHorseAttrPanel>("AttrPanel"))
        column->Show(*currentItem_);
}

// Hands the horse over and leaves the window open; closing follows from the position signal bound
// in Awake.
void HorsePacket::OnRideClick() {
    if (currentItem_ && onHorseRide) onHorseRide(currentItem_);
}

void HorsePacket::SetRideEnabled(bool enabled) {
    if (Engine::GameObject* ride = GetGameObject()->FindChild("BtnRide")) ride->SetActive(enabled);
}

} // namespace Vek::Module::Horse
