#pragma once
// The H title row of the reforce tree: one H icon per H select type, fixed in the layout.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace Vek::Module::Seal {

class ReforceIconH;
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

private:
    // The row's H icons, fixed in the layout. Held weakly: children of the row.
    std::vector<Engine::Ref<ReforceIconH>> iconH;
};

} // namespace Vek::Module::Seal
