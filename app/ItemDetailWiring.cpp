/*
 * Opens the item window on a needed count and feeds it from the inventory. One static set of
 * services links the three public functions: the plug step fills it with weak references and
 * starts relaying pack changes, and the registered builder hands those services to each window
 * node as it is made. Registration may come first, since the builder reads the set only when a
 * node is built, but plugging has to precede the first window.
 */
#include "ItemDetailWiring.h"

#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/SubSysPack.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/ItemDetailPanel.h"

#include <memory>

namespace Vek::App {
namespace {

namespace Inventory = Module::Inventory;
using Module::CommonUI::ItemDetailPanel;

// The held counts the window shows: the pack's items outside any hero.
class PackCounts final : public Module::CommonUI::ICostItemModel {
public:
    // Weak, so the window's counts do not keep the inventory alive. While unplugged, or once the
    // inventory is gone, lookups give a null item and a count of 0.
    std::weak_ptr<Inventory::ItemModel> items;
    std::weak_ptr<Inventory::SubSysPack> pack;

    std::shared_ptr<Module::CommonUI::Item> GetItemOrMake(std::uint32_t id) override {
        const auto model = items.lock();
        return model ? model->GetItemOrMake(static_cast<int>(id)) : nullptr;
    }
    std::int64_t GetItemCountByID(std::uint32_t id) override {
        const auto held = pack.lock();
        return held ? held->GetItemCountByID(id, 0) : 0;
    }
};

struct DetailServices {
    PackCounts counts;
    std::weak_ptr<Inventory::ItemFactory> factory;
    std::weak_ptr<Inventory::ItemSourceSignal> source;
    // Relays the pack's changes to the open windows; lives as long as the program.
    Module::UI::Multicast<> packChanged;
};

// Built on the first call and never moved, so panels may keep bare pointers to the counts and the
// relay inside it.
DetailServices& Services() {
    static DetailServices services;
    return services;
}

} // namespace

void RegisterItemDetailPanel() {
    Module::UI::RegisterTemplateComponent(
        "Vek.Module.CommonUI.ItemDetailPanel", [](Engine::GameObject& node) {
            auto* panel = node.AddComponent<ItemDetailPanel>();
            DetailServices& services = Services();
            panel->itemModel = &services.counts;
            // The locked pointer ends with this statement and the panel keeps a bare one, so the
            // factory needs another owner for as long as the panel uses it. Null before plugging.
            panel->itemFactory = services.factory.lock().get();
            panel->itemChange = &services.packChanged;
            // The weak reference is copied when the node is built; a panel made before plugging
            // keeps an empty one, and its source button then does nothing.
            panel->sourceSignal = [weak = services.source](std::shared_ptr<Module::CommonUI::Item> item,
                                                           bool byHand) {
                auto signal = weak.lock();
                // The panel knows the general item type, the signal only the inventory's: an item
                // of another kind fails the cast and nothing is dispatched.
                auto owned = std::dynamic_pointer_cast<Inventory::Item>(item);
                if (signal && owned) signal->Dispatch(owned, byHand);
            };
            return panel;
        });
}

void OpenItemDetail(Module::UI::MenuManager& menus, int itemId, int count, std::string payCaption,
                    std::function<void()> pay) {
    menus.OpenMenu(
        Module::UI::MenuId(Module::UI::MenuType::ItemDetailPanel),
        [itemId, count, payCaption = std::move(payCaption),
         pay = std::move(pay)](Module::UI::Window& window) {
            auto* panel = dynamic_cast<ItemDetailPanel*>(&window);
            if (!panel) return;
            auto needed = std::make_shared<Module::CommonUI::ItemNum>();
            needed->id = static_cast<std::uint32_t>(itemId);
            needed->num = count;
            if (!payCaption.empty() && panel->btnPay)
                if (auto* caption = panel->btnPay->GetGameObject()->GetComponentAt<Engine::UILabel>("Label"))
                    caption->text(payCaption);
            // Copied rather than moved: the captures are const here. The pay type below follows
            // from the same callable, so an empty one gives type 0.
            panel->onClickSkillRoad = pay;
            panel->SetItem(std::move(needed), pay ? ItemDetailPanel::kPayType : 0, true);
        });
}

void PlugItemDetailPanel(Engine::InjectionBinder& binder) {
    DetailServices& services = Services();
    services.counts.items = binder.GetOrBindSingle<Inventory::ItemModel>();
    services.counts.pack = binder.GetOrBindSingle<Inventory::SubSysPack>();
    services.factory = binder.GetOrBindSingle<Inventory::ItemFactory>();
    services.source = binder.GetOrBindSingle<Inventory::ItemSourceSignal>();
    // Adds a listener on each call, so plug once per binder. It captures nothing and reaches the
    // relay through the static services.
    binder.GetOrBindSingle<Inventory::UpdatePackViewSignal>()->AddListener(
        [] { Services().packChanged.Invoke(); });
}

} // namespace Vek::App
