/*
 * Joins the client's features to the services of the module context. RegisterInjectables fills the
 * type registry, while the constructor registers configuration tables and template components and
 * sets up the flow's first windows without any context. AfterFrame polls for the context and, once
 * it exists, runs PlugContextServices, which hands binder services, the window manager and the
 * managers from the inputs to the features in a fixed order. Until then the calls made for the
 * scripted player answer false or empty. Objects made on the way live in Ui, and the destructor
 * takes out process-wide hooks before those objects go.
 */
#include "ServiceWiring.h"

#include "ActivityWiring.h"
#include "ArenaWiring.h"
#include "BattleWiring.h"
#include "BattlefieldWiring.h"
#include "CartWiring.h"
#include "ChatLoginRelay.h"
#include "DailyWiring.h"
#include "DevToolsWiring.h"
#include "EquipWindowWiring.h"
#include "FarmWiring.h"
#include "FireworkWiring.h"
#include "ForgeWiring.h"
#include "GuideWiring.h"
#include "GuildWiring.h"
#include "HeroArmyWiring.h"
#include "HeroCityWindowsWiring.h"
#include "HeroItemsWiring.h"
#include "HeroWindowWiring.h"
#include "HeroWiring.h"
#include "HorseWindowWiring.h"
#include "HorseWiring.h"
#include "ItemWiring.h"
#include "LegendEqWiring.h"
#include "LoadingWiring.h"
#include "LoginWiring.h"
#include "LordWiring.h"
#include "LuaSignalWiring.h"
#include "NationWarTaskWiring.h"
#include "NationWarWiring.h"
#include "PlayerProgressPort.h"
#include "PveBossWiring.h"
#include "PveWiring.h"
#include "RedHeroWiring.h"
#include "ScreenWiring.h"
#include "ScriptActions.h"
#include "SealWiring.h"
#include "ShopWiring.h"
#include "SiegeWiring.h"
#include "SnatchWiring.h"
#include "SocialWiring.h"
#include "StoryWiring.h"
#include "SysmsgPorts.h"
#include "TournamentWiring.h"
#include "TowerWiring.h"
#include "TreasureWiring.h"
#include "TrialWiring.h"
#include "TrionesWiring.h"
#include "UiPorts.h"
#include "VipWiring.h"
#include "WorshipWiring.h"

#include "activities/daily/AdviceInjectables.h"
#include "activities/daily/DailyInjectables.h"
#include "activities/quests/QuestInjectables.h"
#include "activities/schedule/ScheduleInjectables.h"
#include "activities/shop/events/SnatchInjectables.h"
#include "activities/shop/events/WorshipInjectables.h"
#include "activities/shop/firework/FireworkInjectables.h"
#include "activities/shop/race/RaceInjectables.h"
#include "activities/shop/store/ShopInjectables.h"
#include "activities/shop/vip/VipInjectables.h"
#include "activities/shop/vip/VipService.h"
#include "activities/signin/SignInInjectables.h"
#include "activities/timed/TimedInjectables.h"
#include "battle/core/service/BattleInjectables.h"
#include "core/GameFlow.h"
#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "core/StartupCommand.h"
#include "core/TimeManager.h"
#include "data/AssetManager.h"
#include "data/AudioClipManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "data/persist/PersistService.h"
#include "devtools/DebugLogManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/log/EngineLog.h"
#include "flow/FlowServices.h"
#include "flow/RecoverService.h"
#include "guide/newbie/GuideInjectables.h"
#include "guild/cart/model/CartInjectables.h"
#include "guild/cart/view/CartMediator.h"
#include "guild/clash/model/GuildPldInjectables.h"
#include "guild/model/GuildInjectables.h"
#include "guild/war/model/GuildWarInjectables.h"
#include "heroes/barracks/BarrackTechInjectables.h"
#include "heroes/barracks/BarrackTechService.h"
#include "heroes/barracks/BarrackTechSignal.h"
#include "heroes/bonds/BondInjectables.h"
#include "heroes/core/HeroInjectables.h"
#include "heroes/formation/FormationInjectables.h"
#include "heroes/lordskills/MasterSkillInjectables.h"
#include "heroes/redhero/RedHeroInjectables.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/service/HeroServiceInjectables.h"
#include "heroes/tavern/TavernInjectables.h"
#include "heroes/treasure/PreciousInjectables.h"
#include "hud/HudRegistration.h"
#include "hud/MainUIService.h"
#include "hud/MainUISignals.h"
#include "hud/MenuBoardPanelView.h"
#include "items/accessories/AccessoryInjectables.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetAvatar.h"
#include "items/core/ItemInjectables.h"
#include "items/equipment/EquipmentInjectables.h"
#include "items/equipwin/EquipWindows.h"
#include "items/forge/ForgeInjectables.h"
#include "items/gemrefine/GemRefineWindows.h"
#include "items/horses/HorseInjectables.h"
#include "items/legendeq/LegendEqInjectables.h"
#include "items/seals/SealInjectables.h"
#include "items/sources/SourceWindows.h"
#include "login/CreateRoleService.h"
#include "login/CreateRoleSignal.h"
#include "login/HarmonyCheck.h"
#include "login/LoginFlowPort.h"
#include "login/LoginInjectables.h"
#include "login/LoginService.h"
#include "login/NameRandomize.h"
#include "loginview/FlowWindows.h"
#include "loginview/LoginViewsPlug.h"
#include "lua/LuaInjectables.h"
#include "net/PacketManager.h"
#include "platform/AppQuitter.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformSdkEvents.h"
#include "platform/PlatformService.h"
#include "platform/PlatformSignals.h"
#include "platform/ScreenManager.h"
#include "player/CurrencyStore.h"
#include "player/account/AccountModel.h"
#include "player/account/PlayerInjectables.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/city/CityWiring.h"
#include "player/cityview/CityViewRegistration.h"
#include "player/cityview/ImperialCityPanelView.h"
#include "player/farm/FarmWiring.h"
#include "player/lord/LordInjectables.h"
#include "player/props/PropStatic.h"
#include "player/props/PropertyManager.h"
#include "proto/HeroAvatarConfig.h"
#include "pve/bosses/BossInjectables.h"
#include "pve/campaign/DungeonInjectables.h"
#include "pve/campaignview/DungeonViews.h"
#include "pve/dragonhunt/DragonHuntInjectables.h"
#include "pve/herosoul/HSDupInjectables.h"
#include "pve/scripted/ScriptedInjectables.h"
#include "pve/tower/TowerInjectables.h"
#include "pve/trial/TrialInjectables.h"
#include "pve/trialdup/TrialDupInjectables.h"
#include "pve/trialview/TrialViews.h"
#include "pve/triones/TrionesInjectables.h"
#include "pve/trionesview/TrionesViews.h"
#include "social/AMR.h"
#include "social/ChatService.h"
#include "social/ChatSignals.h"
#include "social/HarmonyService.h"
#include "social/MailManager.h"
#include "social/SocialInjectables.h"
#include "social/VEKMicrophone.h"
#include "social/chat/ChatPanelView.h"
#include "social/chat/ChatRegistration.h"
#include "social/mail/MailRegistration.h"
#include "social/mail/MailView.h"
#include "social/mail/SendMailView.h"
#include "social/ranklist/RanklistRegistration.h"
#include "startup/AppPorts.h"
#include "startup/AppSignals.h"
#include "startup/ModelCatalog.h"
#include "startup/StartupInjectables.h"
#include "startup/StartupPlug.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ViewContext.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/sysmsg/SysmsgVO.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/UiWiring.h"
#include "ui/text/FormatArg.h"
#include "ui/text/Localized.h"
#include "ui/util/RuleManager.h"
#include "widgets/icons/ImageSizeConfig.h"

