#pragma once
// The mailbox's entries for the client: its window and cell components for the window
// templates, and the reward display it hands taken items to (the item-get window).

#include "social/MailItems.h"
#include "social/mail/MailView.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::Mail {

void RegisterMailTemplateComponents();

// Opens menu 80 with the items made by the inventory's item factory; `onClose` runs
// once, when that window is confirmed. `menus` answers the current window manager.
std::function<void(const std::vector<std::shared_ptr<Core::MailItem>>&, std::function<void()>)> ItemGetReward(
    std::function<UI::MenuManager*()> menus);

// An attached item's picture and name from the inventory's item factory; nothing for an
// item it does not know.
MailItemLook ItemFactoryLook(std::uint32_t id);

} // namespace Vek::Module::Mail
