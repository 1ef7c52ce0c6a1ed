/*
 * Fills the callback ports of the schedule, quests, sign-in, advice and timed activities, so that
 * those features reach the windows, the platform, the clock and the player's data. The Plug
 * functions take shared services from the injection binder and store lambdas in port objects, to
 * be called later. Binder models are captured weakly and answer with zero, false or nothing once
 * gone, whereas windows, platform, clock and city are raw pointers that must outlive the ports.
 * Sign-in copies a port which the quests' step sets, so the order of the steps matters.
 */
#include "ActivityWiring.h"

#include "SysmsgPorts.h"
#include "activities/daily/AdviceInjectables.h"
#include "activities/daily/AdviceManager.h"
#include "activities/daily/AdviceTables.h"
#include "activities/quests/QuestConfig.h"
#include "activities/quests/QuestInjectables.h"
#include "activities/quests/QuestPorts.h"
#include "activities/schedule/ActControlConfig.h"
#include "activities/schedule/ActControlService.h"
#include "activities/schedule/ActControlSignal.h"
#include "activities/shop/vip/VipService.h"
#include "activities/shop/vip/VipTables.h"
#include "activities/signin/RegisterManager.h"
#include "activities/signin/RegisterPorts.h"
#include "activities/signin/SignInInjectables.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActTables.h"
#include "activities/timed/views/TimedViewComponents.h"
#include "core/CallUtil.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/prefs/PrefStore.h"
#include "flow/FlowServices.h"
#include "flow/RecoverService.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/UserHeroData.h"
#include "hud/HudRegistration.h"
#include "hud/HudServices.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemTipsOpener.h"
#include "items/core/ItemTools.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformSdkEvents.h"
#include "platform/PlatformService.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/lord/LordPorts.h"
#include "player/lord/LordServices.h"
#include "player/lord/SystemSetPersist.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"
#include "ui/util/ClassUtil.h"
#include "widgets/icons/ItemTipsTarget.h"

#include <chrono>

