/*
 * Joins the newbie guide, the scenario player and the battle guide to the rest of the client by
 * filling shared port objects with small lambdas. RegisterGuideParts ties component types to
 * template names, while PlugGuide does the remaining wiring in one pass from its inputs. A lambda
 * that needs a singleton looks it up when called, and one that needs a bound object locks a weak
 * pointer, so a missing target gives a neutral answer or no action. Services passed in as raw
 * pointers are captured as they are and must outlive the ports that use them.
 */
#include "GuideWiring.h"

#include "activities/shop/store/ShopManager.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/model/BattleType.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/world/BattleUtility.h"
#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "data/AssetManager.h"
#include "data/AudioClipManager.h"
#include "data/Preferences.h"
#include "engine/bundle/Asset.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/log/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "guide/battle/BattleGuide.h"
#include "guide/data/DataManager.h"
#include "guide/newbie/AutoPipeline.h"
#include "guide/newbie/GuideInjectables.h"
#include "guide/newbie/GuidePorts.h"
#include "guide/newbie/NewbieGuideManager.h"
#include "guide/scenarios/GuideViews.h"
#include "guide/scenarios/ScenarioPorts.h"
#include "guide/scenarios/ScenariosManager.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "hud/MainUIService.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/cityview/ImperialCityPanelView.h"
#include "player/lord/LordPorts.h"
#include "startup/AppPorts.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/TemplateComponents.h"
#include "ui/util/ColorUtil.h"
#include "widgets/effects/Emoticon.h"

