/*
 * Derives final values lazily: changes only set flags, and ValidateFullProps does the work. For a
 * bound set the order is refill from the source, run the calculator, then the base class's step,
 * each relying on the one before.
 */
#include "player/props/CalculatorPropSet.h"

#include "player/props/PropCalcUtils.h"

#include <stdexcept>

namespace Vek::Module::Props {

CalculatorPropSet::CalculatorPropSet(std::shared_ptr<IPropSetCalculator> calculator)
    : _calculator(std::move(calculator)) {
    if (!_calculator) throw std::invalid_argument("calculator");
}

void CalculatorPropSet::ValidateFullProps() {
    if (_invalidateCalculation || _invalidateProps) {
        _calculator->Calculate(*this);
        _invalidateCalculation = false;
    }
    PropSet::ValidateFullProps();
}

BindedPropSet::BindedPropSet(std::shared_ptr<IPropContainer> source,
                             std::shared_ptr<IPropSetCalculator> calculator)
    : CalculatorPropSet(std::move(calculator)), _propSource(std::move(source)) {
    if (!_propSource) return;
    _invalidatePropSource = true;
    // The handler holds a bare this, so the destructor has to unsubscribe with the same address.
    _propSource->AddChange(this, [this](IPropContainer& changed) { OnPropSourceChange(changed); });
}

BindedPropSet::~BindedPropSet() {
    if (_propSource) _propSource->RemoveChange(this);
}

void BindedPropSet::ValidatePropSource() {
    if (!_invalidatePropSource) return;
    // Clearing first keeps a refill from adding the source's values to the previous sum.
    PropCalcUtils::PropClear(_rawValues);
    if (_propSource)
        PropCalcUtils::PropAdd(_rawValues, std::span<const std::shared_ptr<Prop>>(_propSource->props()));
    _invalidatePropSource = false;
    // This flag makes the following CalculatorPropSet::ValidateFullProps run the calculator on the
    // new raw values.
    _invalidateProps = true;
}

void BindedPropSet::ValidateFullProps() {
    ValidatePropSource();
    CalculatorPropSet::ValidateFullProps();
}

} // namespace Vek::Module::Props
