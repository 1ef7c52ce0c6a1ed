#pragma once
// What one hero wears: six worn slots and six bound ("yoked") entries kept without
// slot order.

#include <array>
#include <cstdint>
#include <memory>

namespace Vek::Module::Inventory {

class Item;

class HeroEquipment {
public:
    static constexpr int EQ_SLOTS = 6;
    using Slots = std::array<std::shared_ptr<Item>, EQ_SLOTS>;

    explicit HeroEquipment(int hero) : heroId(hero) {}

    int heroId = 0;

    // A slot past the six worn ones is ignored.
    void Equip(const std::shared_ptr<Item>& item, int slot);
    // Empties the slot only when it holds this very item.
    void Disarm(const std::shared_ptr<Item>& item, int slot);
    // Into the first empty entry; an item already bound, or a seventh, is not recorded.
    void Yoke(const std::shared_ptr<Item>& item);
    void UnYoke(const std::shared_ptr<Item>& item);

    const Slots& Equipments() const { return equipments_; }
    const Slots& YokedEquip() const { return equipYoked_; }
    bool HasEquipment() const { return hasEquipment_; }

private:
    bool hasEquipment_ = false;
    Slots equipments_{};
    Slots equipYoked_{};
};

} // namespace Vek::Module::Inventory
