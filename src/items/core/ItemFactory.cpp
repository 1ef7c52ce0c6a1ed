/*
 * Turns item ids, packed words and text lists into item objects. Initialize fetches the
 * configuration tables, and each MakeItem overload goes through Make, which finds the item, type
 * and recipe rows, lets Build choose the class by rough kind and then attaches the rows. Kinds
 * that Build does not know come from makers registered with SetKindMaker. Whatever cannot be built
 * becomes an ItemFake, so Make never returns null.
 */
#include "items/core/ItemFactory.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Injector.h"
#include "engine/log/EngineLog.h"
#include "items/core/ItemAssembleSet.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemTypeConfig.h"
#include "items/core/RoughKind.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Inventory {

Core::Hook<ItemFactory*> ItemFactory::instance{"ItemFactory.instance"};

ItemFactory::ItemFactory() { instance = this; }

ItemFactory::~ItemFactory() {
    // A newer factory may have taken the hook over; only the one still registered clears it.
    if (instance == this) instance = nullptr;
}

void ItemFactory::Inject(Engine::Injector& injector) {
    if (auto config = injector.Get<Core::ConfigManager>()) configManager = config.get();
}

void ItemFactory::Initialize() {
    // An injected manager takes precedence over the global one.
    if (!configManager) configManager = Core::ConfigManager::instance;
    if (configManager) {
        itemConfig = configManager->GetConfig<std::uint32_t, ItemConfig>();
        itemTypeCfg = configManager->GetCustomConfig<ItemTypeConfig>();
        itemAssemConfig = configManager->GetCustomConfig<ItemAssembleSet>();
        propconfig = configManager->GetConfig<std::int32_t, Core::PB::ItemProp>();
        diamondConfig = configManager->GetConfig<std::int32_t, Core::PB::DiamondsConfig>();
        constvars = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
        evolveConfig = configManager->GetConfig<std::int32_t, Core::PB::ItemEvolveConfig>();
        confineConfig = configManager->GetConfig<std::int32_t, Core::PB::ItemConfineConfig>();
        craftConf = configManager->GetConfig<std::int32_t, Core::PB::ItemCraftConfig>();
    } else {
        Core::Debugger::LogError("ItemFactory: no configuration manager; every item is the placeholder");
    }
    // Set even without a manager; the tables then stay null and Make falls back to the
    // placeholder.
    status = Core::InitState::Inited;
}

// The manager pointer is kept, so a later Initialize can fetch the tables again.
void ItemFactory::Cleanup() {
    itemConfig.reset();
    itemTypeCfg.reset();
    itemAssemConfig.reset();
    propconfig.reset();
    diamondConfig.reset();
    constvars.reset();
    evolveConfig.reset();
    confineConfig.reset();
    craftConf.reset();
    status = Core::InitState::None;
}

const ItemConfig* ItemFactory::GetConfig(std::uint32_t id) const {
    return itemConfig ? (*itemConfig)[id] : nullptr;
}

const SingleItemType* ItemFactory::GetItemType(std::uint32_t id) const {
    const ItemConfig* row = GetConfig(id);
    if (!row || !itemTypeCfg) return nullptr;
    return itemTypeCfg->Item(row->type());
}

// Maker and alter are replaced together. A rough kind outside the arrays is ignored, and a maker
// for a kind handled in Build's switch is never asked.
void ItemFactory::SetKindMaker(int rough, KindMaker maker, KindAlter alter) {
    if (rough < 0 || rough >= static_cast<int>(makers_.size())) return;
    makers_[static_cast<std::size_t>(rough)] = std::move(maker);
    alters_[static_cast<std::size_t>(rough)] = std::move(alter);
}

// Returns an item without its item and type rows, which Make sets afterwards, so neither the cases
// here nor a maker can read them from the new item.
std::shared_ptr<Item> ItemFactory::Build(int rough, std::uint32_t id,
                                         const ItemAssembleConfig* assemble) const {
    switch (rough) {
        case Rough::Currency:
            return std::make_shared<CurrencyItem>();
        case Rough::Stackable:
        case Rough::LootItem:
        case Rough::ExpItem:
        case Rough::MagicBox:
        case Rough::Buqus: {
            auto item = std::make_shared<StackableItem>();
            item->data = {.itemId = id, .count = 1};
            return item;
        }
        case Rough::Separate: {
            auto item = std::make_shared<SeparateItem>();
            item->data.itemId = id;
            return item;
        }
        case Rough::Hero:
            return std::make_shared<HeroItem>();
        case Rough::Chest:
        case Rough::SpecialChest: {
            auto item = std::make_shared<ChestItem>();
            item->data = {.itemId = id, .count = 1};
            item->UseConfig = assemble;
            return item;
        }
        case Rough::Agate: {
            auto item = std::make_shared<AgateItem>();
            item->data.itemId = id;
            item->UseConfig = assemble;
            return item;
        }
        case Rough::Shard: {
            auto item = std::make_shared<ShardItem>();
            item->data = {.itemId = id, .count = 1};
            item->assembleConfig = assemble;
            // Only the first target of the recipe is used. A shard without one is logged but still
            // returned, with its target row unset.
            const bool hasTarget = assemble && !assemble->targetItem.empty();
            if (hasTarget)
                item->targetItemConfig =
                    GetConfig(static_cast<std::uint32_t>(assemble->targetItem.front().id()));
            if (!hasTarget)
                Engine::EngineLog::Write(Engine::LogType::Error,
                                         "shard " + std::to_string(id) + " has no assembly target");
            return item;
        }
        default:
            break;
    }
    // The placeholder kind skips the makers, so it ends as null here and as an ItemFake in Make.
    if (rough >= 0 && rough < static_cast<int>(makers_.size()) && rough != Rough::Placeholder) {
        if (const KindMaker& maker = makers_[static_cast<std::size_t>(rough)]) return maker(id, assemble);
    }
    return nullptr;
}

