/*
 * Copies the start-up options into the process-wide service and the SDK events component, then
 * links service, events and manager to one another by pointer. Components already on the root are
 * reused, so a repeated call overwrites their settings instead of adding a second set. The
 * returned parts are plain pointers that own nothing.
 */
#include "platform/PlatformWiring.h"

#include "core/Debugger.h"
#include "engine/device/MainThreadPump.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/ListenerObject.h"
#include "engine/sdk/PubSDKListener.h"
#include "platform/PlatformCommands.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformSdkEvents.h"
#include "platform/PlatformService.h"

namespace Vek::Core {

PlatformParts PlugPlatformServices(Engine::GameObject& root, PlatformManager& manager,
                                   const PlatformWiringOptions& options) {
    PlatformParts parts;
    PlatformService& service = PlatformService::instance();
    parts.service = &service;
    service.manager = &manager;
    service.http = options.http;
    service.eventUrl = options.eventUrl;
    service.eventHost = &manager;
    service.appVersion = options.appVersion;
    service.deviceId = options.deviceId;
    service.deviceModel = options.deviceModel;
    service.osVersion = options.osVersion;
    service.appIdSpecial = options.appIdSpecial;
    service.appIdDefault = options.appIdDefault;
    service.quit = options.quit;
    service.constantText = options.constantText;

    PlatformSdkEvents* events = root.GetComponent<PlatformSdkEvents>();
    if (!events) events = root.AddComponent<PlatformSdkEvents>();
    parts.events = events;
    events->manager = &manager;
    events->service = &service;
    events->constantInts = options.constantInts;
    events->openMenu = options.openMenu;
    events->showSystemMessage = options.showSystemMessage;
    events->gold = options.gold;
    events->showMyServerListView = options.showMyServerListView;
    events->guestChg = options.guestChg;
    // The hook keeps a bare pointer to the events component, so it may be called only while that
    // component lives.
    service.makeSdkCallback = [events] { return events->MakeSdkCallback(); };

    // The manager shares the process-wide service without owning it.
    manager.service = std::shared_ptr<IPlatformService>(std::shared_ptr<void>(), &service);
    manager.sdkEvents = events;

    // These two hooks are static members of the start command, so they are replaced only when the
    // option is set; the service and events hooks above are assigned even when unset.
    if (options.setRevisionLabel) PlatformStartCommand::setLabelWithoutProgressBar = options.setRevisionLabel;
    if (options.textOf) PlatformStartCommand::textOf = options.textOf;

    parts.pump = root.GetComponent<Engine::MainThreadPump>();
    if (!parts.pump) parts.pump = root.AddComponent<Engine::MainThreadPump>();

    // A missing listener is only a warning: the other parts are linked by now, and the caller has
    // to allow for a null listener.
    parts.listener = Engine::EnsureListenerObject<Engine::PubSDKListener>(Engine::PubSDKListener::ObjectName);
    if (!parts.listener)
        Debugger::LogWarning(
            "PlugPlatformServices: no active scene; the publisher SDK's messages have no listener");
    return parts;
}

} // namespace Vek::Core
