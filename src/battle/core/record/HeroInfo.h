#pragma once
// A hero as a battle side is built from: its id, its configuration row's class and
// formation key, its attribute set at a level, and the fields a battle writes before
// the hero is made into a unit. CreateInstance reads the hero property table; the
// hero roster hands the battle service its own heroes in this form.

#include "battle/core/units/HeroProps.h"
#include "core/Hook.h"
#include "widgets/icons/PlayerNeighbours.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class MinionCardsConfig;
}

namespace Vek::Module::Battle {

class EffectEntry;

// The configuration row's fields a battle reads: class 1 is a siege troop; the hero type
// (Physic 1, Magic 2) chooses the defence the hero's strikes meet; the avatar names of the
// plain and the legend form are the names a shown battle loads the hero's avatars under.
struct HeroConfig {
    int id = 0;
    int clazz = 0;
    int formation = 0;
    int heroType = 1;
    std::string heroAssetName;
    std::string heroLegendAssetName;
};

// A hero's attribute holder: its set and the level its values are read at.
class HeroProperty {
public:
    int level = 1;
    std::shared_ptr<HeroPropValues> propSet;
};

// One row of the hero property table: the configuration fields and the attribute values.
struct HeroPropertyRow {
    HeroConfig config;
    std::string name;
    HeroPropValues props;
};

class HeroPropertyTable {
public:
    // Where a row the table does not hold yet comes from (the client's hero tables); kept once read.
    static Core::Hook<std::optional<HeroPropertyRow>(int id)> source;
    static void Set(HeroPropertyRow row);
    static const HeroPropertyRow* Get(int id);
    static void Clear();
};

// A player summary lists its side's heroes in this form.
class HeroInfo : public CommonUI::IHeroInfo {
public:
    static constexpr int REDHERO_FIX = 180;

    std::shared_ptr<CommonUI::IHeroInfo> Clone() const override { return std::make_shared<HeroInfo>(*this); }
    // The battle-points attribute of its set.
    std::uint64_t BattlePoints() const override;

    // A new holder of the hero with the table's attributes (none when !hasProp), or
    // nothing, logged, for an id the table does not have.
    static std::shared_ptr<HeroInfo> CreateInstance(int id, bool hasProp);

    int id = 0;
    std::string name;
    int type = 0;
    HeroConfig config;
    std::shared_ptr<HeroProperty> heroProp;
    int formation() const { return config.formation; }
    // The effects the hero carries into battle (its skill texts, or the packed words of a
    // battle request); each hero owns its copies.
    std::vector<std::shared_ptr<EffectEntry>> effectEntries;

    // Written by the battle before the unit is made.
    float leftHpPer = 1.0f;
    float battleNPCPercent = 0.0f; // 0: not set
    int battleId = 0;
    int starLevel = 0;
    int potential = 0;
    bool isRedAttackSkill = false;
    bool isRedHero = false;
    bool isGoldHero = false;
    bool isViolethero = false;
    bool isCarmothero = false;
    bool isDarkhero = false;
    int darkHeroDestiny = 0;
    bool isLegend = false;
    bool isSkillEx = false; // the legend's extra skill is unlocked
    int upstepLevel = 0;
    int battleLegendStep = 0;
    bool isReinforcement = false;
    bool isRef = false;
    int mainheroid = 0;
    std::uint64_t buqusSoldierid = 0;
    // The minion card row of buqusSoldierid (its low 8 bits), when the hero carries a minion.
    const Core::PB::MinionCardsConfig* buqusConfig = nullptr;
};

} // namespace Vek::Module::Battle