namespace Vek::App {
namespace {

namespace Act = Module::Activity;
using Module::Inventory::ItemPtr;

// Null comes back for a missing platform, a missing service and a service of another class alike,
// so one test of the result covers all three for the callers below.
Core::PlatformService* Service(Core::PlatformManager* platform) {
    return platform ? dynamic_cast<Core::PlatformService*>(platform->service.get()) : nullptr;
}

// The item-get window with these items; `onClosed` runs when it closes.
void ShowItemGet(Module::UI::UiWiring* windows, std::vector<ItemPtr> items, std::function<void()> onClosed) {
    // The menu manager is asked for at each call rather than kept, because the wiring may not have
    // one yet. Without it no window opens and `onClosed` does not run.
    Module::UI::MenuManager* menus = windows->Menus();
    if (!menus) return;
    menus->OpenMenu(Module::Inventory::ItemGetView::kMenuId,
                    [items = std::move(items), onClosed = std::move(onClosed)](Module::UI::Window& window) {
                        // The opener hands over the base window type. If the cast fails, the list
                        // is not filled and `onClosed` is not attached.
                        auto* view = dynamic_cast<Module::Inventory::ItemGetView*>(&window);
                        if (!view) return;
                        view->UpdateViewList(items);
                        if (onClosed) view->CloseOnce(onClosed);
                    });
}

// The items of packed item words, of the keys of owned item instances and of the uids of
// owned heroes (absent keys and heroes skipped).
std::vector<ItemPtr> GainedItems(const std::weak_ptr<Module::Inventory::ItemModel>& items,
                                 const std::vector<std::uint64_t>& words,
                                 const std::vector<std::uint32_t>& keys,
                                 const std::vector<std::uint32_t>& heroes = {}) {
    // The result keeps a fixed order: made items first, then owned instances, then heroes, each
    // group in the order of its input.
    std::vector<ItemPtr> gained;
    // Without a factory only the packed words are skipped; the keys and heroes below are still
    // resolved. A word the factory makes nothing of is left out, so the result can be shorter than
    // the input.
    if (auto* factory = Module::Inventory::ItemFactory::instance.get())
        for (const std::uint64_t word : words)
            if (auto item = factory->MakeItem(word)) gained.push_back(std::move(item));
    // Keys and heroes need the live inventory, so both are skipped once the model has gone. The
    // words need only the factory.
    if (const auto model = items.lock()) {
        for (const std::uint32_t key : keys)
            if (auto item = model->Item(key)) gained.push_back(std::move(item));
        model->AddHeroes(gained, heroes);
    }
    return gained;
}

// Gives the schedule its clock and push calls, then points the system settings' ports back at the
// schedule. Both sides reach the stored switches and the service at call time, so neither has to
// exist in full while this runs.
void PlugSchedule(Engine::InjectionBinder& binder, Core::PlatformManager* platform, Core::TimeManager* time) {
    auto schedule = binder.GetOrBindSingle<Act::ActControlService>();
    schedule->timeManager = time;
    Act::SchedulePorts& ports = schedule->ports;
    // The system settings' stored switches, one map for the schedule and the settings' rows.
    const auto persist = [] {
        // Looked up on every call, since the lord services may be created or replaced after the
        // plugging. Null means there are no stored switches to reach.
        Module::LordInfo::LordServices* lord = Module::LordInfo::LordServices::current;
        return lord ? lord->systemSetPersist.get() : nullptr;
    };
    ports.loadPushSwitches = [persist] {
        if (Module::LordInfo::SystemSetPersist* stored = persist()) stored->Load();
    };
    // Returns the address of the stored map itself, not a copy, so callers see later changes and
    // must not keep the pointer beyond the store. It is null while `persist` is empty, which makes
    // loading the switches first worthwhile.
    ports.pushSwitches = [persist]() -> const std::map<int, bool>* {
        Module::LordInfo::SystemSetPersist* stored = persist();
        return stored && stored->persist ? &*stored->persist : nullptr;
    };
    ports.startPush = [platform] {
        if (Core::PlatformService* service = Service(platform)) service->StartPush();
    };
    ports.setPushTags = [platform](const std::vector<std::string>& tags) {
        if (Core::PlatformService* service = Service(platform)) service->SetPushTags(tags);
    };
    ports.setPushAlias = [platform](const std::string& alias) {
        if (Core::PlatformService* service = Service(platform)) service->SetPushAlias(alias);
    };
    // Read from the login data at call time, so an account change is followed. Before login data
    // exists the answer is an empty string.
    ports.accountUid = [platform] {
        return platform && platform->mLoginData ? platform->mLoginData->Current().uid : std::string();
    };
    ports.channelId = [platform] {
        return platform && platform->mLoginData ? platform->mLoginData->channelId_SDK : std::string();
    };
    // The system settings list the schedule's push switches and report a change.
    Module::LordInfo::LordPorts& lord = Module::LordInfo::LordPorts::Current();
    // The settings' ports are shared and may outlast the schedule, so they hold it weakly and do
    // not prolong its life.
    const std::weak_ptr<Act::ActControlService> weak = schedule;
    lord.pushList = [weak] {
        std::vector<Module::LordInfo::PushVO> entries;
        const auto alive = weak.lock();
        // A service that has gone and a service without a push list both end in an empty list for
        // the settings.
        const std::vector<Act::PushVO>* pushes = alive ? alive->PushVOs() : nullptr;
        if (!pushes) return entries;
        // The rows are built afresh on each call, so a switch reads as it stands now. A push
        // without a config row is still listed, with an empty title.
        for (const Act::PushVO& push : *pushes)
            entries.push_back({.activityId = push.actId,
                               .isOn = push.isPushOpen,
                               .title = push.config ? push.config->pushTitle() : std::string()});
        return entries;
    };
    // The signal carries neither the activity nor the new state; listeners have to read the
    // switches again themselves.
    lord.pushChanged = [] { Act::ActControlSignal::localNotificaitonChangeSignal.Dispatch(); };
}

// Sets the quests' shared ports. It has to run before PlugSignIn, which takes `markMenu` from
// here. The window tests answer false when there is no menu manager, so a quest does not count a
// menu as open or a level as reached then.
void PlugQuestPorts(Engine::InjectionBinder& binder, Module::UI::UiWiring* windows,
                    Core::PlatformManager* platform) {
    const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    const std::weak_ptr<Module::Inventory::ItemModel> items =
        binder.GetOrBindSingle<Module::Inventory::ItemModel>();
    Act::QuestPorts& ports = Act::QuestPorts::Current();
    ports.checkLevel = [windows](int level) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->checkLevel(level);
    };
    // With no platform the player counts as a guest, unlike the other platform tests in this file
    // that fall back to false.
    ports.isGuest = [platform] { return !platform || platform->isGuest(); };
    // Level 0 stands for absent user data, so a quest with a minimum level of 1 or more stays out
    // of reach until the data is there.
    ports.lordLevel = [user] {
        const auto known = user.lock();
        return known ? static_cast<int>(known->Account.level) : 0;
    };
    // Sent through the HUD's signal with the red-point kind; `on` travels as the value, so the
    // same port both sets and clears the mark.
    ports.markMenu = [](int menu, bool on) {
        Module::MainUI::HudWiring::MarkSignal().Dispatch(menu, on, Module::MainUI::MenuButtonMark::RedPoint);
    };
    // The rewards come by value, so the conversion can work on this local copy through its address
    // without touching the caller's list.
    ports.showRewards = [windows](std::vector<Module::Inventory::ItemNum> rewards,
                                  std::function<void()> onClosed) {
        ShowItemGet(windows, Module::Inventory::ItemTools::ItemNumsToItemList(&rewards), std::move(onClosed));
    };
    ports.delay = [](std::function<void()> call, float seconds) {
        Core::CallUtil::Instance().SetTimeOut(std::move(call), seconds);
    };
    // The item may be one made for the question and not one that is owned, so the answer rests on
    // its Count and not on whether an item came back.
    ports.itemCount = [items](int id) {
        const auto model = items.lock();
        const ItemPtr item = model ? model->GetItemOrMake(id) : nullptr;
        return item ? static_cast<int>(item->Count()) : 0;
    };
    // This test and the quiet one below differ only in the second argument: here it is true, there
    // it is left at its default.
    ports.checkMenuOpen = [windows](int menu) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckMenuOpen(menu, true);
    };
    ports.checkMenuOpenQuiet = [windows](int menu) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckMenuOpen(menu);
    };
    // Full screen means `showType` 0 in the menu's config row. A menu without a row is reported as
    // not full screen: showType 0 gives true, showType 2 gives false, no row gives false.
    ports.isFullScreen = [windows](int menu) {
        Module::UI::MenuManager* menus = windows->Menus();
        const Module::UI::MenuConfig* row = menus ? menus->GetMenuConfig(menu) : nullptr;
        return row && row->showType == 0;
    };
    // An empty list goes through the plain overload, so the window is opened without parameters
    // instead of with an empty parameter list.
    ports.openMenu = [windows](int menu, std::vector<std::any> parameters) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        if (parameters.empty())
            menus->OpenMenu(menu);
        else
            menus->OpenMenu(menu, std::make_shared<std::vector<std::any>>(std::move(parameters)));
    };
    // Here the arguments are wrapped even when empty, because this overload also names the method
    // they are meant for.
    ports.openMenuWith = [windows](int menu, std::string method, std::vector<std::any> arguments) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(menu, std::move(method),
                            std::make_shared<std::vector<std::any>>(std::move(arguments)));
    };
    ports.closeMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu);
    };
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
}

