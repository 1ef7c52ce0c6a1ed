/*
 * Gives the developer tools their access to the running client. RegisterDevToolParts makes the
 * panel's component classes known to the template loader, and PlugDevTools fills the shared
 * DevToolsServices with functions over the network, the clock, the platform, the assets and the
 * windows, then publishes it as the current one. The panel itself is built by OpenPanel when first
 * asked for. Pointers from the inputs are captured raw and tested for null at each call, so a tool
 * without its part does nothing or answers with a default, but the objects must outlive the
 * functions.
 */
#include "DevToolsWiring.h"

#include "ScriptActions.h"

#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "core/FlowIds.h"
#include "core/GameFlow.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/AssetManager.h"
#include "devtools/battlelog/DebugBattleTemplate.h"
#include "devtools/battlelog/TextToFile.h"
#include "devtools/console/LoggerInfoView.h"
#include "devtools/crawler/AutoGuideImperial.h"
#include "devtools/crawler/AutoGuideSettings.h"
#include "devtools/crawler/CrawlerControlView.h"
#include "devtools/gm/DebugEntryButton.h"
#include "devtools/gm/DebugModuleView.h"
#include "devtools/gm/DevToolsServices.h"
#include "devtools/gm/GMInfoCell.h"
#include "devtools/gm/GMInfoView.h"
#include "devtools/gm/SpecialControlView.h"
#include "devtools/panels/ErrorReportPanel.h"
#include "engine/bundle/Asset.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "guide/newbie/NewbieGuideManager.h"
#include "items/core/Item.h"
#include "items/core/SubSysPack.h"
#include "login/HarmonyCheck.h"
#include "lua/LuaBridgeManager.h"
#include "net/PacketManager.h"
#include "platform/PlatformManager.h"
#include "proto/C_Battle_ReplayLoad_0x213.h"
#include "proto/C_GM_GameCommand_0x40.h"
#include "social/otherplayer/OtherPlayerService.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/TemplateComponents.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {
namespace {

constexpr const char* kCommandListAsset = "GMCode";
constexpr const char* kPanelTemplate = "DebugModuleView";
constexpr const char* kPointerTemplate = "Mouse";
// A node path that starts with the panel's own name, so it resolves only once the panel stands
// under the UI root and must change along with kPanelTemplate.
constexpr const char* kCrawlerSettings = "DebugModuleView/Pages/CrawlerView/AutoGuide";

// The panel lives under the UI root beside the windows; a second open shows it again.
void OpenPanel(Module::UI::UiWiring* ui, Engine::GameObject* uiRoot) {
    if (!uiRoot) return;
    // The panel is found by name among the UI root's children, so no pointer to it is kept that
    // could go stale when it is destroyed.
    if (Engine::GameObject* shown = uiRoot->FindChild(kPanelTemplate)) {
        shown->SetActive(true);
        shown->SetSiblingIndex(-1);
        return;
    }
    // The crawler on the panel draws its pointer marker from this template.
    ui->Templates().Load(kPointerTemplate, [](const std::string&, Engine::GameObject*) {});
    ui->Templates().Load(kPanelTemplate, [uiRoot](const std::string&, Engine::GameObject* panel) {
        // Tested again because the load may finish later: two opens in a row both get past the
        // first test, and without this one the second callback would build a second panel.
        if (!panel || uiRoot->FindChild(kPanelTemplate)) return;
        Engine::GameObject* made = Engine::GameObject::Instantiate(*panel, uiRoot);
        // The copy must carry exactly this name, or the lookup at the next open would miss it and
        // build another panel.
        made->SetName(kPanelTemplate);
        made->SetActive(true);
    });
}

} // namespace

