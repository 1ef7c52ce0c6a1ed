#pragma once
// A ladder of three steps for heroes 2 (range type 2) and 3: the shared rows of
// steps 1 to 3 (colours 4, 5, 6; step 1 asks items 901 x2, one card, account level
// 55), hero 2's own rows of steps 1 to 3 carrying Hp 1000, 2000 and 3000, and the
// growth rows of range type 2 for slot levels 1 to 18 carrying Hp equal to their
// level and costing one item 500 + level. So the sum of a step-up list tells which
// steps and slots it holds. Every hero potential shows colour 6 unless a test
// lowers the thresholds.

#include "data/config/ConfigManager.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "player/props/Prop.h"
#include "player/props/PropId.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "ui/util/ColorUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace Vek::Module::Hero::Testing {

namespace PB = Vek::Core::PB;

// Held counts set by the test; a change raises the item's notice.
class ShelfItems final : public IHeroItems {
public:
    ItemLists GetPropItems(std::uint32_t uid) override { return none_.GetPropItems(uid); }
    int HeldCount(int itemId) const override {
        const auto found = counts.find(itemId);
        return found == counts.end() ? 0 : found->second;
    }
    std::vector<WornEquip> HeroEquipment(std::uint32_t) const override { return {}; }
    bool hasAccessoryHasRefineProps(std::uint32_t uid) const override { return refined.contains(uid); }
    void UpdateFormationHero() override {}
    void Set(int itemId, int count) {
        counts[itemId] = count;
        NotifyItemChange(itemId);
    }

    std::map<int, int> counts;
    std::map<std::uint32_t, bool> refined;

private:
    NoHeroItems none_;
};

inline PB::ItemNum Cost(int id, int num) {
    PB::ItemNum item;
    item.id(id);
    item.num(num);
    return item;
}

class UpstepFixture : public ::testing::Test {
protected:
    // `more` adds a test's own tables to the same bundle.
    explicit UpstepFixture(const std::function<void(Core::Testing::BundleBuilder&)>& more = {}) {
        HeroUpstepModel::Plug();
        Utils::ColorUtil::PotentialFix() = {0, 0, 0, 0, 0, 0};
        std::vector<PB::HeroConfig> heroes;
        for (int id : {2, 3}) {
            PB::HeroConfig row;
            row.id(id);
            row.name("hero" + std::to_string(id));
            row.potential(100);
            row.rangeType(2);
            row.type(1);
            heroes.push_back(std::move(row));
        }
        std::vector<PB::HeroUpstepItemConfig> shared;
        std::vector<PB::HeroUpstepConfig> own;
        for (unsigned level = 1; level <= 3; ++level) {
            PB::HeroUpstepItemConfig row;
            row.id(level);
            row.color(level + 3);
            row.cardNum(level == 1 ? 1 : 0);
            row.userLevel(level == 1 ? 55 : 0);
            if (level == 1) row.itemsconfig.push_back(Cost(901, 2));
            shared.push_back(std::move(row));
            PB::HeroUpstepConfig step;
            step.heroId(2);
            step.level(static_cast<int>(level));
            // Step 3's texts are a dark step's: one per destiny.
            step.skillName(level == 3 ? "1,Abyss|2,Void" : "gift" + std::to_string(level));
            step.skillDescription(level == 3 ? "1,Deep|2,Empty" : "does " + std::to_string(level));
            step.props.push_back(Props::PropStatic::Register(Props::PropId::Hp, 1000.0f * level, 0));
            own.push_back(std::move(step));
        }
        std::vector<PB::HeroGrowupConfig> growups;
        for (int level = 1; level <= 18; ++level) {
            PB::HeroGrowupConfig row;
            row.id(2);
            row.level(level);
            row.items.push_back(Cost(500 + level, 1));
            row.props.push_back(Props::PropStatic::Register(Props::PropId::Hp, static_cast<float>(level), 0));
            growups.push_back(std::move(row));
        }
        Core::Testing::BundleBuilder bundle;
        bundle.Table("hero", heroes)
            .Table("hero_upstep_item", shared)
            .Table("hero_upstep_prop", own)
            .Table("hero_growup", growups);
        if (more) more(bundle);
        const Engine::AssetPtr asset = bundle.Asset();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        RegisterHeroTables(config);
        config.Initialize();
        tables.configManager = &config;
        tables.Initialize();
        manager.Cleanup();
        UserHeroData::instance = &roster;
        IHeroItems::Plug(items);
        HeroInfo::accountLevel = 60;
    }
    ~UpstepFixture() override {
        roster.Clear();
        UserHeroData::instance = nullptr;
        IHeroItems::Plug(nullptr);
        HeroGrowthLines::makeUpstep = nullptr;
        Utils::ColorUtil::PotentialFix() = potentialFixBefore;
        HeroInfo::accountLevel = 0;
    }

    std::shared_ptr<HeroInfo> Owned(int id, std::uint32_t uid, int level, int bits) {
        auto hero = HeroInfo::CreateOwned(id, uid, false);
        hero->heroVO->InitLevel(level, bits);
        return hero;
    }
    static HeroUpstepModel& Model(HeroInfo& hero) { return *HeroUpstepModel::Of(*hero.heroVO); }
    static double Sum(HeroInfo& hero) {
        double sum = 0;
        for (const auto& prop : hero.heroVO->upstepProps->props()) sum += prop->pvalue();
        return sum;
    }
    // Everything step 1 of hero 2 asks beyond its open slots: items and a spare copy.
    void StockStepOne() {
        items->Set(901, 2);
        roster.AddHero(Owned(2, 99, 0, 0));
    }

    // The process-wide colour thresholds, given back as they were for the tests that follow.
    const std::vector<int> potentialFixBefore = Utils::ColorUtil::PotentialFix();
    Core::ConfigManager config;
    HeroConfigManager tables;
    HeroManager manager;
    UserHeroData roster;
    std::shared_ptr<ShelfItems> items = std::make_shared<ShelfItems>();
};

} // namespace Vek::Module::Hero::Testing
