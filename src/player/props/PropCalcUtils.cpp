/*
 * Applies attribute values to an array indexed by attribute id, and scales or filters lists of
 * attributes. The array forms call Organize first, so an index below 128 is valid by the time a
 * slot is touched; PropClear alone keeps the size it finds. Single attributes reach their slot
 * through SlotOf, and the list forms repeat that step per element, passing over null ones. Scaling
 * a list exists in two ways: PropMulti writes to the attributes themselves, Multi works on clones.
 */
#include "player/props/PropCalcUtils.h"

#include "core/Debugger.h"
#include "player/props/Prop.h"
#include "player/props/PropId.h"

#include <algorithm>

namespace Vek::Module::Props {

namespace {

// Needs an array already brought to 128 values, since only the id is checked here and not the
// array's size. The pointer is good until the array is next resized.
double* SlotOf(PropCalcUtils::Values& values, const Prop& prop) {
    const int id = prop.id();
    if (PropId::InRange(id)) return &values[std::size_t(id)];
    Core::Debugger::LogError("PropCalcUtils: attribute id " + std::to_string(id) +
                             " is outside 0 to 127; skipped");
    return nullptr;
}

// The index becomes the attribute's id, so entries past the last valid id are not looked at. For
// {0, 4, 0, 2.5} the result is id 1 with 4 and id 3 with 2.5.
template <class T>
PropArray FilterZeroValues(std::span<const T> values) {
    PropArray found;
    const std::size_t count = std::min<std::size_t>(values.size(), PropId::MAX);
    for (std::size_t i = 0; i < count; ++i)
        if (values[i] != 0) found.push_back(Prop::CreateInstance(int(i), double(values[i])));
    return found;
}

} // namespace

PropCalcUtils::Values& PropCalcUtils::Organize(Values& values) {
    // A longer array is cut, losing the values past index 127.
    if (values.size() != std::size_t(PropId::MAX)) values.resize(PropId::MAX, 0.0);
    return values;
}

PropCalcUtils::Values& PropCalcUtils::PropClear(Values& values) {
    std::fill(values.begin(), values.end(), 0.0);
    return values;
}

PropCalcUtils::Values& PropCalcUtils::PropAdd(Values& first, std::span<const double> second) {
    Organize(first);
    // A shorter second array changes just the leading slots; a longer one has its surplus ignored.
    const std::size_t count = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < count; ++i) first[i] += second[i];
    return first;
}

PropCalcUtils::Values& PropCalcUtils::PropMinus(Values& first, std::span<const double> second) {
    Organize(first);
    const std::size_t count = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < count; ++i) first[i] -= second[i];
    return first;
}

PropCalcUtils::Values& PropCalcUtils::PropAdd(Values& values, const Prop& prop) {
    Organize(values);
    if (double* slot = SlotOf(values, prop)) *slot += prop.pvalue();
    return values;
}

PropCalcUtils::Values& PropCalcUtils::PropMinus(Values& values, const Prop& prop) {
    Organize(values);
    if (double* slot = SlotOf(values, prop)) *slot -= prop.pvalue();
    return values;
}

PropCalcUtils::Values& PropCalcUtils::PropAdd(Values& values, std::span<const std::shared_ptr<Prop>> props) {
    // Done here as well as per element, so that an empty list still leaves an array of 128 values.
    Organize(values);
    for (const auto& prop : props)
        if (prop) PropAdd(values, *prop);
    return values;
}

PropCalcUtils::Values& PropCalcUtils::PropMinus(Values& values,
                                                std::span<const std::shared_ptr<Prop>> props) {
    Organize(values);
    for (const auto& prop : props)
        if (prop) PropMinus(values, *prop);
    return values;
}

PropCalcUtils::Values& PropCalcUtils::PropMulti(Values& values, float factor) {
    Organize(values);
    // The single-precision factor is widened before the product, so 0.1f turns 10 into about
    // 1.00000001, not exactly 1.
    for (double& value : values) value *= factor;
    return values;
}

PropCalcUtils::Values& PropCalcUtils::PropMulti(Values& values,
                                                std::span<const std::shared_ptr<Prop>> props) {
    Organize(values);
    // The attribute's value is the whole factor: 0.05 leaves a twentieth, it does not add five
    // percent. Repeated ids multiply in turn, so 10 with 0.5 and then 0.5 gives 2.5; slots no
    // attribute names keep their value.
    for (const auto& prop : props)
        if (prop)
            if (double* slot = SlotOf(values, *prop)) *slot *= prop->pvalue();
    return values;
}

Prop& PropCalcUtils::PropMulti(Prop& prop, float factor) {
    // Goes through the setter, so a read-only attribute keeps its value and the refusal is logged.
    prop.pvalue(prop.pvalue() * factor);
    return prop;
}

PropArray& PropCalcUtils::PropMulti(PropArray& props, float factor) {
    for (const auto& prop : props)
        if (prop) PropMulti(*prop, factor);
    return props;
}

PropArray PropCalcUtils::FilterZero(std::span<const std::shared_ptr<Prop>> props) {
    PropArray found;
    for (const auto& prop : props)
        if (prop && prop->pvalue() != 0) found.push_back(prop);
    return found;
}

PropArray PropCalcUtils::FilterZero(std::span<const double> values) { return FilterZeroValues(values); }

PropArray PropCalcUtils::FilterZero(std::span<const float> values) { return FilterZeroValues(values); }

PropArray PropCalcUtils::Multi(std::span<const std::shared_ptr<Prop>> props, float factor) {
    PropArray result;
    result.reserve(props.size());
    // Null elements are carried over so that positions in the result match those in the input.
    for (const auto& prop : props) result.push_back(prop ? *prop * factor : nullptr);
    return result;
}

} // namespace Vek::Module::Props
