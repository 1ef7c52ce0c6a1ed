#pragma once
// The word filter that role names pass through. The real filter (the sensitive-word
// table) belongs to the social subsystem, which binds its implementation of this
// interface in the application context; until then every name passes.

#include <string>

namespace Vek::Core {

class IHarmonyCheck {
public:
    virtual ~IHarmonyCheck() = default;
    // True when a forbidden word occurs anywhere in the text.
    virtual bool HarmonyCheck(const std::string& text) const {
        (void)text;
        return false;
    }
};

} // namespace Vek::Core
