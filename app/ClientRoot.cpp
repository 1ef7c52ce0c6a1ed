#include "ClientRoot.h"

#include "ChatLoginRelay.h"
#include "ContentServerRoot.h"
#include "OpenHooks.h"
#include "PeerActivity.h"
#include "ScreenWiring.h"
#include "ServiceWiring.h"
#include "core/CoreInjectables.h"
#include "core/GameFlow.h"
#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "core/TimeManager.h"
#include "data/AssetManager.h"
#include "data/AssetRuntime.h"
#include "data/DataComponents.h"
#include "data/DataInjectables.h"
#include "data/Preferences.h"
#include "data/ToolkitUiSound.h"
#include "data/WWWex.h"
#include "data/config/ConfigInjectables.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "data/persist/PersistInjectables.h"
#include "devtools/DebugLogManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/BundleCache.h"
#include "engine/device/JavaBridge.h"
#include "engine/http/HttpClient.h"
#include "engine/log/EngineLog.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/AtlasFile.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/PubSDK.h"
#include "engine/time/Time.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UIAssetLoad.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "flow/FlowServices.h"
#include "flow/FlowStates.h"
#include "flow/RecoverService.h"
#include "flow/ServicePorts.h"
#include "guide/data/DataManager.h"
#include "login/LoginModel.h"
#include "loginview/LoginSignal.h"
#include "net/AsyncSocketServer.h"
#include "net/DailyRequestChannel.h"
#include "net/GameFlowLink.h"
#include "net/NetInjectables.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "platform/Channels.h"
#include "platform/NetworkReporter.h"
#include "platform/PlatformInjectables.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"
#include "platform/PlatformWiring.h"
#include "platform/SimSDK.h"
#include "player/account/UserData.h"
#include "startup/AppPorts.h"
#include "startup/AppSignals.h"
#include "ui/framework/ContextViews.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/IndicumService.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/TemplateComponents.h"
#include "ui/text/Localized.h"
#include "ui/text/TextAssetFolder.h"

#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

