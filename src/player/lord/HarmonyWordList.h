#pragma once
// The names filter until the sensitive-word table of the social features comes: a
// small built-in list of words that no name may contain.

#include "login/HarmonyCheck.h"

namespace Vek::Module::LordInfo {

class HarmonyWordList final : public Core::IHarmonyCheck {
public:
    // True when a listed word occurs in the text, letters compared without case.
    bool HarmonyCheck(const std::string& text) const override;
};

} // namespace Vek::Module::LordInfo
