#pragma once
// The crawler page of the developer panel: one button per start operation. The page's
// own crawler only holds the settings; a run goes to a copy of it under the scene root,
// so the run outlives the panel, which gets out of the way while the crawler clicks.

#include "engine/scene/Component.h"

#include <string_view>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::DevTools {

class AutoGuideImperial;

class CrawlerControlView final : public Engine::CloneableComponent<CrawlerControlView> {
public:
    // The child holding the settings crawler, and the name of the running copy.
    static constexpr const char* kSettingsPath = "AutoGuide";
    static constexpr const char* kRunnerName = "AutoGuideImperial";

    std::string_view TypeName() const override { return "CrawlerControlView"; }

    // The running crawler, made from the settings on first use; null without settings.
    AutoGuideImperial* Runner();

protected:
    void Awake() override;

private:
    void StartRun(void (AutoGuideImperial::*operation)());
};

} // namespace Vek::Module::DevTools