std::shared_ptr<Item> ItemFactory::Make(std::uint32_t id) {
    const ItemConfig* row = GetConfig(id);
    const SingleItemType* type = row && itemTypeCfg ? itemTypeCfg->Item(row->type()) : nullptr;
    // The recipe is looked up only once the type is known; an item without one passes null on to
    // Build.
    const ItemAssembleConfig* assemble =
        type && itemAssemConfig ? itemAssemConfig->GetConfig(static_cast<int>(id)) : nullptr;
    std::shared_ptr<Item> item = type ? Build(type->rough(), id, assemble) : nullptr;
    if (!item) return std::make_shared<ItemFake>();
    item->itemConfig = row;
    item->itemTypeConfig = type;
    return item;
}

std::shared_ptr<CommonUI::Item> ItemFactory::MakeItem(std::uint32_t id) { return Make(id); }

std::shared_ptr<Item> ItemFactory::MakeItem(int id, int count) {
    std::shared_ptr<Item> item = Make(static_cast<std::uint32_t>(id));
    item->SetCount(count);
    return item;
}

// The low 16 bits are the item id and the next 32 the count; higher bits are cut off. The word
// 328681 is 5 * 65536 + 1001, so it gives item 1001 with count 5.
std::shared_ptr<Item> ItemFactory::MakeItem(std::uint64_t word) {
    std::shared_ptr<Item> item = Make(static_cast<std::uint32_t>(word & 0xFFFFu));
    item->SetCount(static_cast<std::int32_t>(static_cast<std::uint32_t>(word >> 16)));
    return item;
}

std::shared_ptr<Item> ItemFactory::MakeItemCompact(std::uint64_t word) {
    std::shared_ptr<Item> item = Make(static_cast<std::uint32_t>(word & 0xFFFFu));
    // Unlike the other makers, this one answers null for an unknown item, so callers must test the
    // result.
    if (IsPlaceholder(item.get())) return nullptr;
    // The whole word is handed over, because the kind reads its own fields from the bits above the
    // id.
    item->ApplyCompact(word);
    return item;
}

// The kind's alter runs first and still sees the old item row; the switch and the change notice
// follow. The kind comes from the type row, so an item without one skips the alter.
void ItemFactory::AlterItem(Item& item, std::uint32_t newId) {
    const int rough = item.itemTypeConfig ? item.itemTypeConfig->rough() : -1;
    if (rough >= 0 && rough < static_cast<int>(alters_.size()))
        if (const KindAlter& alter = alters_[static_cast<std::size_t>(rough)]) alter(item, newId);
    item.AlterItem(GetConfig(newId));
}

// Only the type row is set here, so texts read from the item row need the adapter's own answers.
std::shared_ptr<AdapterHeroItem> ItemFactory::AdapterHero(std::shared_ptr<HeroInfo> hero) {
    auto item = std::make_shared<AdapterHeroItem>(std::move(hero));
    if (itemTypeCfg) item->itemTypeConfig = itemTypeCfg->Item(kHeroAdapterType);
    return item;
}

// The text "101,5|102" gives item 101 with 5 and item 102 with 0. Empty text still gives one entry
// of 0 and 0, as does the empty piece after a closing bar.
std::vector<ItemNum> ItemFactory::ParseItemList(std::string_view text) {
    std::vector<ItemNum> list;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        const std::string_view entry =
            text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
        // Without a comma the whole piece is the id, since a substring up to npos takes
        // everything.
        const std::size_t comma = entry.find(',');
        // The text helpers read an empty or unreadable number as 0.
        const int id = Utils::StringUtils::ToInt32(entry.substr(0, comma));
        const int num =
            comma == std::string_view::npos ? 0 : Utils::StringUtils::ToInt32(entry.substr(comma + 1));
        list.push_back(ItemNum::Create(id, num));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return list;
}

} // namespace Vek::Module::Inventory
