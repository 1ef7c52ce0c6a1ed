/*
 * Wires the guild, the guild war and everything they borrow from menus, battles, chat, mail, shop
 * and storage. PlugGuild fills the guild model's ports first, copies some of them into the guild's
 * views, then runs PlugGuildWar and PlugGuildClash, which copy from what is already set. Because a
 * copied hook does not follow later changes to its source, the order of these steps matters. Hooks
 * kept in shared objects mostly hold their targets through weak pointers or Refs and fall back to
 * doing nothing, or to an empty, zero or false answer.
 */
#include "GuildWiring.h"
#include "GameTextData.h"
#include "TrialWiring.h"
#include "activities/shop/store/ShopManager.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/ModuleContext.h"

#include <any>
#include "data/config/ConfigManager.h"
#include "data/persist/PersistService.h"

#include <nlohmann/json.hpp>
#include "core/TimeManager.h"
#include "engine/inject/InjectionBinder.h"
#include "flow/FlowServices.h"
#include "flow/RecoverService.h"
#include "guild/clash/view/GuildPldWindowsRegistry.h"
#include "guild/model/GuildModel.h"
#include "guild/model/GuildTables.h"
#include "guild/view/GuildDefenceView.h"
#include "guild/view/GuildViewServices.h"
#include "guild/view/GuildWindows.h"
#include "guild/view/RetrialView.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarCity.h"
#include "guild/war/view/GuildWarViews.h"
#include "guild/war/view/GuildWarWindows.h"
#include "hud/HudRegistration.h"
#include "hud/HudServices.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "net/PacketManager.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformSdkEvents.h"
#include "platform/ScreenManager.h"
#include "player/account/UserData.h"
#include "player/lord/RenameView.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "pve/trial/TrialModel.h"
#include "social/ChatService.h"
#include "social/HarmonyService.h"
#include "social/mail/SendMailView.h"
#include "startup/AppPorts.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"
#include "ui/util/RuleManager.h"

namespace Vek::App {
namespace {

constexpr const char* kAnnounceFile = "GuildAnnounce";
constexpr std::uint32_t kPrivateChannel = 3;
// The rename window's guild-name mode.
constexpr int kGuildRename = 1;

// A window opened from a guild-war camp keeps the camp and, when it hides, asks it to
// refresh its marker; anything else handed over keeps nothing.
std::function<void()> CampRefresh(const std::any& camp) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
    // exact type only, so the opener has to store a GuildWarCity*; a pointer to a base class would
    // be taken for something else. The next line also turns away a stored null pointer.
    const auto* city = std::any_cast<Module::GuildWar::GuildWarCity*>(&camp);
    if (!city || !*city) return nullptr;
    // The camp may be destroyed while the window is still open, so the returned function keeps a
    // Ref and asks it again when the window hides.
    const Engine::Ref<Module::GuildWar::GuildWarCity> kept(*city);
    return [kept] {
        if (Module::GuildWar::GuildWarCity* alive = kept.Get()) alive->UpdateEffect();
    };
}

} // namespace

// The table registrar is handed over as a function for the config manager to call, whereas the
// three component registrations run right here.
void RegisterGuildParts() {
    Core::ConfigManager::AddRegistrar(&Module::Guild::RegisterGuildTables);
    Module::Guild::RegisterGuildTemplateComponents();
    Module::GuildWar::RegisterGuildWarTemplateComponents();
    Module::GuildPlunder::RegisterGuildPldTemplateComponents();
}

