/*
 * Connects the mailbox to the template registry, the window manager and the item factory. Besides
 * registering the three components, it supplies two functions that turn mail items into inventory
 * items: ItemGetReward shows taken items in the item-get window, and ItemFactoryLook gives the
 * picture and name of a single item.
 */
#include "social/mail/MailRegistration.h"

#include "engine/scene/GameObject.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "social/mail/MailCell.h"
#include "social/mail/MailView.h"
#include "social/mail/SendMailView.h"
#include "ui/framework/MenuManager.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Mail {

void RegisterMailTemplateComponents() {
    UI::RegisterTemplateComponent("Vek.Core.Module.Mail.MailView",
                                  [](Engine::GameObject& node) { return node.AddComponent<MailView>(); });
    UI::RegisterTemplateComponent(
        "Vek.Core.MailCell", [](Engine::GameObject& node) { return node.AddComponent<Core::MailCell>(); });
    UI::RegisterTemplateComponent("Vek.Core.Module.Mail.SendMailView",
                                  [](Engine::GameObject& node) { return node.AddComponent<SendMailView>(); });
}

std::function<void(const std::vector<std::shared_ptr<Core::MailItem>>&, std::function<void()>)> ItemGetReward(
    std::function<UI::MenuManager*()> menus) {
    using Inventory::ItemGetView;
    return [menus = std::move(menus)](const std::vector<std::shared_ptr<Core::MailItem>>& items,
                                      std::function<void()> onClose) {
        // The manager is asked for at each reward, not when the function is made, so a replaced
        // manager is picked up. Without one nothing opens and onClose does not run.
        UI::MenuManager* manager = menus ? menus() : nullptr;
        if (!manager) return;
        manager->OpenMenu(ItemGetView::kMenuId, [items, onClose = std::move(onClose)](UI::Window& window) {
            auto* view = dynamic_cast<ItemGetView*>(&window);
            if (!view) return;
            std::vector<Inventory::ItemPtr> gained;
            // Null items are skipped; without a factory the window still opens, with an empty
            // list, and onClose still runs when it closes.
            if (auto* factory = Inventory::ItemFactory::instance.get())
                for (const auto& item : items)
                    if (item)
                        gained.push_back(
                            factory->MakeItem(static_cast<int>(item->id), static_cast<int>(item->count)));
            view->UpdateViewList(std::move(gained));
            // The reward window is reused: the handler takes itself off once it ran.
            view->OnClose.AddOnce([onClose] {
                if (onClose) onClose();
            });
        });
    };
}

MailItemLook ItemFactoryLook(std::uint32_t id) {
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    const auto item = factory ? factory->MakeItem(static_cast<int>(id), 1) : nullptr;
    // An item is made just to read its names; an unknown id gives an empty look.
    if (!item) return {};
    return {item->AssetName(), item->FullName()};
}

} // namespace Vek::Module::Mail
