/*
 * Accumulates attribute values in an array indexed by id and refreshes the matching attribute
 * objects at the next read. The writers change _rawValues and set _invalidateProps; the readers go
 * through the virtual ValidateFullProps, which copies the values into the objects and clears the
 * mark. A derived set can therefore add its own work to validation without changing the readers.
 */
#include "player/props/PropSet.h"

#include "core/Debugger.h"
#include "player/props/Prop.h"
#include "player/props/PropCalcUtils.h"
#include "player/props/PropId.h"

#include <algorithm>

namespace Vek::Module::Props {

namespace {
bool CheckId(int id) {
    if (PropId::InRange(id)) return true;
    Core::Debugger::LogError("PropSet: attribute id " + std::to_string(id) + " is outside 0 to 127; ignored");
    return false;
}
} // namespace

PropSet::PropSet() : _rawValues(PropId::MAX, 0.0) {}

// The caller has already tested the matcher; only the id is checked here. With replace set, the
// sign plays no part.
void PropSet::ApplyAccepted(const Prop& prop, double sign, bool replace) {
    const int id = prop.id();
    if (!CheckId(id)) return;
    double& slot = _rawValues[std::size_t(id)];
    slot = replace ? prop.pvalue() : slot + sign * prop.pvalue();
}

void PropSet::Set(const Prop& prop) {
    if (!prop.Match(matcher.get())) return;
    ApplyAccepted(prop, 1.0, true);
    _invalidateProps = true;
}

void PropSet::Plus(const Prop& prop) {
    if (!prop.Match(matcher.get())) return;
    ApplyAccepted(prop, 1.0, false);
    _invalidateProps = true;
}

void PropSet::Minus(const Prop& prop) {
    if (!prop.Match(matcher.get())) return;
    ApplyAccepted(prop, -1.0, false);
    _invalidateProps = true;
}

void PropSet::Plus(std::span<const std::shared_ptr<Prop>> props) {
    // Null entries are skipped. The matcher is tested for each attribute, so a rejected one does
    // not stop the rest.
    for (const auto& prop : props)
        if (prop && prop->Match(matcher.get())) ApplyAccepted(*prop, 1.0, false);
    _invalidateProps = true;
}

void PropSet::Minus(std::span<const std::shared_ptr<Prop>> props) {
    for (const auto& prop : props)
        if (prop && prop->Match(matcher.get())) ApplyAccepted(*prop, -1.0, false);
    _invalidateProps = true;
}

void PropSet::Set(int id, double value) {
    if (!CheckId(id)) return;
    _rawValues[std::size_t(id)] = value;
    _invalidateProps = true;
}

void PropSet::Plus(int id, double value) {
    if (!CheckId(id)) return;
    _rawValues[std::size_t(id)] += value;
    _invalidateProps = true;
}

void PropSet::Minus(int id, double value) {
    if (!CheckId(id)) return;
    _rawValues[std::size_t(id)] -= value;
    _invalidateProps = true;
}

void PropSet::Clear() {
    PropCalcUtils::PropClear(_rawValues);
    _invalidateProps = true;
}

bool PropSet::rawValues(std::vector<double> values) {
    // The other methods index this array with ids checked only against 0 to 127, so a shorter one
    // would be read past its end.
    if (values.size() != std::size_t(PropId::MAX)) {
        Core::Debugger::LogError("Size miss match");
        return false;
    }
    _rawValues = std::move(values);
    _invalidateProps = true;
    return true;
}

const std::vector<double>& PropSet::fullValues() {
    // Needed although the raw values are returned: a derived set may compute them during
    // validation.
    ValidateFullProps();
    return _rawValues;
}

const PropArray& PropSet::fullProps() {
    ValidateFullProps();
    return _fullProps;
}

std::unique_ptr<PropSet> PropSet::ShallowClone() const {
    // Only the values are carried over. The copy has no matcher and starts stale, so it makes its
    // own attribute objects at its first read.
    auto copy = std::make_unique<PropSet>();
    copy->_rawValues = _rawValues;
    return copy;
}

PropArray PropSet::CreateSubset(std::span<const int> ids) {
    ValidateFullProps();
    PropArray subset;
    subset.reserve(ids.size());
    // A refused id leaves a null in its place, so the result stays aligned with ids. Clones are
    // handed out because the set rewrites its own objects at the next refresh.
    for (const int id : ids) subset.push_back(CheckId(id) ? _fullProps[std::size_t(id)]->Clone() : nullptr);
    return subset;
}

PropArray PropSet::CreateFilterZero() {
    ValidateFullProps();
    return PropCalcUtils::FilterZero(std::span<const double>(_rawValues));
}

void PropSet::ValidateFullProps() {
    // The attribute objects are made at the first read, not with the set: a set made
    // before the attribute table is loaded (a model made at start-up) still gets the
    // table's rows.
    if (_fullProps.empty()) {
        _fullProps.reserve(PropId::MAX);
        for (int id = 0; id < PropId::MAX; ++id) _fullProps.push_back(Prop::CreateInstance(id, 0.0));
        // The new objects all hold 0, so they need a refresh even if no value was written since
        // the last one.
        _invalidateProps = true;
    }
    // Writing through the reference from rawValues() does not set this mark; such a writer has to
    // call InvalidateProps itself.
    if (!_invalidateProps) return;
    // That reference also allows the vector to be resized, so the shorter length bounds the loop.
    const std::size_t count = std::min(_fullProps.size(), _rawValues.size());
    for (std::size_t i = 0; i < count; ++i) _fullProps[i]->pvalue(_rawValues[i]);
    _invalidateProps = false;
}

} // namespace Vek::Module::Props
