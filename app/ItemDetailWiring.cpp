#include "ItemDetailWiring.h"

#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/SubSysPack.h"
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
            panel->itemFactory = services.factory.lock().get();
            panel->itemChange = &services.packChanged;
            panel->sourceSignal = [weak = services.source](std::shared_ptr<Module::CommonUI::Item> item,
                                                           bool byHand) {
                auto signal = weak.lock();
                auto owned = std::dynamic_pointer_cast<Inventory::Item>(item);
                if (signal && owned) signal->Dispatch(owned, byHand);
            };
            return panel;
        });
}

void PlugItemDetailPanel(Engine::InjectionBinder& binder) {
    DetailServices& services = Services();
    services.counts.items = binder.GetOrBindSingle<Inventory::ItemModel>();
    services.counts.pack = binder.GetOrBindSingle<Inventory::SubSysPack>();
    services.factory = binder.GetOrBindSingle<Inventory::ItemFactory>();
    services.source = binder.GetOrBindSingle<Inventory::ItemSourceSignal>();
    binder.GetOrBindSingle<Inventory::UpdatePackViewSignal>()->AddListener(
        [] { Services().packChanged.Invoke(); });
}

} // namespace Vek::App