// The strings are the class names by which templates refer to their components, so each must match
// the name in the template data, whatever the C++ class is called.
void RegisterDevToolParts() {
    namespace DT = Module::DevTools;
    Module::UI::RegisterTemplateComponent<DT::DebugModuleView>("Vek.Module.DevTools.DebugModuleView");
    Module::UI::RegisterTemplateComponent<DT::GMInfoView>("Vek.Module.DevTools.GMInfoView");
    Module::UI::RegisterTemplateComponent<DT::GMInfoCell>("Vek.Module.DevTools.GMInfoCell");
    Module::UI::RegisterTemplateComponent<DT::SpecialControlView>("Vek.Module.DevTools.SpecialControlView");
    Module::UI::RegisterTemplateComponent<DT::DebugEntryButton>("Vek.Module.DevTools.DebugEntryButton");
    Module::UI::RegisterTemplateComponent<DT::LoggerInfoView>("Vek.Module.DevTools.LoggerInfoView");
    DT::RegisterDebugBattleTemplate();
    Module::UI::RegisterTemplateComponent<DT::ErrorReportPanel>("Vek.Module.DevTools.ErrorReportPanel");
    Module::UI::RegisterTemplateComponent<DT::CrawlerControlView>("Vek.Module.DevTools.CrawlerControlView");
    // The crawler also needs the texts stored with its template node, so it is added by hand and
    // gets its settings before it is returned.
    Module::UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.DevTools.AutoGuideImperial",
        [](Engine::GameObject& node, const Module::UI::TemplateTexts& settings) -> Engine::Component* {
            auto* crawler = node.AddComponent<DT::AutoGuideImperial>();
            DT::ApplyGuideSettings(*crawler, settings);
            return crawler;
        });
}

