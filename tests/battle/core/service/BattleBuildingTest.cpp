// A battle record made by the battle service takes the battle window's module at once and
// carries what the game server's request gives it.

#include "../data/BattleUnits.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "proto/S_Battle_Request_0x210.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// The id the window's menu row hands to the record. It has to differ from 4, the module already on
// the stack in the first test, and from 0, which a record without a menu row shows.
constexpr int kBattleModule = 480;

// The smallest menu and module setup in which a battle record can be registered: one row ties the
// battle menu to its module, the menu manager reads that row and the module manager asks the menu
// manager. The tests never hand it to the service, so declaring one is all it takes for the
// service to find it.
struct BattleWindowRows {
    UI::MenuConfigTable rows;
    UI::MenuManager menus;
    UI::ModuleManager modules;

    BattleWindowRows() {
        UI::MenuConfig row;
        row.menuId = BattleManager::kBattleMenuId;
        row.moduleId = kBattleModule;
        rows.Add(row);
        // The provider captures `this` and returns the address of a member, so the struct must
        // stay where it was built; a copy would go on reading the first object's rows.
        menus.menuConfigProvider = [this] { return &rows; };
        modules.menuManager = &menus;
    }
};

// Builds the server's message with type 3 and number 77. The required fields are plain
// assignments, while the optional ones are set through calls, so with `withOptionals` false they
// stay absent rather than being 0.
std::shared_ptr<const Core::PB::S_Battle_Request_0x210> Request(bool withOptionals) {
    auto msg = std::make_shared<Core::PB::S_Battle_Request_0x210>();
    msg->battleSys = 3;
    msg->battleNum = 77;
    if (withOptionals) {
        msg->preLvl(12);
        msg->preExp(340);
        msg->expGet(25);
        msg->autoBattle(0);
    }
    return msg;
}

TEST(BattleBuildingTest, ARequestBecomesARecordOnTopOfTheModuleStack) {
    BattleWindowRows ui;
    BattleManager service;
    // Gives the battle something to lie on, so that "latest module" and the later stack size tell
    // a push from a stack that merely holds one entry.
    ui.modules.AddModuleVo(4); // the home city's module, under the battle
    const auto msg = Request(true);
    const std::shared_ptr<BattleVO> battle = service._CreateBattleVO(msg);
    EXPECT_EQ(battle->id, 77);
    EXPECT_EQ(battle->battleType, 3);
    EXPECT_EQ(battle->preLevel, 12);
    EXPECT_EQ(battle->preExp, 340);
    EXPECT_EQ(battle->getExp, 25);
    EXPECT_FALSE(battle->autoPlayCondition);
    // Compares shared pointers, so the record must hold this very message and not an equal copy.
    EXPECT_EQ(battle->msg, msg);
    EXPECT_EQ(battle->battleManager, &service);
    EXPECT_TRUE(battle->isGlobalLock);
    EXPECT_EQ(battle->moduleId, kBattleModule);
    EXPECT_EQ(ui.modules.LastestModuleVo(), battle);
    EXPECT_EQ(ui.modules.GlobalLockModuleVO(), battle);

    const std::shared_ptr<BattleVO> next = service._CreateBattleVO(Request(false));
    EXPECT_EQ(next->preLevel, 0) << "absent values read as 0";
    EXPECT_EQ(ui.modules.GetModuleVo(kBattleModule), next) << "a later battle replaces the earlier record";
    // Three modules were added in all: 4, the first battle and the second. Two remain because the
    // second battle took the first one's place under the same module id.
    EXPECT_EQ(ui.modules.model.moduleStack.size(), 2u);
}

// Uses the overload that takes only a battle type. With no menu row the module id stays 0 and
// nothing is pushed, yet the caller still gets a usable record.
TEST(BattleBuildingTest, WithoutTheWindowRowTheRecordIsMadeButNotRegistered) {
    UI::ModuleManager modules;
    BattleManager service;
    const std::shared_ptr<BattleVO> battle = service._CreateBattleVO(5);
    EXPECT_EQ(battle->battleType, 5);
    EXPECT_EQ(battle->moduleId, 0);
    EXPECT_TRUE(modules.model.moduleStack.empty());
}

TEST(BattleBuildingTest, TheNpcLegionsKeepTheirOrderAndAMissingOneLeavesItsSlotEmpty) {
    BattleManager service;
    service._bundleprov = std::make_shared<BundleProvider>();
    const Core::PB::Bytes bytes = Testing::CompileFile("tests/battle/core/data/fixtures/battle_1v1.json");
    ASSERT_TRUE(service._bundleprov->Init(std::span<const std::uint8_t>(bytes.data(), bytes.size())));
    const BattleData* data = service._bundleprov->battleData();
    ASSERT_NE(data, nullptr);
    const int enemy = data->legionB()->id;
    const int own = data->legionA->id;
    // The ids are asked for as enemy, unknown, own, so the result can only match if it follows the
    // argument order. The unknown id yields a null in the middle and index 2 still belongs to the
    // third id, so callers must check each slot before using it.
    const std::vector<LegionData*> legions = service.GetNPCLegions({enemy, 999999, own});
    ASSERT_EQ(legions.size(), 3u);
    ASSERT_NE(legions[0], nullptr);
    EXPECT_EQ(legions[0]->id, enemy);
    EXPECT_EQ(legions[1], nullptr);
    ASSERT_NE(legions[2], nullptr);
    EXPECT_EQ(legions[2]->id, own);
}

} // namespace
} // namespace Vek::Module::Battle