namespace Vek::App {

// Members are destroyed in reverse order of declaration, so this order is also the teardown order.
// The city view goes before the city whose service it was given, the HUD before the interface
// wiring, and progress last because the interface wiring holds a raw pointer to it. Before moving
// or adding a member, check what it points to.
struct ServiceWiring::Ui {
    // Made before the window manager, which asks it, and gone after it.
    std::unique_ptr<PlayerProgressPort> progress;
    std::unique_ptr<Module::UI::UiWiring> wiring;
    std::shared_ptr<Core::FlowWindows> flowWindows;
    // Made after the window manager and gone before it.
    std::unique_ptr<Module::MainUI::HudWiring> hud;
    // The chat and mail services once the context made them.
    std::shared_ptr<Module::Chat::ChatService> chat;
    // Null until PlugSocial runs, like the chat service above, which is why TakeMail and SayInChat
    // test their pointer before reading a status.
    std::shared_ptr<Core::MailManager> mail;
    std::unique_ptr<Module::ImperialCity::CityWiring> city;
    std::unique_ptr<Module::ImperialCity::CityViewWiring> cityView;
    // Holds what PlugFarm returned without naming its type. A shared_ptr<void> keeps the deleter
    // it was created with, so the right cleanup still runs when this struct goes.
    std::shared_ptr<void> farm;
    // Forwards the barrack research's busy change to the home city's context signal.
    std::shared_ptr<void> barrackBusy;
    // The nobility manager and what it reports into, for the client's life.
    std::shared_ptr<void> ladders;
};

namespace {

// The level from which the mailbox shows its take-all button.
constexpr std::int32_t kTakeAllLevelConst = 462;

// Mail's attached items as the inventory's tables know them; other ids are left out.
class InventoryMailItems final : public Core::IMailItemFactory {
public:
    // Asks the item tables about the id before making anything. With no factory yet, or no
    // configuration row for the id, the result is null; a known id gives a MailItem that carries
    // the id and a zero.
    std::shared_ptr<Core::MailItem> CreateItem(std::uint32_t id) override {
        const Module::Inventory::ItemFactory* factory = Module::Inventory::ItemFactory::instance;
        if (!factory || !factory->GetConfig(id)) return nullptr;
        return std::make_shared<Core::MailItem>(Core::MailItem{id, 0});
    }
};

// The chat strip hears of new lines here. It lives for the whole run: the HUD's views
// unsubscribe when they go, which may be after the wiring.
Engine::Signal<>& ChatLineAdded() {
    // Both ends use this one object: PlugSocial dispatches it when the chat service reports an
    // inserted message, and PlugChatStrip hands its address to the HUD services.
    static Engine::Signal<> signal;
    return signal;
}

// The clock's day hooks pass the day-update message to the context's signal of that kind
// for as long as the context holds it.
template <class DaySignal>
auto DispatchThroughContext(Engine::InjectionBinder& binder) {
    // The signal is looked up once, when the hook is made, and not at each message. Only a weak
    // reference is kept, so the clock does not hold the signal alive, and a message that comes
    // after the context has let it go is dropped.
    return [signal =
                std::weak_ptr(binder.GetOrBindSingle<DaySignal>())](const std::vector<std::uint64_t>& data) {
        if (const auto live = signal.lock()) live->Dispatch(data);
    };
}

} // namespace

// Passes the same registry to one register function after another, in the order listed, then adds
// the Lua signal sources and the HUD's service to the model catalog.
void ServiceWiring::RegisterInjectables(Engine::TypeRegistry& registry) {
    // The element type fixes the signature and the array size is deduced from the rows, so a new
    // feature joins by adding one row here, and a function with other parameters does not compile.
    constexpr void (*kTables[])(Engine::TypeRegistry&) = {
        &Core::RegisterStartupInjectables,
        &Core::RegisterLoginInjectables,
        &Core::RegisterLoginViewInjectables,
        &Module::UI::UiWiring::RegisterInjectables,
        &Module::Props::RegisterPropsInjectables,
        &Module::Account::RegisterPlayerInjectables,
        &Module::MainUI::RegisterHudInjectables,
        &Module::Activity::RegisterScheduleInjectables,
        &Module::Activity::RegisterQuestInjectables,
        &Module::Activity::RegisterSignInInjectables,
        &Module::Activity::RegisterTimedActivityInjectables,
        &Module::Activity::RegisterAdviceInjectables,
        &Module::ImperialCity::RegisterCityInjectables,
        &Module::Farmland::RegisterFarmInjectables,
        &Module::RegisterLuaInjectables,
        &Module::Inventory::RegisterItemInjectables,
        &Module::Inventory::RegisterItemSourceInjectables,
        &Module::Forge::RegisterForgeInjectables,
        &Module::Inventory::RegisterEquipWindowInjectables,
        &Module::GemRefine::RegisterGemRefineInjectables,
        &Module::Inventory::RegisterEquipmentInjectables,
        &Module::Inventory::RegisterAccessoryInjectables,
        &Module::Horse::RegisterHorseInjectables,
        &Module::Seal::RegisterSealInjectables,
        &Module::LegendEquip::RegisterLegendEqInjectables,
        &Module::Hero::RegisterHeroInjectables,
        &Module::BarrackTech::RegisterBarrackTechInjectables,
        &Module::UIFormation::RegisterFormationInjectables,
        &Module::MasterSkill::RegisterMasterSkillInjectables,
        &Module::Hero::RegisterTavernInjectables,
        &Module::Hero::RegisterBondInjectables,
        &Module::Hero::RegisterHeroServiceInjectables,
        &Module::Hero::RegisterRedHeroInjectables,
        &Module::RegisterPreciousInjectables,
        &Module::Chat::RegisterSocialInjectables,
        &Module::Battle::RegisterBattleInjectables,
        &Module::LordInfo::RegisterLordInjectables,
        &Module::Vip::RegisterVipInjectables,
        &Module::Worship::RegisterWorshipInjectables,
        &Module::Snatch::RegisterSnatchInjectables,
        &Module::Firework::RegisterFireworkInjectables,
        &Module::HeroFight::RegisterHeroFightInjectables,
        &Module::Shop::RegisterShopInjectables,
        &Module::Guild::RegisterGuildInjectables,
        &Module::GuildWar::RegisterGuildWarInjectables,
        &Module::GuildPlunder::RegisterGuildPldInjectables,
        &Module::Cart::RegisterCartInjectables,
        &Module::Cart::RegisterCartMediation,
        &Module::Ranklist::RegisterRanklistInjectables,
        &Module::NewbieGuide::RegisterGuideInjectables,
        &Module::Dungeon::RegisterDungeonInjectables,
        &Module::Dungeon::RegisterDungeonMediation,
        &Module::Trial::RegisterTrialInjectables,
        &Module::Trial::RegisterTrialMediation,
        &Module::TrialDup::RegisterTrialDupInjectables,
        &Module::Activity::RegisterDailyInjectables,
        &Module::HorseRacing::RegisterRaceInjectables,
        &Module::RegisterTowerInjectables,
        &Module::Triones::RegisterTrionesInjectables,
        &Module::Triones::RegisterTrionesMediation,
        &RegisterArenaInjectables,
        &RegisterNationWarInjectables,
        &RegisterNationWarTaskInjectables,
        &RegisterTournamentInjectables,
        &Module::RegisterBossInjectables,
        &Module::DragonHunt::RegisterDragonHuntInjectables,
        &Module::HeroSoulDup::RegisterHSDupInjectables,
        &RegisterSiegeInjectables,
        &RegisterLoadingInjectables,
    };
    for (auto* table : kTables) table(registry);
    AddFeatureLuaSignalSources();
    // The data initialisation starts the HUD's service by name like the others.
    Core::ModelCatalog::Shared().Add<Module::MainUI::MainUIService>("Vek.Module.MainUI.MainUIService");
}

// Does the part of the wiring that needs no module context. Callbacks made here capture this
// object or the Ui struct and read them when called, so they give neutral answers now and real
// ones after PlugContextServices, without being set again.
ServiceWiring::ServiceWiring(const WiringInputs& inputs) : inputs_(inputs), ui_(std::make_unique<Ui>()) {
    // Registrars are added through a static call, so they need no ConfigManager object and are
    // added even when the inputs carry no configuration.
    Core::ConfigManager::AddRegistrar(&Core::RegisterLoginConfigs);
    Core::ConfigManager::AddRegistrar(&Module::Props::RegisterPropsConfigs);
    // Each bundle brings the interning table of its attribute cells.
    if (inputs.config) inputs.config->propsPool = &Module::Props::PropStatic::Load;
    Core::ConfigManager::AddRegistrar(&Module::Chat::RegisterSocialConfigs);
    Core::ConfigManager::AddRegistrar(&Module::CommonUI::RegisterWidgetTables);
    // The component registrations come before the interface wiring and the flow windows, which are
    // built from templates further down in this same constructor. A template read before its
    // component is registered would not find it.
    Core::RegisterLoginViewComponents();
    Module::MainUI::RegisterHudTemplateComponents();
    RegisterItemParts();
    RegisterEquipWindowParts();
    RegisterHorseParts();
    RegisterHorseWindowParts();
    RegisterSealParts();
    RegisterHeroItemParts();
    Module::ImperialCity::RegisterCityTemplateComponents();
    Module::Mail::RegisterMailTemplateComponents();
    Module::Chat::RegisterChatTemplateComponents();
    RegisterLordParts();
    RegisterFarmParts();
    RegisterHeroParts();
    RegisterTreasureParts();
    RegisterRedHeroWindowParts();
    RegisterHeroArmyParts();
    RegisterBattleParts();
    RegisterVipParts();
    RegisterWorshipParts();
    RegisterSnatchParts();
    Module::HeroFight::RegisterScriptedTemplateComponents();
    RegisterActivityParts();
    RegisterShopParts();
    RegisterGuildParts();
    RegisterSocialParts();
    RegisterDevToolParts();
    RegisterGuideParts();
    RegisterHeroWindowParts();
    RegisterHeroCityWindowParts();
    RegisterPveParts();
    RegisterTrialParts();
    RegisterDailyParts();
    RegisterTowerParts();
    RegisterTrionesParts();
    RegisterFireworkParts();
    RegisterArenaParts();
    RegisterNationWarParts();
    RegisterNationWarTaskParts();
    RegisterTournamentParts();
    RegisterPveBossParts();
    RegisterCartParts();
    RegisterLegendEqParts();
    RegisterSiegeParts();
    // Made before the interface wiring because that one stores the raw pointer. Its sources are
    // functions: the context stays null until plugged_ is set, and the city stays null until
    // PlugContextServices has made it.
    ui_->progress = std::make_unique<PlayerProgressPort>(PlayerProgressSources{
        .context = [this] { return plugged_ ? inputs_.moduleRoot->moduleContext.get() : nullptr; },
        .city = [ui = ui_.get()] { return ui->city ? &ui->city->City() : nullptr; },
        .platform = inputs.platform});
    ui_->wiring = std::make_unique<Module::UI::UiWiring>(
        Module::UI::UiWiringInputs{.root = inputs.root,
                                   .assets = inputs.assets,
                                   .config = inputs.config,
                                   .packets = inputs.packets,
                                   .context = Module::UI::IViewContext::rootContext.get(),
                                   .progress = ui_->progress.get(),
                                   .playerLevel = [this] { return PlayerLevel(); },
                                   .flowState =
                                       [platform = inputs.platform] {
                                           // A missing platform or flow reads as state 0, so the
                                           // window manager can ask before the flow exists.
                                           return platform && platform->flow ? platform->flow->Status() : 0;
                                       },
                                   .insertChat =
                                       [ui = ui_.get()](const SysmsgVO& line) {
                                           // Until PlugSocial fills the chat pointer these lines
                                           // are dropped, not queued. The address passed on is
                                           // that of the caller's line, so it is good only for the
                                           // length of this call.
                                           if (ui->chat) ui->chat->InsertChannelMsg(&line);
                                       }});
    // Takes the interface wiring by reference, so it can run only after the wiring is made; the
    // destructor's first step undoes it.
    PlugInterface(inputs.platform, inputs.prefs, *ui_->wiring, inputs.sound);
    // The flow's windows ship with the client, so they are there before the flow's first
    // state: an error before the asset list is in (no server list, no asset list) shows
    // its alert, and the start-up window its first line.
    if (inputs.uiRoot) {
        // Without a UI root this stays null, and later steps test it: AfterFrame returns early,
        // the login links get no window parts, and the destructor reads it to decide whether there
        // are login views to unplug.
        ui_->flowWindows = std::make_shared<Core::FlowWindows>(ui_->wiring->Templates(), *inputs.uiRoot);
        // System messages of the alert kinds (OK, OK and cancel) show in the flow's alert window.
        ui_->wiring->SetAlertView(ui_->flowWindows->Alert());
        // The flow's first states run before the login views are plugged in with the
        // context: they show through the windows alone until then.
        Core::FlowView::Parts early;
        // The same windows fill a second set of parts at the end of PlugContextServices, where the
        // complete login views take over from this early view.
        ui_->flowWindows->FillParts(early);
        Core::FlowServices::Current().view = std::make_shared<Core::FlowView>(std::move(early));
        PlugStartupErrorTexts();
        // The announcement, also the full-version notice of a server list that demands an
        // update of the client, before any asset list.
        if (inputs.platform) {
            // The HTTP client is read from the module root when it is asked for, not copied now,
            // so one created after this constructor is still found. A missing root gives null.
            PlugNoticePanel(*inputs.platform, ui_->flowWindows, ui_->wiring->Templates(),
                            [root = inputs.moduleRoot] { return root ? root->httpClient : nullptr; });
            // Remembered so that the destructor unplugs the panel only if it was plugged: the
            // constructor may have had no UI root although a platform was given.
            noticePlugged_ = true;
        }
        // A static hook that looks the current view up on each call, so it follows the switch from
        // the early view to the full one. It captures nothing from this object, and the destructor
        // resets it.
        Core::StartupCommand::startupWindowLine = [](int textId) {
            if (const auto& view = Core::FlowServices::Current().view)
                view->StartupWindow(Utils::Localized::Instance().Replace(textId), false);
        };
    }
}

// The body runs while ui_ and its members still exist, so hooks are taken out before the objects
// they reach are destroyed. What Ui owns goes afterwards, in reverse order of its declaration.
ServiceWiring::~ServiceWiring() {
    UnplugInterface();
    if (inputs_.platform && noticePlugged_) UnplugNoticePanel(*inputs_.platform);
    // Either condition means a view was set: the constructor sets the early one when flow windows
    // exist, and PlugContextServices plugs the full one even without them. Testing plugged_ alone
    // would leave the early view behind if the client ends before the context appears.
    if (plugged_ || ui_->flowWindows) Core::UnplugLoginViews(Core::FlowServices::Current());
    Core::StartupCommand::startupWindowLine = nullptr;
    // The sound manager goes with the root; the chat service may outlive this wiring.
    if (ui_->chat) ui_->chat->Player().SetSoundManager(nullptr);
    Module::Chat::VEKMicrophone::soundManager = nullptr;
    UnplugBattleFigures();
}

// Meant to be called repeatedly, since nothing announces the context, the asset list or the screen
// manager to this class. Each step has its own condition, so they may become ready in different
// frames; only the first is independent of the flow windows.
void ServiceWiring::AfterFrame() {
    if (!plugged_ && inputs_.moduleRoot && inputs_.moduleRoot->moduleContext) {
        PlugContextServices();
        // Set after the plugging has returned, so during PlugContextServices the class still
        // counts as unplugged: PlayerLevel answers 0 and the progress port sees no context. A
        // feature that asks for the level while being plugged gets that 0 and must ask again
        // later.
        plugged_ = true;
    }
    if (!ui_->flowWindows) return;
    // The announcement panel's and the indicator's sprites come from the atlases the asset
    // list names.
    const int assets = inputs_.assets ? inputs_.assets->Status() : Core::AssetManager::ST_None;
    // One state is matched exactly and the rest by order, so this depends on how the status values
    // are ordered: a state below ST_DownloadUpdate counts only if it is ST_InitListOK. Without an
    // asset manager the status is ST_None.
    const bool listReady =
        assets == Core::AssetManager::ST_InitListOK || assets >= Core::AssetManager::ST_DownloadUpdate;
    // Runs on each call for as long as the list is ready, not just on the first, as no flag is
    // kept here.
    if (listReady) ui_->flowWindows->LoadListedWindows(ui_->wiring->Templates());
    // The back key's quit prompt, once the screen manager has started.
    if (!quitAlertWired_ && ui_->flowWindows->Alert())
        if (Core::ScreenManager* screen = Core::ScreenManager::instance) {
            WireQuitAlert(*screen, *ui_->flowWindows->Alert());
            quitAlertWired_ = true;
        }
}

// True means the text was handed to the chat service, not that the server took it. False means the
// service is absent, not initialised or without a session, so the same call can succeed later.
bool ServiceWiring::SayInChat(int channel, const std::string& text) {
    if (!ui_->chat || ui_->chat->Status() != Core::InitState::Inited) return false;
    // Lines sent before the chat session opens reach the chat server from a speaker it
    // does not know yet.
    if (inputs_.packets && inputs_.packets->ChatSession() == 0) return false;
    ui_->chat->SendChannelMsg(static_cast<std::uint32_t>(channel), text);
    return true;
}

// Sends a request to open the mail and does not wait for a reply. False means only that the mail
// service is not ready; the id is passed on unchecked, so true says nothing about whether such a
// mail exists.
bool ServiceWiring::TakeMail(int mailId) {
    if (!ui_->mail || ui_->mail->Status() != Core::InitState::Inited) return false;
    ui_->mail->RequestOpenMail(mailId);
    return true;
}

// Answers 0 before the plugging, and also when the context has no user data. Callers should
// therefore read 0 as an unknown level.
int ServiceWiring::PlayerLevel() const {
    // The module root is dereferenced only behind plugged_, which is set only after both the root
    // and its context were found.
    Core::ModuleContext* context = plugged_ ? inputs_.moduleRoot->moduleContext.get() : nullptr;
    const auto user = context ? context->injectionBinder().GetInstance<Core::UserData>() : nullptr;
    return user ? static_cast<int>(user->Account.level) : 0;
}

bool ServiceWiring::ConfirmTeam(const std::vector<std::uint32_t>& uids, int formationId) {
    // The App:: prefix is needed: inside the class the plain name would find this member instead
    // of the free function. The && stops at a false plugged_, so the context is not touched before
    // it exists.
    return plugged_ && App::ConfirmTeam(*inputs_.moduleRoot->moduleContext, uids, formationId);
}

// Has three outcomes: empty for an unknown name or a wrong count, false for an action that cannot
// run yet, and true for one that ran.
std::optional<bool> ServiceWiring::Act(const std::string& name, const std::vector<std::uint32_t>& numbers) {
    const ScriptActions& actions = ScriptActions::Shared();
    // Keeps a script's mistake apart from a call that is merely early. If an action was added for
    // 3 numbers, three numbers before the plugging give false, so the script may try again, while
    // two numbers give an empty result both before and after it.
    if (!plugged_) return actions.Has(name, numbers.size()) ? std::optional<bool>(false) : std::nullopt;
    return actions.Run(name, *inputs_.moduleRoot->moduleContext, numbers);
}

// The order of the calls matters, as later ones take what earlier ones made: the chat service from
// PlugSocial, the HUD from PlugHud, then the city and its view. When moving a call, check which
// pointers it is given, since several are passed as null, without any error, if their owner does
// not exist yet.
void ServiceWiring::PlugContextServices() {
    Core::ModuleContext& context = *inputs_.moduleRoot->moduleContext;
    Core::FlowServices& flow = Core::FlowServices::Current();
    // The window manager lives on the root; asked for each time, it is null once the root is gone.
    Module::UI::UiWiring* ui = ui_->wiring.get();
    // This pointer is for wiring done right now. Callbacks that run later go through ui->Menus()
    // instead, as openMenu does, because the manager may be gone by then.
    Module::UI::MenuManager* menus = ui->Menus();
    const auto openMenu = [ui](int id) {
        if (Module::UI::MenuManager* current = ui->Menus()) current->OpenMenu(id);
    };

    // Before role creation is made: it takes the word filter at its injection.
    PlugSocial(context);
    // A missing login service is logged and not fatal. The uses further down test the pointer, so
    // the remaining features are still plugged in.
    auto login = context.injectionBinder().GetInstance<Core::LoginService>();
    if (!login)
        Engine::EngineLog::Write(Engine::LogType::Warning, "vek-client: no login service in the context");
    auto roles = context.injectionBinder().GetInstance<Core::CreateRoleService>();
    Core::PlugLoginServices(flow, login, roles, openMenu);
    PlugLogoutSteps(context.injectionBinder());
    PlugErrorTexts(context.injectionBinder(), inputs_.platform);
    if (login && inputs_.chatLogin) inputs_.chatLogin->Attach(login);
    // Works only after PlugSocial, since the chat pointer is copied here and called without a
    // test. The copy is a shared one, so the login service holding this callback also keeps the
    // chat service alive.
    if (login) login->joinChatGroups = [chat = ui_->chat] { chat->JoinAllGroup(); };

    // Comes before PlugItems, PlugLord and PlugGuide, which are given the HUD's service.
    PlugHud(context);
    PlugItems(context, *ui_->wiring, inputs_.time, ui_->hud ? &ui_->hud->Service() : nullptr);
    PlugHeroes(context);
    PlugChatStrip();
    // The home city's services, before the data initialisation resolves its list.
    ui_->city = std::make_unique<Module::ImperialCity::CityWiring>(
        Module::ImperialCity::CityWiringInputs{.binder = &context.injectionBinder(),
                                               .menus = menus,
                                               .config = inputs_.config,
                                               .packets = inputs_.packets,
                                               .time = inputs_.time});
    // The city is dereferenced here without a test, so it must have been made just above. The
    // later calls that test ui_->city take the same service as a pointer.
    PlugItemsIntoCity(context, *ui_->wiring, ui_->city->City());
    {
        Module::ImperialCity::CityViewWiringInputs views{
            .service = &ui_->city->City(), .context = &context, .menus = menus, .assets = inputs_.assets};
        if (Core::AudioClipManager* sound = inputs_.sound)
            views.playSound = [sound](const std::string& name) { sound->LoadAndPlayAudio(name); };
        // Captures the raw interface wiring. That holds because Ui destroys the city view, which
        // owns this callback's copy, before the wiring.
        views.loadTemplate = [wiring = ui_->wiring.get()](const std::string& name) {
            return wiring->Templates().TryLoad(name);
        };
        ui_->cityView = std::make_unique<Module::ImperialCity::CityViewWiring>(views);
        // The weak reference is locked at the click, so the city view does not keep the manager
        // alive, and a click after its end does nothing.
        ui_->cityView->Features().openRedHeroEntry =
            [red = std::weak_ptr(context.injectionBinder().GetOrBindSingle<Module::Hero::RedHeroManager>())] {
                if (const auto manager = red.lock()) manager->OpenRedHeroEnterView();
            };
    }
    {
        // The source is a static signal that outlives the context, while the target belongs to the
        // context. The listener holds the target by shared pointer, so a change reported late
        // still has a valid object to dispatch to.
        auto busy = context.injectionBinder().GetOrBindSingle<Core::BarrackTechBusyChangeSignal>();
        auto& source = Module::BarrackTech::BarrackTechSignal::barrackTechBusyChangeSignal;
        const Engine::ListenerId id = source.AddListener([busy](bool running) { busy->Dispatch(running); });
        // The handle points at nothing and exists for its deleter alone. A shared_ptr made from
        // nullptr with a deleter still calls that deleter when the last reference goes, which
        // removes the listener. Tested as a bool it is false, so such a test cannot tell whether
        // the listener is set.
        ui_->barrackBusy = std::shared_ptr<void>(nullptr, [id](void*) {
            Module::BarrackTech::BarrackTechSignal::barrackTechBusyChangeSignal.RemoveListener(id);
        });
    }
    ui_->farm = PlugFarm(context, menus, inputs_.config, inputs_.packets, inputs_.time, *ui_->city);
    PlugLord(context, *ui_->wiring, inputs_.platform, inputs_.time, ui_->hud ? &ui_->hud->Service() : nullptr,
             inputs_.sound);
    PlugVip(context, *ui_->wiring, inputs_.time, inputs_.platform);
    PlugHeroArmy(context, *ui_->wiring, inputs_.time, ui_->city ? &ui_->city->City() : nullptr);
    PlugHeroCity(context, *ui_->wiring, ui_->city ? &ui_->city->City() : nullptr);
    PlugBattle(context, inputs_.assets, inputs_.time, inputs_.sound);
    PlugWorship(context, *ui_->wiring, ui_->city ? &ui_->city->City() : nullptr);
    PlugSnatch(context, *ui_->wiring);
    PlugStoryFormation(inputs_.packets);
    PlugActivities(context, *ui_->wiring, inputs_.platform, inputs_.time,
                   ui_->city ? &ui_->city->City() : nullptr);
    PlugShop(context, *ui_->wiring, inputs_.time, ui_->city ? &ui_->city->City() : nullptr, inputs_.sound);
    PlugDaily(context, *ui_->wiring);
    // Given the chat service as a raw pointer, like the other-players, arena and nation war calls
    // below, so these must stay after PlugSocial.
    PlugGuild(context, *ui_->wiring, inputs_.platform, ui_->chat.get(), inputs_.time);
    PlugOtherPlayers(context, *ui_->wiring, inputs_.packets, ui_->chat.get());
    PlugTreasure(context, *ui_->wiring, ui_->cityView ? &ui_->cityView->Features() : nullptr);
    PlugHeroWindows(context, *ui_->wiring, inputs_.time, inputs_.sound);
    PlugRedHeroWindows(context, *ui_->wiring);
    PlugHeroCityWindows(context, *ui_->wiring, ui_->city ? &ui_->city->City() : nullptr,
                        ui_->cityView ? &ui_->cityView->UnlockTips() : nullptr, inputs_.sound);
    PlugGuide(context, GuideWiringInputs{.assets = inputs_.assets,
                                         .prefs = inputs_.prefs,
                                         .sound = inputs_.sound,
                                         .hud = ui_->hud ? &ui_->hud->Service() : nullptr,
                                         .city = ui_->city ? &ui_->city->City() : nullptr,
                                         .platform = inputs_.platform,
                                         .uiRoot = inputs_.uiRoot,
                                         .loadTemplate = [wiring = ui_->wiring.get()](
                                                             const std::string& name,
                                                             std::function<void(Engine::GameObject*)> done) {
                                             // Adapts two callback shapes: the template source
                                             // reports a name and an object, while the guide wants
                                             // only the object. The done function is copied into
                                             // the inner callback because the load may finish
                                             // after this call has returned.
                                             wiring->Templates().Load(
                                                 name, [done](const std::string&, Engine::GameObject* made) {
                                                     done(made);
                                                 });
                                         }});
    PlugDevTools(context, *ui_->wiring,
                 DevToolsWiringInputs{.packets = inputs_.packets,
                                      .time = inputs_.time,
                                      .platform = inputs_.platform,
                                      .assets = inputs_.assets,
                                      .prefs = inputs_.prefs,
                                      .uiRoot = inputs_.uiRoot});
    PlugHorses(context);
    // Needs the city view for the options it adds. It fills the formation window's hooks only if
    // those services are already in place, so moving it earlier could leave them unset without any
    // error.
    PlugSeals(context, ui_->cityView ? &ui_->cityView->Features() : nullptr);
    PlugHeroItems(context);
    PlugForgeHeroes(context);
    PlugForgeSound(inputs_.sound);
    PlugEquipWindow(context, *ui_->wiring, inputs_.sound);
    PlugHorseWindow(context, *ui_->wiring);
    PlugPve(context, *ui_->wiring, inputs_.assets, ui_->city ? &ui_->city->City() : nullptr);
    PlugTrial(context, *ui_->wiring, inputs_.assets, ui_->city ? &ui_->city->City() : nullptr, inputs_.prefs);
    PlugTower(context, *ui_->wiring, inputs_.assets, inputs_.time, ui_->city ? &ui_->city->City() : nullptr);
    PlugTriones(context, *ui_->wiring, inputs_.time, ui_->city ? &ui_->city->Remind() : nullptr);
    PlugFirework(context, *ui_->wiring, ui_->city ? &ui_->city->City() : nullptr,
                 ui_->city ? &ui_->city->Remind() : nullptr);
    // The returned handle must be stored: dropping it would release at once what the arena wiring
    // expects to last for the client's life.
    ui_->ladders = PlugArena(context, *ui_->wiring, inputs_.packets, inputs_.platform,
                             ui_->cityView ? &ui_->cityView->Features() : nullptr, ui_->chat.get());
    PlugMainLoadingWindow(inputs_.config, inputs_.platform);
    PlugNationWar(context, *ui_->wiring, inputs_.config, inputs_.packets, inputs_.platform, ui_->chat.get(),
                  ui_->city ? &ui_->city->City() : nullptr);
    PlugNationWarTasks(context, *ui_->wiring, inputs_.config);
    PlugBattlefield(context, *ui_->wiring, inputs_.packets, inputs_.uiRoot);
    PlugTournament(context, *ui_->wiring, inputs_.config, inputs_.time,
                   ui_->city ? &ui_->city->City() : nullptr);
    PlugPveBosses(context, *ui_->wiring, ui_->city ? &ui_->city->City() : nullptr);
    PlugCart(context, *ui_->wiring, inputs_.time);
    PlugSiege(context, *ui_->wiring, inputs_.time, ui_->cityView ? &ui_->cityView->Features() : nullptr);
    PlugLegendEq(context, *ui_->wiring, ui_->city ? &ui_->city->City() : nullptr);
    // Placed after the features so that the services and ports they bind are there when the
    // start-up flow begins to use the context.
    Core::PlugStartupServices(
        flow, context,
        Core::StartupWiring{.platform = inputs_.platform,
                            .assets = inputs_.assets,
                            .menus = menus,
                            .modules = &ui_->wiring->Modules(),
                            .time = inputs_.time,
                            .callUpdateAgreementView =
                                [login] {
                                    if (login) login->CallUpdateAgreementView();
                                },
                            .cleanRules = &Module::Rule::RuleManager::Clean,
                            .prepareHomeCity =
                                [](Module::UI::Window& window) {
                                    // The callback receives a general window. Another type makes
                                    // the cast null and is left alone, and the second test keeps a
                                    // map that is already initialised from being built again.
                                    auto* city =
                                        dynamic_cast<Module::ImperialCity::ImperialCityPanelView*>(&window);
                                    if (city && !city->IsImperialCityInited()) city->InitMap();
                                }});

    // A logout or the quit reports to analytics (and the quit to the SDK) the lord who
    // was signed in.
    if (Core::PlatformManager* platform = inputs_.platform) {
        const std::weak_ptr<Core::UserData> user =
            context.injectionBinder().GetOrBindSingle<Core::UserData>();
        // The account is read when the platform asks, so it shows the values at logout and not
        // those of now. Once the user data is gone the result is empty instead of an account of
        // zeros.
        platform->playedAccount = [user]() -> std::optional<Core::PlatformManager::PlayedAccount> {
            const auto known = user.lock();
            if (!known) return std::nullopt;
            const Module::Account::AccountVO& account = known->Account;
            return Core::PlatformManager::PlayedAccount{account.userId,   account.name, account.level,
                                                        account.playerId, account.gold, account.vip};
        };
    }
    // The home-city check reads whether the player information and the first quest
    // list of this login have arrived.
    if (auto user = context.injectionBinder().GetInstance<Core::UserData>()) {
        // The ports are shared by the whole process. Both callbacks hold the user data by shared
        // pointer, so it lives at least as long as they stay set, and they read the flags afresh
        // at each call.
        Core::AppPorts& ports = Core::AppPorts::Current();
        ports.isAccountInfoInited = [user] { return user->isAccountInfoInited; };
        ports.isGameInfoInited = [user] { return user->isGameInfoInited; };
    }
    if (auto account = context.injectionBinder().GetInstance<Module::Account::AccountModel>()) {
        PlugHeroLevel(*account);
        account->showAvatar = [ui](const Core::PB::HeroAvatarConfig& avatar) {
            Module::UI::MenuManager* current = ui->Menus();
            if (!current) return;
            // The row stays in the configuration's table for the run.
            current->OpenMenu(int(Module::UI::MenuType::ItemGetAvatar),
                              [row = &avatar](Module::UI::Window& window) {
                                  // The window arrives as its base type, so the cast confirms it
                                  // really is the avatar window; any other is left unchanged.
                                  if (auto* shown = dynamic_cast<Module::Inventory::ItemGetAvatar*>(&window))
                                      shown->UpdateView(*row);
                              });
        };
        // The item store binds itself as the currency store once it is part of the client.
        Engine::InjectionBinder* binder = &context.injectionBinder();
        // The store is looked up when the port is called, not here, because it may be bound later
        // than this wiring. If none is bound by then, the call does nothing.
        Core::AppPorts::Current().initCurrencyItems = [account, binder] {
            if (auto store = binder->GetInstance<Module::Account::ICurrencyStore>())
                account->initCurrencyItems(*store);
        };
    }

    auto names = context.injectionBinder().GetInstance<Core::NameRandomize>();
    // Gathers what the login screens may ask for. The callbacks over the login, role and name
    // services copy the shared pointers and test them, so a missing service gives a null model, an
    // empty name or no action instead of a crash.
    Core::LoginViewLinks links;
    links.platform = inputs_.platform;
    links.loginModel = [login]() -> Core::LoginModel* { return login ? &login->Model() : nullptr; };
    links.roleModel = [roles]() -> Core::CreateRoleModel* { return roles ? &roles->Model() : nullptr; };
    links.randomName = [names](int sexId) { return names ? names->NextName(sexId) : std::string(); };
    links.sendRegister = [roles](const std::string& name, int sexId) {
        if (roles) roles->SendRegister(name, sexId);
    };
    links.roleWarnings = &Core::CreateRoleSignal::warningSignal;
    links.openAgreementView = [login] {
        if (login) login->CallOpenView();
    };
    // A finished real-name check starts the login; a platform login shows the login view.
    if (Core::PlatformSdkEvents* sdk = inputs_.platform ? inputs_.platform->sdkEvents : nullptr)
        links.realNameSignal = &sdk->realNameSignal;
    links.platformLoginSignal = context.injectionBinder().GetOrBindSingle<Core::PlatformLoginSignal>().get();
    if (inputs_.platform) links.prefs = inputs_.platform->prefs;
    // Finds the word filter that PlugSocial bound under this interface. If nothing is bound, the
    // forbidden check stays unset, which is different from a check that accepts every text.
    if (auto words = context.injectionBinder().GetInstance<Core::IHarmonyCheck>())
        links.forbidden = [words](const std::string& text) { return words->HarmonyCheck(text); };
    links.confirm = [](int id, const std::string& argument, std::function<void()> onOk) {
        AskSysmsg(id, {argument}, std::move(onOk));
    };
    if (Core::AudioClipManager* sound = inputs_.sound)
        links.playSound = [sound](const std::string& name) { sound->LoadAndPlayAudio(name); };
    if (Core::AssetManager* assets = inputs_.assets)
        links.assetUpdate = [assets] { return assets->Progress(); };
    // An edition switch takes effect at the next start: the client ends once its
    // preferences are written.
    if (Core::PlatformManager* platform = inputs_.platform)
        links.forcedQuit = [platform] { platform->StartRoutine(Core::AppQuitter::ForceQuit()); };
    // Puts the windows used since the constructor into the new view as well, so that the flow
    // keeps its alert and start-up windows when the early view is replaced.
    if (ui_->flowWindows) ui_->flowWindows->FillParts(links.flowView);
    links.flowView.menus = [ui] { return ui->Menus(); };
    // The links are moved away here, so anything still to be set on them has to come before this
    // line.
    Core::PlugLoginViews(flow, std::move(links));
}

// Sets up the word filter, chat, mail, the chat window's services and the identity source for the
// player's files. It runs first among the feature calls because role creation, the login's group
// joining and several features use what it binds or stores.
void ServiceWiring::PlugSocial(Core::ModuleContext& context) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto harmony = binder.GetOrBindSingle<Module::Harmony::HarmonyService>();
    // Binds the same object under its interface too, so code that asks only for the check gets the
    // very filter the mail broadcast uses.
    binder.BindValue<Core::IHarmonyCheck>(harmony);

