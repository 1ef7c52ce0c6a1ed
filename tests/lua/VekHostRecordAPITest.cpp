// The host calls that hand heroes, items, attribute entries and battle records to the
// scripts, as scripts call them.

#include "battle/core/service/BattleManager.h"
#include "data/config/ConfigManager.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaState.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemTables.h"
#include "lua/VekHostRecordBindings.h"
#include "player/props/Prop.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"
#include "proto/ItemConfig.h"
#include "proto/SingleItemType.h"
#include "tests/heroes/core/HeroTestKit.h"

namespace Vek::Module {
namespace {

// Runs the record bindings against a roster the test owns, with hero tables supplied by the base
// fixture. Two process-wide pointers are redirected for the length of a test: the roster instance,
// through which the bindings find heroes, and the attribute provider. Tests put heroes in the
// roster, call the bindings from Lua and then inspect the same C++ objects, since scripts hold
// records of those objects rather than copies.
class VekHostRecordAPITest : public Hero::Testing::HeroTablesFixture {
protected:
    // The provider is saved in the initializer list, before the body clears it; saving it later
    // would keep the null.
    VekHostRecordAPITest() : savedProps_(Props::PropStatic::provider) {
        Props::PropStatic::provider = nullptr;
        Hero::UserHeroData::instance = &roster;
        lua.Start();
        BindVekHostRecordAPI(lua);
    }
    // This body runs before the members are destroyed, so the static instance pointer is cleared
    // while the roster still exists and never points at a dead one.
    ~VekHostRecordAPITest() override {
        Hero::UserHeroData::instance = nullptr;
        Props::PropStatic::provider = savedProps_;
    }
    void Run(const std::string& chunk) { lua.DoString(chunk); }
    Engine::LuaValue Global(const std::string& name) { return lua.GetTable("_G")->Get(name); }
    double Number(const std::string& name) { return std::get<double>(Global(name)); }
    // An attribute number whose entry holds `value`.
    static int Numbered(float value) { return Props::PropStatic::Register(1, value, 0); }
    // Reads the values in list order, so comparisons with an expected vector check order as well
    // as content.
    static std::vector<double> Values(Props::PropList& list) {
        std::vector<double> values;
        for (const auto& prop : list.props()) values.push_back(prop->pvalue());
        return values;
    }
    // The roster and the caller share one hero, so what a script changes through findHero shows up
    // in the pointer returned here.
    std::shared_ptr<Hero::HeroInfo> Owned(int id, std::uint32_t uid) {
        auto hero = Hero::HeroInfo::CreateOwned(id, uid, false);
        roster.AddHero(hero);
        return hero;
    }

