#pragma once
// What the text utilities read from the game's models and configuration tables:
// item names, nobility rows, city tables, constants and the own server's name. The
// game installs one implementation once its services exist; until then every
// lookup answers "nothing", which the placeholders show as an empty text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Utils {

class TextGameData {
public:
    struct ItemRow {
        std::string name;
        int color = 0; // quality number
    };
    struct NobilityRow {
        std::string stepName;
        int color = 0; // colour id
    };
    struct SiegeCityRow {
        std::string cityName;
        std::uint32_t itemId = 0;
        int city_pon = 0; // quality number of the prize colour
        int type = 0;
    };

    virtual ~TextGameData() = default;

    virtual std::string OwnServerName() const { return {}; }
    virtual std::optional<ItemRow> Item(std::uint32_t /*id*/) const { return std::nullopt; }
    // The platform flag under which the VIP text changes.
    virtual bool VipFlag() const { return false; }
    virtual std::optional<NobilityRow> Nobility(std::uint32_t /*rank*/) const { return std::nullopt; }
    // Text values of a constant of the constants table.
    virtual std::vector<std::string> ConstTexts(int /*constId*/) const { return {}; }
    virtual std::optional<std::string> GlobalPvpTitle(int /*rowId*/) const { return std::nullopt; }
    virtual std::optional<std::string> GlobalPvpCity(int /*rowId*/) const { return std::nullopt; }
    virtual bool NationWarWorldExists() const { return false; }
    virtual std::optional<std::string> NationWarCity(int /*rowId*/) const { return std::nullopt; }
    virtual std::optional<std::string> BattlefieldCity(int /*rowId*/) const { return std::nullopt; }
    virtual std::optional<std::string> GuildCraftCity(int /*rowId*/) const { return std::nullopt; }
    virtual std::optional<SiegeCityRow> SiegeCity(int /*cityId*/) const { return std::nullopt; }
    virtual std::string SiegeItemName(std::uint32_t /*itemId*/) const { return {}; }
    // Team names of the contest and group names of the cross-server stage; by
    // default the named texts of the text table.
    virtual std::vector<std::string> ContestTeamNames() const;
    virtual std::vector<std::string> GlobalPvpGroupNames() const;
};

} // namespace Vek::Utils
