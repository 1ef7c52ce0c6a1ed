/*
 * Joins the battle code to the rest of the client: it turns roster and table heroes into the
 * battle's own records and sets the hooks through which the battle asks for heroes, formation,
 * skills, sound, texts and tables. RegisterBattleParts comes first with classes and file decoders;
 * PlugBattle then needs the context, sets the hooks on the shared battle manager and ends with
 * PlugBattleScreen. ToBattleHero is the common path for own heroes and for rows of the hero table,
 * and it relies on the effect parser plugged here. UnplugBattleFigures takes back the figure
 * hooks.
 */
#include "BattleWiring.h"

#include "BattleScreenWiring.h"

#include "battle/ai/effects/EffectEntries.h"
#include "battle/core/data/BundleAudioData.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/EmbeddedValues.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/legion/BattleCreator.h"
#include "battle/core/model/BattlePauseSignal.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewManager.h"
#include "battle/core/service/QuickBattle.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/results/BattleResultPanel.h"
#include "battle/results/BattleResultView1.h"
#include "battle/screen/BattlePreview.h"
#include "battle/screen/BattleUIHeroCell.h"
#include "battle/screen/BattleUIPanelView.h"
#include "battle/screen/StopBattle.h"
#include "battle/view/AvatarAnimation.h"
#include "battle/view/AvatarDataFile.h"
#include "battle/view/EffectPlayer.h"
#include "battle/view/UIAvatar.h"
#include "battle/view/UIAvatarClipFile.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/AssetManager.h"
#include "data/AudioClipManager.h"
#include "data/persist/PersistService.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/lua/LuaRef.h"
#include "guide/data/DataManager.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroEffectEntries.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroTableRows.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formation/FormationModel.h"
#include "heroes/lordskills/MasterSkillService.h"
#include "lua/LuaBattleBridge.h"
#include "player/account/UserData.h"
#include "proto/LegendEqUpStepConfig.h"
#include "proto/S_Battle_Request_0x210.h"
#include "pve/campaign/DungeonService.h"
#include "social/ChatSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/sysmsg/IndicumService.h"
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
// Upper bound for the attribute ids ToBattleHero copies. The battle's value array has to hold at
// least this many, since the copy loop checks just the size of its source.
constexpr std::size_t kAttributes = 128;

// An effect entry of a hero record: the battle's entry, parsed from the hero's skill texts
// by the parser plugged below (the only maker of the record's entries).
class BattleEffectEntry final : public Hero::HeroEffectEntry {
public:
    // Holds the parsed entry by value, so ToBattleHero can copy it out for a battle while the hero
    // keeps its own.
    explicit BattleEffectEntry(Battle::EffectEntry parsed) : entry(std::move(parsed)) {}
    Battle::EffectEntry entry;
};

// Parses into a temporary list and wraps each result, appending to what the hero already has.
// ToBattleHero casts entries back to BattleEffectEntry without a check, so a parser plugged
// elsewhere with another entry class would break that cast.
void PlugHeroEffectParser() {
    Hero::HeroEffectParser::Plug([](const std::string& text, Hero::HeroEffectEntries& into) {
        std::vector<Battle::EffectEntry> entries;
        Battle::EffectEntries::Parse(text, entries);
        for (Battle::EffectEntry& entry : entries)
            into.push_back(std::make_shared<BattleEffectEntry>(std::move(entry)));
    });
}

