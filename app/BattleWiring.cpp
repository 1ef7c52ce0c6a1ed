#include "BattleWiring.h"

#include "BattleScreenWiring.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewManager.h"
#include "battle/screen/BattlePreview.h"
#include "battle/screen/BattleStopView.h"
#include "battle/screen/BattleUIPanelView.h"
#include "battle/view/AvatarDataFile.h"
#include "battle/view/UIAvatar.h"
#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "data/persist/PersistService.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formation/FormationModel.h"
#include "heroes/lordskills/MasterSkillService.h"
#include "player/account/UserData.h"
#include "proto/S_Battle_Request_0x210.h"
#include "social/ChatSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/TemplateComponents.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <variant>

namespace Vek::App {
namespace {

namespace Battle = Module::Battle;
namespace Hero = Module::Hero;
constexpr std::size_t kAttributes = 128;

// A hero of the roster (or a template hero) as the battle holds it: its row's class and
// formation key and its attribute values as its set computes them.
std::shared_ptr<Battle::HeroInfo> ToBattleHero(Hero::HeroInfo& hero) {
    auto info = std::make_shared<Battle::HeroInfo>();
    info->id = hero.config.id();
    info->name = hero.config.name();
    info->config = {.id = hero.config.id(),
                    .clazz = hero.config.clazz(),
                    .formation = static_cast<int>(hero.config.formation())};
    info->heroProp = std::make_shared<Battle::HeroProperty>();
    info->heroProp->propSet = std::make_shared<Battle::HeroPropValues>();
    if (hero.heroProp && hero.heroProp->PropSet()) {
        hero.heroProp->initPropList();
        const auto& set = hero.heroProp->PropSet();
        info->heroProp->level = set->level();
        const auto& values = set->fullValues();
        for (std::size_t id = 0; id < kAttributes && id < values.size(); ++id)
            info->heroProp->propSet->values[id] = values[id];
    }
    info->leftHpPer = 1.0f;
    info->buqusSoldierid = hero.buqusSoldierid;
    info->isLegend = hero.isLegend();
    info->battleId = static_cast<int>(hero.uid());
    return info;
}

} // namespace

void RegisterBattleParts() {
    Module::UI::RegisterTemplateComponent<Battle::BattleUIPanelView>("Vek.Module.Battle.BattleUIPanelView");
    Module::UI::RegisterTemplateComponent<Battle::BattleStopView>("Vek.Module.Battle.BattleStopView");
    Module::UI::RegisterTemplateComponent<Battle::BattlePreview>("Vek.Module.Battle.BattlePreview");
    RegisterBattleScreenParts();
    Battle::AvatarDataFile::RegisterDecoder();
    Module::UI::RegisterTemplateComponent<Module::CommonUI::UIAvatar>("Vek.Module.CommonUI.UIAvatar");
    Module::CommonUI::UIAvatar::getAssetId = &Hero::HeroManager::getAssetId;
    Module::CommonUI::UIAvatar::getUnitType = &Hero::HeroManager::getUnitType;
}

void PlugBattle(Core::ModuleContext& context) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto manager = binder.GetOrBindSingle<Battle::BattleManager>();
    auto formation = binder.GetOrBindSingle<Module::UIFormation::FormationModel>();
    auto skills = binder.GetOrBindSingle<Module::MasterSkill::MasterSkillService>();
    auto user = binder.GetOrBindSingle<Core::UserData>();
    Battle::BattleManager::OwnSide& own = manager->ownSide;
    own.fightingHeroes = [] {
        Battle::BattleManager::HeroInfos heroes;
        Hero::UserHeroData* roster = Hero::UserHeroData::instance;
        if (roster == nullptr) return heroes;
        std::vector<std::shared_ptr<Hero::HeroInfo>> fights = roster->GetFights();
        std::stable_sort(fights.begin(), fights.end(), [](const auto& a, const auto& b) {
            return Hero::HeroManager::formationSort(*a, *b) < 0;
        });
        for (const std::shared_ptr<Hero::HeroInfo>& hero : fights) {
            // A battle starts its own side at full HP.
            hero->leftHpPer = 1;
            heroes.push_back(ToBattleHero(*hero));
        }
        return heroes;
    };
    own.currentFormation = [formation] { return formation->CurrentFormationData(); };
    own.formationLevel = [formation] { return formation->CurrentLevel(); };
    own.equippedMasterSkills = [skills] { return skills->EquippedSlotSkills(); };
    own.sex = [user] { return static_cast<int>(user->Account.sex); };
    // The enemy's heroes come from the hero table at their battle level.
    Battle::HeroPropertyTable::source = [](int id) -> std::optional<Battle::HeroPropertyRow> {
        std::shared_ptr<Hero::HeroInfo> hero = Hero::HeroManager::createHero(id, true);
        if (hero == nullptr) return std::nullopt;
        const std::shared_ptr<Battle::HeroInfo> info = ToBattleHero(*hero);
        return Battle::HeroPropertyRow{
            .config = info->config, .name = info->name, .props = *info->heroProp->propSet};
    };
    manager->persist = binder.GetInstance<Core::PersistService>().get();
    manager->showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    manager->selfLevel = [user] { return static_cast<int>(user->Account.level); };
    // A replay link in a chat line asks for that replay.
    auto clicks = binder.GetOrBindSingle<Module::Chat::ChatContentClickSignal>();
    clicks->AddListener([weak = std::weak_ptr(manager)](const Module::Chat::ChatArgs& args) {
        const auto alive = weak.lock();
        if (!alive) return;
        std::vector<std::int64_t> numbers;
        for (const Module::Chat::ChatArg& arg : args)
            numbers.push_back(std::visit(
                [](const auto& value) -> std::int64_t {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                        return 0;
                    else
                        return static_cast<std::int64_t>(value);
                },
                arg));
        alive->OnChatContent(numbers);
    });
    auto preview = binder.GetOrBindSingle<Battle::BattlePreviewManager>();
    preview->serverOpenDay = [user] { return user->serverOpenDay; };
    preview->openPreview = [](Battle::BattleVO& battle) {
        Module::UI::ModuleManager* modules = Module::UI::ModuleManager::instance;
        if (modules == nullptr || modules->menuManager == nullptr) {
            if (battle.OnPreviewClose) battle.OnPreviewClose();
            return;
        }
        // The battle type's preview row opens its own window; without one, menu 190 in the plain form.
        const auto rows =
            Core::ConfigManager::instance != nullptr
                ? Core::ConfigManager::instance->GetConfig<std::int32_t, Battle::BattlePreviewConfig>()
                : nullptr;
        const int legion =
            battle.msg != nullptr && !battle.msg->para.empty() ? static_cast<int>(battle.msg->para[0]) : 0;
        const Battle::BattlePreviewConfig* row =
            Battle::PreviewRowFor(rows.get(), battle.battleType, battle.isPvP, legion);
        modules->menuManager->OpenMenu(
            row != nullptr && row->menuId() != 0 ? row->menuId() : Battle::BattlePreview::kMenuId,
            [record = &battle, row](Module::UI::Window& window) {
                auto* view = dynamic_cast<Battle::BattlePreview*>(&window);
                if (view == nullptr) return;
                if (row != nullptr)
                    view->SetBattleVO(*record, *row);
                else
                    view->SetPlayers(*record);
            });
    };
    PlugBattleScreen(context);
}

} // namespace Vek::App
