#pragma once
// The scene root component: fixes the frame rate, creates the application context
// and, on its first frame, reads the binding description (shipped, or fetched from
// `injecturl`) and starts the context.

#include "core/BindInfo.h"
#include "core/Hook.h"
#include "core/ModuleContext.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vek::Engine {
struct Font;
class IHttpClient;
class TypeRegistry;
} // namespace Vek::Engine

namespace Vek::Core {

enum class DeviceEnum { undefine = 0, ios = 1, ios_low = 2, android = 3 };

class ModuleRoot : public Engine::Component {
public:
    // The registry resolves the class names of the binding description.
    explicit ModuleRoot(const Engine::TypeRegistry& registry);
    ~ModuleRoot() override;

    static Core::Hook<ModuleRoot*> instance;

    // Address of a binding description to fetch at start; empty means none. Only
    // https addresses are fetched, and the fetched description may name registered
    // classes only (see RemoteBindCheck.h); otherwise the shipped one stays.
    std::string injecturl;
    // The text of the shipped binding description, when there is one.
    std::optional<std::string> bindFile;
    // The description in use.
    std::optional<BindInfo> bindInfo;
    // Template of the deferred object (it carries the battle manager), kept inactive; not owned.
    Engine::GameObject* defer = nullptr;
    DeviceEnum device_type = DeviceEnum::undefine;
    // The newbie guide's overlay (a full-screen blocker shown while a guide runs); not owned.
    Engine::Ref<Engine::GameObject> newbiGuideView;
    std::unique_ptr<ModuleContext> moduleContext;
    // The typefaces of the client; element 0 is the default one.
    std::vector<std::shared_ptr<Engine::Font>> fonts;
    // Fetches `injecturl`; not owned. Without one, an address is reported and ignored.
    Engine::IHttpClient* httpClient = nullptr;

    // "undefine", "ios", "ios_low" or "android".
    std::string_view Device() const;
    bool bLimitMemoryUsage() const { return device_type == DeviceEnum::ios_low; }

    // Instantiates `defer` under the root object (active), then lets the context map what it carries.
    Engine::GameObject* InitDefer();

    // Dispatches through the root's context; dropped with a warning before there is one.
    template <class S, class... Args>
    static void DispatchSignal(Args&&... args) {
        if (instance && instance->moduleContext)
            instance->moduleContext->DispatchSignal<S>(std::forward<Args>(args)...);
        else
            ReportNoContext(Engine::TypeNameOf<S>());
    }

    // Seconds since the application started, as the start-up log lines show them.
    static std::string SinceStartup();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void ReportNoContext(std::string_view signal);
    Engine::Routine StartUp();
    Engine::Routine FetchBindInfo();

    const Engine::TypeRegistry& registry_;
};

} // namespace Vek::Core
