#pragma once
// The HUD's small way into the developer panel: its button is shown only while the
// "gm_key" preference records the switch-on mode, and follows the access codes typed
// in chat at once. A click opens the developer panel.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Vek::Module::DevTools {

class DebugEntryButton final : public Engine::CloneableComponent<DebugEntryButton> {
public:
    static constexpr const char* kButtonPath = "Button";

    void Refresh();
    std::string_view TypeName() const override { return "DebugEntryButton"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::ListenerId modeListener_ = 0;
};

} // namespace Vek::Module::DevTools
