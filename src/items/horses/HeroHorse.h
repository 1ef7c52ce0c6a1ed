#pragma once
// The relation of one horse (by unique id), the hero who rides it (by uid, 0 for
// nobody) and the souls in its slots. One process-wide list mirrors what the item
// messages say of the player's horses and souls; the horse and soul sub-systems keep
// it current, the horse screens and the hero attributes read it.

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace Vek::Module::Inventory {
class Item;
}

namespace Vek::Module::Horse {

class HorseItem;
class HorseSoulItem;

class HeroHorse : public std::enable_shared_from_this<HeroHorse> {
public:
    using Ptr = std::shared_ptr<HeroHorse>;
    using ItemPtr = std::shared_ptr<Inventory::Item>;
    static constexpr int EQ_SLOTS = 8;
    // The constant whose values are the slot numbers of the awakening holes.
    static constexpr int kHoleSlotsConst = 76;

    // Multicast: listeners add themselves with a key and remove themselves by it.
    struct PositionListeners {
        std::list<std::pair<const void*, std::function<void(bool, const std::shared_ptr<HorseItem>&)>>>
            entries;
        void Add(const void* key, std::function<void(bool, const std::shared_ptr<HorseItem>&)> call);
        void Remove(const void* key);
        void Invoke(bool equipped, const std::shared_ptr<HorseItem>& horse) const;
    };
    struct SoulListeners {
        std::list<std::pair<const void*, std::function<void()>>> entries;
        void Add(const void* key, std::function<void()> call);
        void Remove(const void* key);
        void Invoke() const;
    };

    static std::vector<Ptr> relations;
    static PositionListeners onHorsePositionChangeSuccess;
    static SoulListeners onHorseSoulPositionChangeSuccess;

    static Ptr GetHeroHorseByHorseID(int horseId);
    static Ptr HeroHasHorse(int heroId);
    static Ptr HorseIfEquipOrNot(int horseId);
    static bool RemoveHorse(int horseId);
    static void InjectHorseWhenHorseHasRelation(const ItemPtr& item);
    static void Clear();

    std::uint64_t soulDetail = 0;
    int heroId = 0;
    int horseId = 0;
    int soulSlots = EQ_SLOTS;
    int efficientSlots = 0;
    std::shared_ptr<HorseItem> horse;
    std::vector<int> holeCount;

    const std::array<ItemPtr, EQ_SLOTS>& HorseSouls() const { return horseSouls_; }
    void EquipHorse(int hero, const ItemPtr& item);
    void DisarmHorse(const ItemPtr& item);
    void SetHoleCount();
    void AddHole(const ItemPtr& item, int slot);
    void HaveHole(const ItemPtr& item, bool flag);
    void EquipHorseSoul(const ItemPtr& item, int slot);
    // Puts a soul into a slot of a relation that is not the player's own (another
    // player's horse): counted like a fitted soul, yet the relation stays unlisted and no
    // listener hears of it.
    void PlaceHorseSoul(const ItemPtr& item, int slot);
    void DisarmHorseSoul(const ItemPtr& item, int slot);

private:
    // A slot the relation can hold: below the horse's soul count and the slot array.
    bool UsableSlot(int slot) const;
    // Lists this relation unless one of its horse id is listed already.
    void ListOnce();
    std::array<ItemPtr, EQ_SLOTS> horseSouls_{};
};

} // namespace Vek::Module::Horse
