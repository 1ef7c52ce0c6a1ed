/*
 * Feeds server messages straight into the lord-skill service and checks the skill and slot records
 * it builds from them. The fixture loads a table of forty skills and four slots, and replaces the
 * service's ports with lambdas that record closed menus, bubbles and red points. A full state
 * message comes first in each test, since updates and equip results are applied on top of the
 * records it leaves. The model is then read back through the service.
 */
#include "data/config/ConfigManager.h"
#include "heroes/lordskills/MasterSkillService.h"
#include "proto/S_MasterSkill_EquipRes_0x132.h"
#include "proto/S_MasterSkill_Info_0x130.h"
#include "proto/S_MasterSkill_Update_0x131.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Vek;
using namespace Vek::Module::MasterSkill;
namespace PB = Vek::Core::PB;

namespace {

class MasterSkillTest : public ::testing::Test {
protected:
    // Forty skills are more than the 32 bits of one unlock word, so the default table needs a
    // second word. Skill ids start at 1 and slot ids at 0.
    explicit MasterSkillTest(int skillRows = 40) {
        std::vector<PB::MasterSkillConfig> skills;
        for (int id = 1; id <= skillRows; ++id) {
            PB::MasterSkillConfig row;
            row.id(id);
            skills.push_back(std::move(row));
        }
        std::vector<PB::MasterSkillGridConfig> grids;
        for (int id = 0; id < 4; ++id) {
            PB::MasterSkillGridConfig row;
            row.id(id);
            grids.push_back(std::move(row));
        }
        Core::Testing::BundleBuilder bundle;
        bundle.Table("master_skill", skills).Table("master_skill_grid", grids);
        const Engine::AssetPtr asset = bundle.Asset();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        RegisterMasterSkillTables(config);
        config.Initialize();
        service.configManager = &config;
        // The lambda reads menuOpen through this when it is called, so a test can flip the member
        // after the service has been set up; visibleMenu works the same way.
        service.ports.isMenuOpen = [this](int) { return menuOpen; };
        service.ports.isMenuVisible = [this](int menu) { return menu == visibleMenu; };
        service.ports.closeMenu = [this](int menu) { closed.push_back(menu); };
        service.ports.setBubble = [this](int structure, int menu, const std::string& sprite, int) {
            bubbles.emplace_back(structure, menu, sprite);
        };
        service.ports.redPoint = [this](int menu, bool on) { points.emplace_back(menu, on); };
        service.Initialize();
    }

    // Sends a full state. Bit n - 1 of the unlock words opens skill n, a slot word holds one skill
    // id per byte from the low byte up, and grid is the number of open slots.
    void Info(std::vector<std::uint32_t> unlocked, std::vector<std::uint32_t> slots, std::uint32_t grid) {
        PB::S_MasterSkill_Info_0x130 message;
        message.skillsInfo = std::move(unlocked);
        message.currSkill = std::move(slots);
        message.skillGrid = grid;
        service.onMasterSkillInfo(message);
    }

