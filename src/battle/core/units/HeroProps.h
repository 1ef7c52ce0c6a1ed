#pragma once
// What a hero unit reads of its attributes, by attribute id (0 to 127): the stored
// value and the full value (with its calculators). The attribute model gives units
// their sets; battle effects change the unit's own copy only.

#include <array>

namespace Vek::Module::Battle {

struct HeroPropId {
    static constexpr int GaugeAddPer = 59;
    static constexpr int AtkSpeed = 64;
    static constexpr int EngGrow = 79;
    static constexpr int EngCast = 80;
    static constexpr int GaugeMinSpeed = 84;
};

class IHeroProps {
public:
    virtual ~IHeroProps() = default;
    virtual double Stored(int id) const = 0;
    virtual double Full(int id) const = 0;
    // Battle effects change the unit's copy; ids outside the set change nothing.
    virtual void Plus(int id, double value) = 0;
    void Minus(int id, double value) { Plus(id, -value); }
};

// A set of plain values, its full values equal to the stored ones.
class HeroPropValues final : public IHeroProps {
public:
    std::array<double, 128> values{};
    double Stored(int id) const override {
        return id >= 0 && id < 128 ? values[static_cast<std::size_t>(id)] : 0.0;
    }
    double Full(int id) const override { return Stored(id); }
    void Plus(int id, double value) override {
        if (id >= 0 && id < 128) values[static_cast<std::size_t>(id)] += value;
    }
};

} // namespace Vek::Module::Battle