// A hero of the roster (or a template hero) as the battle holds it: its row's class and
// formation key and its attribute values as its set computes them.
std::shared_ptr<Battle::HeroInfo> ToBattleHero(Hero::HeroInfo& hero) {
    // A fresh record is built at each call, so what a battle does to it does not reach the roster
    // hero.
    auto info = std::make_shared<Battle::HeroInfo>();
    info->id = hero.config.id();
    info->name = hero.config.name();
    // A heroType of 0 in the row is replaced by 1, so the battle does not see type 0; another
    // value passes unchanged, such as 3 as 3.
    info->config = {.id = hero.config.id(),
                    .clazz = hero.config.clazz(),
                    .formation = static_cast<int>(hero.config.formation()),
                    .heroType = hero.config.heroType() != 0 ? static_cast<int>(hero.config.heroType()) : 1,
                    .heroAssetName = hero.config.heroAssetName(),
                    .heroLegendAssetName = hero.config.heroLegendAssetName()};
    info->heroProp = std::make_shared<Battle::HeroProperty>();
    info->heroProp->propSet = std::make_shared<Battle::HeroPropValues>();
    // A hero without a property set still gets empty property objects, so later readers find no
    // null pointer there; its level and values keep their defaults.
    if (hero.heroProp && hero.heroProp->PropSet()) {
        // Has to come before the reads below, which take the level and the full values from the
        // set as this call leaves it.
        hero.heroProp->initPropList();
        const auto& set = hero.heroProp->PropSet();
        info->heroProp->level = set->level();
        const auto& values = set->fullValues();
        // The shorter side ends the copy: with 100 source values ids 0 to 99 are filled and the
        // rest keep their initial value, with 200 the first 128 are taken.
        for (std::size_t id = 0; id < kAttributes && id < values.size(); ++id)
            info->heroProp->propSet->values[id] = values[id];
    }
    // The battle record starts at full HP whatever share the roster hero has left.
    info->leftHpPer = 1.0f;
    info->buqusSoldierid = hero.buqusSoldierid;
    // Each entry is copied into a new object, so heroes and battles do not share effect state.
    // Null entries are dropped. The static_cast holds because PlugHeroEffectParser wraps its
    // results in BattleEffectEntry.
    for (const std::shared_ptr<const Hero::HeroEffectEntry>& entry : hero.effectEntries())
        if (entry != nullptr)
            info->effectEntries.push_back(
                std::make_shared<Battle::EffectEntry>(static_cast<const BattleEffectEntry&>(*entry).entry));
    info->isLegend = hero.isLegend();
    // The id above names the hero's table row, whereas this one comes from the hero's uid, which
    // tells the player's own hero from its row.
    info->battleId = static_cast<int>(hero.uid());
    return info;
}

} // namespace

// Gives the heroes set to fight as new battle records in formation order. Without a roster the
// list is empty.
std::vector<std::shared_ptr<Battle::HeroInfo>> FightingHeroes() {
    std::vector<std::shared_ptr<Battle::HeroInfo>> heroes;
    Hero::UserHeroData* roster = Hero::UserHeroData::instance;
    if (roster == nullptr) return heroes;
    std::vector<std::shared_ptr<Hero::HeroInfo>> fights = roster->GetFights();
    // The sort works on a local list, so the roster's order stays as it is. Being stable, it keeps
    // the roster's order for two heroes that formationSort rates equal with 0; the test for less
    // than 0 gives the strict order the sort requires.
    std::stable_sort(fights.begin(), fights.end(), [](const auto& a, const auto& b) {
        return Hero::HeroManager::formationSort(*a, *b) < 0;
    });
    // Entries are dereferenced unchecked, so the roster's fight list must hold no null.
    for (const std::shared_ptr<Hero::HeroInfo>& hero : fights) heroes.push_back(ToBattleHero(*hero));
    return heroes;
}

// Registers the panel, pause, preview and quick-battle classes, then the battle screen's through
// RegisterBattleScreenParts, so one call covers both files. The decoders for avatar, audio and
// clip files belong to the same early step.
void RegisterBattleParts() {
    Module::UI::RegisterTemplateComponent<Battle::BattleUIPanelView>("Vek.Module.Battle.BattleUIPanelView");
    Module::UI::RegisterTemplateComponent<Battle::StopBattle>("Vek.Module.Battle.StopBattle");
    Module::UI::RegisterTemplateComponent<Battle::BattlePreview>("Vek.Module.Battle.BattlePreview");
    Module::UI::RegisterTemplateComponent<Battle::QuickBattle>("Vek.Module.Battle.QuickBattle");
    RegisterBattleScreenParts();
    Battle::AvatarDataFile::RegisterDecoder();
    Battle::BundleAudioData::RegisterDecoder();
    Module::CommonUI::UIAvatarClipFile::RegisterDecoder();
    Module::UI::RegisterTemplateComponent<Module::CommonUI::UIAvatar>("Vek.Module.CommonUI.UIAvatar");
    // These are plain functions with no captured object, and UnplugBattleFigures leaves them set.
    Module::CommonUI::UIAvatar::getAssetId = &Hero::HeroManager::getAssetId;
    Module::CommonUI::UIAvatar::getUnitType = &Hero::HeroManager::getUnitType;
    Module::UI::RegisterTemplateComponent<Module::CommonUI::AvatarAnimation>(
        "Vek.Module.CommonUI.AvatarAnimation");
    Module::CommonUI::AvatarAnimation::colouredName = [](const Battle::HeroInfo& hero) {
        return Hero::HeroManager::getHeroHtmlName(hero.id);
    };
}