    // Storing the service in Ui is also what makes SayInChat and the system messages' insertChat
    // callback start working.
    auto chat = ui_->chat = binder.GetOrBindSingle<Module::Chat::ChatService>();
    chat->prefs = inputs_.prefs;
    // The service may outlive this wiring while the sound manager does not, so the destructor sets
    // this pointer and the microphone's back to null.
    chat->Player().SetSoundManager(inputs_.sound);
    Module::Chat::VEKMicrophone::soundManager = inputs_.sound;
    // The voice codec is prepared once, with the sound manager that plays its messages.
    Module::Chat::AMR::Init();
    Module::UI::UiWiring* ui = ui_->wiring.get();
    // The window receives its arguments as std::any values in a fixed order, the tab and then the
    // player. An any_cast needs the exact stored type, so changing std::uint32_t or the shared_ptr
    // type here would make the receiver's cast fail at run time, not at compile time.
    chat->openChat = [ui](std::int32_t menuId, std::uint32_t tab,
                          std::shared_ptr<Module::CommonUI::CommonPlayer> player) {
        if (Module::UI::MenuManager* menus = ui->Menus())
            menus->OpenMenu(menuId, std::make_shared<std::vector<std::any>>(
                                        std::vector<std::any>{tab, std::move(player)}));
    };
    // Drops the message itself and passes on only the fact that there is one. The strip then reads
    // the lines again through the chatMessages callback set in PlugChatStrip.
    chat->chatInsertNewMsgSignal->AddListener([](const auto&) { ChatLineAdded().Dispatch(); });
    chat->formatMsg = [ui](int msgId, const Module::Chat::ChatArgs& args) {
        // Turns the chat's variant arguments into the formatter's type, keeping their order
        // because the text's placeholders go by position. The visitor is compiled for each type
        // the variant can hold, so a new type that FormatArg cannot take is reported by the
        // compiler.
        std::vector<Utils::FormatArg> values;
        for (const auto& arg : args)
            std::visit([&values](const auto& value) { values.emplace_back(value); }, arg);
        return ui->Sysmsg().FormatMsg(msgId, values);
    };