// The item tip (menu 91) of an item and count anchored at a cell, and its closing.
void ShowItemTips(Module::UI::UiWiring* windows, int itemId, int count, Engine::GameObject* anchor,
                  int hideFlag) {
    if (Module::UI::MenuManager* menus = windows->Menus())
        Module::Inventory::OpenItemTips(*menus, itemId, count, anchor, hideFlag);
}

// Closes by menu id, so it needs no reference to the tip that was opened or to its anchor.
void HideItemTips(Module::UI::UiWiring* windows) {
    if (Module::UI::MenuManager* menus = windows->Menus())
        menus->CloseMenu(Module::UI::MenuType::ItemTipsView);
}

// Sets the sign-in's ports. Apart from the mark, which is shared with the quests, the callbacks
// are its own and do not depend on the other Plug steps.
void PlugSignIn(Engine::InjectionBinder& binder, Module::UI::UiWiring* windows,
                Core::PlatformManager* platform, Core::TimeManager* time) {
    // Copied at this moment, so PlugQuestPorts must already have run; otherwise an empty callback
    // would be taken over and the sign-in could not set its mark.
    binder.GetOrBindSingle<Act::RegisterManager>()->markMenu = Act::QuestPorts::Current().markMenu;
    const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    const std::weak_ptr<Module::Inventory::ItemModel> items =
        binder.GetOrBindSingle<Module::Inventory::ItemModel>();
    Act::RegisterPorts& ports = Act::RegisterPorts::Current();
    // No heroes are passed, so the default empty list applies. The window is opened even if no
    // item could be resolved, unlike the timed activities' port of the same name.
    ports.showItems = [windows, items](std::vector<std::uint64_t> words, std::vector<std::uint32_t> keys,
                                       std::function<void()> onClosed) {
        ShowItemGet(windows, GainedItems(items, words, keys), std::move(onClosed));
    };
    ports.lordLevel = [user] {
        const auto known = user.lock();
        return known ? static_cast<int>(known->Account.level) : 0;
    };
    ports.vipLevel = [user] {
        const auto known = user.lock();
        return known ? static_cast<int>(known->Account.vip) : 0;
    };
    ports.isEditionMode = [platform] { return platform && platform->IserotSAveRC(); };
    // The time is cut to whole days and split into calendar parts, with months counted from 1. A
    // clock at 15 March 2024, 18:30, gives {2024, 3}. Without a time manager the default time is
    // used, which is the epoch, so the answer is {1970, 1}.
    ports.serverYearMonth = [time] {
        const Core::DateTime now = time ? time->RealDateTime() : Core::DateTime{};
        const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(now)};
        return std::pair<int, int>{static_cast<int>(day.year()),
                                   static_cast<int>(static_cast<unsigned>(day.month()))};
    };
    ports.confirm = AskSysmsg;
    ports.openMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu);
    };
    // The sign-in has no use for the hide flag and passes 0; the timed activities hand theirs
    // through to the same helper.
    ports.showTips = [windows](int itemId, int count, Engine::GameObject* anchor) {
        ShowItemTips(windows, itemId, count, anchor, 0);
    };
    ports.hideTips = [windows] { HideItemTips(windows); };
}