void PlugDevTools(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                  const DevToolsWiringInputs& inputs) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    Module::DevTools::DevToolsServices& tools = Module::DevTools::DevToolsServices::Shared();
    Core::PacketManager* packets = inputs.packets;
    // The pointer is copied into the function, since `inputs` is only a reference that may be gone
    // when a command is sent.
    tools.sendGmCommand = [packets](const std::string& content) {
        if (!packets) return;
        Core::PB::C_GM_GameCommand_0x40 command;
        command.content = content;
        packets->SendMessage(command);
    };
    tools.requestReplay = [packets](std::uint64_t replayId) {
        if (!packets) return;
        Core::PB::C_Battle_ReplayLoad_0x213 request;
        request.replayId = replayId;
        packets->SendMessage(request);
    };
    // Captured by value under a new name for the same reason: capturing `inputs` by reference
    // would leave the stored function with a dangling one.
    tools.debugPassDay = [time = inputs.time] {
        if (time) time->DebugPassDay();
    };
    tools.forceUpdate = [time = inputs.time] {
        // The game flow's forced-update event.
        if (time && time->flowEvent) time->flowEvent(Core::EventID::GM_UPDATE);
    };
    tools.clearRevision = [platform = inputs.platform] {
        if (platform) platform->ClearRevision(true);
    };
    // Only looked up: the guide's own wiring makes it, after the signals it follows.
    std::weak_ptr<Module::NewbieGuide::NewbieGuideManager> guide =
        binder.GetInstance<Module::NewbieGuide::NewbieGuideManager>();
    // If the guide isn't there, the step is silently dropped.
    tools.reportGuideStep = [guide](int step) {
        if (const auto known = guide.lock()) known->playerGuideStep(step);
    };
    tools.lookPlayer = [](std::uint32_t playerId) {
        Module::OtherPlayer::OtherPlayerService::Request(playerId, 0);
    };
    // The message is run without arguments when none was typed; an empty but present argument is
    // still passed on as one text argument.
    tools.showSysmsg = [](int msgId, std::optional<std::string> argument) {
        if (!argument) return Module::Sysmsg::SysmsgManager::Execute(msgId);
        Core::SysmsgArgs args;
        args.emplace_back(*argument);
        Module::Sysmsg::SysmsgManager::Execute(msgId, std::move(args));
    };
    std::weak_ptr<Core::IHarmonyCheck> harmony = binder.GetInstance<Core::IHarmonyCheck>();
    tools.harmonyCheck = [harmony](const std::string& text) {
        const auto filter = harmony.lock();
        // False also stands for a missing filter, so the answer alone doesn't tell whether the
        // text was checked.
        return filter && filter->HarmonyCheck(text);
    };
    // `done` is called with an empty text when there is no asset manager or the asset isn't a
    // text, so the caller needs no separate failure path.
    tools.loadCommandList = [assets = inputs.assets](std::function<void(const std::string&)> done) {
        if (!assets) return done(std::string());
        assets->Load(kCommandListAsset, false, [done](const std::string&, const Engine::AssetPtr& asset) {
            const auto* text = dynamic_cast<const Engine::TextAsset*>(asset.get());
            done(text ? text->text() : std::string());
        });
    };
    tools.openPanel = [windows = &ui, uiRoot = inputs.uiRoot] { OpenPanel(windows, uiRoot); };
    Module::DevTools::AutoGuideImperial::MakeResource() = [windows = &ui](const std::string& name,
                                                                          Engine::GameObject* parent) {
        // Only the cache is asked, so nothing is loaded here; OpenPanel requests the pointer
        // template before the panel for this reason.
        Engine::GameObject* pointer = windows->Templates().Cached(name);
        return pointer ? Engine::GameObject::Instantiate(*pointer, parent) : nullptr;
    };
    tools.openMenu = [windows = &ui](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menuId);
    };
    // Scripts narrow the crawler's main-screen run to a range of the HUD's buttons.
    ScriptActions::Shared().Add(
        "crawler-range", 2,
        [uiRoot = inputs.uiRoot](Core::ModuleContext&, const ScriptActions::Numbers& range) {
            auto* crawler =
                uiRoot ? uiRoot->GetComponentAt<Module::DevTools::AutoGuideImperial>(kCrawlerSettings)
                       : nullptr;
            // False tells the script that the step didn't take effect, as when the panel hasn't
            // been built yet; a script has to open the panel first.
            if (!crawler) return false;
            crawler->StartMainUI = static_cast<int>(range[0]);
            crawler->EndMainUI = static_cast<int>(range[1]);
            return true;
        });
    tools.runLua = [](const std::string& chunk, const std::string& chunkName) {
        Module::LuaBridgeManager* bridge = Module::LuaBridgeManager::instance;
        // The bridge and its Lua state are both fetched at each call, because either may not exist
        // yet or any more; the chunk is then dropped.
        if (Engine::LuaState* state = bridge ? bridge->luaState() : nullptr)
            state->DoString(chunk, chunkName);
    };
    tools.debugSnapshot = [](bool end) {
        if (Module::LuaBridgeManager* bridge = Module::LuaBridgeManager::instance) bridge->DebugSnapshot(end);
    };
    tools.flowState = [platform = inputs.platform] {
        // Without a platform or a flow the state reads as 0.
        return platform && platform->flow ? platform->flow->Status() : 0;
    };
    // Unlike the guide, the battle manager is bound here if nothing has done so yet, and then held
    // weakly.
    std::weak_ptr<Module::Battle::BattleManager> battles =
        binder.GetOrBindSingle<Module::Battle::BattleManager>();
    tools.reconstructBattle = [battles](const std::string& file) {
        if (const auto manager = battles.lock()) manager->ReconstructBattle(file);
    };
    // The console's "dumpitem": every item of the bag, one log line each.
    tools.dumpItems = [bag = std::weak_ptr(binder.GetOrBindSingle<Module::Inventory::SubSysPack>())] {
        const auto pack = bag.lock();
        if (!pack) return;
        Core::Debugger::Log("dumpitem: " + std::to_string(pack->PackItems().size()) + " items in the bag");
        for (const auto& [key, item] : pack->PackItems())
            if (item)
                Core::Debugger::Log("dumpitem: key " + std::to_string(key) + " id " +
                                    std::to_string(item->ItemId()) + " count " +
                                    std::to_string(item->Count()) + " " + item->Name());
    };
    tools.prefs = inputs.prefs;
    // The developer logs' sprite log stands beside the data folder.
    Module::DevTools::TextToFile::SetSpriteLogPath(Engine::Application::PersistentDataPath());
    // Set last, so whoever finds the current services through this pointer finds them filled.
    Module::DevTools::DevToolsServices::current = &tools;
}

} // namespace Vek::App
