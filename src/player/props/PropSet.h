#pragma once
// The 128-slot value set: one double per attribute id, and the same 128 attribute
// objects viewing them, refreshed in place. Writers touch only the raw values and
// mark the set stale; the attribute objects (and, in the calculated sets, the
// calculation and the refill from a source) are brought up to date when somebody
// reads fullProps, fullValues, CreateSubset or CreateFilterZero.

#include "player/props/IPropContainer.h"

#include <memory>
#include <span>
#include <vector>

namespace Vek::Module::Props {

class Prop;
class PropMatcher;

class PropSet {
public:
    PropSet();
    PropSet(const PropSet&) = delete;
    PropSet& operator=(const PropSet&) = delete;
    virtual ~PropSet() = default;

    // The attribute forms test the attribute's matcher against the set's: a rejected
    // attribute changes nothing, not even the stale mark.
    void Set(const Prop& prop);
    void Plus(const Prop& prop);
    void Minus(const Prop& prop);
    // Every accepted attribute in order, then the set is marked stale once.
    void Plus(std::span<const std::shared_ptr<Prop>> props);
    void Minus(std::span<const std::shared_ptr<Prop>> props);
    // No matcher test. An id outside 0 to 127 is logged and ignored.
    void Set(int id, double value);
    void Plus(int id, double value);
    void Minus(int id, double value);
    void Clear();
    void InvalidateProps() { _invalidateProps = true; }

    // The values themselves, not validated.
    std::vector<double>& rawValues() { return _rawValues; }
    // Replaces the values; an array of another length than 128 is refused ("Size
    // miss match") and the set stays as it was.
    bool rawValues(std::vector<double> values);
    const std::vector<double>& fullValues();
    const PropArray& fullProps();

    virtual std::unique_ptr<PropSet> ShallowClone() const;
    // Clones of the attributes at `ids`, in that order.
    PropArray CreateSubset(std::span<const int> ids);
    // New attributes for every id whose value is not 0, in id order.
    PropArray CreateFilterZero();
    virtual void ValidateFullProps();

    std::shared_ptr<const PropMatcher> matcher;

protected:
    void ApplyAccepted(const Prop& prop, double sign, bool replace);

    std::vector<double> _rawValues;
    PropArray _fullProps;
    bool _invalidateProps = true;
};

} // namespace Vek::Module::Props
