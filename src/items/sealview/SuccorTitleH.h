#pragma once
// The H title row of the reforce tree: one H icon per H select type, fixed in the layout.

#include "engine/scene/Component.h"

#include <string>

namespace Vek::Module::Seal {

class SealManager;

class SuccorTitleH : public Engine::CloneableComponent<SuccorTitleH> {
public:
    static constexpr int kIcons = 2, kFirstType = 4;
    static constexpr float kHeight = 150.f;

    SuccorTitleH() = default;
    SuccorTitleH(const SuccorTitleH& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SuccorTitleH"; }

    // Points each H icon at the first reforce of its type; answers the row's height.
    float ResetIcons(SealManager& manager);
    void RsSelectReforce();
};

} // namespace Vek::Module::Seal