namespace Vek::App {
namespace {

constexpr const char* kBindAsset = "BindInfo.json";
constexpr const char* kChannelAsset = "PlatformData.json";

// Answers a name with what the asset list's asset of that name holds (its atlas, its
// texture), decoding it again only once nobody holds the last one handed out.
template <class AssetT, class Held>
auto SharedAssetSource(const std::shared_ptr<Held>& (AssetT::*held)() const) {
    return [held, decoded = std::map<std::string, std::weak_ptr<Held>>()](
               const std::string& name) mutable -> std::shared_ptr<Held> {
        if (std::shared_ptr<Held> known = decoded[name].lock()) return known;
        Core::AssetManager* manager = Core::AssetManager::instance;
        if (!manager || !manager->InAssetsList(name)) return nullptr;
        const auto loaded = manager->TryLoadAs<AssetT>(name);
        std::shared_ptr<Held> value = loaded ? ((*loaded).*held)() : nullptr;
        decoded[name] = value;
        return value;
    };
}
constexpr const char* kPrefsFile = "prefs.json";

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The package's description, read once: its channel rows and edition rows (without them
// every channel is read with the common adapter and no edition twin) and the simulated
// SDK's credentials.
void ReadPackageDescription(const std::filesystem::path& path, Core::PlatformManager& platform,
                            Core::PlatformService& service) {
    const std::optional<std::string> text = ReadText(path);
    const auto warn = [&path](const char* what, const std::string& error) {
        Engine::EngineLog::Write(Engine::LogType::Warning, std::string("vek-client: no ") + what + " in " +
                                                               path.string() + ": " + error);
    };
    if (!text) {
        warn("channel description", "cannot read the file");
        return;
    }
    std::string error;
    if (!Core::ReadChannelTables(*text, platform.data, platform.nostalgic, error))
        warn("channel description", error);
    if (!Core::ReadSimSDKSettings(*text, service.sim, error)) warn("simulated SDK settings", error);
}

// One path entry with the given roots, plain HTTP (they are loopback peers).
Core::PathItem AccountPaths(const ClientRootOptions& options) {
    Core::PathItem entry;
    entry.apihttps = entry.apigfhttps = false;
    entry.apipath = entry.authpath = options.accountRoot;
    entry.apigf = entry.authgf = options.accountFallbackRoot;
    return entry;
}

} // namespace

struct ClientRoot::Parts {
    std::shared_ptr<Engine::IHttpClient> http;
    std::shared_ptr<Core::EnginePreferences> prefs;
    std::unique_ptr<Core::AssetRuntime> assets;
    Core::GameFlowLink flowLink;
    std::unique_ptr<Core::DailyRequestChannel> daily;
    ChatLoginRelay chatLogin;
    std::unique_ptr<ServiceWiring> wiring;
    Engine::GameObject* root = nullptr;
    // The text table's built-in copy; taken by the first text looked up.
    std::unique_ptr<Utils::TextAssetFolder> texts;
    // Without the machine's sound output, sound goes to a silent sink that records it.
    Engine::NullAudioSink audioSink;
    std::unique_ptr<Engine::AudioSystem> audio;
    // The UI toolkit's sound volume and play-sound source.
    std::unique_ptr<Core::ToolkitUiSound> uiSound;
    // Windows and sub-views pair with their mediators through the application context.
    std::unique_ptr<Module::UI::ContextViews> views;
};

void ClientRoot::RegisterInjectables(Engine::TypeRegistry& registry) {
    constexpr void (*kTables[])(Engine::TypeRegistry&) = {
        &Core::RegisterInjectables,         &Core::RegisterFlowInjectables,
        &Core::RegisterNetInjectables,      &Core::RegisterDataInjectables,
        &Core::RegisterConfigInjectables,   &Core::RegisterPersistInjectables,
        &Core::RegisterPlatformInjectables, &ServiceWiring::RegisterInjectables,
    };
    for (auto* table : kTables) table(registry);
}

ClientRoot::ClientRoot(const Engine::TypeRegistry& registry, const ClientRootOptions& options)
    : parts_(std::make_unique<Parts>()) {
    LeaveHooksOpen();
    parts_->views = std::make_unique<Module::UI::ContextViews>(registry);
    Module::UI::IViewContext::rootContext = parts_->views.get();
    std::error_code folderError;
    std::filesystem::create_directories(options.persistentFolder, folderError);
    if (folderError) {
        Engine::EngineLog::Write(Engine::LogType::Error, "vek-client: cannot create the save folder " +
                                                             options.persistentFolder.string() + ": " +
                                                             folderError.message() +
                                                             "; nothing will be kept");
    }
    Engine::Application::SetPersistentDataPath(options.persistentFolder.string());
    parts_->texts = std::make_unique<Utils::TextAssetFolder>(options.dataFolder / "Resources");
    Utils::Localized::SetAssetSource(parts_->texts.get());
    Engine::Prefs::Open((options.persistentFolder / kPrefsFile).string());
    parts_->prefs = std::make_shared<Core::EnginePreferences>(Engine::Prefs::Store());
    // The login view offers the server of the last login first.
    if (options.server) parts_->prefs->SetInt(Core::LoginModel::SERVER_ID_CODE, *options.server);

    // Every web request of the client goes through one counted transport, so the frame
    // loop knows while one is in flight.
    parts_->http = Engine::CreateCurlHttpClient();
    if (options.peers) parts_->http = options.peers->Wrap(parts_->http);
    Utils::WWWex::SetTransport(parts_->http, [] { return Engine::Time::GameTime(); });

    Engine::GameObject* root = parts_->root = Engine::GameObject::Create("MainRoot");
    root->SetActive(false);
    auto* moduleRoot = root->AddComponent<Core::ModuleRoot>(registry);
    moduleRoot->fonts = {std::make_shared<Engine::Font>()}; // the renderer's default face
    auto* flow = root->AddComponent<Core::GameFlow>();
    auto* sockets = root->AddComponent<Core::SocketManager>();
    auto* packets = root->AddComponent<Core::PacketManager>();
    auto* time = root->AddComponent<Core::TimeManager>();
    // The network-wait indicator follows the packet manager's pending requests; the flow's
    // connection and login-key steps reach it through its instance.
    auto* indicum = root->AddComponent<Module::Indicum::IndicumService>();
    packets->indicumChange = [indicum](int busy, int mask) { indicum->OnIndicumChange(busy, mask); };
    // The pause and recover events of the application's focus go to the game flow.
    time->flowEvent = [flow](int eventId) { flow->HandleEvent(eventId); };
    time->textOf = [](int textId) { return Utils::Localized::Instance().Replace(textId); };
    // A socket error is a failed connection-health event.
    sockets->networkReport = [](const std::string& text) {
        Core::NetworkReporter::instance()->Report(1, 0, text);
    };
    time->sdkPauseNotice = [](bool paused) {
        if (paused)
            Engine::PubSDK::OnStop();
        else
            Engine::PubSDK::OnResume();
    };

    Core::AssetRuntimeOptions assetOptions;
    assetOptions.contentFolder = options.dataFolder;
    assetOptions.persistentFolder = options.persistentFolder;
    assetOptions.prefs = parts_->prefs.get();
    assetOptions.now = [] { return Engine::Time::GameTime(); };
    // The lists and the bundle downloads are counted too, so the frame loop can drive them
    // while it waits on them.
    if (options.peers) assetOptions.http = options.peers->Wrap(Engine::CreateCurlHttpClient());
    // The guide's device flags: rmOptAvatar (4) reports no optional assets.
    assetOptions.gameVariantFlags = [] {
        return Core::DataManager::instance ? Core::DataManager::instance->gameVar : 0;
    };
    auto* platform = root->AddComponent<Core::PlatformManager>();
    // The platform manager owns the revisions: the build's, the server's and the cached one.
    assetOptions.serverRevision = [platform] { return platform->Server_Full_Revision().value_or(""); };
    assetOptions.originRevision = [platform] { return platform->OriginRevision(); };
    assetOptions.cachedRevision = [platform] { return platform->CachedRevision(); };
    parts_->assets = std::make_unique<Core::AssetRuntime>(std::move(assetOptions));
    Core::AssetEnvironment assetEnvironment = parts_->assets->Environment();
    Core::AssetManager* assets =
        root->AddComponent<Core::AssetManagerComponent>(assetEnvironment)->manager.get();
    // A damaged or tampered download is never installed.
    assets->checkCrc = true;
    // Once the asset list is merged, the widget toolkit's widgets load by list name through
    // the asset manager.
    assets->onNameTableReady = [](Core::AssetManager& manager) {
        Engine::UIAssetLoad::Hook() = [&manager](const std::string& name, bool isResourceAsync,
                                                 Engine::AssetLoadCallback callback) {
            manager.Load(name, isResourceAsync, std::move(callback));
        };
    };
    // Sprites in window templates draw from the atlases that the asset list holds, and
    // texture widgets and renderer materials from its pictures; names it does not list
    // keep their flat placeholder. Templates naming one sheet or picture share it while
    // any of them holds it, instead of decoding it each.
    Module::UI::SetTemplateAtlasSource(SharedAssetSource<Engine::AtlasAsset>(&Engine::AtlasAsset::atlas));
    Module::UI::SetTemplateTextureSource(
        SharedAssetSource<Engine::TextureAsset>(&Engine::TextureAsset::texture));
    auto* config = root->AddComponent<Core::ConfigManager>();
    config->assetLoader = [assets](const std::string& name, bool isResourceAsync, auto callback) {
        assets->Load(name, isResourceAsync, std::move(callback));
    };
    // The nostalgic edition reads its own configuration tables.
    config->isNostalgic = [platform] { return platform->mLoginData && platform->mLoginData->isNostalgic; };

    platform->prefs = parts_->prefs;
    platform->revision = options.clientRevision;
    if (!options.accountRoot.empty()) platform->data.pathes = {AccountPaths(options)};
    ReadPackageDescription(options.dataFolder / kChannelAsset, *platform, Core::PlatformService::instance());
    // No publisher SDK on this machine: the simulated one answers in its place.
    platform->sim = root->AddComponent<Core::SimSDK>();
    AddScreenManager(*root, *platform, options.notchedScreen);
    platform->sim->userId = options.user;
    platform->sim->platformChannelId = [platform] {
        const std::string channel =
            platform->service ? platform->service->PlatformChannelId() : std::string();
        return channel.empty() ? platform->sim->channelId : channel;
    };
    platform->clearBundleCache = [runtime = parts_->assets.get()] { runtime->Cache().Clear(); };
    // The simulated device grants what the client asks of it, the microphone too.
    Engine::JavaBridge::Answer(Engine::JavaBridge::ActivityTarget, "CheckTargetPermission", true);

    // The login service answers the chat login once the context has made it; until
    // then the chat connection stays unused.
    parts_->flowLink = Core::GameFlowLink(flow);
    packets->Initialize(sockets, &parts_->flowLink, &parts_->chatLogin);
    parts_->daily = std::make_unique<Core::DailyRequestChannel>(*packets, *time);

    if (options.peers) {
        // While a game connection is being made or is open, the server may answer or
        // push at any moment: game time runs at the wall clock's pace. A request
        // queued while there is none waits on nothing a peer does (it goes out once
        // the connection is made), so the queues do not count on their own.
        options.peers->AddProbe("the game or chat connection", [sockets] {
            for (const Core::SocketId id : {Core::SocketId::Main, Core::SocketId::Chat}) {
                const Core::SocketStatus status = sockets->Status(id);
                if (status == Core::SocketStatus::Connecting || status == Core::SocketStatus::Ok) return true;
            }
            return false;
        });
        // A frame in from a game connection, or a connection made or lost, is news to a
        // frame loop waiting on the wall clock: each is told once.
        options.peers->AddNews(
            [sockets, seen = std::array<std::pair<std::uint64_t, Core::SocketStatus>, 2>{}]() mutable {
                bool news = false;
                for (const Core::SocketId id : {Core::SocketId::Main, Core::SocketId::Chat}) {
                    const Core::AsyncSocketServer* server = sockets->Server(id);
                    const std::pair now{server ? server->FramesReceived() : 0, sockets->Status(id)};
                    auto& last = seen[static_cast<std::size_t>(Core::SocketIndex(id))];
                    if (now != last) news = true;
                    last = now;
                }
                return news;
            });
        for (const Core::SocketId id : {Core::SocketId::Main, Core::SocketId::Chat})
            options.peers->AddConnection([sockets, id] {
                const Core::AsyncSocketServer* server = sockets->Server(id);
                return PeerActivity::Connection{
                    .connecting = sockets->Status(id) == Core::SocketStatus::Connecting,
                    .traffic = server ? server->Traffic() : Engine::TcpTraffic{}};
            });
        // The asset list and the bundles come through the bundle cache's own transfers.
        options.peers->AddProbe("the asset list and bundle downloads", [assets] {
            return assets->Status() == Core::AssetManager::ST_InitList ||
                   assets->Status() == Core::AssetManager::ST_DownloadUpdate;
        });
    }

    // The sound player: the two musics on one looping source, voice messages on the chat
    // source, interface sounds through the UI toolkit, every clip loaded by its list name.
    parts_->audio =
        std::make_unique<Engine::AudioSystem>(options.audioSink ? *options.audioSink : parts_->audioSink);
    Engine::AudioSource& music = parts_->audio->CreateSource("music");
    music.loop = true;
    parts_->uiSound = std::make_unique<Core::ToolkitUiSound>(*parts_->audio);
    Core::AudioClipManager::Setup soundSetup;
    soundSetup.system = parts_->audio.get();
    soundSetup.audioSource = &music;
    soundSetup.chatSource = &parts_->audio->CreateSource("chatSource");
    soundSetup.ui = parts_->uiSound.get();
    soundSetup.prefs = parts_->prefs.get();
    soundSetup.load = [assets](const std::string& name, bool isResourceAsync, Core::LoadCallback done) {
        assets->Load(name, isResourceAsync, std::move(done));
    };
    soundSetup.now = [] { return Engine::Time::GameTime(); };
    auto* sound = root->AddComponent<Core::AudioClipManagerComponent>(std::move(soundSetup));

    // From the start, so that every engine log line of the run reaches the log ring.
    auto* catcher = root->AddComponent<Module::DevTools::DebugLogManager>();
    catcher->packetManager = packets;
    catcher->prefs = parts_->prefs.get();
    catcher->flowStatus = [flow] { return flow->Status(); };
    catcher->isGameServerLogined = [platform] { return platform->isGameServerLogined; };
    catcher->logErrorAnalytic = [](const std::string& errorId, const std::string& message) {
        Core::PlatformService::instance().SetLogErrorAnalytic(errorId, message);
    };

    Core::RegisterFlowStates();
    Core::PlugBuiltServices(Core::FlowServices::Current(), platform, assets, sound->manager.get(), sockets,
                            packets, parts_->prefs.get());
    Core::FlowServices::Current().assets =
        WithAnnouncedContentServer(Core::FlowServices::Current().assets, *platform);
    auto recover = std::make_shared<Core::RecoverService>();
    recover->Initialize(*packets);
    Core::FlowServices::Current().recover = recover;

    // The window templates are authored for the design screen: its height in UI units spans
    // the screen's height whatever the screen's size.
    Engine::UIRoot::SetScreenSize(
        {static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight)});
    Engine::GameObject* uiRoot = Engine::GameObject::Create("UIRoot-Mix", root);
    uiRoot->AddComponent<Engine::UIRoot>()->manualHeight = kDesignScreenHeight;
    uiRoot->AddComponent<Engine::UIPanel>();
    parts_->wiring = std::make_unique<ServiceWiring>(WiringInputs{.root = root,
                                                                  .uiRoot = uiRoot,
                                                                  .moduleRoot = moduleRoot,
                                                                  .platform = platform,
                                                                  .assets = assets,
                                                                  .config = config,
                                                                  .packets = packets,
                                                                  .time = time,
                                                                  .prefs = parts_->prefs.get(),
                                                                  .sound = sound->manager.get(),
                                                                  .chatLogin = &parts_->chatLogin});

