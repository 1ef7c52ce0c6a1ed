#pragma once
// Value sets whose final values a calculator derives from the raw ones (the hero
// calculators write derived slots from base slots). A calculated set runs its
// calculator on the next read after its raw values or its calculation went stale.
//
//   auto set = std::make_shared<BindedPropSet>(heroTree, calculator);
//   double attack = set->fullValues()[PropId::Atk];   // refill, calculate, copy
//
// A bound set takes its raw values from a container (a list or a tree): a change
// of the container only marks it, and the refill happens at the next read. The set
// holds its container and leaves the container's change event when it goes.

#include "player/props/PropSet.h"

#include <memory>

namespace Vek::Module::Props {

class CalculatorPropSet : public PropSet {
public:
    // A null calculator is refused with std::invalid_argument.
    explicit CalculatorPropSet(std::shared_ptr<IPropSetCalculator> calculator);

    void InvalidateCalculation() { _invalidateCalculation = true; }
    const std::shared_ptr<IPropSetCalculator>& calculator() const { return _calculator; }
    void ValidateFullProps() override;

protected:
    std::shared_ptr<IPropSetCalculator> _calculator;
    bool _invalidateCalculation = false;
};

class BindedPropSet : public CalculatorPropSet {
public:
    BindedPropSet(std::shared_ptr<IPropContainer> source, std::shared_ptr<IPropSetCalculator> calculator);
    ~BindedPropSet() override;

    const std::shared_ptr<IPropContainer>& propSource() const { return _propSource; }
    void ValidatePropSource();
    void ValidateFullProps() override;

private:
    void OnPropSourceChange(IPropContainer&) { _invalidatePropSource = true; }

    std::shared_ptr<IPropContainer> _propSource;
    bool _invalidatePropSource = false;
};

// A calculated set its owner fills by hand.
class EditablePropSet : public CalculatorPropSet {
public:
    using CalculatorPropSet::CalculatorPropSet;
};

} // namespace Vek::Module::Props
