#pragma once
// What the text utilities read from the game (Utils::TextGameData). The configuration
// tables behind the placeholders (items, constants, the cities of the nation war, the
// battlefield and the cross-server war) and the platform's flags are read here where they
// live; a feature's wiring fills the lookups that need its running service. A lookup
// nobody filled answers nothing, as the utilities expect before start-up.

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
    // The signed-in account's server name.
    std::function<std::string()> ownServerName;

    std::string OwnServerName() const override;
    std::optional<ItemRow> Item(std::uint32_t id) const override;
    bool VipFlag() const override;
    std::optional<NobilityRow> Nobility(std::uint32_t rank) const override;
    std::vector<std::string> ConstTexts(int constId) const override;
    std::optional<std::string> GlobalPvpTitle(int rowId) const override;
    std::optional<std::string> GlobalPvpCity(int rowId) const override;
    bool NationWarWorldExists() const override;
    std::optional<std::string> NationWarCity(int rowId) const override;
    std::optional<std::string> BattlefieldCity(int rowId) const override;
    std::optional<SiegeCityRow> SiegeCity(int cityId) const override;
    std::string SiegeItemName(std::uint32_t itemId) const override;
    std::optional<std::string> GuildCraftCity(int cityId) const override;
};

} // namespace Vek::App