    // The publisher SDK's side: the platform service, its callbacks, the listener
    // object and the main-thread pump. No analytics endpoint is configured, so no
    // analytics event leaves the machine.
    Core::PlatformWiringOptions platformWiring;
    platformWiring.http = parts_->http;
    platformWiring.appVersion = options.clientRevision;
    platformWiring.quit = [] { Engine::Application::Quit(); };
    platformWiring.openMenu = [](int menuId) {
        if (Module::UI::MenuManager::instance) Module::UI::MenuManager::instance->OpenMenu(menuId);
    };
    platformWiring.constantText = [config](int id) -> std::optional<std::string> {
        const auto table = config->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
        const Core::ConstVars constants(table.get());
        const std::string* text = constants.GetStringValue(id);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    };
    platformWiring.showSystemMessage = [](int id, std::function<void()> onClose) {
        Module::Sysmsg::SysmsgManager::Execute(id, [onClose = std::move(onClose)](int) {
            if (onClose) onClose();
        });
    };
    platformWiring.gold = [moduleRoot] {
        const auto user = moduleRoot->moduleContext
                              ? moduleRoot->moduleContext->injectionBinder().GetInstance<Core::UserData>()
                              : nullptr;
        return user ? static_cast<int>(user->Account.gold) : 0;
    };
    platformWiring.showMyServerListView = [] { Core::LoginSignal::showMyServerListViewSignal.Dispatch(); };
    platformWiring.guestChg = [] { Core::ModuleRoot::DispatchSignal<Core::GuestChangeSignal>(); };
    platformWiring.setRevisionLabel = [](const std::string& text) {
        if (const auto& view = Core::FlowServices::Current().view) view->StartupWindow(text, false);
    };
    platformWiring.textOf = [](int textId) { return Utils::Localized::Instance().Replace(textId); };
    platformWiring.constantInts = [config](int id) {
        const auto table = config->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
        const Core::ConstVars constants(table.get());
        const auto values = constants.GetIntValues(id);
        return std::vector<int>(values.begin(), values.end());
    };
    Core::PlugPlatformServices(*root, *platform, platformWiring);
    platform->showLoginView = [] { Core::LoginSignal::showLoginViewSignal.Dispatch(); };
    platform->cancelLoginCheckBox = [] { Core::LoginSignal::cancelLoginCheckBox.Dispatch(); };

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

ClientRoot::~ClientRoot() {
    Engine::UIAssetLoad::Hook() = nullptr;
    Utils::Localized::SetAssetSource(nullptr);
    Module::UI::IViewContext::rootContext = nullptr;
}

void ClientRoot::AfterFrame() {
    if (parts_->wiring) parts_->wiring->AfterFrame();
}

bool ClientRoot::SayInChat(int channel, const std::string& text) {
    return parts_->wiring && parts_->wiring->SayInChat(channel, text);
}

bool ClientRoot::TakeMail(int mailId) { return parts_->wiring && parts_->wiring->TakeMail(mailId); }

bool ClientRoot::ConfirmTeam(const std::vector<std::uint32_t>& uids, int formationId) {
    return parts_->wiring && parts_->wiring->ConfirmTeam(uids, formationId);
}

std::optional<bool> ClientRoot::Act(const std::string& name, const std::vector<std::uint32_t>& numbers) {
    if (!parts_->wiring) return std::nullopt;
    return parts_->wiring->Act(name, numbers);
}

void ClientRoot::Detach() {
    // The flow's and the commands' ports hold services whose handlers sit on the packet
    // manager: they go back to neutral while it still exists.
    parts_->wiring.reset();
    parts_->chatLogin.Detach();
    Core::FlowServices::Current() = Core::FlowServices();
    Core::AppPorts::Current() = Core::AppPorts();
    parts_->daily.reset();
}

} // namespace Vek::App