namespace {
// The window figures: the battle data's troops, the hero table's figure assets and the
// optional package of the asset manager, each asked only while its service lives.
void PlugBattleFigures(const std::shared_ptr<Battle::BattleManager>& manager, Core::AssetManager* assets) {
    using Module::CommonUI::AvatarAnimation;
    using Module::CommonUI::UIAvatar;
    // Goes from manager to bundle provider to troop data, and a gap at either of the first two
    // steps gives null. The provider is fetched at each call, so a replaced one is picked up.
    AvatarAnimation::troopOf = [weak = std::weak_ptr(manager)](int heroId) {
        const auto alive = weak.lock();
        Battle::BundleProvider* bundle = alive ? alive->bundleProv() : nullptr;
        return bundle ? bundle->GetTroopData(heroId) : nullptr;
    };
    // The hero table as the heroes' own configuration holds it: the context's configuration
    // manager bound here may not be the one the tables were loaded into.
    AvatarAnimation::heroAssetName = [](int heroId, bool legendLook) {
        Hero::HeroConfigManager* heroes = Hero::HeroConfigManager::instance;
        const auto table = heroes ? heroes->heroConfig() : nullptr;
        const Core::PB::HeroConfig* row = table ? (*table)[heroId] : nullptr;
        // Without tables or a row the name is empty, so the caller gets a string in each case.
        if (row == nullptr) return std::string();
        return legendLook ? row->heroLegendAssetName() : row->heroAssetName();
    };
    // The asset manager is captured as a raw pointer. It has to outlive the three hooks below, or
    // UnplugBattleFigures must run before it goes. A null manager reads as no optional package.
    const auto optional = [assets] { return assets != nullptr && assets->HasOptional(); };
    AvatarAnimation::hasOptional = optional;
    UIAvatar::hasOptional = optional;
    Module::Battle::BattleCreator::hasOptional = optional;
    Module::Battle::HeroAI::pauseVisuals = &Module::Battle::EffectPlayer::PauseAllUnder;
}
} // namespace

// Clears the six hooks PlugBattleFigures sets. Call it before the asset manager is destroyed,
// because the hasOptional hooks still hold its address. Other hooks set by PlugBattle, such as
// those for sound, remain.
void UnplugBattleFigures() {
    Module::CommonUI::AvatarAnimation::troopOf = nullptr;
    Module::CommonUI::AvatarAnimation::heroAssetName = nullptr;
    Module::CommonUI::AvatarAnimation::hasOptional = nullptr;
    Module::CommonUI::UIAvatar::hasOptional = nullptr;
    Module::Battle::BattleCreator::hasOptional = nullptr;
    Module::Battle::HeroAI::pauseVisuals = nullptr;
}