// Platform and chat may be null: the real-name gate and the chat hooks are then left as they were.
// The raw chat and sdk pointers are captured by hooks that outlive this call, so both objects must
// outlive the hooks too.
void PlugGuild(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::PlatformManager* platform,
               Module::Chat::ChatService* chat, Core::TimeManager* time) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto model = binder.GetOrBindSingle<Module::Guild::GuildModel>();
    model->margsig = &Module::MainUI::HudWiring::MarkSignal();
    Module::UI::UiWiring* windows = &ui;
    // A reference into the model, so hooks added further down, and those PlugGuildWar adds later,
    // land in the same object the model reads.
    Module::Guild::GuildPorts& ports = model->ports;
    // The texts naming a city of the guild craft's map read its row.
    GameTextData::Installed().guildCraftCity = [](int cityId) -> std::optional<std::string> {
        // The config manager is looked up for each text; without it there is no name, the same
        // result as CityName can give for a city it does not know.
        Core::ConfigManager* configs = Core::ConfigManager::instance;
        return configs ? Module::GuildCraft::CityName(*configs, cityId) : std::nullopt;
    };
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.showSysmsgArgs = [](int id, std::vector<Utils::FormatArg> args) {
        Module::Sysmsg::SysmsgManager::Execute(id, std::move(args));
    };
    ports.confirm = [](int id, std::function<void()> ok) {
        Module::Sysmsg::SysmsgManager::Execute(id, [ok = std::move(ok)](int) { ok(); });
    };
    // The menu manager is fetched through the wiring on each call, so this hook can be installed
    // before the manager exists; until then a request to open a menu is dropped.
    ports.openMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu);
    };
    // The window receives a vector holding one std::any, so it has to read its parameter from
    // index 0 and with the exact type that was put in.
    ports.openMenuWith = [windows](int menu, std::any parameter) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(
                menu, std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::move(parameter)}));
    };
    ports.closeMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu);
    };
    // The words are turned into items only inside the window's callback, when the view is there to
    // take them. Three words give three items in the same order. If the window is of another type
    // or there is no item factory, the list is left untouched.
    ports.showItems = [windows](std::vector<std::uint64_t> words) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        menus->OpenMenu(
            Module::Inventory::ItemGetView::kMenuId, [words = std::move(words)](Module::UI::Window& window) {
                auto* view = dynamic_cast<Module::Inventory::ItemGetView*>(&window);
                Module::Inventory::ItemFactory* factory = Module::Inventory::ItemFactory::instance;
                if (!view || !factory) return;
                std::vector<Module::Inventory::ItemPtr> items;
                for (const std::uint64_t word : words) items.push_back(factory->MakeItem(word));
                view->UpdateViewList(std::move(items));
            });
    };
    ports.showTrialRewards = [windows](std::vector<std::uint64_t> words, std::function<void()> closed) {
        OpenRewardWords(windows, words, std::move(closed));
    };
    // Returns a function bound to the hall window present now, so the caller can finish a fight
    // first and advance the hall afterwards. It is null when the hall is not there, which callers
    // have to test. The Ref covers a hall that is destroyed in between.
    ports.hallNext = [windows]() -> std::function<void()> {
        Module::UI::MenuManager* menus = windows->Menus();
        auto* hall = menus ? dynamic_cast<Module::Guild::RetrialView*>(
                                 menus->GetWindow(Module::Guild::RetrialView::kMenuId))
                           : nullptr;
        if (!hall) return nullptr;
        const Engine::Ref<Module::Guild::RetrialView> kept(hall);
        return [kept] {
            if (Module::Guild::RetrialView* alive = kept.Get()) alive->ToNext();
        };
    };
    const std::weak_ptr<Module::Battle::BattleManager> battles =
        binder.GetOrBindSingle<Module::Battle::BattleManager>();
    // False means that no battle was started and onExit will not be called. True only says that
    // Start was run; the outcome arrives later through onExit, as whether the player's side won.
    ports.startPveBattle = [battles](std::vector<int> legions,
                                     const Core::PB::S_Battle_Request_0x210& request,
                                     std::function<void(bool)> onExit) {
        const auto manager = battles.lock();
        if (!manager) return false;
        const std::shared_ptr<Module::Battle::BattleVO> battle =
            manager->CreatePVEBattle(legions, 0, request, 0);
        if (!battle) return false;
        // Attached before Start, so a battle that ends at once still reports. Without an onExit
        // the battle's own quit hook is left alone.
        if (onExit)
            battle->OnBattleQuit = [onExit = std::move(onExit)](Module::Battle::BattleVO& done) {
                onExit(done.resultVO.isWin);
            };
        battle->Start();
        return true;
    };
    // GetInstance may find no storage; the weak pointer is then empty, reading gives no
    // announcement and saving does nothing.
    const std::weak_ptr<Core::PersistService> persist = binder.GetInstance<Core::PersistService>();
    ports.storedAnnounce = [persist]() -> std::optional<std::string> {
        const auto service = persist.lock();
        const auto stored = service ? service->Load(kAnnounceFile) : std::nullopt;
        // The type is checked because get<std::string> throws on JSON of another kind, so a file
        // holding a number or an object counts as no stored announcement.
        if (!stored || !stored->is_string()) return std::nullopt;
        return stored->get<std::string>();
    };
    if (chat) chat->guildModel = model;
    // Only a RecoverService that is already plugged in is served. Its guild entry captures the
    // model by shared pointer and so keeps it alive, unlike the war's entry further down, which
    // holds its service weakly.
    if (auto recover =
            std::dynamic_pointer_cast<Core::RecoverService>(Core::FlowServices::Current().recover.Plugged()))
        recover->SetModel(Core::RecoverService::Guild, [model] { return model->Sync(); });

    Module::Guild::GuildViewServices& views = Module::Guild::GuildViewServices::Shared();
    views.model = model.get();
    views.userData = model->userData.get();
    // Unlike the hooks, which ask for the menu manager each time, this pointer is read once, so
    // the manager has to exist by now for the views to get it.
    views.mm = windows->Menus();
    views.showSysmsg = ports.showSysmsg;
    views.confirm = ports.confirm;
    // If the filter goes away later, the check answers false and the replacement returns the text
    // unchanged, so a text is never lost on its way through.
    if (auto harmony = binder.GetInstance<Module::Harmony::HarmonyService>()) {
        const std::weak_ptr<Module::Harmony::HarmonyService> weak = harmony;
        views.harmonyCheck = [weak](const std::string& text) {
            const auto filter = weak.lock();
            return filter && filter->HarmonyCheck(text);
        };
        views.harmonyReplace = [weak](const std::string& text) {
            const auto filter = weak.lock();
            return filter ? filter->HarmonyReplace(text) : text;
        };
    }
    if (Core::PlatformSdkEvents* sdk = platform ? platform->sdkEvents : nullptr) {
        // True means that the real-name panel was opened and the caller should drop the action;
        // false lets it go on. The test and the opening sit in one function, so a caller cannot do
        // one and forget the other.
        views.realNameGate = [sdk](int action) {
            if (!sdk->IsOpenRealNamePanel(action)) return false;
            sdk->OpenRealNamePanel();
            return true;
        };
        ports.realNameGate = views.realNameGate;
    }
    if (chat)
        views.chatWith = [chat](std::shared_ptr<Module::CommonUI::CommonPlayer> member) {
            if (chat->openChat)
                chat->openChat(static_cast<int>(Module::UI::MenuType::Chat), kPrivateChannel, member);
        };
    ports.openGuildMail = [windows] {
        if (Module::UI::MenuManager* menus = windows->Menus())
            Module::Mail::SendMailView::Open(*menus, Module::Mail::SendMailView::SendState::guild);
    };
    // Held weakly, because the views are shared and would otherwise keep the guild model alive.
    views.broadcastMail = [weak = std::weak_ptr<Module::Guild::GuildModel>(model)] {
        if (const auto guild = weak.lock()) guild->BroadcastMail();
    };
    views.saveAnnounce = [persist](const std::string& announce) {
        if (const auto service = persist.lock()) service->Save(kAnnounceFile, announce);
    };
    views.renameGuild = [windows] {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(Module::LordInfo::RenameView::kMenuId, [](Module::UI::Window& window) {
                if (auto* rename = dynamic_cast<Module::LordInfo::RenameView*>(&window))
                    rename->SetData(kGuildRename);
            });
    };
    views.startPvpBattle = [battles](const Core::PB::S_Battle_Request_0x210& request,
                                     std::function<void(bool)> onExit) {
        const auto manager = battles.lock();
        if (!manager) return false;
        // The battle keeps its request beyond this call while the caller's reference may not last
        // that long, so a private copy is made. Clone hands back a pointer to the general message
        // type; the cast is valid because a clone has the type of its source, and release passes
        // ownership to the shared pointer.
        std::shared_ptr<const Core::PB::S_Battle_Request_0x210> kept(
            static_cast<Core::PB::S_Battle_Request_0x210*>(Core::PB::Clone(request).release()));
        const std::shared_ptr<Module::Battle::BattleVO> battle = manager->CreatePvPBattle(kept);
        if (!battle) return false;
        // Here the hook is always set and onExit is tested when the battle quits, so an empty
        // onExit is allowed, as in startPveBattle.
        battle->OnBattleQuit = [onExit = std::move(onExit)](Module::Battle::BattleVO& done) {
            if (onExit) onExit(done.resultVO.isWin);
        };
        battle->Start();
        return true;
    };
    views.campRefresh = CampRefresh;
    // The guild shop is opened from a camp too and refreshes it the same way.
    binder.GetOrBindSingle<Module::Shop::ShopManager>()->ports.campRefresh = CampRefresh;
    const std::weak_ptr<Module::Trial::TrialModel> trial =
        binder.GetOrBindSingle<Module::Trial::TrialModel>();
    // A trial model that is gone reads as level 0 in both of these hooks.
    views.trialRecordLevel = [trial] {
        const auto trialModel = trial.lock();
        return trialModel ? trialModel->RecordLevel() : 0;
    };
    views.trialCurrentLevel = [trial] {
        const auto trialModel = trial.lock();
        return trialModel ? trialModel->CurrentLevel() : 0;
    };
    // Has to be set before PlugGuildWar runs, because that function stores its war service through
    // this pointer and skips the step when it is null.
    Module::Guild::GuildViewServices::current = &views;

    Module::MainUI::HudServices& hud = Module::MainUI::HudServices::Shared();
    const std::weak_ptr<Module::Guild::GuildModel> weak = model;
    hud.hasGuild = [weak] {
        const auto alive = weak.lock();
        return alive && alive->HasGuild();
    };
    // Both the views and the war service are looked up on the click, so the button does nothing
    // until the war has been wired.
    hud.guildWarCheckOpenMenu = [] {
        if (Module::Guild::GuildViewServices* current = Module::Guild::GuildViewServices::current)
            if (current->warService) current->warService->checkOpenMenu();
    };
    // The war comes before the clash, because the clash copies the war's showItems. The real-name
    // gate is copied in between and stays empty if no platform events were available to set it.
    PlugGuildWar(context, ui, *model, time);
    Module::GuildWar::GuildWarViews::Shared().realNameGate = views.realNameGate;
    PlugGuildClash(context, ui, *model, time);
}

