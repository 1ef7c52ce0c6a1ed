#pragma once
// A hero table of a few heroes (ids 1 to 4, range types 1 to 3, formations 3, 1, 2,
// 4; hero 3 with its main skill's texts), step rows 1 to 3 with colours 4, 5, 6 (a test
// may add rows), the growth-line rows of hero 3 (legend,
// legend-equipment step 2 and unsealing, gold) with their effect texts, and the hero
// table manager over them.

#include "data/config/ConfigManager.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vek::Module::Hero::Testing {

namespace PB = Vek::Core::PB;

inline PB::HeroConfig HeroRow(int id, unsigned potential, unsigned rangeType, unsigned formation) {
    PB::HeroConfig row;
    row.id(id);
    row.name("hero" + std::to_string(id));
    row.potential(potential);
    row.rangeType(rangeType);
    row.formation(formation);
    row.type(1);
    return row;
}

inline PB::HeroUpstepItemConfig StepRow(unsigned id, unsigned color, int cardNum) {
    PB::HeroUpstepItemConfig row;
    row.id(id);
    row.color(color);
    row.cardNum(cardNum);
    return row;
}

template <class T>
std::vector<T> OneRow(T row) {
    std::vector<T> rows;
    rows.push_back(std::move(row));
    return rows;
}

class HeroTablesFixture : public ::testing::Test {
protected:
    // `more` adds the tables of a test's own feature to the same bundle, `moreSteps` rows
    // to the step table.
    explicit HeroTablesFixture(const std::function<void(Core::Testing::BundleBuilder&)>& more = {},
                               std::vector<PB::HeroUpstepItemConfig> moreSteps = {}) {
        std::vector<PB::HeroConfig> heroes;
        heroes.push_back(HeroRow(1, 80, 1, 3));
        heroes.push_back(HeroRow(2, 100, 2, 1));
        heroes.push_back(HeroRow(3, 150, 3, 2));
        heroes.back().skillEffects("3,1");
        heroes.back().skillName("Blade");
        heroes.back().skillAsset("T_SkillIcon_blade");
        heroes.back().skillDescription("Cuts twice");
        heroes.push_back(HeroRow(4, 120, 1, 4));
        heroes.push_back(HeroRow(9, 80, 0, 5)); // a broken row: range type 0
        std::vector<PB::HeroUpstepItemConfig> steps;
        steps.push_back(StepRow(1, 4, 1));
        steps.push_back(StepRow(2, 5, 2));
        steps.push_back(StepRow(3, 6, 3));
        for (auto& row : moreSteps) steps.push_back(std::move(row));
        Core::Testing::BundleBuilder bundle;
        PB::LegendHeroConfig legend;
        legend.heroId(3);
        legend.skillEffects("30,1");
        PB::LegendEqUpStepConfig legendStep;
        legendStep.id(3);
        legendStep.serial_id(2);
        legendStep.effect_id("32,1");
        PB::LegendEqUnsealConfig unseal;
        unseal.id(3);
        unseal.skillId("33,1");
        PB::GoldHeroConfig gold;
        gold.heroId(3);
        gold.effect("37,1");
        bundle.Table("hero", heroes)
            .Table("hero_upstep_item", steps)
            .Table("legend_hero", OneRow(std::move(legend)))
            .Table("legend_step", OneRow(std::move(legendStep)))
            .Table("legend_unseal", OneRow(std::move(unseal)))
            .Table("goldhero", OneRow(std::move(gold)));
        if (more) more(bundle);
        const Engine::AssetPtr asset = bundle.Asset();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        RegisterHeroTables(config);
        config.Initialize();
        tables.configManager = &config;
        tables.Initialize();
        manager.Cleanup();
    }

    Core::ConfigManager config;
    HeroConfigManager tables;
    HeroManager manager;
};

} // namespace Vek::Module::Hero::Testing