// Time and sound may be null, and their hooks are then not set; null assets just make hasOptional
// answer false. The sound manager is captured by raw pointer and has to outlive the hooks that use
// it. Each call adds further listeners to the pause and chat signals, so this is meant to run once
// per context.
void PlugBattle(Core::ModuleContext& context, Core::AssetManager* assets, Core::TimeManager* time,
                Core::AudioClipManager* sound) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto manager = binder.GetOrBindSingle<Battle::BattleManager>();
    PlugBattleFigures(manager, assets);
    // While the network-wait indicator shows, the running battle waits too.
    if (Module::Indicum::IndicumService* indicum = Module::Indicum::IndicumService::instance)
        indicum->pause = [signal = binder.GetOrBindSingle<Battle::BattlePauseSignal>()](
                             int kind, bool paused) { signal->Dispatch(kind, paused); };
    // The time manager's signal may outlive the battle manager, so the listener holds it weakly
    // and a late pause is ignored.
    if (time != nullptr)
        time->gamePauseSignal.AddListener([weak = std::weak_ptr(manager)](bool paused) {
            if (const auto alive = weak.lock()) alive->OnGamePause(paused);
        });
    // Held weakly, so that the battle manager does not keep the campaign alive; once the campaign
    // is gone every level counts as closed.
    manager->isDungeonLevelOpen =
        [campaign = std::weak_ptr(binder.GetOrBindSingle<Module::Dungeon::DungeonService>())](int levelId) {
            const auto alive = campaign.lock();
            return alive != nullptr && alive->CheckDungeonLevelOpen(levelId);
        };
    if (sound != nullptr) {
        manager->playGameMusic = [sound] { sound->PlayGameMusic(); };
        manager->playBattleMusic = [sound] { sound->PlayBattleMusic(); };
        Battle::BattleResultView1::playSound = [sound](const char* clip) { sound->LoadAndPlayAudio(clip); };
        Battle::BattleResultPanel::playSound = [sound](const char* clip) { sound->LoadAndPlayAudio(clip); };
        Battle::BattleResultPanel::stopMusic = [sound] { sound->StopMusic(); };
        Battle::BattleUIHeroCell::playSound = [sound](const char* clip) { sound->LoadAndPlayAudio(clip); };
        // The clip is taken by value and moved on, so the shared pointer is handed over without
        // another reference count.
        Battle::BattleUtility::playOneShot = [sound](std::shared_ptr<Engine::AudioClip> clip, float volume) {
            sound->PlayOneShot(std::move(clip), volume);
        };
        Battle::BattleUtility::playConflictAudio = [sound](const std::string& key) {
            sound->PlayConflictAudio(key);
        };
    }
    auto formation = binder.GetOrBindSingle<Module::UIFormation::FormationModel>();
    auto skills = binder.GetOrBindSingle<Module::MasterSkill::MasterSkillService>();
    auto user = binder.GetOrBindSingle<Core::UserData>();
    // A reference into the manager, so the hooks set below land directly in it. They capture the
    // services strongly and read them when called, so a battle sees the formation, skills and
    // account as they are at that moment.
    Battle::BattleManager::OwnSide& own = manager->ownSide;
    own.getFights = [] {
        // A battle starts its own side at full HP, on the roster too.
        if (Hero::UserHeroData* roster = Hero::UserHeroData::instance)
            for (const std::shared_ptr<Hero::HeroInfo>& hero : roster->GetFights()) hero->leftHpPer = 1;
        // The loop above resets the roster's own heroes; the battle records made here start at
        // full HP by themselves, through ToBattleHero.
        return FightingHeroes();
    };
    own.currentFormation = [formation] { return formation->CurrentFormationData(); };
    own.formationLevel = [formation] { return formation->CurrentLevel(); };
    own.equippedMasterSkills = [skills] { return skills->EquippedSlotSkills(); };
    own.sex = [user] { return static_cast<int>(user->Account.sex); };
    // Points into the shared user data, not at a copy. The captured pointer keeps that data alive
    // while this hook exists.
    own.account = [user]() -> const Module::CommonUI::CommonPlayer* { return &user->Account; };
    own.formationSkill = [formation] { return formation->CurrentSkill(); };
    own.formationSkills = [formation](int id, int level) { return formation->GetFormationSkills(id, level); };
    PlugHeroEffectParser();
    Battle::BattleUtility::legendStepAvatar = [](int heroId, int step) {
        Hero::HeroConfigManager* tables = Hero::HeroConfigManager::instance;
        const auto steps = tables != nullptr ? tables->legendEqUpstepConfig() : nullptr;
        // The table key joins hero and step: hero 23 at step 4 is row 2304. The keys of two heroes
        // stay apart as long as a step is below 100. A missing table or row leads to avatar id 0.
        const auto* row = steps ? (*steps)[heroId * 100 + step] : nullptr;
        return row != nullptr ? row->changAvatarId() : 0;
    };
    // The enemy's heroes come from the hero table at their battle level.
    Battle::HeroPropertyTable::source = [](int id) -> std::optional<Battle::HeroPropertyRow> {
        std::shared_ptr<Hero::HeroInfo> hero = Hero::HeroManager::createHero(id, true);
        // An id the hero table does not know gives no row, which the caller can tell from a row
        // full of zeros.
        if (hero == nullptr) return std::nullopt;
        const std::shared_ptr<Battle::HeroInfo> info = ToBattleHero(*hero);
        // The row takes the properties by value because the temporary hero record ends with this
        // call. Its level and effect entries are not passed on.
        return Battle::HeroPropertyRow{
            .config = info->config, .name = info->name, .props = *info->heroProp->propSet};
    };
    // A borrowed pointer: the manager does not own the service, which has to stay alive elsewhere
    // while the manager uses it.
    manager->persist = binder.GetInstance<Core::PersistService>().get();
    manager->showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // Read from the account at each call, so a level gained between battles counts.
    manager->selfLevel = [user] { return static_cast<int>(user->Account.level); };
    manager->selfName = [user] { return user->Account.name; };
    manager->guideBattleSteps = [user] { return user->Account.guideBattleSteps; };
    // The battle assets the player left out, from the device settings' game-variable word.
    manager->gameVar = [] { return Core::DataManager::instance ? Core::DataManager::instance->gameVar : 0; };
    // A replay link in a chat line asks for that replay.
    auto clicks = binder.GetOrBindSingle<Module::Chat::ChatContentClickSignal>();
    // Listens to each chat click while the manager lives; the arguments are passed on without a
    // check here of whether they belong to a replay.
    clicks->AddListener([weak = std::weak_ptr(manager)](const Module::Chat::ChatArgs& args) {
        const auto alive = weak.lock();
        if (!alive) return;
        std::vector<std::int64_t> numbers;
        for (const Module::Chat::ChatArg& arg : args)
            numbers.push_back(std::visit(
                [](const auto& value) -> std::int64_t {
                    // A text argument becomes 0 instead of being left out, so the numbers keep
                    // their positions: a name, 5 and 7 arrive as 0, 5, 7.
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
    if (auto bridge = binder.GetOrBindSingle<Module::LuaBattleBridge>()) {
        // The preview manager holds the script bridge weakly; without it no type counts as
        // contained.
        preview->containType = [weak = std::weak_ptr(bridge)](int type) {
            const auto alive = weak.lock();
            return alive != nullptr && alive->containType(type);
        };
        preview->getOptArgs = [weak = std::weak_ptr(bridge)](int type, bool win, float harm, bool cancel) {
            std::vector<std::string> values;
            const auto alive = weak.lock();
            const std::shared_ptr<Engine::LuaTable> table =
                alive != nullptr ? alive->getOptArgs(type, win, harm, cancel) : nullptr;
            // A released bridge or a script that returns no table gives an empty list.
            if (table == nullptr) return values;
            // Lua arrays count from 1 and the last index is the length, hence the inclusive bound.
            for (int i = 1; i <= table->Length(); ++i) {
                const Engine::LuaValue value = table->Get(i);
                if (const auto* text = std::get_if<std::string>(&value))
                    values.push_back(*text);
                else if (const auto* number = std::get_if<double>(&value))
                    values.push_back(std::to_string(Engine::NumberAs<std::int64_t>(*number).value_or(0)));
                else
                    values.emplace_back();
            }
            return values;
        };
    }
    // Comes last and takes the same shared battle manager and user data from the binder, so the
    // windows and the battle work on one set of objects.
    PlugBattleScreen(context);
}

} // namespace Vek::App
