/*
 * Ties the shared rebirth front to a panel's life cycle. Awake binds the layout and the button,
 * OnEnable connects the grid and the packet callbacks, and OnDestroy disconnects them. Between
 * showings the callbacks stay registered, and isOpen_ decides whether a reply reaches the front.
 */
#include "items/forge/RebirthPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "items/bag/BagServices.h"
#include "items/core/ItemGrid.h"
#include "net/PacketManager.h"
#include "proto/S_Hero_Revive_0x12C.h"
#include "proto/S_Item_Break_0x3A.h"

namespace Vek::Module::Forge {

namespace {
Core::PacketManager* Packets() {
    const Inventory::BagServices* bag = Inventory::BagServices::current;
    return bag ? bag->packets.get() : nullptr;
}
} // namespace

void RebirthPanel::Awake() {
    front_.Bind(GetGameObject(), {.withAccessories = false, .disruptTitle = false, .circleWhileEmpty = true});
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"BtnRebirth", [this] { OnClickRebirth(); }}});
}

// Showing the panel does not rebuild the list; that happens in ResetView or after a successful
// reply.
void RebirthPanel::OnEnable() {
    OpenShow();
    Inventory::ItemGrid* grid = front_.Grid();
    if (grid) {
        // Its icons carry the names that guides and scripts find them by, as in the window.
        grid->NameIcons();
        grid->ResetPosition();
        grid->OnClickItem = [this](CommonUI::ItemIcon* icon) { front_.OnClickItem(icon); };
    }
    front_.UpdateLeft();
    // The packet manager keeps one registration per key, so each showing registers again safely.
    if (Core::PacketManager* packets = Packets()) {
        packets->AddCallback<Core::PB::S_Hero_Revive_0x12C>(this, [this](const auto& reply) {
            if (isOpen_) front_.OnRevive(reply);
        });
        packets->AddCallback<Core::PB::S_Item_Break_0x3A>(this, [this](const auto& reply) {
            if (isOpen_) front_.OnBreak(reply);
        });
    }
}

// Only the flag is cleared, so replies that arrive while the panel is hidden are dropped.
void RebirthPanel::OnDisable() { SetHid(); }

// The grid handler and the packet callbacks capture this, so they are removed before the panel
// goes away.
void RebirthPanel::OnDestroy() {
    SetHid();
    if (Inventory::ItemGrid* grid = front_.Grid()) grid->OnClickItem = nullptr;
    if (Core::PacketManager* packets = Packets()) {
        packets->RemoveCallback<Core::PB::S_Hero_Revive_0x12C>(this);
        packets->RemoveCallback<Core::PB::S_Item_Break_0x3A>(this);
    }
}

} // namespace Vek::Module::Forge
