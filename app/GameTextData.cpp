#include "GameTextData.h"

#include "ui/text/StringUtils.h"

namespace Vek::App {

GameTextData& GameTextData::Installed() {
    static GameTextData data;
    static const bool installed = (Utils::StringUtils::SetGameData(&data), true);
    (void)installed;
    return data;
}

std::optional<GameTextData::NobilityRow> GameTextData::Nobility(std::uint32_t rank) const {
    return nobility ? nobility(rank) : std::nullopt;
}

std::optional<GameTextData::SiegeCityRow> GameTextData::SiegeCity(int cityId) const {
    return siegeCity ? siegeCity(cityId) : std::nullopt;
}

std::string GameTextData::SiegeItemName(std::uint32_t itemId) const {
    return itemName ? itemName(itemId) : std::string();
}

std::optional<std::string> GameTextData::GuildCraftCity(int cityId) const {
    return guildCraftCity ? guildCraftCity(cityId) : std::nullopt;
}

} // namespace Vek::App
