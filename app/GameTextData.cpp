/*
 * Answers the text utilities' questions about the game from three sources: configuration tables,
 * global platform and nation war state, and lookups that other wiring assigns. Table answers go
 * through Row, which looks the configuration up anew on every call, so texts asked for early
 * simply get no answer and later ones do. Installed has to be called once before the utilities can
 * see this object.
 */
#include "GameTextData.h"

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "items/core/ItemTableRows.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/tables/BfieldTables.h"
#include "nationwar/tables/NationWarTables.h"
#include "platform/PlatformManager.h"
#include "ui/text/StringUtils.h"

namespace Vek::App {

namespace {

namespace PB = Core::PB;

// The row of `id` in the table of T, or null before the configuration is in.
template <class Key, class T>
const T* Row(Key id) {
    // Null covers three cases alike: no configuration manager, no such table, or no row with this
    // id. Key is part of the table's lookup, so it must be the table's own key type: unsigned for
    // items, signed for the others used here.
    Core::ConfigManager* configs = Core::ConfigManager::instance;
    const auto table = configs ? configs->GetConfig<Key, T>() : nullptr;
    return table ? (*table)[id] : nullptr;
}

// Works for any row type with a cityName, which lets three separate city tables share one lookup;
// a missing row stays distinct from an empty name.
template <class T>
std::optional<std::string> CityName(int id) {
    const T* row = Row<std::int32_t, T>(id);
    return row ? std::optional<std::string>(row->cityName()) : std::nullopt;
}

} // namespace

GameTextData& GameTextData::Installed() {
    static GameTextData data;
    // The comma expression registers data and yields true, so the static's initialiser does the
    // registration exactly once, after data is constructed, however often Installed is called.
    static const bool installed = (Utils::StringUtils::SetGameData(&data), true);
    (void)installed;
    return data;
}

// An empty std::function throws when called, hence the test before each assignable lookup in this
// class.
std::string GameTextData::OwnServerName() const { return ownServerName ? ownServerName() : std::string(); }

std::optional<GameTextData::ItemRow> GameTextData::Item(std::uint32_t id) const {
    const PB::ItemConfig* row = Row<std::uint32_t, PB::ItemConfig>(id);
    if (!row) return std::nullopt;
    return ItemRow{.name = row->name(), .color = row->color()};
}

bool GameTextData::VipFlag() const {
    const Core::PlatformManager* platform = Core::PlatformManager::instance;
    // False as well while there is no platform manager.
    return platform && platform->IserotSAveRC();
}

std::optional<GameTextData::NobilityRow> GameTextData::Nobility(std::uint32_t rank) const {
    return nobility ? nobility(rank) : std::nullopt;
}

std::vector<std::string> GameTextData::ConstTexts(int constId) const {
    const PB::ConstVarsConfig* row = Row<std::int32_t, PB::ConstVarsConfig>(constId);
    // The texts are copied out, so the result does not depend on the table staying loaded.
    return row ? row->strValue : std::vector<std::string>{};
}

std::optional<std::string> GameTextData::GlobalPvpTitle(int rowId) const {
    const PB::GlobaPVPUtRewardConfig* row = Row<std::int32_t, PB::GlobaPVPUtRewardConfig>(rowId);
    return row ? std::optional<std::string>(row->name()) : std::nullopt;
}

std::optional<std::string> GameTextData::GlobalPvpCity(int rowId) const {
    return CityName<PB::GlobalPVPUtCityConfig>(rowId);
}

bool GameTextData::NationWarWorldExists() const {
    return Module::NationWar::NationWarUtility::world != nullptr;
}

std::optional<std::string> GameTextData::NationWarCity(int rowId) const {
    return CityName<PB::NationWarCityConfig>(rowId);
}

std::optional<std::string> GameTextData::BattlefieldCity(int rowId) const {
    return CityName<PB::BfieldCityConfig>(rowId);
}

std::optional<GameTextData::SiegeCityRow> GameTextData::SiegeCity(int cityId) const {
    // An unassigned lookup and a city it doesn't know look the same to the caller: both give no
    // value.
    return siegeCity ? siegeCity(cityId) : std::nullopt;
}

std::string GameTextData::SiegeItemName(std::uint32_t itemId) const {
    // Returns a plain string, so here an unassigned lookup shows up as empty text.
    return itemName ? itemName(itemId) : std::string();
}

std::optional<std::string> GameTextData::GuildCraftCity(int cityId) const {
    return guildCraftCity ? guildCraftCity(cityId) : std::nullopt;
}

} // namespace Vek::App