    Engine::LuaState lua;
    Hero::UserHeroData roster;

private:
    std::shared_ptr<Props::IPropProvider> savedProps_;
};

TEST_F(VekHostRecordAPITest, EachHeroListIsRefilledInOrderWithOneNotification) {
    const int twelve = Numbered(12), fifteen = Numbered(15), old = Numbered(99);
    const auto hero = Owned(1, 10);
    Run("hero = VekHostAPI.findHero(10)");
    // Pairs a script call with the pointer to member of the list it must fill, so one body covers
    // the five calls and a binding wired to the wrong list fails under its own name.
    struct Case {
        const char* call;
        Hero::HeroVO::ListPtr Hero::HeroVO::*list;
    };
    for (const Case& entry : {Case{"ChangeGoldHeroProps", &Hero::HeroVO::goldHeroModelProps},
                              Case{"ChangeVioletHeroProps", &Hero::HeroVO::violetHeroModelProps},
                              Case{"ChangeBuquHeroProps", &Hero::HeroVO::buqusProps},
                              Case{"ChangeCarmotHeroProps", &Hero::HeroVO::carmotHeroModelProps},
                              Case{"ChnageDarkHeroProps", &Hero::HeroVO::darkHeroProps}}) {
        Props::PropList& list = *((*hero->heroVO).*entry.list);
        // The old entry, 99, shows that a call replaces the content: an append would give 99, 12,
        // 15. It goes in before the handler is attached, so it cannot affect the count.
        list.Add(Props::PropStatic::ToProp(old), false);
        int notified = 0;
        list.AddChange(this, [&notified](Props::IPropContainer&) { ++notified; });
        // The text carries attribute numbers, not values: the numbers registered for 12 and 15,
        // joined by a comma, must come back as entries holding 12 and 15.
        Run(std::string("VekHostAPI.") + entry.call + "(hero, '" + std::to_string(twelve) + "," +
            std::to_string(fifteen) + "')");
        EXPECT_EQ(Values(list), (std::vector<double>{12, 15})) << entry.call;
        EXPECT_EQ(notified, 1) << entry.call;
        Run(std::string("VekHostAPI.") + entry.call + "(hero, '')");
        EXPECT_TRUE(list.props().empty()) << entry.call;
        EXPECT_EQ(notified, 2) << entry.call << ": the empty text notifies too";
        // The handler captures `notified` by reference and that variable ends with this pass of
        // the loop, so the handler has to go first.
        list.RemoveChange(this);
    }
}

TEST_F(VekHostRecordAPITest, AListTextThatNamesNoEntryIsAScriptErrorAndLeavesTheListAlone) {
    const int twelve = Numbered(12);
    const auto hero = Owned(1, 10);
    Props::PropList& gold = *hero->heroVO->goldHeroModelProps;
    gold.Add(Props::PropStatic::ToProp(twelve), false);
    int notified = 0;
    gold.AddChange(this, [&notified](Props::IPropContainer&) { ++notified; });
    Run("hero = VekHostAPI.findHero(10); list = hero.goldHeroModelProps");
    // The first text opens with a valid number and goes wrong only at its second part, the next
    // names a number with no entry, and the last has a gap between commas. The list keeps its 12
    // and no handler fires, so the whole text must be resolved before the list is cleared.
    for (const std::string& text : {std::to_string(twelve) + ",x", std::string("4000"), std::string("1,,2")})
        EXPECT_THROW(Run("VekHostAPI.changeProps(list, '" + text + "')"), Engine::LuaError) << text;
    EXPECT_EQ(Values(gold), (std::vector<double>{12}));
    EXPECT_EQ(notified, 0);
    // Replacing the list with the same single entry still counts as a change, and the handler on
    // the hero's C++ list hears it.
    Run("VekHostAPI.changeProps(list, '" + std::to_string(twelve) + "'); n = list.count");
    EXPECT_EQ(Number("n"), 1) << "the field is the hero's own list";
    EXPECT_EQ(notified, 1);
    gold.RemoveChange(this);
}

TEST_F(VekHostRecordAPITest, StepUpEntriesFollowTheNumberedOnesEachWithItsOwnNotification) {
    const int twelve = Numbered(12), seven = Numbered(7), eight = Numbered(8);
    const auto hero = Owned(1, 10);
    Props::PropList& buqus = *hero->heroVO->buqusProps;
    int notified = 0;
    buqus.AddChange(this, [&notified](Props::IPropContainer&) { ++notified; });
    // The third argument is a Lua table of entries, added after those named in the text. The
    // refill from the text notifies once and each of the two extras once more, which makes three.
    Run("VekHostAPI.ChangeBuquHeroProps(VekHostAPI.findHero(10), '" + std::to_string(twelve) +
        "', {VekHostAPI.GetPropByKey(" + std::to_string(seven) + "), VekHostAPI.GetPropByKey(" +
        std::to_string(eight) + ")})");
    EXPECT_EQ(Values(buqus), (std::vector<double>{12, 7, 8}));
    EXPECT_EQ(notified, 3) << "two extra entries: n + 1 notifications";
    EXPECT_THROW(
        Run("VekHostAPI.ChangeBuquHeroProps(VekHostAPI.findHero(10), '', {VekHostAPI.findHero(10)})"),
        Engine::LuaError)
        << "a hero is no attribute entry";
    // The list keeps its three entries after the error, so the table has to be checked before the
    // refill starts.
    EXPECT_EQ(Values(buqus), (std::vector<double>{12, 7, 8}));
    buqus.RemoveChange(this);
}

TEST_F(VekHostRecordAPITest, ScriptsPickHeroesOfTheRosterAndReadTheirFields) {
    Owned(1, 10);
    Owned(2, 11);
    Owned(4, 12);
    // The filter runs once per call over the roster and leaves out the hero with id 2, so two of
    // three remain. `picked` is local to the chunk, so the uids are copied to the global `ids` for
    // C++ to read. Returning 1, which Lua itself treats as true, selects nobody.
    Run("local picked = VekHostAPI.getReinforceHero(function(h) return h.id ~= 2 end)\n"
        "count = #picked\n"
        "ids = {}\n"
        "for i, h in ipairs(picked) do ids[i] = h.uid end\n"
        "none = #VekHostAPI.getReinforceHero(function(h) return false end)\n"
        "truthy = #VekHostAPI.getReinforceHero(function(h) return 1 end)\n"
        "missing = VekHostAPI.findHero(99) == nil\n"
        "name = VekHostAPI.findHero(11).name");
    EXPECT_EQ(Number("count"), 2);
    const auto picked = lua.GetTable("ids");
    std::vector<double> uids{std::get<double>(picked->Get(1)), std::get<double>(picked->Get(2))};
    std::vector<std::uint32_t> expected;
    // The expected uids are taken from the roster's own listing rather than from the order of the
    // Owned calls, so the test does not assume that heroes are kept in insertion order.
    for (const auto& hero : roster.GetAll(true))
        if (hero->config.id() != 2) expected.push_back(hero->uid());
    EXPECT_EQ(uids, (std::vector<double>{double(expected[0]), double(expected[1])})) << "the roster's order";
    EXPECT_EQ(Number("none"), 0);
    EXPECT_EQ(Number("truthy"), 0) << "only true passes";
    EXPECT_EQ(Global("missing"), Engine::LuaValue(true));
    EXPECT_EQ(Global("name"), Engine::LuaValue(std::string("hero2")));
    // An error raised inside the script's filter must travel through the C++ call and come out as
    // a LuaError, not be taken as "not picked".
    EXPECT_THROW(Run("VekHostAPI.getReinforceHero(function(h) error('no') end)"), Engine::LuaError);
}

TEST_F(VekHostRecordAPITest, ANewHeroRecordIsUnownedAndAnUnknownHeroIsNil) {
    Run("local h = VekHostAPI.GetHeroInfo(3)\n"
        "id, uid = h.id, h.uid\n"
        "unknown = VekHostAPI.GetHeroInfo(77) == nil");
    EXPECT_EQ(Number("id"), 3);
    EXPECT_EQ(Number("uid"), 0);
    EXPECT_EQ(Global("unknown"), Engine::LuaValue(true));
    // Making a record by hero id must not add it to the player's heroes; its uid of 0 above goes
    // with that.
    EXPECT_TRUE(roster.GetAllRef().empty());
}

// Items need the item tables alone: no hero tables beside them.
TEST(VekHostItemRecordTest, ItemsComeFromAPackedWordOrAnIdAndACount) {
    Core::PB::ItemConfig row;
    row.id(1001);
    row.name("Ore");
    row.type(14);
    Core::PB::SingleItemType stacked;
    // The type id matches the item row's type, 14, which is how the item is tied to its type row.
    stacked.typeId(14);
    stacked.rough(1);
    Core::Testing::BundleBuilder bundle;
    bundle.Table("item", Core::Testing::Rows(std::move(row)))
        .Table("item_type", Core::Testing::Rows(std::move(stacked)));
    const Engine::AssetPtr asset = bundle.Asset();
    Core::ConfigManager items;
    items.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
    Inventory::RegisterItemTables(items);
    items.Initialize();
    Inventory::ItemFactory factory;
    factory.configManager = &items;
    factory.Initialize();
    Engine::LuaState lua;
    lua.Start();
    BindVekHostRecordAPI(lua);
    // A single argument packs the count above the low 16 bits and the id within them: 5 * 65536 +
    // 1001 is five of item 1001. The text '394217' is 6 * 65536 + 1001, so it gives six, and shows
    // that a numeric string is accepted as well. With two arguments the id and the count are taken
    // as they are.
    lua.DoString(
        "local packed = VekHostAPI.MakeItem(5 * 65536 + 1001)\n"
        "local text = VekHostAPI.MakeItem('394217')\n"
        "local pair = VekHostAPI.MakeItem(1001, 3)\n"
        "answers = {packed.id, packed.count, text.id, text.count, pair.id, pair.count}\n"
        "noJewel = VekHostAPI.GetJewelItemBaseProp(pair, 0) == nil");
    const auto answers = lua.GetTable("answers");
    std::vector<double> read;
    // Lua arrays start at 1, so the loop runs up to and including Length.
    for (int i = 1; i <= answers->Length(); ++i) read.push_back(std::get<double>(answers->Get(i)));
    EXPECT_EQ(read, (std::vector<double>{1001, 5, 1001, 6, 1001, 3}));
    EXPECT_EQ(lua.GetTable("_G")->Get("noJewel"), Engine::LuaValue(true));
    // The two jewel calls treat a plain item differently: the base attribute lookup above answers
    // nil, this one raises an error.
    EXPECT_THROW(lua.DoString("VekHostAPI.GetJewelItemProps(VekHostAPI.MakeItem(1001, 1), function() end)"),
                 Engine::LuaError)
        << "a plain item is no jewel";
}

TEST_F(VekHostRecordAPITest, BattlesNeedTheBattleServiceAndARequestThatDecodes) {
    // The fixture creates no battle service, so the call has to end in a script error instead of
    // reaching for a missing object.
    EXPECT_THROW(Run("VekHostAPI.CreatePvPBattle('')"), Engine::LuaError) << "no battle service";
    EXPECT_THROW(Run("VekHostAPI.CreatePvPBattle(VekHostAPI.GetHeroInfo(3))"), Engine::LuaError)
        << "no overload takes a record";
}

} // namespace
} // namespace Vek::Module
