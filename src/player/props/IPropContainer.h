#pragma once
// What attribute sources offer the sets and trees that sum them: their attributes,
// a name, and a change event. Lists and trees implement it. A subscriber is known by
// its address and leaves with RemoveChange before it goes.

#include "player/props/PropEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Props {

class Prop;
class PropSet;

using PropArray = std::vector<std::shared_ptr<Prop>>;

class IPropContainer;
using ChangeHandler = std::function<void(IPropContainer&)>;

class IPropContainer {
public:
    virtual ~IPropContainer() = default;
    virtual void AddChange(const void* subscriber, ChangeHandler handler) = 0;
    virtual void RemoveChange(const void* subscriber) = 0;
    // Never null; may be refilled on every read.
    virtual const PropArray& props() = 0;
    virtual const std::string& name() const = 0;
    virtual void name(std::string value) = 0;
};

// Turns a set's raw values into final values in place and marks the set stale.
class IPropSetCalculator {
public:
    virtual ~IPropSetCalculator() = default;
    virtual void Calculate(PropSet& set) = 0;
};

} // namespace Vek::Module::Props
