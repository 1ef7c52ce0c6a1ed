/*
 * Passes game signals on to the equipment window while it is on screen. The constructor subscribes
 * one small listener per signal and keeps in remove_ what undoes it; the destructor runs those.
 * Each listener asks Shown() first, so a signal that comes while the window is hidden or gone is
 * dropped and not kept for later.
 */
#include "items/equipwin/EquipmentMediator.h"

#include "engine/inject/FollowSignal.h"
#include "engine/scene/GameObject.h"
#include "items/accessories/AccessoryModel.h"
#include "items/accessories/AccessorySignals.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/EquipmentView.h"
#include "items/equipwin/SignetManager.h"
#include "player/account/UserSignals.h"

namespace Vek::Module::Inventory {

// Null for a destroyed view and for one inactive in the hierarchy. A hidden window can miss
// updates because Initialize reads heroes and equipment anew when it is shown.
EquipmentView* EquipmentMediator::Shown() const {
    EquipmentView* view = view_.Get();
    return view && view->GetGameObject()->ActiveInHierarchy() ? view : nullptr;
}

EquipmentMediator::EquipmentMediator(EquipmentView& view, const EquipServices& services) : view_(&view) {
    Engine::FollowSignal(
        services.updateEquipView,
        [this](std::uint32_t uid) {
            if (EquipmentView* shown = Shown()) shown->UpdateEquipment(uid);
        },
        remove_);
    Engine::FollowSignal(
        services.updatePackView,
        [this] {
            if (EquipmentView* shown = Shown()) shown->UpdateSelectPanel();
        },
        remove_);
    Engine::FollowSignal(
        services.updateJewelView,
        [this] {
            if (EquipmentView* shown = Shown()) shown->UpdateJewelView();
        },
        remove_);
    Engine::FollowSignal(
        services.evolveSuccess,
        [this] {
            if (EquipmentView* shown = Shown()) shown->PlayEvolveSuccess();
        },
        remove_);
    // The accessory model and the signet manager may be null; their signals are then left out.
    if (AccessoryModel* accessories = services.accessoryModel) {
        Engine::FollowSignal(
            accessories->userLevelChange,
            [this](int, int) {
                if (EquipmentView* shown = Shown()) shown->LevelChange();
            },
            remove_);
        Engine::FollowSignal(
            accessories->accessoryChange,
            [this](int heroUid, int index) {
                if (EquipmentView* shown = Shown())
                    shown->UpdataAccessory(static_cast<std::uint32_t>(heroUid), index);
            },
            remove_);
        Engine::FollowSignal(
            accessories->accessoryOpenSiganl,
            [this](std::uint32_t heroUid) {
                if (EquipmentView* shown = Shown()) shown->AccessoryOpened(heroUid);
            },
            remove_);
    }
    if (Signet::SignetManager* signets = services.signets) {
        const int id = signets->SignetUIRefresh.Add([this] {
            if (EquipmentView* shown = Shown()) shown->SignetChange();
        });
        // The listener captures this and the removal a bare manager pointer, so the removal has to
        // run while both the mediator and the manager still exist.
        remove_.push_back([signets, id] { signets->SignetUIRefresh.Remove(id); });
    }
}

EquipmentMediator::~EquipmentMediator() {
    for (auto& remove : remove_) remove();
}

} // namespace Vek::Module::Inventory
