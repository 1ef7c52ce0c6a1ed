/*
 * Builds the configuration tables in memory, so that the legend equipment tests run on rows whose
 * numbers they can predict. The fixture's SetUp creates empty tables, fills them through the
 * helpers and then initializes the manager; derived fixtures call it first and add their own rows
 * afterwards. The attribute handles come from the process-wide PropStatic table, so the test table
 * has to be installed before the first row is made, and TearDown loads an empty one. Rows are
 * keyed by numbers composed from the hero id and the row's own level, element or step.
 */
#pragma once
// A legend equipment configuration over one legend hero (id 103): forge levels 1 to 5,
// quench thresholds 1, 10 and 30, refine rows of steps 1 to 3 for the five elements, an
// unseal row, two equipment steps, and a boss table of difficulties 1 and 2. Every row
// carries one attribute of its own (Hp with a value telling the row) so a list shows
// which rows it was built from.

#include "items/legendeq/LegendEqConfigManager.h"
#include "player/props/Prop.h"
#include "player/props/PropId.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"
#include "proto/ConstVarsConfig.h"
#include "tests/player/props/PropTestTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace Vek::Module::LegendEquip::Testing {

namespace PB = Core::PB;
constexpr int kHero = 103;

// The Hp value of a row's attribute: forge 100 + level, quench 200 + threshold, refine
// 1000 + element × 100 + level, unseal 999, step 300 + step.
inline int Handle(int value) {
    return Props::PropStatic::Register(Props::PropId::Hp, static_cast<float>(value), 0);
}

// Turns a list back into the row numbers given to Handle, in list order. The ranges do not meet
// (forge 101 to 105, quench 201, 210 and 230, steps 301 and 302, unseal 999, refine 1101 to 1503),
// so a value names one row.
inline std::vector<int> Values(Props::PropList& list) {
    std::vector<int> values;
    for (const auto& prop : list.props()) values.push_back(static_cast<int>(prop->pvalue()));
    return values;
}

// Numbers and texts are two separate columns of a constant row; a constant made of texts passes an
// empty number list. It needs the constant table to exist, so it can be called once SetUp has
// created it.
inline void Const(LegendEqConfigManager& manager, int id, std::vector<int> values,
                  std::vector<std::string> texts = {}) {
    PB::ConstVarsConfig row;
    row.id(id);
    row.value = std::move(values);
    row.strValue = std::move(texts);
    manager.constvarConfigset->Add(id, std::move(row));
}

// The bosses share troop 1001 and boss number 201 and differ in id and opening level, so a
// battle's contents do not tell which boss started it.
inline void AddBoss(LegendEqConfigManager& manager, int id, int openLevel = 1) {
    LegendEqBossConfig row;
    row.id(id);
    row.openLevels(openLevel);
    row.troopId = {1001};
    row.bossId(201);
    manager.legendEqBosConfigSet->Add(id, std::move(row));
}

// Derived fixtures reach the manager directly and may add or replace rows after SetUp. The
// position table is not created here; a test that places the equipment picture has to supply its
// own.
class LegendEqFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Props::Testing::InstallTestTable();
        manager.upStepConfigSet = std::make_shared<UpStepConfigSet>();
        manager.forgeConfigSet = std::make_shared<ForgeConfigSet>();
        manager.constvarConfigset = std::make_shared<Core::ConstVarsTable>();
        manager.legendEqBosConfigSet = std::make_shared<BossConfigSet>();
        manager.quenchConfigSet = std::make_shared<QuenchConfigSet>();
        manager.refineConfigSet = std::make_shared<RefineConfigSet>();
        manager.unsealConfigSet = std::make_shared<UnsealConfigSet>();
        for (int level = 1; level <= 5; ++level) {
            LegendEqForgeConfig row;
            row.id(kHero);
            row.level(level);
            row.props = {Handle(100 + level)};
            // Forge keys run from 103001 to 103005.
            manager.forgeConfigSet->Add(kHero * 1000 + level, std::move(row));
        }
        // The levels have gaps on purpose of lookup: a quench level such as 12 has no row of its
        // own and lies between the thresholds 10 and 30. The keys are 1030001, 1030010 and
        // 1030030.
        for (const int threshold : {1, 10, 30}) {
            LegendEqQuenchConfig row;
            row.id(kHero);
            row.level(threshold);
            row.props = {Handle(200 + threshold)};
            manager.quenchConfigSet->Add(kHero * 10000 + threshold, std::move(row));
        }
        for (int element = 1; element <= 5; ++element)
            for (int level = 1; level <= 3; ++level) {
                LegendEqRefineConfig row;
                row.id(kHero);
                row.elementId(element);
                row.level(level);
                row.need_otherRefineLv(level);
                row.props = {Handle(1000 + element * 100 + level)};
                // Element 2 at level 3 has the key 103203 and the Hp value 1203. There is no level
                // 0 row, so the cost of a first lighting has to be added by the test that needs
                // it.
                manager.refineConfigSet->Add(kHero * 1000 + element * 100 + level, std::move(row));
            }
        LegendEqUnsealConfig unseal;
        unseal.id(kHero);
        unseal.need_legendEqLv(3);
        unseal.need_playerLv(30);
        unseal.skillDes("Strikes twice");
        unseal.props = {Handle(999)};
        manager.unsealConfigSet->Add(kHero, std::move(unseal));
        for (int step = 1; step <= 2; ++step) {
            LegendEqUpStepConfig row;
            row.id(kHero);
            row.serial_id(step);
            row.stepLevel(step);
            // Step 1 asks for strengthen level 2 and step 2 for level 4.
            row.strengthenLevel(step * 2);
            row.goods("1,50||2001,1");
            row.description("step " + std::to_string(step));
            row.props = {Handle(300 + step)};
            manager.upStepConfigSet->Add(kHero * 100 + step, std::move(row));
        }
        // Difficulty 1 bosses open at level 1 and difficulty 2 bosses at level 20.
        for (const int id : {1001, 1002, 1003, 2001, 2002}) AddBoss(manager, id, id < 2000 ? 1 : 20);
        Const(manager, LegendEqConfigManager::kFreeNum, {5});
        Const(manager, LegendEqConfigManager::kStepNum, {2});
        Const(manager, LegendEqConfigManager::kBtn, {3000}, {"Trial"});
        Const(manager, LegendEqConfigManager::kQuenchSteps, {1, 10, 30});
        Const(manager, LegendEqConfigManager::kRefineStepCount, {3});
        Const(manager, LegendEqConfigManager::kSkillRefineList, {1, 2});
        Const(manager, LegendEqConfigManager::kSkillNames, {}, {"Edge", "Second Edge", "Unsealed"});
        manager.Initialize();
    }
    void TearDown() override { Props::PropStatic::Load({}); }

    LegendEqConfigManager manager;
};

} // namespace Vek::Module::LegendEquip::Testing
