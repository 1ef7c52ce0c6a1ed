/*
 * Feeds server messages straight into the barracks technology service and checks its model,
 * prices, signals and the properties it gives to heroes. The fixture loads a small table set from
 * memory and replaces the timer with a stored callback, so a test advances the countdown by
 * calling tick with a number of seconds. The usual path is Info to fill the model, then a tick, a
 * barracks change or a result message, then a look at the model or the recorded events.
 */
#include "data/config/ConfigManager.h"
#include "heroes/barracks/BarrackTechService.h"
#include "heroes/core/HeroProperty.h"
#include "player/props/CommonProps.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"
#include "proto/ConstVarsConfig.h"
#include "proto/PropConfig.h"
#include "proto/S_Barracktech_Info_0x160.h"
#include "proto/S_Barracktech_InstantRes_0x162.h"
#include "proto/S_Barracktech_LevelUpRes_0x161.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module;
using namespace Vek::Module::BarrackTech;
namespace PB = Vek::Core::PB;
using Props::PropId;

namespace {

PB::BarrackTechInfoConfig Tech(int id, int openLevel, int sortId) {
    PB::BarrackTechInfoConfig row;
    row.id(id);
    row.openBarrackLevel(openLevel);
    row.sortId(sortId);
    return row;
}

PB::BarrackTechLevelConfig Level(int id, int level, int formationId, std::vector<int> props = {}) {
    PB::BarrackTechLevelConfig row;
    row.id(id);
    row.level(level);
    row.formationId(formationId);
    row.upLevelTime(60);
    row.props = std::move(props);
    return row;
}

using Vek::Core::Testing::Const;

template <class T>
void Push(std::vector<T>&) {}
// Peels off one row per call until the empty overload above ends the recursion. The rows are
// forwarded and can be moved into the vector, where an initializer list would have to copy them.
template <class T, class R, class... More>
void Push(std::vector<T>& rows, R&& row, More&&... more) {
    rows.push_back(std::forward<R>(row));
    Push(rows, std::forward<More>(more)...);
}
// T has to be named by the caller, since it cannot be deduced from the rows.
template <class T, class... R>
std::vector<T> Rows(R&&... rows) {
    std::vector<T> list;
    Push(list, std::forward<R>(rows)...);
    return list;
}

// Gives each property id from 0 to MAX - 1 a blank row that holds just its id. The table is shared
// by the whole process, so the fixture installs it anew for each test.
void InstallPropRows() {
    Props::PropConfig::Slots slots{};
    for (int id = 0; id < PropId::MAX; ++id) {
        auto row = std::make_shared<PB::PropConfig>();
        row->id(id);
        slots[static_cast<std::size_t>(id)] = row;
    }
    Props::PropConfig::Initialize(slots);
}

// Supplies the property tree with one empty hero list and, once a test sets common, the account
// lists that the service fills.
class Sources final : public Hero::IHeroPropSources {
public:
    // A hero's own lists (none filled here); the tree binds the account's after them.
    std::vector<std::shared_ptr<Props::PropList>> GrowthLists() override { return {own}; }
    std::shared_ptr<Props::PropList> own = std::make_shared<Props::PropList>();
    const Props::CommonProps* AccountLists() override { return common; }
    const Props::CommonProps* common = nullptr;
};

// Holds the service, its tables and what it reports through its ports. Barracks level and capacity
// are read through lambdas at each call, so a test can change them midway.
class BarrackTechTest : public ::testing::Test {
protected:
    BarrackTechTest() {
        InstallPropRows();
        // The returned id is written into the level rows below, so the entry must be registered
        // before those rows are built.
        middleHp = Props::PropStatic::Register(PropId::HpAdd, 8.0f, 2); // middle row only
        Core::Testing::BundleBuilder bundle;
        // Technology 2 is a formation technology of formation 5 listed after technology 1,
        // which levels the same formation; technology 3 opens at barracks level 5.
        bundle
            .Table("barrack_tech", Rows<PB::BarrackTechInfoConfig>(Tech(1, 0, 2), Tech(2, 0, 1),
                                                                   Tech(3, 5, 3), Tech(4, 9, 4)))
            .Table("barrack_tech_level", Rows<PB::BarrackTechLevelConfig>(
                                             Level(1, 0, 5), Level(1, 1, 5), Level(2, 2, 5),
                                             Level(3, 0, 100, {middleHp}), Level(3, 1, 100, {middleHp})))
            .Table("const_vars", Rows<PB::ConstVarsConfig>(Const(71, 10), Const(72, 5)));
        const Engine::AssetPtr asset = bundle.Asset();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        RegisterBarrackTechTables(config);
        config.Initialize();
        service.configManager = &config;
        service.commonProps = &common;
        service.ports.barrackLevel = [this] { return barrackLevel; };
        service.ports.maxTimeCapacity = [this] { return capacity; };
        service.ports.closeMenu = [this](int menu) { closed.push_back(menu); };
        // Stands in for the timer: add keeps the step function and hands out handles from 1 up,
        // remove drops it. An empty tick therefore means that the service has stopped its
        // countdown.
        service.ports.counter.add = [this](std::function<void(std::uint32_t)> step) {
            tick = std::move(step);
            return ++handles;
        };
        service.ports.counter.remove = [this](int) { tick = nullptr; };
        // The signal is not owned by the fixture and outlives it, so the destructor has to remove
        // this listener; otherwise a later signal would call into a destroyed object.
        busyListener = BarrackTechSignal::barrackTechBusyChangeSignal.AddListener(
            [this](bool busy) { busyEvents.push_back(busy); });
        service.Initialize();
    }
    ~BarrackTechTest() override {
        BarrackTechSignal::barrackTechBusyChangeSignal.RemoveListener(busyListener);
    }

