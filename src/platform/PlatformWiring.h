#pragma once
// Puts the platform's SDK side on the client's root object: the platform service
// facade, the SDK callbacks component that turns payment, real-name and
// anti-addiction answers into state and signals, the "PubSDK" listener object the
// publisher SDK sends its messages to, and the main-thread pump that runs answers
// arriving on other threads in the next frame.
//
// The application calls it once while building the root, after adding the
// PlatformManager (and, without the publisher SDK, its SimSDK) and before
// activating the root:
//
//     Core::PlatformWiringOptions wiring;
//     wiring.http = analyticsHttpClient;         // shared; may alias the root's client
//     wiring.eventUrl = settings.analyticsUrl;   // empty: no analytics events are sent
//     wiring.appVersion = clientRevision;
//     wiring.quit = [] { Engine::Application::Quit(); };
//     wiring.openMenu = [](int menuId) { ... the window manager opens the menu ... };
//     wiring.showSystemMessage = [](int id, std::function<void()> onClose) { ... };
//     wiring.setRevisionLabel = [](const std::string& text) {
//         Core::FlowServices::Current().view->StartupWindow(text, false);
//     };
//     Core::PlatformParts parts = Core::PlugPlatformServices(*root, *platform, wiring);
//     // The VIP service listens to parts.events->topupResultSignal (the order in
//     // progress is parts.events->mTopupData).
//
// The service is the process-wide PlatformService::instance(); it forgets the root's
// objects again when the root is destroyed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "core/Hook.h"

namespace Vek::Engine {
class GameObject;
class IHttpClient;
class MainThreadPump;
class PubSDKListener;
} // namespace Vek::Engine

namespace Vek::Core {

class PlatformManager;
class PlatformSdkEvents;
class PlatformService;

struct PlatformWiringOptions {
    // Carries the analytics events; none sends nothing.
    std::shared_ptr<Engine::IHttpClient> http;
    // The analytics event endpoint (an HTTPS address ending in "/v2/event").
    std::string eventUrl;
    std::string appVersion;
    std::string deviceId, deviceModel, osVersion = "Android";
    // The SDK application ids: one for the platform channels "800025" and "600025",
    // one for the others.
    std::string appIdSpecial, appIdDefault;
    // Quits the application (the SDK's exit confirmation, exit code 12).
    Core::Hook<void()> quit{"PlatformWiringOptions.quit"};
    // Text and integer-list constants of the configuration.
    Core::Hook<std::optional<std::string>(int id)> constantText{"PlatformWiringOptions.constantText"};
    Core::Hook<std::vector<int>(int id)> constantInts{"PlatformWiringOptions.constantInts"};
    // The window manager: opens a menu by id.
    Core::Hook<void(int menuId)> openMenu{"PlatformWiringOptions.openMenu"};
    // A system message by id, with the action to run when the player closes it.
    Core::Hook<void(int messageId, std::function<void()> onClose)> showSystemMessage{
        "PlatformWiringOptions.showSystemMessage"};
    // The player's gold, reported with a completed charge.
    Core::Hook<int()> gold{"PlatformWiringOptions.gold"};
    // The login signals: the SDK login served only the authorised-account list
    // (showMyServerListViewSignal), and a guest account was bound (GuestChangeSignal).
    Core::Hook<void()> showMyServerListView{"PlatformWiringOptions.showMyServerListView"};
    Core::Hook<void()> guestChg{"PlatformWiringOptions.guestChg"};
    // Sets the label of the scene root's revision-update window and hides its progress
    // bar (the platform start command shows its text there); kept when unset.
    Core::Hook<void(const std::string& text)> setRevisionLabel{"PlatformWiringOptions.setRevisionLabel"};
    // The text table by id, for the texts the platform start command shows there.
    Core::Hook<std::string(int textId)> textOf{"PlatformWiringOptions.textOf"};
};

struct PlatformParts {
    PlatformService* service = nullptr;
    PlatformSdkEvents* events = nullptr;
    Engine::MainThreadPump* pump = nullptr;
    // Null when there is no active scene to place the listener object in.
    Engine::PubSDKListener* listener = nullptr;
};

PlatformParts PlugPlatformServices(Engine::GameObject& root, PlatformManager& manager,
                                   const PlatformWiringOptions& options);

} // namespace Vek::Core