namespace Vek::App {
namespace {

// Above every window band: the overlay blocks touches beside the guide's own windows.
constexpr int kOverlayDepth = 390;
constexpr const char* kEmoticonTemplate = "EmoticonPrefab";

// Gives the guide's data its text loader, memory figure, colours and preference access, then opens
// its game variable to the lord's ports. Without preferences the two preference hooks stay as they
// were; the other hooks are set in any case.
void PlugDataManager(Core::DataManager& data, const GuideWiringInputs& inputs) {
    Core::AssetManager* assets = inputs.assets;
    // The done callback gets an answer on each path here: an empty string when there is no asset
    // manager, when the load yields nothing, or when the asset is not a TextAsset. The caller
    // therefore has to treat empty text as a failed load.
    data.loadText = [assets](const std::string& name, std::function<void(const std::string&)> done) {
        if (!assets) return done(std::string());
        assets->Load(name, false, [done](const std::string&, const Engine::AssetPtr& asset) {
            const auto* text = dynamic_cast<const Engine::TextAsset*>(asset.get());
            done(text ? text->text() : std::string());
        });
    };
    data.memoryMB = [] { return Engine::SystemInfo::Current().systemMemorySize; };
    // The scene's colour lists: quality n takes the quality colour n in all three.
    const auto& byQuality = Utils::ColorUtil::ColorNums();
    // Entry 0 of the colour table is left out, so a table of six entries gives lists of five, with
    // table entry 1 at list index 0. The table must hold at least one entry, since begin() + 1 is
    // not valid on an empty one.
    const std::vector<Engine::Color> colours(byQuality.begin() + 1, byQuality.end());
    data.SetColorData(Utils::ColorData{colours, colours, colours});
    if (Core::IPreferences* prefs = inputs.prefs) {
        data.readGameVarPref = [prefs](int computed) {
            return prefs->GetInt(Core::DataManager::kGameVarPref, computed);
        };
        // Each write is saved straight away instead of waiting for some later save of the
        // preferences.
        data.writeGameVarPref = [prefs](int value) {
            prefs->SetInt(Core::DataManager::kGameVarPref, value);
            prefs->Save();
        };
    }
    // The settings panel edits the word through the guide's data.
    Module::LordInfo::LordPorts& lord = Module::LordInfo::LordPorts::Current();
    // The instance is read on each call, so these hooks may be installed before the data manager
    // is published. The word crosses between signed and unsigned with its bits unchanged: a
    // gameVar of -1 reads as 4294967295 here, and resetting with that number stores -1 again.
    lord.gameVar = [] {
        return Core::DataManager::instance ? static_cast<std::uint32_t>(Core::DataManager::instance->gameVar)
                                           : 0u;
    };
    lord.resetGameVar = [](std::uint32_t word) {
        if (Core::DataManager::instance) Core::DataManager::instance->ResetGameVar(static_cast<int>(word));
    };
}

// Fills the facts that guide steps, triggers and scenarios ask for. The account is held weakly,
// because these ports are shared statics and a strong pointer in them would stretch its life to
// that of the program.
void PlugFacts(const GuideWiringInputs& inputs, std::weak_ptr<Core::UserData> user) {
    Module::Scenarios::ScenarioPorts& ports = Module::Scenarios::ScenarioPorts::Current();
    if (Core::AudioClipManager* sound = inputs.sound)
        ports.playConflictAudio = [sound](const std::string& key) { sound->PlayConflictAudio(key); };
    if (Module::MainUI::MainUIService* hud = inputs.hud)
        ports.shrinkMainUI = [hud](bool shrunk) { hud->ShrinkMainUI(shrunk); };
    // The count is taken from the roster on each call, so it follows changes to the line-up;
    // before a roster exists it is 0, the same answer as for an empty one.
    ports.fightingHeroes = [] {
        Module::Hero::UserHeroData* roster = Module::Hero::UserHeroData::instance;
        return roster ? static_cast<int>(roster->GetFights().size()) : 0;
    };
    ports.rosterHeroes = [] {
        Module::Hero::UserHeroData* roster = Module::Hero::UserHeroData::instance;
        return roster ? static_cast<int>(roster->GetAll().size()) : 0;
    };
    if (Module::ImperialCity::ImperialCityService* city = inputs.city) {
        // The city model gets the address of the guide's own watcher, so both sides look at one
        // object and no state has to be copied between them. Like the two city facts below, this
        // is set only when a city service was passed in.
        Module::ImperialCity::ImperialCityModel::newbieGuideWatcher =
            &Module::NewbieGuide::NewbieGuideManager::watcher();
        ports.structureCanCollect = [city](int id) { return city->IsStructureCanCollect(id); };
        ports.mainPalaceLevel = [city] { return static_cast<int>(city->MainPalaceLevel()); };
    }
    // Falls back to 0 once the account is gone, so a caller cannot tell that case from an account
    // whose sex is 0.
    Module::Scenarios::LordSex::current = [user] {
        const auto known = user.lock();
        return known ? static_cast<int>(known->Account.sex) : 0;
    };
    Module::Scenarios::GuideViewServices::showSysmsg = [](int id) {
        Module::Sysmsg::SysmsgManager::Execute(id);
    };

    using Facts = Module::NewbieGuide::AutoGuideFacts;
    // With no scenario player there is nothing that could be running, so a missing player counts
    // as idle and does not hold the guide back.
    Facts::scenarioIdle = [] {
        auto* scenarios = Module::Scenarios::ScenariosManager::instance.get();
        return !scenarios || scenarios->state() == Module::Scenarios::ScenarioState::Idle;
    };
    // The menu's config is tested before CheckMenuOpen is asked, so an id without a config simply
    // counts as not open.
    Facts::menuOpen = [](int menuId) {
        Module::UI::MenuManager* menus = Module::UI::MenuManager::instance;
        return menus && menus->GetMenuConfig(menuId) && menus->CheckMenuOpen(menuId);
    };
    // This passes the signal's address, not a copy, so a listener added through the facts hears
    // what the hero data dispatches.
    Facts::heroStateChange = &Module::Hero::UserHeroData::heroStateChangeSignal;
    // Login data is read at the time of the question, since it may arrive after this wiring; until
    // then the answer is false.
    Facts::isNostalgic = [platform = inputs.platform] {
        return platform && platform->mLoginData && platform->mLoginData->isNostalgic;
    };
    // Stops at the first hero that has a star and is in any state other than Fight. Null roster
    // entries are skipped, and an empty or missing roster gives false.
    Facts::hasRestingStarredHero = [] {
        Module::Hero::UserHeroData* roster = Module::Hero::UserHeroData::instance;
        if (!roster) return false;
        for (const auto& hero : roster->GetAll())
            if (hero && hero->state() != Module::CommonUI::HeroState::Fight && hero->hasStar()) return true;
        return false;
    };
}

// The battle state the triggers read, and the analytics of a guide's start and finish.
void PlugBattleFacts() {
    using Battles = Module::Battle::BattleManager;
    // These ports need nothing from the wiring inputs: each lambda finds its manager when it runs,
    // so a battle, menu or platform service created later is still reached.
    Module::NewbieGuide::GuidePorts& ports = Module::NewbieGuide::GuidePorts::Current();
    ports.isInBattle = [] { return Battles::instance && Battles::instance->IsInBattle(); };
    // True only in the Exit_1 state, so it tells a battle that is on its way out from one that is
    // merely absent, which isInBattle alone cannot do.
    ports.battleLeaving = [] {
        return Battles::instance &&
               Battles::instance->battleState() == Module::Battle::BattleWorldState::Exit_1;
    };
    // A scripted guide battle: the bundle's guide battle of that index, side A's lord of the
    // player's sex, fought computer against computer as a chapter battle that reports nothing.
    ports.startGuideBattle = [](int battleDataId, int sex, std::function<void(bool)> exited) {
        // Returns false without creating a battle when the manager, the bundle or the guide battle
        // of that index is missing. In that case exited is never called, so the caller must act on
        // the return value.
        Battles* battles = Battles::instance;
        Module::Battle::BundleProvider* bundle = battles ? battles->bundleProv() : nullptr;
        Module::Battle::BattleData* data = bundle ? bundle->GetNewBieGuide(battleDataId) : nullptr;
        if (!data) return false;
        // The sex is written into the bundle's own data object, and before CreateEvEBattle
        // receives that data, so that the new battle is built with the player's lord.
        if (data->legionA && data->legionA->masterData) data->legionA->masterData->sex = sex;
        const std::shared_ptr<Module::Battle::BattleVO> battle = battles->CreateEvEBattle(
            *data, static_cast<int>(Module::Battle::BattleType::Chapter), 0, nullptr);
        // The quit callback is attached before Start, so an exit during the start is not missed.
        // It passes on whether the battle was cancelled, not who won: exited(false) means it ended
        // without a cancel.
        battle->OnBattleQuit = [exited = std::move(exited)](Module::Battle::BattleVO& done) {
            if (exited) exited(done.resultVO.isCancel);
        };
        battle->Start();
        // A battle the core refused never exits: answered as missing, so the guide goes on
        // to the home city instead of leaving a new player with no screen.
        return !battle->resultVO.isCancel;
    };
    // The faction choice leads into the home city by its first zoom-out.
    ports.playMapTween = [] {
        // The cast fails for a null window as well as for one of another type, so the zoom is
        // skipped if the home city is not there yet.
        Module::UI::MenuManager* menus = Module::UI::MenuManager::instance;
        auto* city = menus ? dynamic_cast<Module::ImperialCity::ImperialCityPanelView*>(
                                 menus->GetWindow(Module::UI::MenuManager::kImperialCity))
                           : nullptr;
        if (city) city->PlayMapTween();
    };
    ports.startLevelAnalytic = [](const std::string& name, const std::string& index) {
        Core::PlatformService::instance().SetStartLevelAnalytic(name, index);
    };
    ports.finishLevelAnalytic = [](const std::string& name) {
        Core::PlatformService::instance().SetFinishLevelAnalytic(name);
    };
}

// The overlay: a full-screen blocker under the UI root, hidden until a guide shows it.
void MakeOverlay(Engine::GameObject* uiRoot) {
    // The newbiGuideView field doubles as the mark that the overlay exists, so a second call adds
    // no second blocker. Without a UI root or a module root nothing is made.
    Core::ModuleRoot* root = Core::ModuleRoot::instance;
    if (!uiRoot || !root || root->newbiGuideView) return;
    Engine::GameObject* overlay = Engine::GameObject::Create("NewbieGuideView", uiRoot);
    overlay->AddComponent<Engine::UIPanel>()->depth(kOverlayDepth);
    auto* blocker = overlay->AddComponent<Engine::UIWidget>();
    blocker->width(1280);
    blocker->height(720);
    overlay->AddComponent<Engine::UICollider>();
    auto* view = overlay->AddComponent<Module::Scenarios::NewbieGuideView>();
    // A click is forwarded with the pointer's position at that moment, because the view has to
    // judge where on the screen it landed. The view is also handed over next to the lambda as the
    // target of the listener.
    Engine::UIEventListener::Get(overlay)->onClick = {
        [view](Engine::GameObject*) { view->Click(Engine::PointerInput::position()); }, view, "Click"};
    // The object is hidden only after its components are in place and before the root publishes
    // it, so whoever reads newbiGuideView finds a complete, hidden overlay.
    overlay->SetActive(false);
    root->newbiGuideView = overlay;
}

// "e_" and the emoticon id padded to three digits, the name of its face.
std::string FaceName(int emoticonId) {
    // Id 7 becomes "e_007" and 42 becomes "e_042"; an id of three or more digits is left as it is,
    // so 1234 gives "e_1234".
    std::string digits = std::to_string(emoticonId);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "e_" + digits;
}

// The battle's tutorial overlay: bubbles name their speaker from the hero table, emoticons
// come from the chat's emoticon template, cue sounds from the sound player, and pointers
// and dialogues are single steps of the scenario player's battle scenario.
void PlugBattleGuide(const GuideWiringInputs& inputs) {
    using Guide = Module::Guide::BattleGuide;
    Guide::Ports& ports = Guide::shared;
    // An unknown hero is not an error: without the manager, the table or the row, the
    // default-built BattleGuideHero is returned. Quality is derived from the row's potential by
    // the colour table's rule instead of being read directly.
    ports.heroOf = [](int heroId) {
        Module::Guide::BattleGuideHero hero;
        Module::Hero::HeroConfigManager* heroes = Module::Hero::HeroConfigManager::instance;
        const auto table = heroes ? heroes->heroConfig() : nullptr;
        if (const Core::PB::HeroConfig* row = table ? (*table)[heroId] : nullptr) {
            hero.name = row->name();
            hero.assetName = row->asset();
            hero.quality = Utils::ColorUtil::PotentialToColorID(static_cast<int>(row->potential()));
        }
        return hero;
    };
    // Measured on each call, so a changed view size is picked up; a view 720 units high gives 360.
    ports.halfViewHeight = [] { return Module::UI::MUIRootModel::ActualViewSize().y / 2.f; };
    if (auto load = inputs.loadTemplate)
        ports.makeEmoticon = [load](int emoticonId, std::function<void(Engine::GameObject*)> made) {
            // The made callback runs even when the template failed to load, then with null, so a
            // waiting bubble is always answered. The template itself is never altered: the icon is
            // set on a fresh copy, and a copy without an Emoticon component is still handed over,
            // just without a face set.
            load(kEmoticonTemplate, [emoticonId, made](Engine::GameObject* templ) {
                Engine::GameObject* copy = templ ? Engine::Object::Instantiate(*templ) : nullptr;
                auto* face = copy ? copy->GetComponentInChildren<Module::Effects::Emoticon>(true) : nullptr;
                if (face) face->SetIcon(FaceName(emoticonId));
                made(copy);
            });
        };
    // A talk's voice never overlaps the one before it.
    if (inputs.sound)
        ports.playKeyAudio = [](const std::string& key) { Module::Battle::BattleUtility::PlayKeyAudio(key); };
    // Without the scenario player a step ends at once, as one it has no row for.
    ports.playQuide = [](int step, Module::UI::IQuideView* view, std::function<void(int)> done) {
        // The done callback is moved into the player only on this branch; otherwise it is called
        // here with the same step number, so the guide's chain of steps continues either way.
        if (auto* scenarios = Module::Scenarios::ScenariosManager::instance.get())
            scenarios->PlayQuide(step, view, std::move(done));
        else if (done)
            done(step);
    };
    ports.playDialogue = [](int step, std::function<void(int)> done) {
        if (auto* scenarios = Module::Scenarios::ScenariosManager::instance.get())
            scenarios->PlayDialogue(step, std::move(done));
        else if (done)
            done(step);
    };
}

} // namespace

// The strings are lookup names and have to stay letter for letter as they are, including
// "BattleGuidePhizCompelet", or a template that refers to one will not find its type.
void RegisterGuideParts() {
    Module::NewbieGuide::RegisterGuideTemplateComponents();
    using Module::UI::RegisterTemplateComponent;
    RegisterTemplateComponent<Module::Guide::BattleGuide>("Vek.Module.Guide.BattleGuide");
    RegisterTemplateComponent<Module::Guide::BattleGuideTalk>("Vek.Module.Guide.BattleGuideTalk");
    RegisterTemplateComponent<Module::Guide::LeftPanel>("Vek.Module.Guide.LeftPanel");
    RegisterTemplateComponent<Module::Guide::UpPanel>("Vek.Module.Guide.UpPanel");
    RegisterTemplateComponent<Module::Guide::BattleGuidePhizCompelet>(
        "Vek.Module.Guide.BattleGuidePhizCompelet");
}

// Ports, facts and overlay are put in place before the guide manager is fetched, so if that fetch
// is what creates the manager, it already finds them filled. Keep the manager's lines below the
// Plug calls.
void PlugGuide(Core::ModuleContext& context, const GuideWiringInputs& inputs) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    PlugDataManager(*binder.GetOrBindSingle<Core::DataManager>(), inputs);
    std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    PlugFacts(inputs, user);
    MakeOverlay(inputs.uiRoot);
    PlugBattleFacts();
    PlugBattleGuide(inputs);