// Links the advice manager to the city and the HUD. The HUD's button asks the manager on each
// call, and gets false once the manager has gone.
void PlugAdvice(Engine::InjectionBinder& binder, Module::ImperialCity::ImperialCityService* city) {
    auto advice = binder.GetOrBindSingle<Act::AdviceManager>();
    // Without a city the two structure ports stay as they were, so the advice manager must allow
    // for them being unset.
    if (city) {
        advice->city.addStructureHideMenu = [city](int menu) { city->AddStructureHideMenu(menu); };
        advice->city.removeStructureHideMenu = [city](int menu) { city->RemoveStructureHideMenu(menu); };
    }
    const std::weak_ptr<Act::AdviceManager> weak = advice;
    Module::MainUI::HudServices::Shared().adviceIsShowMenuButton = [weak] {
        const auto alive = weak.lock();
        return alive && alive->IsShowMenuButton();
    };
}

// Sets the ports that live inside the timed activities' model. Since the model owns them, a lambda
// holding the model strongly would keep it alive for good; the listeners at the end therefore hold
// it weakly.
void PlugTimedActivities(Engine::InjectionBinder& binder, Module::UI::UiWiring* windows,
                         Core::PlatformManager* platform, Core::TimeManager* time) {
    auto model = binder.GetOrBindSingle<Act::OpenActModel>();
    model->timeManager = time;
    const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    Act::OpenActPorts& ports = model->ports;
    const std::weak_ptr<Module::Inventory::ItemModel> items =
        binder.GetOrBindSingle<Module::Inventory::ItemModel>();
    // Heroes granted come back as roster uids, shown as the roster's hero items.
    ports.showItems = [windows, items](std::vector<std::uint64_t> words, std::vector<std::uint32_t> keys,
                                       std::vector<std::uint32_t> heroes, std::function<void()> onClosed) {
        std::vector<ItemPtr> gained = GainedItems(items, words, keys, heroes);
        // False tells the caller that there was nothing to show. No window opens then and
        // `onClosed` is not run, so the caller must carry on by itself. True says the window was
        // asked for.
        if (gained.empty()) return false;
        ShowItemGet(windows, std::move(gained), std::move(onClosed));
        return true;
    };
    ports.showSysmsg = ShowSysmsg;
    // 0 means there is no clock, not a real server time.
    ports.serverNow = [time] { return time ? time->RealTimeStamp() : 0u; };
    // The default is 0, so a key that was never saved and a key saved as 0 cannot be told apart.
    ports.loadInt = [](const std::string& key) { return Engine::Prefs::GetInt(key, 0); };
    ports.saveInt = [](const std::string& key, int value) { Engine::Prefs::Store().SetInt(key, value); };
    model->passDaySignal = binder.GetOrBindSingle<Core::PassDaySignal>();
    ports.isFlag1Mode = [platform] { return platform && platform->IserotSAveRC(); };
    // A missing platform counts as top-up being open, the opposite fallback to the flag test
    // above.
    ports.isOpenTopup = [platform] { return !platform || platform->IsOpenTopup(); };
    ports.channelId = [platform] {
        return platform && platform->mLoginData ? platform->mLoginData->channelId_SDK : std::string();
    };
    // Both marks are sent on every call, false ones included, so a call states the button's whole
    // condition: (true, false) sets the red point and clears the new word.
    ports.markButton = [](bool redPoint, bool newWord) {
        auto& marks = Module::MainUI::HudWiring::MarkSignal();
        marks.Dispatch(Act::OpenActModel::kMenuId, redPoint, Module::MainUI::MenuButtonMark::RedPoint);
        marks.Dispatch(Act::OpenActModel::kMenuId, newWord, Module::MainUI::MenuButtonMark::WordNew);
    };
    ports.accessToken = [platform] {
        Core::PlatformService* service = Service(platform);
        return service ? service->GetAccessToken() : std::string();
    };
    ports.setServerOpenDay = [user](std::uint32_t day) {
        if (const auto known = user.lock()) known->serverOpenDay = static_cast<int>(day);
    };
    ports.serverOpenDay = [user] {
        const auto known = user.lock();
        return known ? known->serverOpenDay : 0;
    };
    ports.storePhoneNumber = [user](const std::string& phone) {
        if (const auto known = user.lock()) known->Account.phoneNumber = phone;
    };
    // -1 stands for no platform, which keeps it apart from a site numbered 0.
    ports.accountSite = [platform] { return platform ? platform->AccountSite() : -1; };
    ports.setAccountSite = [platform](int site) {
        if (platform) platform->SetAccountSite(site);
    };
    // Opens the platform's user centre only if the service supports one and a platform account is
    // logged in. False means nothing was opened.
    ports.openUserCenter = [platform, user] {
        Core::PlatformService* service = Service(platform);
        // A non-null service can only have come from a non-null platform, which is why `platform`
        // is used here and below without a test of its own.
        if (!service || !service->IsSupportPlatformCenter() || !platform->isPlatformAccountLogined)
            return false;
        const auto known = user.lock();
        // The server id is passed as text. Missing user data or server data become empty strings
        // and do not stop the opening.
        service->OpenPlatformCenter(std::to_string(platform->ServerId()), known ? known->Account.name : "",
                                    platform->mServerData ? platform->mServerData->revision : std::string());
        return true;
    };
    // The hero is made from its id just to read the name and card, so it need not be in the
    // roster. Ids of 0 or less, and ids nothing is made for, give an empty PollHero.
    ports.pollHero = [](int heroId) {
        const auto hero = heroId > 0 ? Module::Hero::HeroManager::createHero(heroId) : nullptr;
        return hero ? Act::OpenActPorts::PollHero{hero->config.name(), hero->AssetCard()}
                    : Act::OpenActPorts::PollHero{};
    };
    ports.delay = [](std::function<void()> call, float seconds) {
        Core::CallUtil::Instance().SetTimeOut(std::move(call), seconds);
    };
    ports.boundPhoneNumber = [user] {
        const auto known = user.lock();
        return known ? known->Account.phoneNumber : std::string();
    };
    ports.lordLevel = [user] {
        const auto known = user.lock();
        return known ? static_cast<int>(known->Account.level) : 0;
    };
    ports.vipLevel = [user] {
        const auto known = user.lock();
        return known ? static_cast<int>(known->Account.vip) : 0;
    };
    ports.openMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu);
    };
    ports.closeMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu);
    };
    ports.copyText = [](const std::string& text) { Utils::CopyUtil::CopyText(text); };
    ports.showTips = [windows](int itemId, int count, Engine::GameObject* anchor, int hideFlag) {
        ShowItemTips(windows, itemId, count, anchor, hideFlag);
    };
    ports.hideTips = [windows] { HideItemTips(windows); };
    // The opened window is handed to the caller's function, which lets an activity fill a window
    // that this wiring knows nothing about.
    ports.openWindow = [windows](int menu, std::function<void(Module::UI::Window&)> onOpen) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu, std::move(onOpen));
    };
    // Without the VIP service the request is dropped and `onConfirmed` does not run.
    ports.topupByItemId = [](int itemId, std::function<void()> onConfirmed) {
        if (Module::Vip::VipService::instance)
            Module::Vip::VipService::instance->TopupByItemId(itemId, std::move(onConfirmed));
    };
    // Copies four fields of the VIP table's row into the core struct, so callers depend neither on
    // the shop's types nor on the row's lifetime. No service, no table and no row all give an
    // empty optional.
    ports.topupRow = [](int itemId) -> std::optional<Core::TopupConfig> {
        Module::Vip::VipService* vip = Module::Vip::VipService::instance;
        Module::Vip::TopupConfigSet* table = vip ? vip->TopupConfigSet_() : nullptr;
        const Module::Vip::TopupConfig* row = table ? (*table)[itemId] : nullptr;
        if (!row) return std::nullopt;
        return Core::TopupConfig{
            .price = row->price(), .idx = row->idx(), .mtype = row->mtype(), .itemId = row->itemId()};
    };
    // Unlike the callbacks, this pointer is settled once, here: the platform's SDK events must
    // exist by now, or the port stays null. The signal must also outlive the model that uses it.
    ports.topupResults = platform && platform->sdkEvents ? &platform->sdkEvents->topupResultSignal : nullptr;
    // Returns a snapshot of name, asset, count and type, so a later change to the item is not seen
    // through it. The type id is 0 when the item has no type row.
    ports.ownedItem = [items](int itemId) -> std::optional<Act::OpenActPorts::OwnedItem> {
        const auto held = items.lock();
        const ItemPtr item = held ? held->GetItemOrMake(itemId) : nullptr;
        if (!item) return std::nullopt;
        const auto* type = item->TypeConfig();
        return Act::OpenActPorts::OwnedItem{item->FullName(), item->AssetName(), item->Count(),
                                            type ? type->typeId() : 0};
    };
    // Heroes of an id that an exchange may take or that count as a festival currency; both
    // only idle ones.
    const auto countHeroes = [](int heroId, bool (*qualifies)(const Module::Hero::HeroInfo&)) {
        // Walks the whole roster and lets `qualifies` decide on heroes that already match in id
        // and are idle. With three heroes of id 40, one idle and qualifying, one idle but refused
        // and one busy, the count is 1.
        const Module::Hero::UserHeroData* roster = Module::Hero::UserHeroData::instance;
        if (!roster) return 0;
        int count = 0;
        // The null test comes first because the later tests read through the pointer; `qualifies`
        // is thus only given a hero that exists.
        for (const auto& hero : roster->GetAllRef())
            if (hero && static_cast<int>(hero->config.id()) == heroId &&
                hero->state() == Module::CommonUI::HeroState::Idle && qualifies(*hero))
                ++count;
        return count;
    };
    ports.heroMaterials = [countHeroes](int heroId) {
        return countHeroes(heroId, [](const Module::Hero::HeroInfo& hero) { return !hero.isReinforce(); });
    };
    // Stricter in another way than the materials: legends are refused and `upstepLevel` must be
    // below 1, but reinforcement is not looked at. The same hero can count for one port and not
    // for the other.
    ports.heroCurrency = [countHeroes](int heroId) {
        return countHeroes(heroId, [](const Module::Hero::HeroInfo& hero) {
            return !hero.isLegend() && hero.upstepLevel() < 1;
        });
    };
    // Makes a throwaway item from the bare id to reach its type row, so the answer does not depend
    // on what the player owns. An id that yields no Item, or one without a type row, gives an
    // empty optional rather than a 0 that could pass for a value.
    ports.itemRough = [](int itemId) -> std::optional<int> {
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        const auto item = std::dynamic_pointer_cast<Module::Inventory::Item>(
            factory ? factory->MakeItem(static_cast<std::uint32_t>(itemId)) : nullptr);
        if (!item || !item->TypeConfig()) return std::nullopt;
        return item->TypeConfig()->rough();
    };
    // Read from the config row of the player's present VIP level, so it follows a level change at
    // the next call. 0 covers a missing service, user or row.
    ports.vipTurnTableCount = [user] {
        Module::Vip::VipService* vip = Module::Vip::VipService::instance;
        const auto known = user.lock();
        const auto* row = vip && known ? vip->GetVIPConfig(static_cast<int>(known->Account.vip)) : nullptr;
        return row ? row->turnTableCount() : 0;
    };
    ports.gold = [user] {
        const auto known = user.lock();
        return known ? known->Account.gold : std::int64_t(0);
    };
    // Hands on `vipMonthEnd` as the VIP model holds it; the current time is not subtracted here.
    ports.monthCardSeconds = [] {
        Module::Vip::VipService* vip = Module::Vip::VipService::instance;
        return vip ? vip->Model().vipMonthEnd : 0u;
    };
    ports.battlePoints = [] {
        return Module::Hero::UserHeroData::instance
                   ? Module::Hero::UserHeroData::instance->TotalBattlePoints()
                   : std::uint64_t(0);
    };
    // The heroes' wiring runs first and binds the roster's signal.
    const std::weak_ptr<Act::OpenActModel> battleListener = model;
    // The listener stays on the signal after the model has gone and then does nothing, because it
    // holds the model weakly.
    binder.GetOrBindSingle<Module::Hero::TotalBattlePointsChangeSignal>()->AddListener([battleListener] {
        if (const auto alive = battleListener.lock()) alive->showPanel();
    });
    // The cast yields null when no service is plugged or it is of another class, and the
    // activities are then not registered for recovery. The flow services must therefore be plugged
    // before this step.
    if (auto recover = std::dynamic_pointer_cast<Core::RecoverService>(
            Core::FlowServices::Current().recover.Plugged())) {
        const std::weak_ptr<Act::OpenActModel> weak = model;
        // The callback passes on the result of Sync, and false once the model has gone, so a
        // vanished model is not reported as synchronised.
        recover->SetModel(Core::RecoverService::Activity, [weak] {
            const auto alive = weak.lock();
            return alive && alive->Sync();
        });
    }
}

} // namespace

