/*
 * Connects the siege service and its windows to the client by filling structs of callbacks. The
 * two Register functions need no context; PlugSiege then takes the SiegeManager from the injection
 * binder and passes it to the helpers above it. The service, user, login and battle objects are
 * captured as weak pointers, so a stored callback does not keep them alive, and once they are gone
 * it does nothing or answers with a neutral value. The UiWiring is captured as a raw pointer, so
 * it must outlive the callbacks.
 */
#include "SiegeWiring.h"

#include "GameTextData.h"
#include "activities/daily/DailyPorts.h"
#include "activities/quests/QuestPorts.h"
#include "activities/shop/vip/VipService.h"
#include "battle/core/service/BattleManager.h"
#include "core/CallUtil.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "flow/FlowServices.h"
#include "flow/RecoverService.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "login/LoginService.h"
#include "platform/ScreenManager.h"
#include "player/account/UserData.h"
#include "player/cityview/CityFeaturePorts.h"
#include "proto/SingleItemType.h"
#include "pvp/siege/model/SiegeInjectables.h"
#include "pvp/siege/model/SiegeManager.h"
#include "pvp/siege/tables/SiegeTables.h"
#include "pvp/siege/view/SiegeViewKit.h"
#include "pvp/siege/view/SiegeWindows.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

#include <random>

namespace Vek::App {
namespace {

namespace NW = Module::NationWar;
using Module::Inventory::ItemFactory;

// Makes a temporary item from which the callers read a name or type. An id of zero or below, or a
// call while no factory exists, gives null, so each caller tests the result.
std::shared_ptr<Module::Inventory::Item> MakeItem(int id) {
    ItemFactory* factory = ItemFactory::instance;
    return factory && id > 0 ? factory->MakeItem(id, 1) : nullptr;
}

// Menus() is asked again on each call instead of being stored, so these ports can be set before a
// menu manager exists; until then the open and close calls do nothing.
void PlugService(NW::SiegeManager& service, Module::UI::UiWiring* windows,
                 const std::weak_ptr<Core::UserData>& user, const std::weak_ptr<Core::LoginService>& login) {
    NW::SiegePorts& ports = service.ports;
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.openMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu);
    };
    ports.closeMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu);
    };
    ports.openMenuWith = [windows](int menu, std::string method, std::vector<std::uint32_t> args) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        // Each number becomes a std::any that holds a std::uint32_t. The receiver has to cast to
        // exactly that type; an any_cast to int would fail.
        auto parameters = std::make_shared<std::vector<std::any>>(args.begin(), args.end());
        menus->OpenMenu(menu, std::move(method), std::move(parameters));
    };
    ports.isMenuOpen = [windows](int menu) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckMenuOpen(menu);
    };
    ports.menuOpenLevel = [windows](int menu) {
        Module::UI::MenuManager* menus = windows->Menus();
        const Module::UI::MenuConfig* row = menus ? menus->GetMenuConfig(menu) : nullptr;
        // The result 0 covers a missing menu manager and a menu without a row as well as a real
        // open level of 0.
        return row ? row->openLevel : 0;
    };
    ports.loginAccepted = [login] {
        const auto known = login.lock();
        return known && known->isLogin();
    };
    ports.vipStaminaCount = [user] {
        Module::Vip::VipService* vip = Module::Vip::VipService::instance;
        const auto known = user.lock();
        // A missing VIP service, account or row all end in a null row, and so in a count of 0.
        const auto* row = vip && known ? vip->GetVIPConfig(static_cast<int>(known->Account.vip)) : nullptr;
        return row ? row->siegeStaminaCount() : 0;
    };
    ports.itemName = [](int id) -> std::optional<std::string> {
        const auto item = MakeItem(id);
        if (!item) return std::nullopt;
        return item->FullName();
    };
    ports.itemType = [](int id) -> std::optional<int> {
        const auto item = MakeItem(id);
        // An item can come without a configuration row, so both are tested before type() is read.
        if (!item || !item->Config()) return std::nullopt;
        return item->Config()->type();
    };
}

