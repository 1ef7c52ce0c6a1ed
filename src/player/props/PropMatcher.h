#pragma once
// Range filters of attributes: a set with a matcher accepts an attribute only when
// the attribute's matcher agrees with it. The plain matcher agrees with everything;
// the hero matcher holds a bit mask of hero range kinds and agrees with a hero
// matcher whose range is one kind, counted from 1.

#include <string>

namespace Vek::Module::Props {

class PropMatcher {
public:
    PropMatcher() = default;
    explicit PropMatcher(int range) : rangeType(range) {}
    virtual ~PropMatcher() = default;

    virtual bool Match(const PropMatcher& other) const;
    virtual std::string ToString() const;

    int rangeType = 0;
};

class HeroPropMatcher : public PropMatcher {
public:
    using PropMatcher::PropMatcher;

    // Bit (other's range - 1) of this mask; another kind of matcher is a caller's
    // error, logged, and does not match. A range outside 1 to 32 names no bit.
    bool Match(const PropMatcher& other) const override;
    std::string ToString() const override;
};

} // namespace Vek::Module::Props
