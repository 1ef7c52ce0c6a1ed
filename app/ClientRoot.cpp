#include "ClientRoot.h"

#include "core/CoreInjectables.h"
#include "core/GameFlow.h"
#include "core/flow/FlowServices.h"
#include "core/flow/FlowStates.h"
#include "core/flow/RecoverService.h"
#include "core/flow/ServicePorts.h"
#include "core/ModuleRoot.h"
#include "core/TimeManager.h"
#include "data/AssetRuntime.h"
#include "data/DataComponents.h"
#include "data/DataInjectables.h"
#include "data/config/ConfigInjectables.h"
#include "data/config/ConfigManager.h"
#include "data/persist/PersistInjectables.h"
#include "data/Preferences.h"
#include "engine/http/HttpClient.h"
#include "engine/log/EngineLog.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "net/DailyRequestChannel.h"
#include "net/GameFlowLink.h"
#include "net/NetInjectables.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "platform/PlatformInjectables.h"
#include "platform/PlatformManager.h"
#include "platform/SimSDK.h"

#include <fstream>
#include <system_error>
#include <iterator>
#include <optional>

namespace Vek::App {
namespace {

constexpr const char* kBindAsset = "BindInfo.json";
constexpr const char* kPrefsFile = "prefs.json";

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

struct ClientRoot::Parts {
    std::unique_ptr<Engine::IHttpClient> http = Engine::CreateCurlHttpClient();
    std::shared_ptr<Core::EnginePreferences> prefs;
    std::unique_ptr<Core::AssetRuntime> assets;
    Core::GameFlowLink flowLink;
    std::unique_ptr<Core::DailyRequestChannel> daily;
    Engine::GameObject* root = nullptr;
};

void ClientRoot::RegisterInjectables(Engine::TypeRegistry& registry) {
    constexpr void (*kTables[])(Engine::TypeRegistry&) = {
        &Core::RegisterInjectables,
        &Core::RegisterFlowInjectables,
        &Core::RegisterNetInjectables,
        &Core::RegisterDataInjectables,
        &Core::RegisterConfigInjectables,
        &Core::RegisterPersistInjectables,
        &Core::RegisterPlatformInjectables,
    };
    for (auto* table : kTables) table(registry);
}

ClientRoot::ClientRoot(const Engine::TypeRegistry& registry, const ClientRootOptions& options)
    : parts_(std::make_unique<Parts>()) {
    std::error_code folderError;
    std::filesystem::create_directories(options.persistentFolder, folderError);
    if (folderError) {
        Engine::EngineLog::Write(Engine::LogType::Error, "vek-client: cannot create the save folder " +
                                                             options.persistentFolder.string() + ": " +
                                                             folderError.message() + "; nothing will be kept");
    }
    Engine::Application::SetPersistentDataPath(options.persistentFolder.string());
    Engine::Prefs::Open((options.persistentFolder / kPrefsFile).string());
    parts_->prefs = std::make_shared<Core::EnginePreferences>(Engine::Prefs::Store());

    Engine::GameObject* root = parts_->root = Engine::GameObject::Create("MainRoot");
    root->SetActive(false);
    auto* moduleRoot = root->AddComponent<Core::ModuleRoot>(registry);
    auto* flow = root->AddComponent<Core::GameFlow>();
    auto* sockets = root->AddComponent<Core::SocketManager>();
    auto* packets = root->AddComponent<Core::PacketManager>();
    auto* time = root->AddComponent<Core::TimeManager>();

    Core::AssetRuntimeOptions assetOptions;
    assetOptions.contentFolder = options.dataFolder;
    assetOptions.persistentFolder = options.persistentFolder;
    assetOptions.prefs = parts_->prefs.get();
    assetOptions.now = [] { return Engine::Time::GameTime(); };
    parts_->assets = std::make_unique<Core::AssetRuntime>(std::move(assetOptions));
    Core::AssetManager* assets = root->AddComponent<Core::AssetManagerComponent>(parts_->assets->Environment())->manager.get();
    auto* config = root->AddComponent<Core::ConfigManager>();
    config->assetLoader = [assets](const std::string& name, bool isResourceAsync, auto callback) {
        assets->Load(name, isResourceAsync, std::move(callback));
    };

    auto* platform = root->AddComponent<Core::PlatformManager>();
    platform->prefs = parts_->prefs;
    // No publisher SDK on this machine: the simulated one answers in its place.
    platform->sim = root->AddComponent<Core::SimSDK>();

    // The login service answers the chat login once it exists; until then the chat
    // connection stays unused.
    parts_->flowLink = Core::GameFlowLink(flow);
    packets->Initialize(sockets, &parts_->flowLink, nullptr);
    parts_->daily = std::make_unique<Core::DailyRequestChannel>(*packets, *time);

    Core::RegisterFlowStates();
    Core::PlugBuiltServices(Core::FlowServices::Current(), platform, assets, sockets, packets, parts_->prefs.get());
    auto recover = std::make_shared<Core::RecoverService>();
    recover->Initialize(*packets);
    Core::FlowServices::Current().recover = recover;

    Engine::GameObject* uiRoot = Engine::GameObject::Create("UIRoot-Mix", root);
    uiRoot->AddComponent<Engine::UIRoot>();
    uiRoot->AddComponent<Engine::UIPanel>();

    moduleRoot->bindFile = ReadText(options.dataFolder / kBindAsset);
    if (!moduleRoot->bindFile) {
        Engine::EngineLog::Write(Engine::LogType::Warning, "vek-client: no binding description in " +
                                                               options.dataFolder.string() +
                                                               "; only the fixed bindings are made");
    }
    moduleRoot->injecturl = options.injectUrl;
    moduleRoot->httpClient = parts_->http.get();
    root->SetActive(true);
}

ClientRoot::~ClientRoot() = default;

} // namespace Vek::App