    // Kept in Ui as well as in the binder, which is what lets TakeMail reach it.
    auto mail = ui_->mail = binder.GetOrBindSingle<Core::MailManager>();
    mail->menuButtonMarkSignal = &Module::MainUI::HudWiring::MarkSignal();
    mail->itemFactory = std::make_shared<InventoryMailItems>();
    Core::AppPorts& ports = Core::AppPorts::Current();
    // Extends the port instead of replacing it. The old function is copied into the lambda before
    // the assignment, so it runs first and the mail's own data follows. The test is needed because
    // calling an empty std::function throws.
    ports.loadAccountLocalData = [before = ports.loadAccountLocalData, mail] {
        if (before) before();
        mail->initPersist();
    };
    // The plugged object may be absent or of another type, and the cast then gives null and mail
    // is left out of recovery. Otherwise recovery fetches the mail list again through this
    // callback.
    if (auto recover =
            std::dynamic_pointer_cast<Core::RecoverService>(Core::FlowServices::Current().recover.Plugged()))
        recover->SetModel(Core::RecoverService::Mail, [mail] { return mail->RequestMailList(true); });
    PlugMailbox(binder, *mail);

    // Fills the shared object first and publishes it through the current pointer at the end, so a
    // chat window that finds current set also finds the services that were available here.
    Module::Chat::ChatViewServices& chatWindow = Module::Chat::ChatViewServices::Shared();
    chatWindow.chatService = chat.get();
    chatWindow.prefs = inputs_.prefs;
    chatWindow.switchLogGM = [] {
        // Asked for at each use, so the switch does nothing while there is no log manager and
        // works once one exists.
        if (Module::DevTools::DebugLogManager* catcher = Module::DevTools::DebugLogManager::instance)
            catcher->SwitchLogGM();
    };
    chatWindow.hasRecordPermission = [] {
        return Core::PlatformService::instance().CheckTargetPermission(
            Module::Chat::ChatPanelView::kRecordPermission);
    };
    // The answer reads the opposite way to a permission: true means the real-name panel was opened
    // and the chat action should stop, false means it may go on. Without SDK events the gate stays
    // unset.
    if (Core::PlatformSdkEvents* sdk = inputs_.platform ? inputs_.platform->sdkEvents : nullptr)
        chatWindow.realNameGate = [sdk](int panelType) {
            if (!sdk->IsOpenRealNamePanel(panelType)) return false;
            sdk->OpenRealNamePanel();
            return true;
        };
    Module::Chat::ChatViewServices::current = &chatWindow;

