/*
 * Fills a page's six socket icons and keeps them in step with the slot state it was given. Awake
 * finds the icons and routes their clicks through ClickJewel to OnClickJewelIcon. State moves the
 * one change listener to the new slot state, hands each icon its socket's part and ends in
 * OnStateChange. The layout and jewel helpers work on the same icon array, where an entry may be
 * null.
 */
#include "items/equipwin/SocketPage.h"

#include "engine/scene/GameObject.h"
#include "items/equipment/IEquipState.h"
#include "items/equipwin/EquipRules.h"
#include "items/equipwin/JewelMainIcon.h"
#include "items/jewels/JewelItem.h"

namespace Vek::Module::Inventory {

void SocketPage::Awake() {
    for (int i = 0; i < kSockets; ++i) {
        // An icon missing from the template stays null in the array, so each later loop tests for
        // it.
        JewelMainIcon* icon =
            GetGameObject()->GetComponentAt<JewelMainIcon>("Sockets/Socket" + std::to_string(i));
        jewelIcons_[static_cast<std::size_t>(i)] = icon;
        if (!icon) continue;
        icon->slot = i;
        icon->OnClickIcon = [this](JewelMainIcon* clicked) { ClickJewel(clicked); };
    }
    BaseEquipPage::Awake();
}

void SocketPage::OnDestroy() {
    // The listener captures this page, so it is taken off before the page goes.
    follow_.Remove();
    state = nullptr;
    BaseEquipPage::OnDestroy();
}

void SocketPage::ClickJewel(JewelMainIcon* icon) {
    if (icon && OnClickJewelIcon) OnClickJewelIcon(icon);
}

void SocketPage::State(const IEquipState* value) {
    if (value == state) return;
    // The old state's listener goes first; otherwise changes of a slot no longer shown would still
    // reach this page.
    follow_.Remove();
    if (value)
        follow_ =
            Engine::Subscription(&value->OnChange, value->OnChange.AddListener([this] { OnStateChange(); }));
    state = value;
    for (int i = 0; i < kSockets; ++i)
        if (JewelMainIcon* icon = jewelIcons_[static_cast<std::size_t>(i)])
            icon->State(state ? state->Item(i) : nullptr);
    // The new state has not signalled a change yet, so the hook is run once by hand, also for
    // null.
    OnStateChange();
}

void SocketPage::LayOutSockets(int open) {
    const auto places = EquipRules::SocketLayout(open);
    for (std::size_t i = 0; i < jewelIcons_.size(); ++i) {
        JewelMainIcon* icon = jewelIcons_[i];
        if (!icon) continue;
        const bool shown = i < places.size();
        icon->GetGameObject()->SetActive(shown);
        if (shown) icon->GetGameObject()->SetLocalPosition({places[i].x, places[i].y, 0.f});
    }
}

void SocketPage::HideSockets() {
    for (JewelMainIcon* icon : jewelIcons_)
        if (icon) icon->GetGameObject()->SetActive(false);
}

void SocketPage::ShowJewels(const std::vector<std::shared_ptr<JewelItem>>& mounted) {
    auto cursor = mounted.begin();
    for (int i = 0; i < kSockets; ++i) {
        JewelMainIcon* icon = jewelIcons_[static_cast<std::size_t>(i)];
        // The cursor moves on only at a match. With jewels in sockets 1 and 4, socket 0 shows
        // none, 1 takes the first, 2 and 3 none, 4 the second. A jewel out of ascending order
        // would hold back those after it.
        const bool here = cursor != mounted.end() && (*cursor)->Socket() == i;
        if (icon) icon->Source(here ? *cursor : nullptr);
        if (here) ++cursor;
    }
}

} // namespace Vek::Module::Inventory
