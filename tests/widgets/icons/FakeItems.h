/*
 * Most getters hand back a public field unchanged, so a test sets the field and the next call
 * answers with it. FakeItem supplies the answers common to every item, and each kind inherits it
 * beside one kind interface and adds that kind's own fields. Item is a virtual base, so a kind
 * interface that also derives from it virtually shares the single Item, and FakeItem's overrides
 * serve both sides.
 */
#pragma once
// Small stand-ins for the item model's item kinds.

#include "widgets/icons/ItemModel.h"

namespace Vek::Module::CommonUI::Testing {

class FakeItem : public virtual Item {
public:
    std::uint32_t key = 1;
    std::string asset = "item_pic";
    int color = 2;
    std::int64_t count = 0;
    std::optional<int> style;
    bool expired = false;

    std::uint32_t Key() const override { return key; }
    std::string AssetName() const override { return asset; }
    int Color() const override { return color; }
    std::int64_t Count() const override { return count; }
    void SetCount(std::int64_t value) override { count = value; }
    std::optional<int> IconStyle() const override { return style; }
    bool Expired() const override { return expired; }
};

class FakeSoul : public FakeItem, public HorseSoulItem {
public:
    int soulLevel = 1;
    int typeId = 91;
    // No field backs this one: a soul reports no property list whatever the test sets, while
    // FakeHorse lets a test choose between none, empty and filled.
    std::optional<std::vector<Prop>> Props() const override { return std::nullopt; }
    int level() const override { return soulLevel; }
    int ItemTypeId() const override { return typeId; }
};

class FakeShard : public FakeItem, public ShardItem {
public:
    std::optional<std::int64_t> needed;
    std::optional<std::int64_t> AssembleCount() const override { return needed; }
};

class FakeEquipment : public FakeItem, public EquipmentItem {
public:
    int enhance = 0;
    std::int64_t fakeCount = 0;
    int signet = 0;
    std::string signetFx;
    int Enhance() const override { return enhance; }
    std::int64_t FakeCount() const override { return fakeCount; }
    int signetLevel() const override { return signet; }
    std::string SignetFx() const override { return signetFx; }
};

class FakeJewel : public FakeItem, public JewelItem {
public:
    int level = 1;
    int craftLevel = 0;
    int Level() const override { return level; }
    // Stars run 1 to 3 and start again with each colour, while level 0 means no star at all. Craft
    // level 5 gives (5 - 1) % 3 + 1 = 2 stars.
    int CraftStar() const override { return craftLevel == 0 ? 0 : (craftLevel - 1) % 3 + 1; }
    // The colour rises by one every three craft levels, starting at 3: level 5 gives 4 / 3 + 3 =
    // 4. Level 0 also gives 3, because -1 / 3 truncates to 0.
    int CraftColor() const override { return (craftLevel - 1) / 3 + 3; }
};

class FakeHorse : public FakeItem, public HorseItem {
public:
    int stars = 0;
    std::optional<std::vector<Prop>> attributes;
    std::vector<Prop> awakeAttributes;
    HorseSkill skill;
    std::optional<HorseSkill> second;
    std::optional<int> holes;
    int Stars() const override { return stars; }
    std::optional<std::vector<Prop>> props() const override { return attributes; }
    std::vector<Prop> propsEx() const override { return awakeAttributes; }
    HorseSkill horseInfoConfig() const override { return skill; }
    std::optional<HorseSkill> secSkill() const override { return second; }
    std::optional<int> horseAwakeHoleCount() const override { return holes; }
};

class FakeHero : public FakeItem, public HeroItem {
public:
    int starColor = 0;
    int starCount = 0;
    int StarColor() const override { return starColor; }
    int StarCount() const override { return starCount; }
};

class FakeSeal : public FakeItem, public SealItem {
public:
    int stars = 0;
    int StarCount() const override { return stars; }
};

class FakeAccessory : public FakeItem, public AccessoryItem {
public:
    int enhance = 0;
    int Enhance() const override { return enhance; }
};

} // namespace Vek::Module::CommonUI::Testing
