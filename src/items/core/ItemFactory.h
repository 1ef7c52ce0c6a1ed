#pragma once
// Turns item ids, packed item words and reward texts into items: picks the class by
// the rough kind of the id's type row and hands each kind the rows it reads. The
// kinds of other libraries (equipment, jewels, horses, seals, accessories) plug their
// makers in; a kind without a maker gives a placeholder. Each call makes its own
// placeholder, so what one holder writes or listens to never reaches another.

#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "items/core/ItemAssembleSet.h"
#include "items/core/ItemNum.h"
#include "items/core/ItemTableRows.h"
#include "items/core/ItemTypeConfig.h"
#include "widgets/icons/ItemModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Vek::Core {
class ConfigManager;
}
namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::Inventory {

class Item;
class ItemFake;
class AdapterHeroItem;
struct HeroInfo;

class ItemFactory final : public CommonUI::ItemFactory, public Core::IModel {
public:
    // Builds an item of a rich kind from its id, its two rows and its first recipe row
    // (which may be absent); the factory sets the rows afterwards.
    using KindMaker =
        std::function<std::shared_ptr<Item>(std::uint32_t id, const ItemAssembleConfig* assemble)>;
    // Re-points an item of a rich kind at the rows of a new id, before the base switch.
    using KindAlter = std::function<void(Item& item, std::uint32_t newId)>;

    // Code without injection reaches the factory here (set by the constructor).
    static Core::Hook<ItemFactory*> instance;
    static constexpr int kHeroAdapterType = 31;

    ItemFactory();
    ~ItemFactory() override;

    Core::ConfigManager* configManager = nullptr;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status; }

    // The icon side: the item of the id.
    std::shared_ptr<CommonUI::Item> MakeItem(std::uint32_t id) override;
    // The item of the id, never null: a new placeholder for an id no class builds.
    std::shared_ptr<Item> Make(std::uint32_t id);
    std::shared_ptr<Item> MakeItem(int id, int count);
    // An item word: the id in bits 0 to 15, the count in bits 16 to 47 (signed).
    std::shared_ptr<Item> MakeItem(std::uint64_t word);
    // Null instead of the placeholder; the rich kinds read their compact fields.
    std::shared_ptr<Item> MakeItemCompact(std::uint64_t word);
    void AlterItem(Item& item, std::uint32_t newId);
    std::shared_ptr<AdapterHeroItem> AdapterHero(std::shared_ptr<HeroInfo> hero);

    const SingleItemType* GetItemType(std::uint32_t id) const;
    const ItemConfig* GetConfig(std::uint32_t id) const;

    // "id,count|id,count": missing or unreadable numbers read 0.
    static std::vector<ItemNum> ParseItemList(std::string_view text);

    void SetKindMaker(int rough, KindMaker maker, KindAlter alter = {});

    // The tables, for the kinds and the sub-systems.
    std::shared_ptr<ItemConfigSet> itemConfig;
    std::shared_ptr<ItemTypeConfig> itemTypeCfg;
    std::shared_ptr<ItemAssembleSet> itemAssemConfig;
    std::shared_ptr<ItemPropSet> propconfig;
    std::shared_ptr<DiamondsSet> diamondConfig;
    std::shared_ptr<Core::ConstVarsTable> constvars;
    std::shared_ptr<ItemEvolveSet> evolveConfig;
    std::shared_ptr<ItemConfineSet> confineConfig;
    std::shared_ptr<ItemCraftSet> craftConf;
    const ItemEvolveSet* EvolveConfig() const { return evolveConfig.get(); }
    const ItemPropSet* Propconfig() const { return propconfig.get(); }

private:
    // Null for a kind no class builds.
    std::shared_ptr<Item> Build(int rough, std::uint32_t id, const ItemAssembleConfig* assemble) const;

    Core::InitState status = Core::InitState::None;
    std::array<KindMaker, 19> makers_{};
    std::array<KindAlter, 19> alters_{};
};

} // namespace Vek::Module::Inventory