// The table registrars are handed over as function pointers for the config manager to run, while
// the template components are registered on the spot.
void RegisterActivityParts() {
    Core::ConfigManager::AddRegistrar(&Act::RegisterScheduleTables);
    Core::ConfigManager::AddRegistrar(&Act::RegisterQuestTables);
    Core::ConfigManager::AddRegistrar(&Act::RegisterSignInTables);
    Core::ConfigManager::AddRegistrar(&Act::RegisterAdviceTables);
    Core::ConfigManager::AddRegistrar(&Act::RegisterTimedActivityTables);
    Act::RegisterQuestTemplateComponents();
    Act::RegisterSignInTemplateComponents();
    Act::RegisterAdviceTemplateComponents();
    Act::RegisterTimedActivityTemplateComponents();
}

// Runs the Plug steps in order; the quests must come before the sign-in. The address of `ui` is
// stored in many callbacks, so it has to outlive them, as do the platform, clock and city, which
// may be null.
void PlugActivities(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::PlatformManager* platform,
                    Core::TimeManager* time, Module::ImperialCity::ImperialCityService* city) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    PlugSchedule(binder, platform, time);
    PlugQuestPorts(binder, &ui, platform);
    PlugSignIn(binder, &ui, platform, time);
    PlugAdvice(binder, city);
    PlugTimedActivities(binder, &ui, platform, time);
}

} // namespace Vek::App
