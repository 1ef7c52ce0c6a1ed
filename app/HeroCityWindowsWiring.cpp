#include "HeroCityWindowsWiring.h"

#include "core/CallUtil.h"
#include "core/ModuleContext.h"
#include "data/AudioClipManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/time/Time.h"
#include "heroes/lordskills/MasterSkillService.h"
#include "heroes/lordskillview/LordSkillViewRegistration.h"
#include "heroes/lordskillview/LordSkillWindowPorts.h"
#include "heroes/service/HeroService.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "heroes/tavernview/TavernViewRegistration.h"
#include "heroes/tavernview/TavernWindowPorts.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "pve/campaign/DungeonService.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {

void RegisterHeroCityWindowParts() {
    Module::MasterSkill::RegisterLordSkillViewTemplateComponents();
    Module::Hero::RegisterTavernViewTemplateComponents();
}

namespace {
std::vector<std::string> ConstTexts(int constId) {
    Core::ConfigManager* configs = Core::ConfigManager::instance;
    const auto table = configs ? configs->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    const auto* row = table ? (*table)[constId] : nullptr;
    if (!row) return {};
    const auto values = Core::GetStringValues(*row);
    return {values.begin(), values.end()};
}

void PlugLordSkillWindows(Engine::InjectionBinder& binder, Module::ImperialCity::ImperialCityService* city) {
    namespace M = Module::MasterSkill;
    static M::LordSkillWindowPorts ports;
    ports.service = binder.GetOrBindSingle<M::MasterSkillService>().get();
    ports.showMessage = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    if (auto user = binder.GetInstance<Core::UserData>())
        ports.sex = [user] { return static_cast<int>(user->Account.sex); };
    if (city) ports.mainPalaceLevel = [city]() -> std::optional<int> { return city->MainPalaceLevel(); };
    M::LordSkillWindowPorts::current = &ports;
}

void PlugTavernWindow(Engine::InjectionBinder& binder, Module::UI::UiWiring& ui,
                      Core::AudioClipManager* sound) {
    namespace H = Module::Hero;
    static H::TavernWindowPorts ports;
    ports.service = binder.GetOrBindSingle<H::HeroService>().get();
    ports.model = binder.GetOrBindSingle<H::HeroGrogshopModel>().get();
    if (auto user = binder.GetInstance<Core::UserData>()) {
        ports.accountLevel = [user] { return user->Account.level; };
        ports.gold = [user] { return user->Account.gold; };
        ports.soulGems = [user] { return user->Account.soulGem; };
    }
    ports.dungeonLevelPassed = [](int levelId) {
        const Module::Dungeon::DungeonService* campaign = Module::Dungeon::DungeonService::instance;
        return campaign && campaign->CheckDungeonLevelPass(levelId);
    };
    ports.showMessage = [](int id, std::vector<std::string> arguments, std::function<void()> confirm) {
        Module::Sysmsg::SysmsgManager::Args args(arguments.begin(), arguments.end());
        if (confirm)
            Module::Sysmsg::SysmsgManager::Execute(
                id, [run = std::move(confirm)](int) { run(); }, std::move(args));
        else
            Module::Sysmsg::SysmsgManager::Execute(id, std::move(args));
    };
    if (sound) ports.playSound = [sound](const std::string& clip) { sound->LoadAndPlayAudio(clip); };
    ports.openMenu = [windows = &ui](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menuId);
    };
    ports.constTexts = &ConstTexts;
    ports.realTime = [] { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); };
    ports.delay = [](float seconds, std::function<void()> action) {
        Core::CallUtil::Instance().SetTimeOut(std::move(action), seconds);
    };
    H::TavernWindowPorts::current = &ports;
}
} // namespace

void PlugHeroCityWindows(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                         Module::ImperialCity::ImperialCityService* city, Core::AudioClipManager* sound) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    PlugLordSkillWindows(binder, city);
    PlugTavernWindow(binder, ui, sound);
}

} // namespace Vek::App