    auto guide = binder.GetOrBindSingle<Module::NewbieGuide::NewbieGuideManager>();
    std::weak_ptr<Module::NewbieGuide::NewbieGuideManager> weak = guide;
    Core::AppPorts& app = Core::AppPorts::Current();
    // The start commands and the shop hold the guide weakly: once it is gone, listening and step
    // reports do nothing.
    app.guideStartListening = [weak] {
        if (const auto alive = weak.lock()) alive->beginListening();
    };
    // The new-user answer comes from the static watcher, so it needs no living guide manager.
    app.isNewUser = [] { return Module::NewbieGuide::NewbieGuideManager::watcher().isNewUser(); };

    // The shop is asked for with GetInstance and is not bound here, so its guide ports are filled
    // only if it already exists at this point.
    if (auto shop = binder.GetInstance<Module::Shop::ShopManager>()) {
        // A step of -1 tells the shop that there is no guide, which keeps it apart from step 0.
        shop->ports.guideStep = [weak] {
            const auto alive = weak.lock();
            return alive ? alive->step() : -1;
        };
        shop->ports.reportGuideStep = [weak](int step) {
            if (const auto alive = weak.lock()) alive->playerGuideStep(step);
        };
    }
    // The scenario player is bound here if nothing has done so earlier. Pause and resume then
    // reach it through a weak pointer, so a level-up window that closes late cannot touch a
    // destroyed player.
    auto scenarios = binder.GetOrBindSingle<Module::Scenarios::ScenariosManager>();
    std::weak_ptr<Module::Scenarios::ScenariosManager> player = scenarios;
    Module::LordInfo::LordPorts& lord = Module::LordInfo::LordPorts::Current();
    lord.pauseScenarios = [player] {
        if (const auto alive = player.lock()) alive->Pause();
    };
    lord.resumeScenarios = [player] {
        if (const auto alive = player.lock()) alive->Resume();
    };
}

} // namespace Vek::App
