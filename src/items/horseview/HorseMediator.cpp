/*
 * Passes changes of horses, items and bindings on to the horse view and the windows opened from
 * it. A change that arrives while the view is hidden is dropped, not queued. Each registration
 * leaves its undo in remove_, which the destructor runs.
 */
#include "items/horseview/HorseMediator.h"

#include "engine/inject/FollowSignal.h"
#include "engine/scene/GameObject.h"
#include "items/horses/HeroHorse.h"
#include "items/horseview/HorsePacket.h"
#include "items/horseview/HorseSoulDetailView.h"
#include "items/horseview/HorseSoulPacket.h"
#include "items/horseview/HorseView.h"
#include "items/horseview/HorseWindowServices.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::Horse {

// Null for a destroyed view as well as for one that is inactive itself or under an inactive
// parent.
HorseView* HorseMediator::Shown() const {
    HorseView* view = view_.Get();
    return view && view->GetGameObject()->ActiveInHierarchy() ? view : nullptr;
}

// The handlers capture this, so none may stay registered once the mediator is gone.
HorseMediator::HorseMediator(HorseView& view, const HorseWindowServices& services) : view_(&view) {
    Engine::FollowSignal(
        services.horsePostAlter,
        [this](bool) {
            if (HorseView* shown = Shown()) shown->UpdateHorseView(true);
        },
        remove_);
    Engine::FollowSignal(
        services.updateHeroHorse,
        [this, menus = services.menus](bool horseChanged) {
            // The own items changed: another player's horses stay as they are shown.
            HorseView* shown = Shown();
            if (!shown || shown->isOhterUser()) return;
            // The view is refreshed first, then whichever of the three windows is visible; each
            // cast is tested, so a window of another type is passed over.
            shown->UpdateHorseView(horseChanged);
            if (!menus) return;
            if (menus->CheckMenuVisible(HorseView::kHorsePacketMenu))
                if (auto* packet = dynamic_cast<HorsePacket*>(menus->GetWindow(HorseView::kHorsePacketMenu)))
                    packet->UpdateHorsePacket();
            if (menus->CheckMenuVisible(HorseView::kSoulPacketMenu))
                if (auto* souls =
                        dynamic_cast<HorseSoulPacket*>(menus->GetWindow(HorseView::kSoulPacketMenu)))
                    souls->UpdateHorseSoulView();
            if (menus->CheckMenuVisible(HorseView::kSoulDetailMenu))
                if (auto* detail =
                        dynamic_cast<HorseSoulDetailView*>(menus->GetWindow(HorseView::kSoulDetailMenu)))
                    detail->UpdateView();
        },
        remove_);
    Engine::FollowSignal(
        services.packChange,
        [this] {
            if (HorseView* shown = Shown()) shown->UpdateRedPoints();
        },
        remove_);
    // Registered under this as the key, on an event shared by all; the undo below removes it by
    // the same key.
    HeroHorse::onHorsePositionChangeSuccess.Add(this,
                                                [this](bool bound, const std::shared_ptr<HorseItem>& horse) {
                                                    if (HorseView* shown = Shown())
                                                        shown->OnHorseBound(bound, horse);
                                                });
    remove_.push_back([this] { HeroHorse::onHorsePositionChangeSuccess.Remove(this); });
}

HorseMediator::~HorseMediator() {
    // Runs before the members are destroyed, while view_ is still valid for a handler.
    for (auto& remove : remove_) remove();
}

} // namespace Vek::Module::Horse
