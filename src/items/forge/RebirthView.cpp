/*
 * Runs the rebirth front as a window of its own. Awake binds the front, wires the clicks and
 * creates the mediator, which passes server replies on while the window lives and is not closing.
 * On showing, the front is reset to the mode in the opening parameters or, without one, to its
 * current mode, which OnDisable has put back to hero mode.
 */
#include "items/forge/RebirthView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "items/bag/BagServices.h"
#include "items/core/ItemGrid.h"
#include "items/forge/ForgeViewKit.h"
#include "items/forge/RebirthRules.h"
#include "net/PacketManager.h"
#include "proto/S_Hero_Revive_0x12C.h"
#include "proto/S_Item_Break_0x3A.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Forge {

namespace {
Core::PacketManager* RebirthPackets() {
    const Inventory::BagServices* bag = Inventory::BagServices::current;
    return bag ? bag->packets.get() : nullptr;
}
} // namespace

RebirthView::RebirthView() = default;
// Only the base is copied; the clone starts with an unbound front and no mediator, and its own
// Awake fills both.
RebirthView::RebirthView(const RebirthView& other) : CloneableComponent(other) {}
// Defined here, where RebirthMediator is a complete type, as unique_ptr needs that to delete it.
RebirthView::~RebirthView() = default;

void RebirthView::Awake() {
    Engine::GameObject* self = GetGameObject();
    front_.Bind(self, {.withAccessories = true, .disruptTitle = true, .circleWhileEmpty = false});
    if (Inventory::ItemGrid* grid = front_.Grid())
        grid->OnClickItem = [this](CommonUI::ItemIcon* icon) { front_.OnClickItem(icon); };
    Engine::UIEventListener::BindClicks(
        self, this, {{"BtnRebirth", [this] { OnClickRebirth(); }}, {"BtnClose", [this] {
                                                                        if (menuManager)
                                                                            menuManager->CloseMenu(kMenuId);
                                                                    }}});
    mediator_ = std::make_unique<RebirthMediator>(*this);
    OnDeferShow.Add([this] {
        if (Inventory::ItemGrid* grid = front_.Grid()) grid->NameIcons();
        // The grid lays its icons out once shown; each showing lists anew in the opener's mode.
        front_.ResetView(FirstNumber(parameters).value_or(front_.Mode()));
    });
    Window::Awake();
    front_.ResetView(RebirthRules::kHeroMode);
}

void RebirthView::setAutoGuideView(const std::vector<UI::IAutoGuideView*>& views, UI::IAutoGuideData& data) {
    Inventory::ItemGrid* grid = front_.Grid();
    for (UI::IAutoGuideView* view : views) {
        // A view the guide data does not bind is skipped. For the others, varId picks the grid
        // icon, and the marker component is added once even if the guide runs again.
        if (!data.BindView(view->step(), *view)) continue;
        CommonUI::ItemIcon* icon = grid ? grid->GetIcon(view->varId()) : nullptr;
        Engine::GameObject* target = icon ? icon->GetGameObject() : nullptr;
        if (target && !target->GetComponent<UI::AutoGuideObj>()) target->AddComponent<UI::AutoGuideObj>();
    }
}

void RebirthView::OnDisable() {
    Window::OnDisable();
    // The next showing reads this mode when its parameters hold no number, so it opens on heroes.
    front_.ForgetMode();
}

void RebirthView::OnDestroy() {
    // Destroying the mediator first unregisters its callbacks before the window's own teardown.
    mediator_.reset();
    Window::OnDestroy();
}

// The weak reference gives null once the window is gone, so a late reply is dropped.
RebirthView* RebirthMediator::Open() const {
    RebirthView* view = view_.Get();
    return view && !view->IsToClose() ? view : nullptr;
}

RebirthMediator::RebirthMediator(RebirthView& view) : view_(&view) {
    Core::PacketManager* packets = RebirthPackets();
    if (!packets) return;
    packets->AddCallback<Core::PB::S_Hero_Revive_0x12C>(this, [this](const auto& reply) {
        if (RebirthView* open = Open()) open->Front().OnRevive(reply);
    });
    packets->AddCallback<Core::PB::S_Item_Break_0x3A>(this, [this](const auto& reply) {
        if (RebirthView* open = Open()) open->Front().OnBreak(reply);
    });
}

RebirthMediator::~RebirthMediator() {
    // The manager is looked up again because it may be gone by now; then there is nothing to
    // unregister from.
    if (Core::PacketManager* packets = RebirthPackets()) {
        packets->RemoveCallback<Core::PB::S_Hero_Revive_0x12C>(this);
        packets->RemoveCallback<Core::PB::S_Item_Break_0x3A>(this);
    }
}

} // namespace Vek::Module::Forge
