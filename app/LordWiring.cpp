/*
 * Connects the lord's windows to the binder's singles, the platform and the window wiring.
 * RegisterLordParts adds the tables and window components; PlugLord then fills the shared
 * LordServices record and the LordPorts callbacks, initializes the level-up manager and wraps the
 * game start steps. The record holds raw pointers, so what they point to must outlive its use. The
 * city, roster, fill-time and guild ports look their subsystem up at each call and answer 0 or an
 * empty string without it.
 */
#include "LordWiring.h"

#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/Preferences.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "guild/model/GuildModel.h"
#include "heroes/core/UserHeroData.h"
#include "hud/MainUIService.h"
#include "items/core/SubSysCurrency.h"
#include "login/HarmonyCheck.h"
#include "net/PacketManager.h"
#include "platform/PlatformManager.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/city/ImperialCityService.h"
#include "player/lord/ImperialDecreeManager.h"
#include "player/lord/LevelUpManager.h"
#include "player/lord/LockSetService.h"
#include "player/lord/LordInjectables.h"
#include "player/lord/LordPorts.h"
#include "player/lord/LordServices.h"
#include "player/lord/SystemSetPersist.h"
#include "startup/AppPorts.h"
#include "ui/framework/MenuManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {
namespace {

namespace Lord = Module::LordInfo;

// Every game start asks for the lock state, after the steps the start already had.
class LockGameStart final : public Core::ChainedGameStartSteps {
public:
    LockGameStart(std::shared_ptr<Core::IGameStartSteps> inner,
                  std::shared_ptr<Lord::LockSet::LockSetService> lock)
        : ChainedGameStartSteps(std::move(inner)), lock_(std::move(lock)) {}

    void StartFeatureHooks() override {
        // Without the base call the chain would stop here and the wrapped steps would lose this
        // hook.
        ChainedGameStartSteps::StartFeatureHooks();
        lock_->SendLockKey();
    }

private:
    // Owned jointly, because a game start can come long after PlugLord has returned.
    std::shared_ptr<Lord::LockSet::LockSetService> lock_;
};

} // namespace

void RegisterLordParts() {
    Core::ConfigManager::AddRegistrar(&Lord::RegisterLordTables);
    Lord::RegisterLordTemplateComponents();
}

void PlugLord(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::PlatformManager* platform,
              Core::TimeManager* time, Module::MainUI::MainUIService* hud, Core::AudioClipManager* sound) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    // The lambda below keeps this pointer and asks for Menus() at each opening, so ui has to
    // outlive the lock service's use of openMenu.
    Module::UI::UiWiring* windows = &ui;
    auto lock = binder.GetOrBindSingle<Lord::LockSet::LockSetService>();
    Core::IPreferences* prefs = platform ? platform->prefs.get() : nullptr;
    lock->prefs = prefs;
    lock->openMenu = [windows](int id) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(id);
    };

    // Static because the services record keeps its address; a local would dangle once PlugLord
    // returns. A further call reuses the object and only changes its store.
    static Lord::SystemSetPersist persist;
    persist.store = platform ? platform->persist.get() : nullptr;
    Lord::LordServices& services = Lord::LordServices::Shared();
    // Both managers are taken from the lock service's own fields, so the windows and the lock
    // service work with the same ones.
    services.packets = lock->packets;
    services.configManager = lock->configManager;
    services.timeManager = time;
    services.prefs = prefs;
    services.persist = persist.store;
    services.platform = platform;
    // The temporary shared_ptr ends with the statement; the raw pointer stays good only because
    // the binder keeps its singles.
    services.userData = binder.GetOrBindSingle<Core::UserData>().get();
    services.userInfoChangeSignal = binder.GetOrBindSingle<Core::UserInfoChangeSignal>().get();
    services.userCurrencyChangeSignal = binder.GetOrBindSingle<Core::UserCurrencyChangeSignal>().get();
    // Read once, unlike in openMenu: the record keeps the manager that exists at this moment.
    services.menuManager = ui.Menus();
    services.lockService = lock.get();
    services.systemSetPersist = &persist;
    // The harmony check is optional. Asking HasBinding first means an instance is requested only
    // where a binding exists; otherwise the field keeps its value.
    if (binder.HasBinding(Engine::TypeIdOf<Core::IHarmonyCheck>()))
        services.harmony = binder.GetInstance<Core::IHarmonyCheck>().get();
    services.audio = sound;
    Lord::LordServices::current = &services;
    Lord::ImperialDecreeManager::configManager = lock->configManager;
    Lord::ImperialDecreeManager::menuManager = ui.Menus();

    Lord::LordPorts& ports = Lord::LordPorts::Current();
    // The home city answers once its service is up; it is found through its instance.
    using City = Module::ImperialCity::ImperialCityService;
    ports.mainPalaceConfigLevel = [](int level) {
        return City::instance ? City::instance->GetMainPalaceConfigLevel(level) : 0;
    };
    // The roster answers once the hero wiring has put it up; it is found through its instance.
    ports.totalPower = []() -> std::int64_t {
        Module::Hero::UserHeroData* roster = Module::Hero::UserHeroData::instance;
        return roster ? static_cast<std::int64_t>(roster->TotalBattlePoints()) : 0;
    };
    // The city's cap takes precedence. The HUD's value serves while there is no city instance, and
    // with neither the cap is 0.
    ports.maxStamina = [hud]() -> std::int64_t {
        if (City::instance) return City::instance->MaxStamina();
        return hud ? static_cast<std::int64_t>(hud->StaminaMax()) : 0;
    };
    // The port is set only if the currency subsystem can be had now, and it captures a weak copy
    // so that it does not prolong the subsystem's life.
    if (auto currency = binder.GetInstance<Module::Inventory::SubSysCurrency>()) {
        const std::weak_ptr<Module::Inventory::SubSysCurrency> weak = currency;
        ports.staminaFillTime = [weak] {
            const auto alive = weak.lock();
            return alive ? alive->GetFulfilTime(static_cast<int>(Core::CurrencyType::Stamina)) : 0;
        };
    }
    // The display tab edits the game-variable word through the guide's data (app/GuideWiring.cpp).
    if (platform) ports.logout = [platform] { platform->GameLogout(true); };
    // The own guild's name; empty while the account has none, and the panel then names no guild.
    ports.guildName = [guild = std::weak_ptr(binder.GetOrBindSingle<Module::Guild::GuildModel>())] {
        const auto model = guild.lock();
        return model && model->selfGuild ? model->selfGuild->name() : std::string();
    };

    auto levelUp = binder.GetOrBindSingle<Module::LevelUp::LevelUpManager>();
    levelUp->Initialize();

    Core::AppPorts& app = Core::AppPorts::Current();
    // The present steps become the inner ones of the new object, so nothing plugged earlier is
    // lost. PlugLord should run once per context: two runs would nest two wrappers and send the
    // lock key twice at each start.
    app.gameStart = std::make_shared<LockGameStart>(app.gameStart, lock);
}

} // namespace Vek::App
