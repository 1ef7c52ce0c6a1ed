/*
 * Checks what the next palace or barracks level unlocks, and the tips that a cell shows for such
 * an unlock. The fixture loads small configuration tables whose rows open at, below and above the
 * level under test, then gathers them into one UnlockTables. PalaceUnlocks and BarrackUnlocks turn
 * these tables and the current level into ordered entries. The last test feeds such entries to a
 * cell and follows which tip opens, with what content and at what position.
 */
#include "tests/player/city/CityTestSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/cityview/CityViewServices.h"
#include "player/cityview/ImperialCityStructureTips.h"
#include "player/cityview/ImperialCityUnlockCell.h"
#include "player/cityview/UnlockEntries.h"

#include <gtest/gtest.h>

namespace Vek::Module::ImperialCity::Test {
namespace {

using Type = ImperialCityUnlockCellType;

MasterSkill::MasterSkillGridConfig Grid(std::int32_t id, std::int32_t palace) {
    MasterSkill::MasterSkillGridConfig row;
    row.id(id);
    row.mainPalaceLevel(palace);
    return row;
}

MasterSkill::MasterSkillConfig Skill(std::int32_t id, std::int32_t palace) {
    MasterSkill::MasterSkillConfig row;
    row.id(id);
    row.openMainPalaceLevel(palace);
    return row;
}

BarrackTech::LevelConfig Tech(std::int32_t id, std::int32_t level, std::int32_t barrack) {
    BarrackTech::LevelConfig row;
    row.id(id);
    row.level(level);
    row.openBarrackLevel(barrack);
    return row;
}

// Extends the shared Level row with the palace level that opens it, for example Opened(3, 2, 3) is
// kind 3 at level 2, opened by palace level 3.
LevelConfig Opened(std::int32_t kind, std::int32_t level, std::int32_t palace) {
    LevelConfig row = Level(kind, level);
    row.openLevel(palace);
    return row;
}

class UnlockSectionTest : public ::testing::Test, public CityFixture {
protected:
    // Registrars go in before Start, and the tables are fetched from the configuration after it.
    // The view services borrow the fixture's service by raw pointer.
    void SetUp() override {
        scene.MakeActive();
        Core::ConfigManager::AddRegistrar(&MasterSkill::RegisterMasterSkillTables);
        Core::ConfigManager::AddRegistrar(&BarrackTech::RegisterBarrackTechTables);
        Bundle bundle;
        // Rows 30 and 31 are both of kind 3. Only row 30 gets a description, which the tip test
        // later expects together with the name S30.
        InfoConfig mine = Info(30, 3, 1);
        mine.description("Digs iron.");
        // For a palace at level 2 the rows opening at 3 count. Kind 3 has two of them, kind 5
        // opens at 4 and falls out, and kind 0 opens at 3 but is still not expected among the
        // cells.
        bundle.Table("manor", RowList<InfoConfig>(Info(0, 0, 1), std::move(mine), Info(31, 3, 1)))
            .Table("manor_structure", RowList<LevelConfig>(Opened(0, 3, 3), Opened(3, 1, 3), Opened(3, 2, 3),
                                                           Opened(5, 4, 4), Opened(6, 2, 3)))
            .Table("master_skill_grid", RowList<MasterSkill::MasterSkillGridConfig>(Grid(1, 3), Grid(2, 5)))
            .Table("master_skill",
                   RowList<MasterSkill::MasterSkillConfig>(Skill(7, 3), Skill(8, 0), Skill(9, 4)))
            .Table("barrack_tech_level", RowList<BarrackTech::LevelConfig>(Tech(3, 1, 5), Tech(3, 2, 5),
                                                                           Tech(4, 1, 6), Tech(5, 0, 5)));
        Start(bundle);
        tables.grids = config->GetConfig<std::int32_t, MasterSkill::MasterSkillGridConfig>();
        tables.skills = config->GetConfig<std::int32_t, MasterSkill::MasterSkillConfig>();
        tables.structures = service->LevelConfigSet();
        // Technologies are keyed by a string, unlike the integer keys of grids and skills; their
        // rows repeat an id with different levels.
        tables.techs = config->GetConfig<std::string, BarrackTech::LevelConfig>();
        views.service = service.get();
    }

