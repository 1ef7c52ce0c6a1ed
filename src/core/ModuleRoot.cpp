/*
 * Brings the application up around one root component. Awake publishes the root through the static
 * instance and creates the context. Start then runs StartUp as a routine, which parses the shipped
 * description, lets FetchBindInfo replace it when an address is set, hands the result to the
 * context and starts it. Start therefore needs Awake to have run, and a slow fetch holds back the
 * context's start. A fetch that fails or is refused leaves bindInfo as it was, so start-up goes on
 * without it.
 */
#include "core/ModuleRoot.h"

#include "core/Debugger.h"
#include "core/RemoteBindCheck.h"
#include "engine/http/HttpClient.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <charconv>

namespace Vek::Core {

Core::Hook<ModuleRoot*> ModuleRoot::instance{"ModuleRoot.instance"};

ModuleRoot::ModuleRoot(const Engine::TypeRegistry& registry) : registry_(registry) {}

// The instance is cleared only when it is this root, so destroying an old root does not unhook a
// newer one.
ModuleRoot::~ModuleRoot() {
    moduleContext.reset(); // the context refers to this root
    if (instance == this) instance = nullptr;
}

std::string ModuleRoot::SinceStartup() {
    // Shortest text that reads back as the same float, like the engine prints its times.
    char text[32];
    // Narrowing to float first keeps the text short. to_chars writes no terminator, so the string
    // is cut at result.ptr.
    const auto result =
        std::to_chars(text, text + sizeof text, static_cast<float>(Engine::Time::RealtimeSinceStartup()));
    return std::string(text, result.ptr);
}

std::string_view ModuleRoot::Device() const {
    switch (device_type) {
        case DeviceEnum::undefine:
            return "undefine";
        case DeviceEnum::ios:
            return "ios";
        case DeviceEnum::ios_low:
            return "ios_low";
        case DeviceEnum::android:
            return "android";
    }
    // Reached only by a value outside the enumerators.
    return "undefine";
}

void ModuleRoot::ReportNoContext(std::string_view signal) {
    Debugger::LogWarning("ModuleRoot: no context yet; " + std::string(signal) + " was not dispatched");
}

void ModuleRoot::Awake() {
    Engine::Application::SetTargetFrameRate(60);
    Engine::Application::SetVSyncCount(0);
    Debugger::Log("ModuleRoot Awake ===> " + SinceStartup());
    instance = this;
    // An unset device counts as android from here on, so bLimitMemoryUsage stays false for it.
    if (device_type == DeviceEnum::undefine) device_type = DeviceEnum::android;
    moduleContext = std::make_unique<ModuleContext>(*this, registry_);
    Debugger::Log("ModuleRoot Awake ===> " + SinceStartup());
}

void ModuleRoot::Start() { StartRoutine(StartUp()); }

void ModuleRoot::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Engine::Routine ModuleRoot::StartUp() {
    if (bindFile) {
        std::string error;
        if (auto parsed = BindInfo::Parse(*bindFile, error))
            bindInfo = std::move(parsed);
        else
            Debugger::LogError("ModuleRoot: the shipped binding description is unreadable: " + error);
    }
    if (!injecturl.empty()) co_await FetchBindInfo();
    // The context applies BInfo while it starts, so it must be set first. It gets a copy; bindInfo
    // stays readable on the root.
    moduleContext->BInfo = bindInfo;
    moduleContext->Start();
}

Engine::Routine ModuleRoot::FetchBindInfo() {
    // The address is not logged: it may carry credentials in its query.
    if (!IsHttpsUrl(injecturl)) {
        Debugger::LogWarning(
            "ModuleRoot: injecturl refused, only https addresses are fetched; the shipped description is "
            "kept");
        co_return;
    }
    if (!httpClient) {
        Debugger::LogWarning(
            "ModuleRoot: no HTTP client to fetch injecturl; the shipped description is kept");
        co_return;
    }
    std::unique_ptr<Engine::IHttpRequest> request = httpClient->Get(injecturl);
    if (!request) co_return;
    // The request stays owned by this routine's frame, so the raw pointer remains valid while the
    // wait is suspended.
    Engine::IHttpRequest* pending = request.get();
    co_await Engine::WaitUntil([pending] { return pending->IsDone(); });
    if (!request->Error().empty()) {
        Debugger::Log("ModuleRoot: injecturl fetch failed (" + request->Error() +
                      "); the shipped description is kept");
        co_return;
    }
    std::string error;
    std::optional<BindInfo> fetched = BindInfo::Parse(request->Text(), error);
    if (!fetched) {
        Debugger::LogWarning("ModuleRoot: the fetched binding description is unreadable (" + error +
                             "); the shipped description is kept");
        co_return;
    }
    if (std::string problem = FindRemoteBindProblem(*fetched, registry_); !problem.empty()) {
        Debugger::LogWarning("ModuleRoot: the fetched binding description is refused: " + problem +
                             "; the shipped description is kept");
        co_return;
    }
    // Assigned only after parsing and the registry check have passed, so a half-checked
    // description never reaches StartUp.
    bindInfo = std::move(fetched);
}

Engine::GameObject* ModuleRoot::InitDefer() {
    if (!defer) {
        Debugger::LogError("ModuleRoot: no deferred object to instantiate");
        return nullptr;
    }
    Engine::GameObject* made = Engine::Object::Instantiate(*defer, GetGameObject());
    // The template is kept inactive so that it never wakes itself; the copy is the live one.
    made->SetActive(true);
    // Must follow the activation: the mapping looks for the battle manager that the live copy
    // brings.
    moduleContext->DeferMapping();
    return made;
}

} // namespace Vek::Core
