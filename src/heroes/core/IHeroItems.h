#pragma once
// What the hero code needs of the items: per hero uid the four item attribute lists
// (equipment, horse, seal, accessory), the held count of an item id with a change
// notice per item id, a hero's worn and bound equipment with its change notice, and
// whether a hero wears an accessory with refine attributes. The item subsystem plugs
// its implementation in; until then the neutral one answers empty lists and zero
// counts and never raises the notices.

#include "engine/inject/Signal.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class CommonAccessoryData;
}
namespace Vek::Module::Props {
class PropList;
}

namespace Vek::Module::Hero {

class IHeroItems {
public:
    static constexpr int kItemLists = 4; // equipment, horse, seal, accessory
    using ItemLists = std::array<std::shared_ptr<Props::PropList>, kItemLists>;

    // Hero card items: the hero id plus this; the roster's spare copies are the held cards.
    static constexpr int HERO_FIX = 17000;
    static constexpr int kShardFix = 18500;

    // An item a hero wears; `yoked` when it is bound to one of the hero's bonds.
    struct WornEquip {
        int itemId = 0;
        std::uint32_t uid = 0;
        bool yoked = false;
    };

    // A held item offered for an equipment bond member: enough to draw it in a picker.
    struct BondItem {
        std::uint32_t uniqueId = 0;
        int id = 0;
        int color = 0;
        std::string asset;
        std::string htmlName;
    };

    virtual ~IHeroItems() = default;
    virtual ItemLists GetPropItems(std::uint32_t uid) = 0;
    // The held items whose item id `matches`, by unique id; nothing until the items answer.
    virtual std::vector<BondItem> BondCandidates(const std::function<bool(int itemId)>& matches) const {
        static_cast<void>(matches);
        return {};
    }
    // An item of the item table drawn as a bond member: its name, colour and picture; the
    // id alone until the items answer (or for an id without a row).
    virtual BondItem TableItem(int itemId) const { return {.id = itemId}; }
    virtual int HeldCount(int itemId) const = 0;
    // Empty until the equipment implementation answers it.
    virtual std::vector<WornEquip> HeroEquipment(std::uint32_t uid) const {
        static_cast<void>(uid);
        return {};
    }
    // The held count, where a hero card counts the spare copies of that hero for the
    // hero of `heroUid` (HeroManager::GetCardHadNum).
    int PackCount(int itemId, std::uint32_t heroUid) const;
    virtual bool hasAccessoryHasRefineProps(std::uint32_t uid) const = 0;
    // The accessory records of a hero of the hero list; without accessories, nothing.
    virtual void InitAccessories(std::uint32_t uid,
                                 const std::vector<Core::PB::CommonAccessoryData>& records) {
        static_cast<void>(uid);
        static_cast<void>(records);
    }
    // The equipment marks of the fighting heroes follow a confirmed team change.
    virtual void UpdateFormationHero() = 0;

    // The notice of one item id, raised whenever the held count of that item changes;
    // one signal per id, so a change reaches only the watchers of that item.
    Engine::Signal<>& itemChange(int itemId);
    // The item implementation tells a change of the held count of `itemId`.
    void NotifyItemChange(int itemId);
    // Raised with a hero uid when that hero's worn equipment changes.
    Engine::Signal<std::uint32_t> heroEquipChange;

    // The plugged implementation; never null.
    static IHeroItems& Current();
    // The same, kept alive by the caller (listeners of its notices hold it).
    static std::shared_ptr<IHeroItems> Shared();
    static void Plug(std::shared_ptr<IHeroItems> items);

private:
    std::map<int, std::unique_ptr<Engine::Signal<>>> itemChanges_;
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
