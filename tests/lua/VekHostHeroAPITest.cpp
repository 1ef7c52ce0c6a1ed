// The host API's reads of items, heroes and battle data as the scripts call them, and
// the home city's structure marks they set.

#include "LuaBridgeFixture.h"
#include "battle/core/data/UnitRecords.h"
#include "data/config/ConfigManager.h"
#include "engine/lua/LuaError.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemTables.h"
#include "lua/VekHostHeroBindings.h"
#include "player/city/ImperialCityModel.h"
#include "player/city/ImperialCityService.h"
#include "proto/ItemConfig.h"
#include "proto/NobilityConfig.h"
#include "pvp/nobility/NobilityModel.h"
#include "pvp/nobility/NobilityTables.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"

namespace Vek::Module {
namespace {

// Runs script expressions against the started Lua bridge and compares the text they answer. Tests
// that need tables, models or services build them as locals and never pass them to the script, so
// the bindings have to find them on their own and the locals must outlive the calls.
class VekHostHeroAPITest : public Testing::LuaBridgeFixture {
protected:
    void SetUp() override { Start(); }
    // A non-string answer makes std::get throw std::bad_variant_access, which is not a LuaError.
    // The EXPECT_THROW checks wrapped around this helper therefore pass only when the script call
    // itself fails.
    std::string Answer(const std::string& expression) {
        manager.luaState()->DoString("probe = " + expression);
        return std::get<std::string>(manager.luaState()->GetTable("_G")->Get("probe"));
    }
};

// Calls the text builder directly, with no Lua state. The result is a Lua chunk, "return {...}",
// whose exact spacing around the commas is part of what is compared.
TEST(LegionHeroIdsTextTest, NamesTheLegionsOwnListOrElseItsTroopsHeroesInOrder) {
    Battle::HeroData first, second;
    first.heroId = 4;
    second.heroId = 8;
    Battle::TroopData troopA, troopB, empty;
    troopA.heroData = &first;
    troopB.heroData = &second;
    Battle::LegionData listed;
    listed.heroIDs = {3, 7, 9};
    // The troop's hero 4 must not show up in the answer: once the legion has its own ids, its
    // troops are not consulted.
    listed.troops = {&troopA};
    Battle::LegionData byTroops;
    // The troops stand in reverse order of hero id with an empty one between, so "8 , 4" shows
    // that the order is that of the troops, not a sorted one, and that the gap leaves no stray
    // comma.
    byTroops.troops = {&troopB, &empty, &troopA};
    EXPECT_EQ(LegionHeroIdsText(&listed), "return {3 , 7 , 9}");
    EXPECT_EQ(LegionHeroIdsText(&byTroops), "return {8 , 4}") << "a troop without a hero adds nothing";
    EXPECT_EQ(LegionHeroIdsText(nullptr), "return {}");
}

TEST_F(VekHostHeroAPITest, ALegionTheBattleDataLacksAnswersAnEmptyTable) {
    EXPECT_EQ(Answer("VekHostAPI.GetLegionHeroIdList(77)"), "return {}");
}

TEST_F(VekHostHeroAPITest, ItemNamesCarryTheCountInTheRowsColourAndAMissingRowIsAScriptError) {
    Core::PB::ItemConfig row;
    row.id(501);
    row.name("Sword");
    row.color(3);
    Core::Testing::BundleBuilder bundle;
    bundle.Table("item", Core::Testing::Rows(std::move(row)));
    const Engine::AssetPtr asset = bundle.Asset();
    Core::ConfigManager config;
    // The loader calls back at once with the same bundle whatever name is asked for, so the rows
    // are at hand as soon as Initialize returns, with no frames to pump.
    config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
    // The item tables are registered before the configuration is initialised, and the factory is
    // initialised last, once the rows it works from are loaded.
    Inventory::RegisterItemTables(config);
    config.Initialize();
    Inventory::ItemFactory factory;
    factory.configManager = &config;
    factory.Initialize();

    const std::string name = Answer("VekHostAPI.GetItemHtmlName(501, 5)");
    EXPECT_EQ(name, Utils::StringUtils::AddColor("Sword" + Utils::Text(87) + "5", 3));
    // Guards the check above: if AddColor ignored its colour, both texts would be equal and the
    // first comparison would prove nothing about the row.
    EXPECT_NE(name, Utils::StringUtils::AddColor("Sword" + Utils::Text(87) + "5", 1))
        << "the row's own colour";
    EXPECT_THROW(Answer("VekHostAPI.GetItemHtmlName(502, 1)"), Engine::LuaError);
    EXPECT_THROW(Answer("VekHostAPI.GetHeroHtmlName(12)"), Engine::LuaError) << "no hero table";
}

TEST_F(VekHostHeroAPITest, BattleScenarioAndRankCallsWithoutTheirServiceAreScriptErrors) {
    // None of these services is created here, so each call has to surface as an error the script
    // can catch, whatever its argument. The total below is different: it answers the text "0".
    for (const char* call : {"VekHostAPI.SendReplayRequest(5)", "VekHostAPI.PlayScenarios(3)",
                             "VekHostAPI.SendReplayRequest(-1)", "VekHostAPI.GetNobilityStepToString(2)"})
        EXPECT_THROW(manager.luaState()->DoString(call), Engine::LuaError) << call;
    EXPECT_EQ(Answer("VekHostAPI.TotalBattlePoints()"), "0");
}

TEST_F(VekHostHeroAPITest, GuildFiguresReadAsFieldsAndAnswerTheirNoGuildValues) {
    // The guild values are read without parentheses, so they must be worked out on field access.
    // With no guild the job is 0 and the level -1. An unknown name still reads as nil and ordinary
    // functions stay reachable, so the field lookup must not swallow other keys.
    manager.luaState()->DoString(
        "job, level = VekHostAPI.GuildSelfJob, VekHostAPI.GuildLevel\n"
        "kind = type(VekHostAPI.GuildLevel)\n"
        "other = VekHostAPI.NoSuchField\n"
        "stillCalls = type(VekHostAPI.GetLegionHeroIdList)");
    const auto globals = manager.luaState()->GetTable("_G");
    EXPECT_EQ(std::get<double>(globals->Get("job")), 0);
    EXPECT_EQ(std::get<double>(globals->Get("level")), -1);
    EXPECT_EQ(std::get<std::string>(globals->Get("kind")), "number") << "a field, not a function";
    EXPECT_TRUE(std::holds_alternative<Engine::LuaNil>(globals->Get("other")));
    EXPECT_EQ(std::get<std::string>(globals->Get("stillCalls")), "function");
}

TEST_F(VekHostHeroAPITest, ANobilityStepNamesItsRowInTheRowsColour) {
    NationWar::NobilityModel nobility;
    nobility.nobilityConfigs = std::make_shared<NationWar::NobilityConfigTable>();
    // Two rows with different names and colours, so an answer that always took the first row or a
    // fixed colour would fail one of the checks.
    for (const auto& [lord, name, colour] : {std::tuple{3u, "Knight", 4}, std::tuple{4u, "Baron", 2}}) {
        Core::PB::NobilityConfig row;
        row.lord(lord);
        row.stepName(name);
        row.color(colour);
        nobility.nobilityConfigs->Add(NationWar::NobilityKey(lord, 0), std::move(row));
    }
    // Builds the expected text the long way: the step name goes into localized text 321, or stands
    // alone if formatting yields nothing, and is then wrapped in the colour string found at the
    // row's colour id, counted from 0.
    const auto sentence = [](const char* stepName, int colour) {
        const std::string text =
            Utils::StringUtils::Format(Utils::Text(321), {Utils::FormatArg(std::string(stepName))})
                .value_or(stepName);
        return Utils::StringUtils::AddColor(text, Utils::ColorUtil::COLOR_BY_ID_String[std::size_t(colour)]);
    };
    EXPECT_EQ(Answer("VekHostAPI.GetNobilityStepToString(3)"), sentence("Knight", 4));
    EXPECT_EQ(Answer("VekHostAPI.GetNobilityStepToString(4)"), sentence("Baron", 2));
    EXPECT_THROW(Answer("VekHostAPI.GetNobilityStepToString(5)"), Engine::LuaError) << "no row of that step";
}

TEST_F(VekHostHeroAPITest, StructureMenusHideOnceAndShowAgain) {
    ImperialCity::ImperialCityService city;
    // Hiding 146 twice must leave one entry. Otherwise the single call that shows it again would
    // remove one copy and the menu would stay hidden.
    manager.luaState()->DoString(
        "VekHostAPI.SetStructureVisable(146, false)\n"
        "VekHostAPI.SetStructureVisable(146, false)\n"
        "VekHostAPI.SetStructureVisable(35, false)");
    EXPECT_EQ(city.Model().hideMenuIdList, (std::vector<std::int32_t>{146, 35})) << "no duplicates";
    manager.luaState()->DoString("VekHostAPI.SetStructureVisable(146, true)");
    EXPECT_EQ(city.Model().hideMenuIdList, (std::vector<std::int32_t>{35}));
}

} // namespace
} // namespace Vek::Module
