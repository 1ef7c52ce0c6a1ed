#pragma once
// One soul of a ridden horse in a line: its picture, "level and name", and the attribute
// its level gives. The horse attribute column shows one line per fitted soul.

#include "ui/framework/MView.h"

namespace Vek::Module::Horse {

class HorseSoulItem;

class HorseSoulShow : public Engine::CloneableComponent<HorseSoulShow, UI::MView> {
public:
    // "{0}" the level, "{1}" the soul's name.
    static constexpr long long kNameFormatText = 260;

    std::string_view TypeName() const override { return "HorseSoulShow"; }

    void SetSoul(const HorseSoulItem& source);
    void DisableSoul();
};

} // namespace Vek::Module::Horse
