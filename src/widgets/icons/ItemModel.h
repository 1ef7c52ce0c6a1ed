#pragma once
// The items an icon shows, as the item, hero, horse and seal models hand them out.
// Icons and contents read these; the owning subsystems derive their item classes
// from them.

#include "ui/framework/Hook.h"
#include "widgets/controls/Prop.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {

enum ItemHideFlag : int {
    ItemCount = 2,
    EquipmentEnhance = 4,
    JewelLevel = 8,
    BackGround = 16,
    Star = 32,
    Mole = 64
};
enum class ItemTipsHideFlag : int { None = 0, Count = 2, Enhance = 4, Level = 8 };
enum IconEffectFlag : int { RollNumber = 2 };
enum class ItemContentPart : int { Icon = 0, Border = 1, Count = 2, Assem = 3 };

class Item {
public:
    virtual ~Item() = default;
    virtual std::uint32_t Key() const = 0;
    // The item row's picture; empty without a row.
    virtual std::string AssetName() const = 0;
    // Quality colour of the item row; 0 without a row.
    virtual int Color() const = 0;
    virtual std::int64_t Count() const = 0;
    virtual void SetCount(std::int64_t count) = 0;
    // The item-type row's icon style; none without a type row.
    virtual std::optional<int> IconStyle() const = 0;
    virtual bool Expired() const { return false; }
    // The item-type row's tip style; 0 without a type row.
    virtual int TipStyle() const { return 0; }
    // The item-type row's type id; 0 without a type row.
    virtual int ItemTypeId() const { return 0; }
    virtual std::string FullName() const { return {}; }
    // The name with colour markup.
    virtual std::string HtmlName() const { return FullName(); }
    virtual std::string Description() const { return {}; }
    // Hero id in bits 16 and up; 0 in the pack.
    virtual std::int64_t Position() const { return 0; }

    // Raised after the count or state changed.
    UI::Multicast<> OnItemChange;
};

using Widgets::Prop;

class EquipmentItem : public virtual Item {
public:
    virtual int Enhance() const = 0;
    virtual std::int64_t FakeCount() const = 0;
    virtual std::uint64_t BattlePoint() const { return 0; }
    virtual int EquipGrade() const { return 0; }
    virtual std::vector<Prop> BaseProp() const { return {}; }
    virtual std::vector<Prop> EnhanceProp() const { return {}; }
    virtual int EquipSocket() const { return 0; }
    // One packed jewel word per socket.
    virtual std::vector<std::uint64_t> JewelDetails() const { return {}; }
    // The item row's set id (0: no set).
    virtual int SetId() const { return 0; }
    // Worn set pieces as filled for another player's hero; setCount -1 when unknown.
    virtual int setCount() const { return -1; }
    virtual std::uint32_t setMask() const { return 0; }
    virtual int signetLevel() const { return 0; }
    virtual int signetType() const { return 0; }
    // The effect template named by the item's own signet row (its Fx1 column).
    virtual std::string SignetFx() const { return {}; }
    // Worn pieces with this signet at this level or higher; -1 when unknown.
    virtual int signetsetCount() const { return -1; }
    // The highest lower signet level at which six pieces are worn (filled with signetsetCount).
    virtual int signetSetLevel() const { return 0; }
    // The item row's set position.
    virtual int SetPos() const { return 0; }
};

class AccessoryItem : public virtual Item {
public:
    virtual int Enhance() const = 0;
    virtual int Grade() const { return 0; }
    // The accessory row's attribute cache: entry 0 is the battle value.
    virtual std::vector<Prop> PropCache() const { return {}; }
    virtual int EquipSocket() const { return 0; }
    virtual std::vector<std::uint64_t> JewelDetails() const { return {}; }
    // Refine slot 0..4 -> its attributes; slots without refining are absent.
    virtual std::map<int, std::vector<Prop>> Refines() const { return {}; }
};

class ShardItem : public virtual Item {
public:
    // Shards needed to assemble; none when the shard cannot be assembled.
    virtual std::optional<std::int64_t> AssembleCount() const = 0;
};

class JewelItem : public virtual Item {
public:
    static constexpr int DIAMOND_LEVEL = 15;
    static constexpr int DIAMOND_PROP_COUNT = 3;
    virtual int Level() const = 0;
    virtual int CraftStar() const = 0;
    virtual int CraftColor() const = 0;
    virtual std::vector<Prop> BaseProp() const { return {}; }
    virtual std::vector<Prop> TotalPromotedProps() const { return {}; }
    virtual std::vector<bool> PromotedPropOpened() const { return {}; }
    virtual int SignPromotProp() const { return 0; }
};

class HorseSoulItem : public virtual Item {
public:
    // Type id of the soul experience items.
    static constexpr int kExpTypeId = 70;
    // None when the soul has no attribute list.
    virtual std::optional<std::vector<Prop>> Props() const = 0;
    virtual int level() const = 0;
};

// What a hero card's tip shows of the hero it stands for.
struct HeroCardStats {
    std::uint64_t battlePoints = 0;
    std::string typeName;
    std::string potential;
    std::string hp;
    std::string atk;
};

class HeroCardItem : public virtual Item {
public:
    virtual HeroCardStats Stats() const = 0;
    int TipStyle() const override { return 4; }
};

class IHeadHero;

class HeroItem : public virtual Item {
public:
    virtual int StarColor() const = 0;
    virtual int StarCount() const = 0;
    // The hero the item stands for, when it wraps one.
    virtual std::shared_ptr<IHeadHero> Data() const { return nullptr; }
};

// A skill of a horse as its configuration row names and describes it.
struct HorseSkill {
    std::string skillName;
    std::string skillDes;
};

class HorseItem : public virtual Item {
public:
    virtual int Stars() const = 0;
    // The horse's attributes and its awakening attributes (none: no list).
    virtual std::optional<std::vector<Prop>> props() const { return std::nullopt; }
    virtual std::vector<Prop> propsEx() const { return {}; }
    // The skill of the horse's row (an empty name: none).
    virtual HorseSkill horseInfoConfig() const { return {}; }
    // The second skill, when the horse has one with its row.
    virtual std::optional<HorseSkill> secSkill() const { return std::nullopt; }
    // The hole count of the horse's awakening row; none without an awakening.
    virtual std::optional<int> horseAwakeHoleCount() const { return std::nullopt; }
};

class SealItem : public virtual Item {
public:
    virtual int StarCount() const = 0;
};

class ItemFactory {
public:
    virtual ~ItemFactory() = default;
    virtual std::shared_ptr<Item> MakeItem(std::uint32_t id) = 0;
};

} // namespace Vek::Module::CommonUI