    // The log manager gets a raw pointer, so it relies on the context keeping the persist service
    // alive.
    if (Module::DevTools::DebugLogManager* catcher = Module::DevTools::DebugLogManager::instance)
        catcher->persistService = binder.GetInstance<Core::PersistService>().get();
    // The player folder belongs to the signed-in lord on the chosen server; without this
    // source no per-player file could be written.
    if (const auto persist = binder.GetInstance<Core::PersistService>()) {
        const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
        // An identity needs a signed-in lord and a chosen server together. A player id of 0, gone
        // user data or no current server gives an empty result, so no folder is named after half
        // an identity. It is worked out on each call and so follows a change of lord or server.
        persist->SetIdentitySource([user]() -> std::optional<Core::PlayerServerIdentity> {
            const auto known = user.lock();
            const Core::PlatformManager* platform = Core::PlatformManager::instance;
            const Core::ServerVO* server = platform ? platform->CurrentServerVO() : nullptr;
            if (!known || known->Account.playerId == 0 || !server) return std::nullopt;
            return Core::PlayerServerIdentity{known->Account.playerId, server->name, server->subId};
        });
    }
}

// Fills the mailbox window's services and those of the send-mail window. Each set is published
// through its current pointer only after its fields are assigned.
void ServiceWiring::PlugMailbox(Engine::InjectionBinder& binder, Core::MailManager& mail) {
    Module::Mail::MailViewServices& mailbox = Module::Mail::MailViewServices::Shared();
    mailbox.mailManager = &mail;
    std::weak_ptr<Core::UserData> user = binder.GetInstance<Core::UserData>();
    // Reads the level at each call through a weak reference, so a level gained while the client
    // runs counts, and gives 0 once the user data is gone.
    mailbox.playerLevel = [user] {
        const auto known = user.lock();
        return known ? static_cast<int>(known->Account.level) : 0;
    };
    // Looks the table up on each call, so a configuration loaded after this wiring is used. The
    // local shared pointer keeps the table alive while the value is read; with no manager a null
    // table is passed to ConstVars.
    mailbox.takeAllLevel = [] {
        Core::ConfigManager* configs = Core::ConfigManager::instance;
        const auto table = configs ? configs->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
        return Core::ConstVars(table.get()).GetIntValue(kTakeAllLevelConst);
    };
    Module::UI::UiWiring* ui = ui_->wiring.get();
    // Is given a way to ask for the window manager instead of the manager itself, so a reward
    // shown late meets a null and not a stale pointer.
    mailbox.showReward = Module::Mail::ItemGetReward([ui] { return ui->Menus(); });
    mailbox.itemLook = &Module::Mail::ItemFactoryLook;
    Module::Mail::MailViewServices::current = &mailbox;

    Module::Mail::SendMailServices& broadcast = Module::Mail::SendMailServices::Shared();
    broadcast.packetManager = inputs_.packets;
    std::weak_ptr<Module::Harmony::HarmonyService> harmony =
        binder.GetInstance<Module::Harmony::HarmonyService>();
    // With the filter gone the text is returned as it came, so the broadcast is still possible but
    // unfiltered.
    broadcast.harmonyReplace = [harmony](const std::string& text) {
        const auto filter = harmony.lock();
        return filter ? filter->HarmonyReplace(text) : text;
    };
    Module::Mail::SendMailServices::current = &broadcast;
}