// Fills the one port set that SiegeViewPorts::Current() returns, so plugging again replaces the
// earlier callbacks.
void PlugWindows(Engine::InjectionBinder& binder, Module::UI::UiWiring* windows,
                 const std::shared_ptr<Core::UserData>& user) {
    NW::SiegeViewPorts& views = NW::SiegeViewPorts::Current();
    views.notchedScreen = [] { return Core::ScreenManager::IsIPhoneX(); };
    const std::weak_ptr<Core::UserData> weak = user;
    views.silver = [weak] {
        const auto known = weak.lock();
        return known ? known->Account.silver : std::int64_t{0};
    };
    views.ownPlayer = [weak]() -> std::shared_ptr<Module::CommonUI::CommonPlayer> {
        const auto known = weak.lock();
        // The aliasing constructor points at Account but shares ownership of the whole UserData,
        // so the account stays valid for as long as a window holds the result.
        return known ? std::shared_ptr<Module::CommonUI::CommonPlayer>(known, &known->Account) : nullptr;
    };
    views.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    views.confirm = [](int id, std::function<void()> ok) {
        // The function ok is called without a test, so callers must pass one that is not empty.
        Module::Sysmsg::SysmsgManager::Execute(id, [ok = std::move(ok)](int) { ok(); });
    };
    views.openMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu);
    };
    views.openMenuWith = [windows](int menu, std::vector<std::any> parameters) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(menu, std::make_shared<std::vector<std::any>>(std::move(parameters)));
    };
    views.closeMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu);
    };
    // The capture is evaluated during plugging, so the battle manager is bound here and not at the
    // first replay.
    views.playReplay = [battles = std::weak_ptr(binder.GetOrBindSingle<Module::Battle::BattleManager>())](
                           std::uint32_t replayId) {
        if (const auto manager = battles.lock()) manager->SendReplayRequest(replayId);
    };
    // The sparkles draw from one seeded source, the same on every run.
    views.draw = [generator = std::make_shared<std::minstd_rand>(82u)](int n) {
        // Gives 0 to n - 1. For n of 1 or less it returns 0 without advancing the generator, which
        // also avoids a modulo by zero. The first raw value is 82 * 48271 = 3958222, so a first
        // draw with n = 5 gives 2. The generator sits behind a shared pointer so that copies of
        // this function continue one sequence.
        return n <= 1 ? 0 : static_cast<int>((*generator)() % static_cast<unsigned>(n));
    };
    views.setTimeOut = [](std::function<void()> call, float seconds) {
        return Core::CallUtil::Instance().SetTimeOut(std::move(call), seconds);
    };
    views.clearTimeOut = [](int id) { Core::CallUtil::Instance().ClearTimeOut(id); };
}

void PlugDailyBoard(const std::weak_ptr<NW::SiegeManager>& weak) {
    Module::Activity::DailyPorts& daily = Module::Activity::DailyPorts::Current();
    // An empty result means the service is gone, which the board can tell apart from a red state
    // of 0.
    daily.siegeRedState = [weak]() -> std::optional<int> {
        const auto service = weak.lock();
        if (!service) return std::nullopt;
        return service->Model().cityVO.redState;
    };
    daily.siegeOpenMenu = [weak] {
        if (const auto service = weak.lock()) service->Model().OpenMenu();
    };
    // This copies the function assigned just above, so it must come after it; replacing
    // daily.siegeOpenMenu later does not change what the quests call.
    Module::Activity::QuestPorts::Current().openSiege = daily.siegeOpenMenu;
}

} // namespace

void RegisterSiegeInjectables(Engine::TypeRegistry& registry) { NW::RegisterSiegeInjectables(registry); }

void RegisterSiegeParts() {
    NW::RegisterSiegeTemplateComponents();
    Core::ConfigManager::AddRegistrar(&NW::RegisterSiegeTables);
}

void PlugSiege(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
               Module::ImperialCity::OptionFeatures* cityOptions) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto service = binder.GetOrBindSingle<NW::SiegeManager>();
    if (!service->timeManager) service->timeManager = time;
    // The model keeps the address of OnCounter, so the time manager must outlive the model's use
    // of it.
    if (time) service->Model().counter = &time->OnCounter;
    const auto user = binder.GetOrBindSingle<Core::UserData>();
    PlugService(*service, &ui, user, binder.GetOrBindSingle<Core::LoginService>());
    NW::SiegeModel& model = service->Model();
    // The model gets copies of two service ports, so PlugService must have run first; otherwise
    // the copies would be taken before the ports are set.
    model.openMenu = service->ports.openMenu;
    model.showSysmsg = service->ports.showSysmsg;
    PlugWindows(binder, &ui, user);
    const std::weak_ptr<NW::SiegeManager> weak = service;
    PlugDailyBoard(weak);
    // The messages naming a siege city read its row and its prize's name.
    GameTextData& texts = GameTextData::Installed();
    texts.siegeCity = [weak](int cityId) -> std::optional<Utils::TextGameData::SiegeCityRow> {
        const auto siege = weak.lock();
        // Negative ids are stopped before the cast, which would turn -1 into 4294967295.
        const NW::SiegeConfigRow row =
            siege && cityId >= 0 ? siege->getConfigInfo(static_cast<std::uint32_t>(cityId)) : nullptr;
        if (!row) return std::nullopt;
        return Utils::TextGameData::SiegeCityRow{.cityName = row->cityName(),
                                                 .itemId = static_cast<std::uint32_t>(row->itemId()),
                                                 .city_pon = row->city_pon(),
                                                 .type = row->type()};
    };
    // Unlike ports.itemName this uses Name() and reports a missing item as an empty string. An id
    // above 2147483647 turns negative in the cast, and MakeItem refuses it.
    texts.itemName = [](std::uint32_t id) {
        const auto item = MakeItem(static_cast<int>(id));
        return item ? item->Name() : std::string();
    };
    if (cityOptions)
        cityOptions->openSiege = [weak] {
            if (const auto siege = weak.lock()) siege->Model().OpenMenu();
        };
    // The recover step is held through a more general type. Only if the plugged object is a
    // RecoverService does the siege add its step; otherwise this is skipped.
    if (auto recover =
            std::dynamic_pointer_cast<Core::RecoverService>(Core::FlowServices::Current().recover.Plugged()))
        recover->SetModel(Core::RecoverService::Siege, [weak] {
            const auto siege = weak.lock();
            // A service that is gone counts as a failed step; otherwise Sync() decides.
            return siege && siege->Sync();
        });
}

} // namespace Vek::App