// Expects the guild's message and menu ports to be filled already, since several are copied here
// by value. It fills the war service's ports, then links guild and war in both directions, and
// last sets up the views.
void PlugGuildWar(Core::ModuleContext& context, Module::UI::UiWiring& ui, Module::Guild::GuildModel& guild,
                  Core::TimeManager* time) {
    namespace GW = Module::GuildWar;
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto service = binder.GetOrBindSingle<GW::GuildWarService>();
    Module::UI::UiWiring* windows = &ui;
    GW::GuildWarPorts& ports = service->ports;
    if (Module::Guild::GuildViewServices* views = Module::Guild::GuildViewServices::current)
        views->warService = service.get();
    // The values travel as std::any, so setData must unpack them in this order and with these
    // types: the player id as an unsigned 32-bit number, the other four as int. A changed type
    // here would make an exact any_cast fail.
    ports.openOutpost = [windows](int id, std::uint32_t playerId, int wins, int losses, int flowers) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(Module::Guild::GuildDefenceView::kMenuId, "setData",
                            std::make_shared<std::vector<std::any>>(
                                std::vector<std::any>{id, playerId, wins, losses, flowers}));
    };
    ports.showSysmsg = guild.ports.showSysmsg;
    ports.openMenu = guild.ports.openMenu;
    ports.closeMenu = guild.ports.closeMenu;
    // Asks whether the map is visible, not merely whether it may be opened, which is what
    // menuUnlocked below tests with CheckMenuOpen.
    ports.mapOpen = [windows] {
        const Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckMenuVisible(GW::GuildWarService::kMapMenu);
    };
    // Like the guild's showItems, but with a callback for the end. It is added to the window's
    // hide signal only after the list has been filled; if the window cannot be shown or filled,
    // closed does not run, so nothing vital should hang on it alone.
    ports.showItems = [windows](std::vector<std::uint64_t> words, std::function<void()> closed) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        menus->OpenMenu(Module::Inventory::ItemGetView::kMenuId,
                        [words = std::move(words), closed = std::move(closed)](Module::UI::Window& window) {
                            auto* view = dynamic_cast<Module::Inventory::ItemGetView*>(&window);
                            Module::Inventory::ItemFactory* factory =
                                Module::Inventory::ItemFactory::instance;
                            if (!view || !factory) return;
                            std::vector<Module::Inventory::ItemPtr> items;
                            for (const std::uint64_t word : words) items.push_back(factory->MakeItem(word));
                            view->UpdateViewList(std::move(items));
                            if (closed) view->OnDeferHide.Add(closed);
                        });
    };
    // The Ref is tested on each use: without a clock the time is a default DateTime and the
    // counter is null, so a user of the counter has to check before it adds a listener.
    const Engine::Ref<Core::TimeManager> clock = time;
    GW::GWModel& model = service->Model();
    model.serverNow = [clock] { return clock ? clock->RealDateTime() : Core::DateTime{}; };
    model.counter = [clock]() -> Engine::Signal<std::uint32_t>* {
        return clock ? &clock->OnCounter : nullptr;
    };

    // The guild model feeds the war its state and the build camps' experience, and reads
    // the war's red point.
    const std::weak_ptr<GW::GuildWarService> weak = service;
    // These are the same ports that PlugGuild filled, now completed with what the guild needs from
    // the war. State, building and gain go out as signals, while experience and the isMole flag
    // are asked directly because they need an answer.
    Module::Guild::GuildPorts& feeds = guild.ports;
    feeds.gwState = [](int state) { GW::GWSignal::stateSignal.Dispatch(state); };
    // Without the service the result is 0, the same as an answer of no experience.
    feeds.gwSetExp = [weak](int building, int experience) {
        const auto alive = weak.lock();
        return alive ? alive->SetExp(building, experience) : 0;
    };
    feeds.gwOtherBuild = [](int gain) { GW::GWSignal::otherBuildSignal.Dispatch(gain); };
    feeds.gwIsMole = [weak] {
        const auto alive = weak.lock();
        return alive && alive->Model().isMole;
    };
    feeds.gwBuild = [](int id, int type) { GW::GWSignal::buildSignal.Dispatch(id, type); };
    if (auto recover =
            std::dynamic_pointer_cast<Core::RecoverService>(Core::FlowServices::Current().recover.Plugged()))
        recover->SetModel(Core::RecoverService::guildWar, [weak] {
            const auto alive = weak.lock();
            return alive && alive->Sync();
        });
    Core::AppPorts& app = Core::AppPorts::Current();
    // The hook installed earlier is captured by value and called first, so loading the account's
    // local data keeps its earlier steps and gains the war's at the end. A plain assignment would
    // drop them. Each further run of this function would add one more link to the chain.
    app.loadAccountLocalData = [before = app.loadAccountLocalData, weak] {
        if (before) before();
        if (const auto alive = weak.lock()) alive->initPersist();
    };

    GW::GuildWarViews& views = GW::GuildWarViews::Shared();
    views.service = service.get();
    views.guildModel = &guild;
    views.userData = guild.userData.get();
    views.openMenu = guild.ports.openMenu;
    views.closeMenu = guild.ports.closeMenu;
    // The method name tells the menu manager what to call on the window, with the vector as its
    // arguments.
    views.openWith = [windows](int menu, const std::string& method, std::vector<std::any> args) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(menu, method, std::make_shared<std::vector<std::any>>(std::move(args)));
    };
    views.showSysmsg = guild.ports.showSysmsg;
    views.showSysmsgArgs = guild.ports.showSysmsgArgs;
    views.confirm = guild.ports.confirm;
    views.menuUnlocked = [windows](int menu) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckMenuOpen(menu);
    };
    // The icon name is built from the account's sex, so a sex of 1 gives "T_PlayerIcon_1"; without
    // an account the name is empty.
    views.ownIcon = [user = std::weak_ptr<Core::UserData>(guild.userData)] {
        const auto account = user.lock();
        return account ? "T_PlayerIcon_" + std::to_string(account->Account.sex) : std::string();
    };
    const std::weak_ptr<Module::Battle::BattleManager> battles =
        binder.GetOrBindSingle<Module::Battle::BattleManager>();
    views.requestReplay = [battles](std::uint32_t replayId) {
        if (const auto manager = battles.lock()) manager->SendReplayRequest(replayId);
    };
    views.openRule = [](int page) { Module::Rule::RuleManager::OpenRule(page); };
    views.notchedScreen = [] { return Core::ScreenManager::IsIPhoneX(); };
    // The port is captured by value, so it has to be assigned above before this line copies it.
    views.showItemPairs = [showItems = ports.showItems](std::vector<std::pair<int, int>> pairs) {
        std::vector<std::uint64_t> words;
        // Each pair is packed into one word with the id in the low 16 bits and the count above it:
        // id 5 with count 3 gives 3 * 65536 + 5 = 196613. Ids must stay below 65536, or their
        // upper bits would mix with the count. The casts to unsigned come first so that no sign
        // bits spread into the 64-bit word.
        for (const auto& [id, count] : pairs)
            words.push_back(static_cast<std::uint32_t>(id) |
                            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(count)) << 16));
        if (showItems) showItems(std::move(words), nullptr);
    };
    GW::GuildWarViews::current = &views;
    // The red point of the guild button follows the war's.
    GW::GWSignal::redPointSignal.AddListener([weak_guild = std::weak_ptr<Module::Guild::GuildModel>(
                                                  binder.GetOrBindSingle<Module::Guild::GuildModel>())] {
        // The mark is worked out anew by the guild model, so this listener needs no value from the
        // signal and does nothing once the model is gone.
        if (const auto alive = weak_guild.lock()) alive->UpdateMark();
    });
}

} // namespace Vek::App
