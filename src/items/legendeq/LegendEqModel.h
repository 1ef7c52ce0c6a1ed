#pragma once
// One hero's legend equipment: the five element levels and states unpacked from the
// element word, and the four attribute lists the equipment adds to the hero (forge
// levels, equipment steps, quench levels, unseal and refine steps). Made by the hero's
// growth state on first use.
//
//   LegendEqModel::Plug();   // growth states make one on first use

#include "heroes/core/HeroGrowthLines.h"
#include "items/legendeq/StepVO.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Vek::Module::Hero {
class HeroVO;
}

namespace Vek::Module::LegendEquip {

class LegendEqConfigManager;

// The element word: levels in four bits each from bit 0, the states of elements 0 to 3
// in bits 20 to 23, and the fifth state as the whole top byte.
struct LegendElements {
    std::array<int, 5> levels{};
    std::array<int, 5> states{};
    static LegendElements Unpack(std::uint32_t word);
};

class LegendEqModel final : public Hero::ILegendEqLine {
public:
    static constexpr int kElements = 5;
    static void Plug();
    static LegendEqModel* Of(Hero::HeroVO& hero);

    explicit LegendEqModel(Hero::HeroVO& hero);

    void ParseLegendElements(std::uint32_t word, bool change) override;
    void updateForgeProp() override;
    void updateStepProp() override;
    void updateQuenchProp() override;
    void updateRefineProp() override;

    const std::array<int, kElements>& legendElements() const { return elements_.levels; }
    const std::array<int, kElements>& legendElementsState() const { return elements_.states; }
    // The values before the last unpacking.
    const std::array<int, kElements>& oldElements() const { return old_.levels; }
    const std::array<int, kElements>& oldElementsState() const { return old_.states; }
    void legendElements(const std::array<int, kElements>& levels) { elements_.levels = levels; }
    void legendElementsState(const std::array<int, kElements>& states) { elements_.states = states; }

private:
    LegendEqConfigManager* Manager() const;

    Hero::HeroVO* heroVO_;
    LegendElements elements_;
    LegendElements old_;
    StepVO _stepVO;
};

} // namespace Vek::Module::LegendEquip