// Must run after PlugSocial: the weak reference is taken from ui_->chat here, and one taken from a
// null pointer would stay empty for good, leaving the strip without lines.
void ServiceWiring::PlugChatStrip() {
    Module::MainUI::HudServices& services = Module::MainUI::HudServices::Shared();
    std::weak_ptr<Module::Chat::ChatService> weak = ui_->chat;
    services.chatMessages = [weak](int channel) {
        // The lines are copied out, so the strip holds no reference into the chat model's lists,
        // which may change with the next message. A gone service and a channel without a list both
        // give an empty result.
        std::vector<Module::MainUI::SpeedChatMessage> lines;
        const auto chat = weak.lock();
        if (!chat) return lines;
        const auto& lists = chat->Model().msgVOListDict;
        const auto it = lists.find(static_cast<std::uint32_t>(channel));
        if (it == lists.end()) return lines;
        for (const auto& line : it->second) {
            // The faction is 0 when a line names no limiting player. A line whose limitplayer has
            // faction 2 gives 2, and one without a limitplayer gives 0.
            lines.push_back({.index = line->idx,
                             .channel = static_cast<int>(line->channel),
                             .isNotice = line->isNotice,
                             .faction = line->limitplayer ? static_cast<int>(line->limitplayer->faction) : 0,
                             .chatStr = line->chatStr()});
        }
        return lines;
    };
    services.chatAudioMute = [weak](bool mute) {
        if (const auto chat = weak.lock()) chat->ChatAudioMute(mute);
    };
    // A raw address is enough here because the signal is a static that lasts for the whole run.
    services.chatInsertNewMsgSignal = &ChatLineAdded();
}