    // left and leak are set on the message only when given, so a test can tell a field that is
    // absent from one sent as zero or false.
    void Info(std::vector<std::pair<std::uint32_t, std::uint32_t>> techs,
              std::optional<std::uint32_t> left = {}, std::optional<bool> leak = {}) {
        PB::S_Barracktech_Info_0x160 message;
        for (auto [id, level] : techs) {
            auto& data = message.btd.emplace_back();
            data.id = id;
            data.level = level;
        }
        if (left) message.leftTime(*left);
        if (leak) message.leak(*leak);
        service.onBarrackTechInfo(message);
    }

    Core::ConfigManager config;
    Props::CommonProps common;
    BarrackTechService service;
    int middleHp = 0;
    int barrackLevel = 0, capacity = 0, handles = 0;
    std::function<void(std::uint32_t)> tick;
    std::vector<int> closed;
    std::vector<bool> busyEvents;
    Engine::ListenerId busyListener = 0;
};

// The constants 10 and 5 mean 10 gold for each started 5 minutes: 301 seconds start a second unit
// and cost 20, exactly 300 cost 10, and an empty pool costs nothing.
TEST_F(BarrackTechTest, GoldPriceCountsStartedUnitsOfTheUnitTime) {
    const std::pair<std::uint32_t, int> cases[] = {{301, 20}, {300, 10}, {0, 0}};
    for (auto [left, price] : cases) {
        Info({}, left);
        EXPECT_EQ(service.SpeedUpTotalPrice(), price) << left;
    }
}

TEST_F(BarrackTechTest, TheCountdownStopsOneStepAfterThePoolEmpties) {
    Info({}, 3);
    ASSERT_TRUE(tick);
    EXPECT_EQ(busyEvents, (std::vector<bool>{true}));
    // Five seconds against a pool of 3 must stop at 0, as the unsigned time would otherwise wrap
    // to a huge value. The timer stays for now; the next step finds the pool empty, removes it and
    // reports not busy.
    tick(5);
    EXPECT_EQ(service.Model().leftTime, 0u);
    ASSERT_TRUE(tick);
    tick(1);
    EXPECT_FALSE(tick);
    EXPECT_EQ(busyEvents, (std::vector<bool>{true, false}));
}

TEST_F(BarrackTechTest, OverflowClearsOnceThePoolDropsBelowCapacity) {
    capacity = 100;
    Info({}, 105, true);
    // 105 - 3 leaves 102, still over the capacity of 100; the second step leaves 99 and clears the
    // flag.
    tick(3);
    EXPECT_TRUE(service.Model().isOverflow);
    tick(3);
    EXPECT_FALSE(service.Model().isOverflow);
    Info({}); // no time and no leak: an idle pool not over capacity
    EXPECT_FALSE(service.Model().isOverflow);
    EXPECT_EQ(service.Model().leftTime, 0u);
}

TEST_F(BarrackTechTest, ABarracksLevelUpUnlocksTechnologiesAtLevelZero) {
    Info({{1, 1}});
    // Technology 2 also opens at level 0 but is not in the message, so it is not active until a
    // change of the barracks itself adds it.
    EXPECT_EQ(service.ActiveBarrackTechVOList().size(), 1u);
    barrackLevel = 5;
    service.onBarrackChange(6); // another structure: nothing
    EXPECT_EQ(service.ActiveBarrackTechVOList().size(), 1u);
    service.onBarrackChange(BarrackTechService::kBarrackStructure);
    std::vector<int> active;
    for (const BarrackTechVO* vo : service.ActiveBarrackTechVOList()) active.push_back(vo->id);
    EXPECT_EQ(active, (std::vector<int>{2, 1, 3})); // by sort id; technology 4 needs level 9
    const BarrackTechVO* third = service.Model().Find(3);
    EXPECT_EQ(third->data->level, 0u);
    ASSERT_NE(third->nextLevelConfig, nullptr);
    // The one entry is middleHp from the level 0 row of technology 3; the rows of technologies 1
    // and 2 list no entries.
    EXPECT_EQ(service.TotalProps()->props().size(), 1u);
}

TEST_F(BarrackTechTest, TheFirstTechnologyOfAFormationGivesItsLevel) {
    Info({{1, 1}, {2, 2}});
    // Both technologies level formation 5. The answer is the 1 of technology 1, which is listed
    // first, although technology 2 has the higher level and the lower sort id.
    EXPECT_EQ(service.GetFormationLevel(5), 1);
    EXPECT_EQ(service.GetFormationLevel(6), 0);
}

TEST_F(BarrackTechTest, ALevelUpMovesTheRowsAndClosesTheLevelUpWindow) {
    Info({{3, 0}});
    BarrackTechVO* changed = nullptr;
    service.voChangeSignal->AddListener([&](BarrackTechVO* vo) { changed = vo; });
    PB::S_Barracktech_LevelUpRes_0x161 result;
    result.id = 4; // locked: ignored
    result.level = 1;
    service.onBarrackTechLevelUpRes(result);
    EXPECT_EQ(changed, nullptr);
    result.id = 3;
    // The level is still 1 from the ignored result, so technology 3 moves to its last row. Since
    // closed is checked after both calls, its single entry also shows that the ignored result
    // closed no window.
    result.leftTime(60);
    service.onBarrackTechLevelUpRes(result);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->currentLevelConfig->level(), 1);
    EXPECT_EQ(changed->nextLevelConfig, nullptr); // the top level
    EXPECT_EQ(closed, (std::vector<int>{BarrackTechService::kUpLevelMenu}));
    EXPECT_EQ(service.Model().leftTime, 60u);
    PB::S_Barracktech_InstantRes_0x162 instant;
    // Result 0 stands for success: the pool empties at once and the timer is removed without a
    // further step.
    instant.result = 0;
    service.onBarrackTechInstantRes(instant);
    EXPECT_EQ(service.Model().leftTime, 0u);
    EXPECT_FALSE(tick);
}

// middleHp was registered with range 2, so its 8 points reach a hero of range 2 and leave heroes
// of range 1 and 3 at 0. The value travels from the service into common and from there through
// Sources into the hero's tree.
TEST_F(BarrackTechTest, MaskedEntriesCountOnlyForTheirRangeType) {
    Info({{3, 1}});
    for (int range : {1, 2, 3}) {
        Hero::HeroProperty prop(1, Hero::HeroType::None, range, std::vector<int>{}, nullptr);
        Sources sources;
        sources.common = &common;
        prop.sources = &sources;
        EXPECT_EQ(prop.HeroHP(), range == 2 ? 8 : 0) << range;
    }
    const auto* row = service.Model().Find(3)->currentLevelConfig;
    EXPECT_FALSE(IsFront(*row));
    EXPECT_TRUE(IsMiddle(*row));
    // A row without entries answers false as well.
    EXPECT_FALSE(IsBack(Level(9, 0, 100)));
}

} // namespace
