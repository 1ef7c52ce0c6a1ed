#pragma once
// The treasure service over a small set of tables, shared by the service and window
// tests: by default treasures 1 and 3 on the first floor (open level 10), 2 on the
// second (30), 4 on the third (50); three levels each (each
// level costs 10 x level of item 2, treasure 1's third level waits for the others at
// level 2); twelve runes for treasures 1 and 2, rune r wanting level 1 + (r - 1) / 4.

#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/treasure/PreciousService.h"
#include "heroes/treasure/PreciousSignal.h"
#include "player/props/Prop.h"
#include "player/props/PropId.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/heroes/core/HeroTestKit.h"

#include <map>

namespace Vek::Module::Hero::Testing {

using Core::Testing::Const;

class PreciousTablesFixture : public HeroTablesFixture {
protected:
    // The treasures by id with their open levels.
    using Treasures = std::map<int, int>;
    explicit PreciousTablesFixture(const Treasures& treasures = {{1, 10}, {2, 30}, {3, 10}, {4, 50}})
        : HeroTablesFixture(
              [&treasures](Core::Testing::BundleBuilder& bundle) { AddTables(bundle, treasures); }) {
        RegisterPreciousTables(config);
        config.Initialize();
        service.configManager = &config;
        service.userHeroData = &roster;
        service.ports.accountLevel = [this] { return accountLevel; };
        service.ports.heldCount = [this](int id) { return held[id]; };
        service.ports.checkMenuOpen = [](int) { return true; };
        service.ports.openMenu = [this](int menu) { opened.push_back(menu); };
        service.ports.openMenuByVO = [this](UI::MenuChangeVOPtr request) {
            requests.push_back(std::move(request));
        };
        service.ports.showSysmsg = [this](int id) { messages.push_back(id); };
        service.Initialize();
        // Attribute handles are made once the tables are loaded (loading replaces them).
        for (const auto& row : service.PreciousLevelConfigSet_()->Values())
            const_cast<PB::PreciousLevelConfig&>(row).props = {
                Props::PropStatic::Register(Props::PropId::Atk, 100.0f * static_cast<float>(row.level()), 0)};
        for (const auto& row : service.PreciousRuneConfigSet_()->Values())
            const_cast<PB::PreciousRuneConfig&>(row).props = {
                Props::PropStatic::Register(Props::PropId::Hp, static_cast<float>(row.runeId()), 0)};
    }
    ~PreciousTablesFixture() override { roster.Clear(); }

    static void AddTables(Core::Testing::BundleBuilder& bundle, const Treasures& treasures) {
        std::vector<PB::PreciousForgeConfig> forges;
        std::vector<PB::PreciousLevelConfig> levels;
        std::vector<PB::PreciousRuneConfig> runes;
        for (const auto& [id, open] : treasures) {
            PB::PreciousForgeConfig& forge = forges.emplace_back();
            forge.id(id);
            forge.openLevel(open);
            forge.buff("9" + std::to_string(id) + ",1");
            for (int level = 1; level <= 3; ++level) {
                PB::PreciousLevelConfig& row = levels.emplace_back();
                row.id(id);
                row.level(level);
                row.limitLevel(id == 1 && level == 3 ? 2 : 0);
                row.item = std::make_unique<PB::ItemNum>();
                row.item->id(2);
                row.item->num(10 * level);
            }
            if (id > 2) continue;
            // Listed backwards: the service sorts runes by their id.
            for (int rune = 12; rune >= 1; --rune) {
                PB::PreciousRuneConfig& row = runes.emplace_back();
                row.preciousId(id);
                row.runeId(rune);
                row.preciousQuality(1 + (rune - 1) / 6);
                row.preciousLevel(1 + (rune - 1) / 4);
                PB::ItemNum& cost = row.itemList.emplace_back();
                cost.id(7);
                cost.num(1);
            }
        }
        std::vector<PB::ConstVarsConfig> consts;
        consts.push_back(Const(950, {50}));
        consts.push_back(Const(953, {10, 30, 50}));
        bundle.Table("precious_forge", forges)
            .Table("precious_level", levels)
            .Table("precious_rune", runes)
            .Table("const_vars", consts);
    }

    // A red hero of id 3 holding the treasures, the last at `level` with rune `rune`.
    std::shared_ptr<HeroInfo> Red(std::uint32_t uid, std::vector<int> treasures, int level = 0,
                                  int rune = 0) {
        auto hero = HeroInfo::CreateOwned(3, uid, false);
        hero->redFlag = true;
        hero->heroVO->preciousIds = std::move(treasures);
        hero->heroVO->currentPreciousLevel = level;
        hero->heroVO->currentPreciousRuneId = rune;
        roster.AddHero(hero);
        return hero;
    }
    static std::vector<int> RuneIds(const PreciousService::RuneList* runes) {
        std::vector<int> ids;
        if (runes)
            for (const PB::PreciousRuneConfig* rune : *runes) ids.push_back(rune->runeId());
        return ids;
    }
    static double Sum(const HeroInfo& hero) {
        double sum = 0;
        for (const auto& prop : hero.heroVO->preciousProps->props()) sum += prop->pvalue();
        return sum;
    }

    UserHeroData roster;
    PreciousService service;
    int accountLevel = 40;
    std::map<int, int> held;
    std::vector<int> opened, messages;
    std::vector<UI::MenuChangeVOPtr> requests;
};

} // namespace Vek::Module::Hero::Testing
