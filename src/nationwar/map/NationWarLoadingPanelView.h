#pragma once
// The loading screen of the nation-war scenes: a background picture, a bar that follows
// the entry's load counter and a hint line that changes every minute. The entries give
// it their counter; the scene's factory refreshes it while the map is built.

#include "core/Hook.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vek::Module::NationWar {

struct NationWarAssetList;

// What the panel asks of the rest of the client; the wiring fills them.
struct NationWarLoadingPorts {
    Core::Hook<bool()> isNostalgic{"NationWarLoadingPorts.isNostalgic"};
    // A whole number from 1 to 3 for the background.
    Core::Hook<int()> drawBackground{"NationWarLoadingPorts.drawBackground"};
    // The text of a random loading hint; nothing when the hint table has none.
    Core::Hook<std::optional<std::string>()> hint{"NationWarLoadingPorts.hint"};
    static NationWarLoadingPorts& Current();
};

class NationWarLoadingPanelView : public Engine::CloneableComponent<NationWarLoadingPanelView, UI::Window> {
public:
    static constexpr const char* kBackground = "T_Loading_BG";
    static constexpr int kNostalgicBackground = 3;

    NationWarLoadingPanelView() = default;
    NationWarLoadingPanelView(const NationWarLoadingPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarLoadingPanelView"; }

    std::shared_ptr<NationWarAssetList> mAssetList;
    float cd = 0.f;
    float cdMax = 60.f;

    void Init() override;
    void Show() override;
    void Hide() override;
    // One progress step, as every frame does.
    void Refresh();

protected:
    void Start() override;
    void Update() override;

private:
    void Progress(float frameSeconds);
};

} // namespace Vek::Module::NationWar
