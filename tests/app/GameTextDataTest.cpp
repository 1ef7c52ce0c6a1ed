// The text utilities read the game through the one installed GameTextData: the
// configuration tables behind the placeholders, and the lookups a feature filled; one
// nobody filled answers nothing.

#include "GameTextData.h"

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "items/core/ItemTableRows.h"
#include "nationwar/tables/BfieldTables.h"
#include "nationwar/tables/NationWarTables.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "ui/text/StringUtils.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Vek::App {
namespace {

// GameData() and Installed() give the same object, so a lookup filled here is what Format reads.
// The test swaps three lookups for its own and formats through them.
TEST(GameTextDataTest, TheFormatterNamesSiegeCitiesAndRanksThroughTheFilledLookups) {
    GameTextData& data = GameTextData::Installed();
    EXPECT_EQ(&Utils::StringUtils::GameData(), &data);
    // The installed object outlives this test, so the lookups are copied here and put back on the
    // last line. The checks between are EXPECTs, which go on after a failure; an ASSERT would
    // return early and leave the fakes in place for later tests.
    const auto saved = std::make_tuple(data.siegeCity, data.itemName, data.nobility);
    data.siegeCity = [](int cityId) -> std::optional<Utils::TextGameData::SiegeCityRow> {
        if (cityId != 9) return std::nullopt;
        return Utils::TextGameData::SiegeCityRow{.cityName = "Ye", .itemId = 20005, .city_pon = 2, .type = 3};
    };
    data.itemName = [](std::uint32_t id) { return id == 20005 ? std::string("Iron") : std::string(); };
    // An emptied lookup stands for a feature that filled nothing. Nobility() has to notice that
    // and answer with no value instead of calling it.
    data.nobility = nullptr;
    // The argument packs two numbers, 5 in the upper bits and 9 in the lower sixteen: 5 * 65536 +
    // 9 = 327689. The fake lookup knows city 9 alone, so a text beginning with "Ye" shows that the
    // low half was taken as the city id.
    const std::string city = Utils::StringUtils::Format("{0:SIEGE_CITY_NAME}", {(5 << 16) | 9}).value_or("");
    EXPECT_EQ(city.rfind("Ye", 0), 0u) << city;
    // "Iron" is in no city row. It appears only when the row's itemId 20005 is passed on to the
    // itemName lookup, so this checks that the two lookups are chained.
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
    // The fallback "?" tells the two empty outcomes apart: a Format that yields no value would
    // give "?", while a placeholder that found no row gives an empty text.
    EXPECT_EQ(Utils::StringUtils::Format("{0:WF_CITY}", {4}).value_or("?"), "") << "a city without a row";
    data.guildCraftCity = saved;
}

namespace PB = Core::PB;

// Builds a row of any table type that has an id setter and a setter called either cityName or
// name. Rows whose id setter is spelled otherwise, such as Id or cityId, cannot use it and are
// filled by hand in the fixture.
template <class T>
T Named(int id, std::string name) {
    T row;
    row.id(id);
    // The choice is made at compile time, and the branch not taken is discarded, so a row type
    // needs just one of the two setters. The requires expression is not evaluated, so `name` is
    // still whole when it is moved below.
    if constexpr (requires { row.cityName(name); })
        row.cityName(std::move(name));
    else
        row.name(std::move(name));
    return row;
}

// A configuration bundle holding a row of each table the placeholders read.
class GameTextTablesTest : public ::testing::Test {
protected:
    // The order matters: the rows go into the bundle, the loader is set, the row types are
    // registered, and only then does Initialize run. The manager becomes the global instance last,
    // when its tables are set up.
    GameTextTablesTest() {
        PB::ItemConfig bread = Named<PB::ItemConfig>(1001, "Bread");
        bread.color(3);
        PB::GlobaPVPUtRewardConfig title;
        title.Id(5);
        title.name("Warlord");
        PB::GlobalPVPUtCityConfig capital;
        capital.cityId(7);
        capital.cityName("Luoyang");
        Core::Testing::BundleBuilder bundle;
        bundle.Table("item", Core::Testing::Rows(std::move(bread)))
            .Table("const_vars", Core::Testing::Rows(Core::Testing::Const(1663, {0}, {"First", "Second"}),
                                                     Core::Testing::Const(1716, {0}, {"Jade"})))
            .Table("globalpvput_reward", Core::Testing::Rows(std::move(title)))
            .Table("globalpvput_city", Core::Testing::Rows(std::move(capital)))
            .Table("NationWar_city", Core::Testing::Rows(Named<PB::NationWarCityConfig>(3, "Chang'an")))
            .Table("NationsClash_city", Core::Testing::Rows(Named<PB::BfieldCityConfig>(4, "Hanzhong")));
        const Engine::AssetPtr asset = bundle.Asset();
        // The loader answers each name with the same bundle and calls back before it returns, so
        // the fixture has no frames to run and nothing to wait for. It captures the asset by value
        // because the local pointer ends with the constructor.
        configs.assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        configs.Register<PB::ItemConfig>();
        configs.Register<PB::ConstVarsConfig>();
        configs.Register<PB::GlobaPVPUtRewardConfig>();
        configs.Register<PB::GlobalPVPUtCityConfig>();
        configs.Register<PB::NationWarCityConfig>();
        configs.Register<PB::BfieldCityConfig>();
        configs.Initialize();
        previous = Core::ConfigManager::instance;
        Core::ConfigManager::instance = &configs;
    }
    // A destructor's body runs before the members are destroyed, so the global pointer stops
    // naming `configs` while that object still exists.
    ~GameTextTablesTest() override { Core::ConfigManager::instance = previous; }

