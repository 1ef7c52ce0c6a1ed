#pragma once
// What the text utilities read from the game (Utils::TextGameData), answered by the
// features that own each piece: every feature's wiring fills the lookups it owns, and a
// lookup nobody filled answers nothing, as the utilities expect before start-up.

#include "ui/text/TextGameData.h"

#include <functional>

namespace Vek::App {

class GameTextData final : public Utils::TextGameData {
public:
    // The one instance, given to the text utilities on first use.
    static GameTextData& Installed();

    std::function<std::optional<NobilityRow>(std::uint32_t rank)> nobility;
    std::function<std::optional<SiegeCityRow>(int cityId)> siegeCity;
    std::function<std::string(std::uint32_t itemId)> itemName;
    std::function<std::optional<std::string>(int cityId)> guildCraftCity;

    std::optional<NobilityRow> Nobility(std::uint32_t rank) const override;
    std::optional<SiegeCityRow> SiegeCity(int cityId) const override;
    std::string SiegeItemName(std::uint32_t itemId) const override;
    std::optional<std::string> GuildCraftCity(int cityId) const override;
};

} // namespace Vek::App