// Sets the clock's hooks, binds the mark signal and then makes the HUD, in that order, before the
// HUD's ports and the item tips are plugged in.
void ServiceWiring::PlugHud(Core::ModuleContext& context) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    Module::UI::UiWiring* ui = ui_->wiring.get();
    // The day-update message reaches every service through the context's two daily
    // signals; the HUD chains its own after them.
    if (Core::TimeManager* time = inputs_.time) {
        // Plain assignments, so they have to come before the HUD is made: the HUD adds its own
        // handlers behind these, and assigning afterwards would throw its handlers away.
        time->passday = DispatchThroughContext<Core::PassDaySignal>(binder);
        time->vipDataChange = DispatchThroughContext<Core::VipDataChangeSignal>(binder);
    }
    // The context's menu-button marks are the HUD's own, so services and scripts that
    // take the mark signal from the context reach the buttons.
    binder.BindValue(Module::MainUI::HudWiring::MarkSignal());
    // Before the data initialisation resolves its list, which holds the HUD's service.
    ui_->hud = std::make_unique<Module::MainUI::HudWiring>(Module::MainUI::HudWiringInputs{
        .menus = ui->Menus(),
        .config = inputs_.config,
        .packets = inputs_.packets,
        .time = inputs_.time,
        .userData = binder.GetOrBindSingle<Core::UserData>().get(),
        .currencyChange = binder.GetOrBindSingle<Core::UserCurrencyChangeSignal>().get(),
        .infoInit = binder.GetOrBindSingle<Core::UserInfoInitSignal>().get(),
        .infoChange = binder.GetOrBindSingle<Core::UserInfoChangeSignal>().get(),
        .voucherChange = binder.GetOrBindSingle<Core::UserVoucherChangeSignal>().get(),
        .openVipPanel =
            [] {
                // Checked at the click, because the VIP service may not exist yet when the HUD is
                // made. Until it does, the click has no effect.
                if (Module::Vip::VipService::instance) Module::Vip::VipService::instance->OpenVipPanel();
            },
        .loadTemplate = [ui](const std::string& name) { return ui->Templates().Cached(name); }});
    // Takes the HUD by reference, so it has to follow its creation above.
    PlugHudPorts(binder, inputs_.platform, *ui_->hud);
    PlugItemTips(binder);
}

} // namespace Vek::App