    Engine::Scene scene;
    UnlockTables tables;
    CityViewServices views;
};

TEST_F(UnlockSectionTest, TheNextPalaceLevelListsSlotsSkillsThenOneCellPerStructureKindAtItsHighestLevel) {
    // The argument is the current level, so 2 asks for what level 3 opens. Skill 8 with level 0
    // and skill 9 with level 4 both stay out.
    const std::vector<UnlockEntry> entries = PalaceUnlocks(tables, 2);
    std::vector<std::pair<Type, std::string>> cells;
    // Joins icon and level into one text such as "T_MasterSkill_7@0", so that a single comparison
    // covers type, icon, level and order.
    for (const UnlockEntry& e : entries) cells.emplace_back(e.type, e.icon + "@" + std::to_string(e.level));
    EXPECT_EQ(cells, (std::vector<std::pair<Type, std::string>>{
                         {Type::MasterSkillGrid, "T_ImperialCity_MasterSkill_GridOpen@0"},
                         {Type::MasterSkill, "T_MasterSkill_7@0"},
                         {Type::ImperialCityStructure, "T_ImperialCity_StructureIcon_3@2"},
                         {Type::ImperialCityStructure, "T_ImperialCity_StructureIcon_6@2"},
                     }));
    // The kind's cell carries the row of the level it names.
    EXPECT_EQ(std::get<const LevelConfig*>(entries[2].data)->level(), 2);
    // Nothing opens at level 10, and the result is an empty list.
    EXPECT_TRUE(PalaceUnlocks(tables, 9).empty());
}

TEST_F(UnlockSectionTest, TheNextBarracksLevelListsEachTechnologyOnceAtItsHighestLevel) {
    // Level 4 asks for level 5. Technology 3 has rows for levels 1 and 2 and keeps the 2,
    // technology 4 needs level 6, and technology 5 is listed although its level is 0.
    const std::vector<UnlockEntry> entries = BarrackUnlocks(tables, 4);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].icon, "T_BarrackTech_3");
    EXPECT_EQ(entries[0].level, 2);
    EXPECT_EQ(std::get<const BarrackTech::LevelConfig*>(entries[0].data)->level(), 2);
    EXPECT_EQ(entries[1].icon, "T_BarrackTech_5");
    EXPECT_TRUE(BarrackUnlocks(UnlockTables{}, 4).empty()); // no technology table
}

TEST_F(UnlockSectionTest, ALongPressShowsTheTipOfTheCellsRowLeftOfItInsideItsContainer) {
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    panel->AddComponent<Engine::UIWidget>()->width(600);
    // Tips start inactive, so an active tip later proves that ShowTips opened it. Their width of
    // 200 enters the position worked out below.
    auto makeTip = [panel](const char* name) {
        Engine::GameObject* tip = Engine::GameObject::Create(name, panel);
        tip->AddComponent<Engine::UIWidget>()->width(200);
        tip->SetActive(false);
        return tip;
    };
    Engine::GameObject* structureTip = makeTip("Structure");
    Engine::GameObject::Create("Bg", structureTip)->AddComponent<Engine::UISprite>();
    Engine::GameObject::Create("Name", structureTip)->AddComponent<Engine::UILabel>();
    Engine::GameObject* description = Engine::GameObject::Create("Description", structureTip);
    description->AddComponent<Engine::UILabel>()->height(40);
    description->SetLocalPosition({0, -30, 0});
    structureTip->AddComponent<ImperialCityStructureTips>()->services = &views;
    Engine::GameObject* skillTip = makeTip("MasterSkill");
    std::vector<std::int32_t> skillTips;
    // The skill tip's content comes from this callback, which records the row's id and checks that
    // the cell passes its own tip object.
    views.unlockTips.fillLordSkillTip = [&](Engine::GameObject* tip,
                                            const MasterSkill::MasterSkillConfig& row) {
        EXPECT_EQ(tip, skillTip);
        skillTips.push_back(row.id());
    };

    Engine::GameObject* object = Engine::GameObject::Create("Cell", panel);
    object->SetLocalPosition({100, 0, 0});
    auto* cell = object->AddComponent<ImperialCityUnlockCell>();
    cell->services = &views;
    cell->imperialCityStructureTips = structureTip;
    cell->masterSkillTips = skillTip;
    const std::vector<UnlockEntry> entries = PalaceUnlocks(tables, 2);

    cell->Set(entries[2], "lv");
    cell->ShowTips();
    EXPECT_TRUE(structureTip->ActiveSelf());
    EXPECT_EQ(structureTip->FindChild("Name")->GetComponent<Engine::UILabel>()->text(), "S30");
    EXPECT_EQ(description->GetComponent<Engine::UILabel>()->text(), "Digs iron.");
    // The background grows with the text: 30 for the description's offset below the tip's origin,
    // 40 for its label's height and 15 more, 85 in all.
    EXPECT_EQ(structureTip->FindChild("Bg")->GetComponent<Engine::UISprite>()->height(), 30 + 40 + 15);
    // 100 - (200 + 35) lies inside the panel's half width of 300.
    EXPECT_EQ(structureTip->LocalPosition().x, -135);
    EXPECT_EQ(structureTip->LocalPosition().y, 50);

    object->SetLocalPosition({-200, 0, 0}); // -435 would leave the container: clamped to -300
    cell->Set(entries[1], "lv");
    cell->ShowTips();
    // Showing a tip of another type also closes the one opened before, though the cell object is
    // the same.
    EXPECT_FALSE(structureTip->ActiveSelf());
    EXPECT_TRUE(skillTip->ActiveSelf());
    EXPECT_EQ(skillTips, std::vector<std::int32_t>{7});
    EXPECT_EQ(skillTip->LocalPosition().x, -300);

    cell->Set(entries[0], "lv"); // a lord-skill slot has no tip
    cell->ShowTips();
    EXPECT_FALSE(skillTip->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::ImperialCity::Test
