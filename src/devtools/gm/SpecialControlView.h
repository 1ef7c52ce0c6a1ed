#pragma once
// The special-controls page of the developer panel: one button forgets the stored
// revision (with the agreement), the other forces an update through the game flow.

#include "engine/scene/Component.h"

#include <string_view>

namespace Vek::Module::DevTools {

class SpecialControlView final : public Engine::CloneableComponent<SpecialControlView> {
public:
    static constexpr const char* kClearRevisionPath = "ClearRevision";
    static constexpr const char* kForceUpdatePath = "ForceUpdate";

    void OnClearRevision();
    void OnForceUpdate();
    std::string_view TypeName() const override { return "SpecialControlView"; }

protected:
    void Awake() override;
};

} // namespace Vek::Module::DevTools
