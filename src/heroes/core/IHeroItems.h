#pragma once
// What the hero code needs of the items: per hero uid the four item attribute lists
// (equipment, horse, seal, accessory), the held count of an item id, and whether a
// hero wears an accessory with refine attributes. The item subsystem plugs its
// implementation in; until then the neutral one answers empty lists and zero counts.

#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace Vek::Module::Props {
class PropList;
}

namespace Vek::Module::Hero {

class IHeroItems {
public:
    static constexpr int kItemLists = 4; // equipment, horse, seal, accessory
    using ItemLists = std::array<std::shared_ptr<Props::PropList>, kItemLists>;

    virtual ~IHeroItems() = default;
    virtual ItemLists GetPropItems(std::uint32_t uid) = 0;
    virtual int HeldCount(int itemId) const = 0;
    virtual bool hasAccessoryHasRefineProps(std::uint32_t uid) const = 0;
    // The equipment marks of the fighting heroes follow a confirmed team change.
    virtual void UpdateFormationHero() = 0;

    // The plugged implementation; never null.
    static IHeroItems& Current();
    static void Plug(std::shared_ptr<IHeroItems> items);
};

// Empty lists (one set per uid, kept so a later refill reaches the trees), no items.
class NoHeroItems final : public IHeroItems {
public:
    ItemLists GetPropItems(std::uint32_t uid) override;
    int HeldCount(int) const override { return 0; }
    bool hasAccessoryHasRefineProps(std::uint32_t) const override { return false; }
    void UpdateFormationHero() override {}

private:
    std::map<std::uint32_t, ItemLists> lists_;
};

} // namespace Vek::Module::Hero
