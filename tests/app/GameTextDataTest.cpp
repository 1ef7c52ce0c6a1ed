// The text utilities read the game through the one installed GameTextData: a lookup a
// feature filled answers, one nobody filled answers nothing.

#include "GameTextData.h"

#include "ui/text/StringUtils.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Vek::App {
namespace {

TEST(GameTextDataTest, TheFormatterNamesSiegeCitiesAndRanksThroughTheFilledLookups) {
    GameTextData& data = GameTextData::Installed();
    EXPECT_EQ(&Utils::StringUtils::GameData(), &data);
    const auto saved = std::make_tuple(data.siegeCity, data.itemName, data.nobility);
    data.siegeCity = [](int cityId) -> std::optional<Utils::TextGameData::SiegeCityRow> {
        if (cityId != 9) return std::nullopt;
        return Utils::TextGameData::SiegeCityRow{.cityName = "Ye", .itemId = 20005, .city_pon = 2, .type = 3};
    };
    data.itemName = [](std::uint32_t id) { return id == 20005 ? std::string("Iron") : std::string(); };
    data.nobility = nullptr;
    const std::string city = Utils::StringUtils::Format("{0:SIEGE_CITY_NAME}", {(5 << 16) | 9}).value_or("");
    EXPECT_EQ(city.rfind("Ye", 0), 0u) << city;
    EXPECT_NE(city.find("Iron"), std::string::npos) << city;
    EXPECT_FALSE(data.SiegeCity(10).has_value());
    EXPECT_FALSE(data.Nobility(4).has_value()) << "no feature filled the ranks";
    std::tie(data.siegeCity, data.itemName, data.nobility) = saved;
}

TEST(GameTextDataTest, TheFormatterNamesGuildCraftCitiesThroughTheFilledLookup) {
    GameTextData& data = GameTextData::Installed();
    const auto saved = data.guildCraftCity;
    data.guildCraftCity = [](int cityId) -> std::optional<std::string> {
        if (cityId != 2) return std::nullopt;
        return "Stonegate";
    };
    EXPECT_EQ(Utils::StringUtils::Format("{0:WF_CITY}", {2}).value_or(""), "Stonegate");
    EXPECT_EQ(Utils::StringUtils::Format("{0:WF_CITY}", {4}).value_or("?"), "") << "a city without a row";
    data.guildCraftCity = saved;
}

} // namespace
} // namespace Vek::App