    Core::ConfigManager configs;
    Core::ConfigManager* previous = nullptr;
};

TEST_F(GameTextTablesTest, PlaceholdersNameTheRowsOfTheConfigurationTables) {
    // The result is not used. The call makes sure the game data is in place before the first
    // Format below.
    GameTextData::Installed();
    struct Case {
        const char* content;
        int arg;
        std::string expected;
    };
    // The list placeholders count differently. PICKRANK starts at zero, so 1 gives "Second" and 2
    // is past the end of the two names; TREASURE starts at one, so 1 gives "Jade", the only entry.
    // An id or index without an entry gives an empty text.
    const Case cases[] = {
        {"{0:ITEM}", 1001, Utils::StringUtils::AddColor("Bread", 3)},
        {"{0:ITEM}", 1002, ""},
        {"{0:PICKRANK}", 1, "Second"},
        {"{0:PICKRANK}", 2, ""},
        {"{0:TREASURE}", 1, "Jade"},
        {"{0:GPUTITLE}", 5, "Warlord"},
        {"{0:GPUCITY}", 7, "Luoyang"},
        {"{0:NC_CITY}", 4, "Hanzhong"},
        {"{0:NC_CITY}", 5, ""},
        // Nation-war cities are named only while a nation-war world runs.
        {"{0:NATIONWAR_CITY}", 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::StringUtils::Format(c.content, {c.arg}).value_or("?"), c.expected)
            << c.content << " " << c.arg;
    // Asking the lookup directly finds city 3, so the empty text for NATIONWAR_CITY in the table
    // above does not come from an absent row.
    EXPECT_EQ(GameTextData::Installed().NationWarCity(3), "Chang'an");
}

TEST(GameTextDataTest, TheOwnServerIsTheSignedInAccountsAndDropsFromPlayerNames) {
    GameTextData& data = GameTextData::Installed();
    const auto saved = data.ownServerName;
    std::string account = "S1";
    // The lookup reads `account` by reference, so the later assignment changes its answer at once.
    // It must be taken out again before this local ends.
    data.ownServerName = [&account] { return account; };
    // StringUtils caches the own server's name. An earlier test may have left one there, so the
    // cache is emptied before the first lookup.
    Utils::StringUtils::Cleanup();
    EXPECT_EQ(Utils::StringUtils::GetServerFullName("S1%Bob", '%'), "Bob");
    // A foreign server's name is kept, with the separator replaced by a dot.
    EXPECT_EQ(Utils::StringUtils::GetServerFullName("S2%Bob", '%'), "S2.Bob");
    // A new login on another server names that one once the cache was emptied at logout.
    account = "S2";
    Utils::StringUtils::Cleanup();
    EXPECT_EQ(Utils::StringUtils::GetServerFullName("S2%Bob", '%'), "Bob");
    data.ownServerName = saved;
    // The cache holds "S2" by now. Emptying it after the lookup is restored makes later tests ask
    // the restored one.
    Utils::StringUtils::Cleanup();
}

} // namespace
} // namespace Vek::App
