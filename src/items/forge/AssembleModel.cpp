/*
 * Loads the pellet table and constants, caches the pack's pellet materials and exchanges the
 * pellet messages with the server. Inject must run before Initialize, which registers the reply
 * and item-change listeners and reads the tables. The material list stays unset until
 * OpenAssemblePanel first fills it; from then on each item change rebuilds it. A request goes out
 * through SendDarKHeroPellet0x5A, and its gains come back in OnPellet.
 */
#include "items/forge/AssembleModel.h"

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/inject/Injector.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/ItemTableRows.h"
#include "items/core/SubSysPack.h"
#include "items/forge/AssembleRules.h"
#include "items/forge/ForgeConstants.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "proto/C_Item_DarkHeroPellet_0x5A.h"
#include "proto/S_Item_DarkHeroPellet_0x5A.h"

namespace Vek::Module::Forge {

void AssembleModel::Inject(Engine::Injector& injector) {
    Engine::InjectionBinder& binder = injector.Binder();
    if (auto found = injector.Get<Core::PacketManager>()) pm = found.get();
    if (!pm) pm = Core::PacketManager::Instance();
    if (auto found = binder.GetOrBindSingle<Inventory::ItemFactory>()) {
        // The factory, pack and managers are kept as plain pointers without ownership, so they
        // must outlive this model.
        factory = found.get();
        cm = found->configManager;
    }
    if (!cm) cm = Core::ConfigManager::instance;
    if (auto found = binder.GetOrBindSingle<Inventory::SubSysPack>()) pack = found.get();
    if (auto found = binder.GetOrBindSingle<Inventory::ItemModel>()) {
        // The hook holds the item model weakly: it neither keeps that model alive nor calls into
        // it after its end.
        const std::weak_ptr<Inventory::ItemModel> weak = found;
        openItemGet = [weak](std::vector<ItemPtr> items) {
            if (auto model = weak.lock(); model && model->ports.openItemGet)
                model->ports.openItemGet(std::move(items));
        };
    }
    userData = binder.GetOrBindSingle<Core::UserData>();
    itemChange = Core::ContextSignal<Inventory::OmniItemChangeSiganl>(injector);
}

void AssembleModel::Initialize() {
    if (pm)
        pm->AddCallback<Core::PB::S_Item_DarkHeroPellet_0x5A>(this, [this](const auto& m) { OnPellet(m); });
    if (itemChange) changeListener_ = itemChange->AddListener([this] { UpdatePacket(); });
    initConfig();
    initstatus = Core::InitState::Inited;
}

// Both callbacks capture this model, so they are removed here; the zeroed id marks that no
// listener is left.
void AssembleModel::Cleanup() {
    if (itemChange && changeListener_) itemChange->RemoveListener(changeListener_);
    changeListener_ = 0;
    if (pm) pm->RemoveCallback<Core::PB::S_Item_DarkHeroPellet_0x5A>(this);
    initstatus = Core::InitState::None;
}

void AssembleModel::Logout() {
    complexEnergy = 0;
    openLevel = 0;
    materialsDic.clear();
    configItemIDs.clear();
    // An unset list, unlike an empty one, makes UpdatePacket do nothing until the panel is opened
    // again.
    packetItems.reset();
    showStepMaterials.clear();
    configSelectDic.clear();
}

void AssembleModel::initConfig() {
    // Entry 0 is the product's item id, entry 1 the energy one product takes.
    const std::vector<std::int32_t> complex = ConstantList(cm, kComplexConst);
    complexEnergy = ConstantEntry(complex, 1);
    complexItemID = static_cast<std::uint32_t>(ConstantEntry(complex, 0));
    openLevel = ConstantEntry(ConstantList(cm, kOpenLevelConst), 1);
    configSelectDic.clear();
    materialsDic.clear();
    configItemIDs.clear();
    if (cm)
        if (const auto table = cm->GetConfig<std::int32_t, Core::PB::DarkheroPelletConfig>())
            table->Each([this](const Core::PB::DarkheroPelletConfig& row) {
                materialsDic[static_cast<std::uint32_t>(row.itemid())] = row.energy();
                configItemIDs.push_back(static_cast<std::uint32_t>(row.itemid()));
            });
    const std::vector<std::int32_t> limits = ConstantList(cm, kBreakPickConst);
    // The constant is a flat list of colour and limit pairs: {4, 10, 5, 3} becomes 4 to 10 and 5
    // to 3. The halved size drops an unpaired last entry.
    for (std::size_t i = 0; i < limits.size() / 2; ++i) configSelectDic[limits[2 * i]] = limits[2 * i + 1];
}

bool AssembleModel::OpenFunction() const { return userData && userData->Account.level >= openLevel; }

std::int64_t AssembleModel::PackeHaveEnergy() const {
    return pack ? pack->GetItemCountByID(packeEnergyID, 0) : 0;
}

int AssembleModel::GetItemEnergy(std::uint32_t itemId) const {
    const auto found = materialsDic.find(itemId);
    return found == materialsDic.end() ? 0 : found->second;
}

// The count is what is picked already. With a limit of 3, counts 0 to 2 allow one more and 3 does
// not; a colour without an entry allows none.
bool AssembleModel::IsSelctColorAndCount(int colour, int count) const {
    const auto found = configSelectDic.find(colour);
    return found != configSelectDic.end() && count < found->second;
}

// Filters the pack by the ids of the pellet table, so the table must be loaded first; stacks of
// count 0 are left out.
std::vector<ItemPtr> AssembleModel::Materials() const {
    if (!pack || materialsDic.empty()) return {};
    return pack->GetPackItem([this](const Inventory::Item& item) {
        return materialsDic.count(item.ItemId()) > 0 && item.Count() > 0;
    });
}

void AssembleModel::OpenAssemblePanel() {
    // The representatives are made once and reused. Ids run 501, 531, 561 and so on below 1001,
    // and the walk ends at the first id without a configuration.
    if (showStepMaterials.empty() && factory)
        for (std::uint32_t id = stepItemID; id < kStepEnd; id += kStepGap) {
            ItemPtr step = factory->MakeItem(static_cast<int>(id), 1);
            if (!step || !step->Config()) break;
            showStepMaterials.push_back(std::move(step));
        }
    // A list already set is kept, even an empty one, because UpdatePacket renews it.
    if (!OpenFunction() || packetItems) return;
    packetItems = Materials();
}

void AssembleModel::UpdatePacket() {
    if (packetItems) packetItems = Materials();
}

void AssembleModel::SendDarKHeroPellet0x5A(const std::vector<ItemPtr>& materials) {
    if (!pm) return;
    std::vector<PelletMaterial> chosen;
    // Counts are read now, at sending, so each word carries the stack as it stands at this moment.
    for (const ItemPtr& item : materials)
        if (item) chosen.push_back({item->ItemId(), item->Count(), GetItemEnergy(item->ItemId())});
    Core::PB::C_Item_DarkHeroPellet_0x5A request;
    request.item = PelletWords(chosen);
    pm->Session().Proto(request).Wait({0x5A}).Exec();
}

void AssembleModel::OnPellet(const Core::PB::S_Item_DarkHeroPellet_0x5A& reply) {
    // A refused request shows nothing here.
    if (reply.result != 0 || !factory) return;
    std::vector<ItemPtr> gains;
    // Each word describes one gained stack; words the factory makes no item of are skipped, and no
    // window opens when none is left.
    for (const std::uint64_t word : reply.itemstack)
        if (ItemPtr item = factory->MakeItem(word)) gains.push_back(std::move(item));
    if (!gains.empty() && openItemGet) openItemGet(std::move(gains));
}

} // namespace Vek::Module::Forge
