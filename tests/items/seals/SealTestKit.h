#pragma once
// Seals of three colours (4, 5 and 6) with star rows 1 to 5 and one slot, a reforce
// table (two base reforces, two select reforces of one type, 11 opening at 30 points,
// and the tier reforce 41 opening at 10 H points spent),
// the constants of the assisting hero and the horoscope, over the hero tables of the
// hero test kit; and a seal manager listening on the test packet manager.

#include "data/config/DataConfigRows.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemTables.h"
#include "items/core/RoughKind.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealKinds.h"
#include "items/seals/SealManager.h"
#include "items/seals/SealSignals.h"
#include "items/seals/SealTableRows.h"
#include "items/seals/SubSysSeal.h"
#include "player/account/UserData.h"
#include "player/props/PropId.h"
#include "player/props/PropStatic.h"
#include "proto/ConstVarsConfig.h"
#include "proto/ItemConfig.h"
#include "proto/SingleItemType.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "tests/login/LoginTestKit.h"
#include "tests/player/props/PropTestTable.h"

#include <string>
#include <vector>

namespace Vek::Module::Seal::Testing {

namespace PB = Core::PB;
using Props::PropId;

enum TestSeal : std::uint32_t { kViolet = 4201, kOrange = 4202, kRed = 4203 };
// The stone the red seal's stars and the orange seal's awakening consume.
constexpr std::uint32_t kSealStone = 4290;

using Core::Testing::Const;

inline PB::ReforceConfig Reforce(int id, int type, int level, std::vector<int> props, int star = 0,
                                 int dower = 0) {
    PB::ReforceConfig row;
    row.id(id);
    row.type(type);
    row.level(level);
    row.levelUpCost(level);
    row.props = std::move(props);
    row.star(star);
    row.dower(dower);
    return row;
}

inline PB::ItemNum Stone(int num) {
    PB::ItemNum cell;
    cell.id(static_cast<int>(kSealStone));
    cell.num(num);
    return cell;
}

struct SealHandles {
    int hpPercent10 = 0, hpPercent20 = 0, atkPercent5 = 0, hp7 = 0, atk3 = 0;
};

inline void SealTables(Core::Testing::BundleBuilder& bundle, SealHandles& h) {
    Props::Testing::InstallTestTable();
    h.hpPercent10 = Props::PropStatic::Register(PropId::Hp, 10, 0);
    h.hpPercent20 = Props::PropStatic::Register(PropId::Hp, 20, 0);
    h.atkPercent5 = Props::PropStatic::Register(PropId::AtkAdd, 5, 0);
    h.hp7 = Props::PropStatic::Register(PropId::Hp, 7, 0);
    h.atk3 = Props::PropStatic::Register(PropId::AtkAdd, 3, 0);
    std::vector<PB::SingleItemType> types(2);
    types[0].typeId(93);
    types[0].rough(Inventory::Rough::SealItem);
    types[0].display(1);
    types[1].typeId(94);
    types[1].rough(Inventory::Rough::Stackable);
    std::vector<PB::ItemConfig> items(1);
    items[0].id(kSealStone);
    items[0].type(94);
    items[0].name("seal stone");
    std::vector<PB::SealConfig> stars;
    for (auto [id, colour] : {std::pair{kViolet, 4}, {kOrange, 5}, std::pair{kRed, 6}}) {
        PB::ItemConfig& item = items.emplace_back();
        item.id(id);
        item.type(93);
        item.color(colour);
        item.name("seal " + std::to_string(id));
        for (int star = 1; star <= 5; ++star) {
            PB::SealConfig& row = stars.emplace_back();
            row.id(static_cast<int>(id));
            row.star(star);
            row.sealProps = {1};
            row.sealPropStarL(star);
            row.sealPropL(star + 1);
            if (id == kRed) {
                row.items.push_back(Stone(2));
                row.sealUserLevel(10 * star);
            }
        }
    }
    // Every seal has six one-step stripes shown from colour 5 and a levelled stripe of
    // four levels.
    std::vector<PB::SealStripeConfig> stripes;
    for (std::uint32_t id : {kViolet, kOrange, kRed})
        for (int index = 1; index <= 7; ++index)
            for (int level = 1; level <= (index == 7 ? 4 : 1); ++level) {
                PB::SealStripeConfig& row = stripes.emplace_back();
                row.id(static_cast<int>(id));
                row.index(index);
                row.level(level);
                row.showLimit(index == 7 ? 0 : 5);
                row.name("stripe " + std::to_string(index) + "." + std::to_string(level));
            }
    std::vector<PB::SealWeakUpConfig> wakes(1);
    wakes[0].oldId(kOrange);
    wakes[0].newId(kRed);
    wakes[0].items.push_back(Stone(5));
    std::vector<PB::ReforceConfig> reforces;
    reforces.push_back(Reforce(1, 0, 1, {h.hpPercent10}));
    reforces.push_back(Reforce(1, 0, 2, {h.hpPercent20}));
    reforces.push_back(Reforce(2, 0, 1, {h.atkPercent5}));
    reforces.push_back(Reforce(11, 1, 1, {h.hp7}));
    reforces.back().openPoint(30);
    reforces.push_back(Reforce(12, 1, 1, {h.atk3}));
    reforces.push_back(Reforce(41, 4, 1, {}, 3, 2));
    reforces.back().openPoint(10);
    reforces.push_back(Reforce(41, 4, 2, {}, 5, 4));
    // A tier past violet's row that names no tier.
    reforces.push_back(Reforce(41, 4, 3, {}, 6, 0));
    std::vector<PB::ConstVarsConfig> constants;
    constants.push_back(Const(398, {10, 20, 30}));
    constants.push_back(Const(399, {3}));
    constants.push_back(Const(547, {50, 60, 70, 80}));
    constants.push_back(Const(550, {601, 2}));
    constants.push_back(Const(577, {3, 4}));
    constants.push_back(Const(578, {1, 2}));
    constants.push_back(Const(579, {}, {"Pick an assisting hero"}));
    constants.push_back(Const(582, {PropId::Strength}));
    constants.push_back(Const(1840, {}, {"Base", "Might"}));
    bundle.Table("item_type", types)
        .Table("item", items)
        .Table("seal", stars)
        .Table("seal_weakup", wakes)
        .Table("seal_stripe", stripes)
        .Table("reforce", reforces)
        .Table("const_vars", constants);
}

// The handles the tables register, in a base made before the tables' fixture fills them:
// as a member of the fixture they would be read before it is made and reset after.
struct SealHandlesHolder {
    SealHandles h;
};

class SealFixture : protected SealHandlesHolder,
                    public Hero::Testing::HeroTablesFixture,
                    public Core::Testing::PacketsFixture {
protected:
    SealFixture()
        : HeroTablesFixture([handles = &static_cast<SealHandlesHolder*>(this)->h](
                                Core::Testing::BundleBuilder& bundle) { SealTables(bundle, *handles); }) {
        factory.configManager = &config;
        factory.Initialize();
        PlugSealKind(factory);
        manager.pm = &pm;
        manager.userData = userData;
        manager.configManager = &config;
        manager.heroConfigManager = &tables;
        manager.factory = &factory;
        manager.sealPropChange = std::make_shared<SealPropChange>();
        manager.totalPointChange = std::make_shared<TotalPointChange>();
        manager.horoscopeChange = std::make_shared<HoroscopeChange>();
        manager.fighters = [this] { return formation; };
        manager.showMessage = [this](int id) { messages.push_back(id); };
        manager.openMenu = [this](int id) { menus.push_back(id); };
        manager.menuMayOpen = [](int) { return true; };
        manager.setStructureBubble = [this](int structure, int, const std::string& icon, int) {
            bubbles.emplace_back(structure, icon);
        };
        manager.Initialize();
        manager.Init();
    }
    ~SealFixture() override {
        manager.Cleanup();
        SubSysSeal::Seals.clear();
        Props::PropStatic::Load({});
    }

    // A seal of `id` with `stars`, its slot at `level` and the stripe word `stripe` (bits
    // 0-5 the one-step stripes, bits 6-11 the levelled stripe's level).
    std::shared_ptr<SealItem> Seal(std::uint32_t id, int stars, int level = 0, std::uint32_t stripe = 0) {
        auto seal = std::dynamic_pointer_cast<SealItem>(factory.MakeItem(id, 1));
        if (seal)
            seal->ApplyAttrs(
                {static_cast<std::uint32_t>(stars) | stripe << 7, static_cast<std::uint32_t>(level), 0});
        return seal;
    }
    void Fight(int heroId, std::shared_ptr<SealItem> seal) {
        const auto uid = static_cast<std::uint32_t>(100 + formation.size());
        formation.push_back({heroId, uid});
        if (seal) SubSysSeal::Seals[static_cast<int>(uid)] = std::move(seal);
    }

    std::shared_ptr<Core::UserData> userData = std::make_shared<Core::UserData>();
    Inventory::ItemFactory factory;
    SealManager manager;
    std::vector<SealManager::Fighter> formation;
    std::vector<int> messages, menus;
    std::vector<std::pair<int, std::string>> bubbles;
};

} // namespace Vek::Module::Seal::Testing
