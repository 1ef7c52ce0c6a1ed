#pragma once
// The word filter that role names pass through. The sensitive-word service of the
// social subsystem implements it and is bound under this interface in the
// application context.

#include <string>

namespace Vek::Core {

class IHarmonyCheck {
public:
    virtual ~IHarmonyCheck() = default;
    // True when a forbidden word occurs anywhere in the text.
    virtual bool HarmonyCheck(const std::string& text) = 0;
};

} // namespace Vek::Core
