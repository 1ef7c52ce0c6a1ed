#pragma once
// Array arithmetic on attribute values. Every form that takes a value array works on
// it in place (first bringing it to 128 values) and answers it. None of them consults
// matchers; ids outside 0 to 127 are logged and skipped.

#include "player/props/IPropContainer.h"

#include <memory>
#include <span>
#include <vector>

namespace Vek::Module::Props {

class Prop;

class PropCalcUtils {
public:
    using Values = std::vector<double>;

    // Resized to 128 when it holds another count; kept values stay, new ones are 0.
    static Values& Organize(Values& values);
    static Values& PropClear(Values& values);
    // first[i] += second[i] for every index both arrays have.
    static Values& PropAdd(Values& first, std::span<const double> second);
    static Values& PropMinus(Values& first, std::span<const double> second);
    static Values& PropAdd(Values& values, const Prop& prop);
    static Values& PropMinus(Values& values, const Prop& prop);
    static Values& PropAdd(Values& values, std::span<const std::shared_ptr<Prop>> props);
    static Values& PropMinus(Values& values, std::span<const std::shared_ptr<Prop>> props);
    static Values& PropMulti(Values& values, float factor);
    // The value at each attribute's id times the attribute's value.
    static Values& PropMulti(Values& values, std::span<const std::shared_ptr<Prop>> props);
    static Prop& PropMulti(Prop& prop, float factor);
    static PropArray& PropMulti(PropArray& props, float factor);
    // The same objects whose value is not 0, in order.
    static PropArray FilterZero(std::span<const std::shared_ptr<Prop>> props);
    // New attributes (no matcher) for every index whose value is not 0.
    static PropArray FilterZero(std::span<const double> values);
    static PropArray FilterZero(std::span<const float> values);
    // Clones multiplied by `factor`; null elements stay null.
    static PropArray Multi(std::span<const std::shared_ptr<Prop>> props, float factor);
};

} // namespace Vek::Module::Props