    Core::ConfigManager config;
    MasterSkillService service;
    bool menuOpen = true;
    int visibleMenu = -1;
    std::vector<int> closed;
    std::vector<std::tuple<int, int, std::string>> bubbles;
    std::vector<std::pair<int, bool>> points;
};

TEST_F(MasterSkillTest, FortySkillsUseTwoUnlockWords) {
    // Bit 4 of the first word is skill 5, and bit 0 of the second is skill 32 + 1 = 33.
    Info({1u << 4, 1u << 0}, {0}, 1);
    ASSERT_EQ(service.Model().skillVOs.size(), 40u);
    EXPECT_TRUE(service.GetMasterSkillVOById(5)->isOpen);
    EXPECT_TRUE(service.GetMasterSkillVOById(33)->isOpen);
    EXPECT_FALSE(service.GetMasterSkillVOById(34)->isOpen);
    ASSERT_NE(service.GetMasterSkillVOById(40)->config, nullptr);
}

TEST_F(MasterSkillTest, SlotBytesFillTheOpenSlots) {
    // The bytes of 0x00030005, lowest first, are 5, 0, 3 and 0: slot 0 holds skill 5, slot 1 is
    // empty, slot 2 holds skill 3, and slot 3 is not open with a count of 3. Empty slots are left
    // out of equipSkillIds.
    Info({}, {0x00030005}, 3);
    const auto& grids = service.Model().gridVOs;
    ASSERT_EQ(grids.size(), 4u);
    EXPECT_EQ(std::tie(grids[0].skillId, grids[0].isOpen), std::tuple(5, true));
    EXPECT_EQ(std::tie(grids[1].skillId, grids[1].isEquip), std::tuple(0, false));
    EXPECT_EQ(std::tie(grids[2].skillId, grids[2].isOpen), std::tuple(3, true));
    EXPECT_EQ(std::tie(grids[3].skillId, grids[3].isOpen), std::tuple(0, false));
    EXPECT_EQ(service.Model().equipSkillIds, (std::vector<int>{5, 3}));
    EXPECT_TRUE(service.GetMasterSkillVOById(5)->isEquip);
    EXPECT_TRUE(service.GetMasterSkillVOById(3)->isEquip);
    EXPECT_FALSE(service.GetMasterSkillVOById(4)->isEquip);
    EXPECT_EQ(grids[0].skillVo, service.GetMasterSkillVOById(5));
    EXPECT_EQ(service.EquippedSlotSkills(), (std::vector<int>{5, 3}));
}

TEST_F(MasterSkillTest, ShortStateListsReadAsZero) {
    Info({}, {}, 2); // no words at all: every skill locked, every slot empty
    EXPECT_FALSE(service.GetMasterSkillVOById(40)->isOpen);
    EXPECT_TRUE(service.Model().equipSkillIds.empty());
    EXPECT_TRUE(service.Model().gridVOs[1].isOpen);
}

TEST_F(MasterSkillTest, UpdatesMarkOnlyNewBitsNeverCloseSlotsAndAlwaysSetTheBubble) {
    Info({1u << 0}, {0x01}, 3);
    PB::S_MasterSkill_Update_0x131 update;
    update.skillsInfo = {0b11};
    // Two is fewer than the three slots already open, and the count must not go down.
    update.skillGrid(2);
    service.onMasterSkillUpdate(update);
    EXPECT_FALSE(service.GetMasterSkillVOById(1)->isNew); // was open already
    EXPECT_TRUE(service.GetMasterSkillVOById(2)->isNew);
    EXPECT_EQ(service.Model().openGridCount, 3);
    EXPECT_TRUE(service.Model().gridVOs[2].isOpen);
    EXPECT_EQ(service.Model().gridVOs[0].skillId, 1); // an empty slot list leaves the slots

    // The mark is cleared by hand, so a second update with the same bits would show it if the
    // service marked skills again.
    service.GetMasterSkillVOById(2)->isNew = false;
    service.onMasterSkillUpdate(update); // the same bits: nothing new
    EXPECT_FALSE(service.GetMasterSkillVOById(2)->isNew);
    menuOpen = false;
    service.onMasterSkillUpdate(PB::S_MasterSkill_Update_0x131{});
    using Bubble = std::tuple<int, int, std::string>;
    // Three updates gave three entries: the full state sets no bubble, while an update does so
    // even if it brings nothing new. The last one ran with menuOpen false and turned the red point
    // off.
    EXPECT_EQ(bubbles,
              (std::vector<Bubble>{
                  {0, 16, MasterSkillService::kBubble}, {0, 16, MasterSkillService::kBubble}, {0, 16, ""}}));
    EXPECT_EQ(points, (std::vector<std::pair<int, bool>>{{16, true}, {16, true}, {16, false}}));

    update.skillGrid(4);
    service.onMasterSkillUpdate(update);
    EXPECT_TRUE(service.Model().gridVOs[3].isOpen);
}

TEST_F(MasterSkillTest, AnEquipResultFillsTheSlotAndClosesTheInfoWindow) {
    Info({0xFF}, {0}, 4);
    int equips = 0;
    service.equipSignal->AddListener([&] { ++equips; });
    PB::S_MasterSkill_EquipRes_0x132 result;
    result.skillId = 6;
    result.pos = 1;
    result.op = true;
    // An equip result changes one slot and raises equipSignal, for op false as well as true. The
    // info window is closed only when it is the visible menu, and visibleMenu is still -1 here.
    service.onMasterSkillEquipRes(result);
    EXPECT_TRUE(closed.empty()); // menu 17 was not shown
    EXPECT_EQ(service.Model().gridVOs[1].skillId, 6);
    EXPECT_EQ(service.Model().equipSkillIds, (std::vector<int>{6}));
    visibleMenu = MasterSkillService::kSkillInfoMenu;
    result.op = false;
    service.onMasterSkillEquipRes(result);
    EXPECT_EQ(closed, (std::vector<int>{MasterSkillService::kSkillInfoMenu}));
    EXPECT_EQ(service.Model().gridVOs[1].skillVo, nullptr);
    EXPECT_TRUE(service.Model().equipSkillIds.empty());
    EXPECT_EQ(equips, 2);
    // The table ends at skill 40, so the result is dropped before the signal and equips stays at
    // 2.
    result.skillId = 99; // unknown: logged, nothing raised
    service.onMasterSkillEquipRes(result);
    EXPECT_EQ(equips, 2);
}

} // namespace
