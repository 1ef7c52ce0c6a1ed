/*
 * Fills the service tables through which the hero and formation windows reach data, menus,
 * messages and sound, and adds script actions that open the squad order and hero select windows.
 * RegisterHeroWindowParts sets up template components and static hooks without a context.
 * PlugHeroWindows fills the shared services, publishes them as current, then plugs the formation
 * windows and the actions. Many services are closures that look up their source when called and
 * answer with null, zero, false or an empty list when it is missing, while others are pointers
 * read once during plugging.
 */
#include "HeroWindowWiring.h"

#include "ScriptActions.h"

#include "core/Debugger.h"
#include "core/FlowIds.h"
#include "core/GameFlow.h"
#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "core/TimeManager.h"
#include "data/AssetManager.h"
#include "data/AudioClipManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/lua/LuaState.h"
#include "engine/time/Time.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroModel.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formation/FormationModel.h"
#include "heroes/formationview/AdjustFormationView.h"
#include "heroes/formationview/FormationViewRegistration.h"
#include "heroes/formationview/FormationWindowServices.h"
#include "heroes/formationview/HeroSelectView.h"
#include "heroes/service/HeroService.h"
#include "heroes/window/AvatarCardAnimation.h"
#include "heroes/window/HeroWindowRegistration.h"
#include "heroes/window/HeroWindowServices.h"
#include "hud/MainUISignals.h"
#include "items/core/HeroItemAdapter.h"
#include "items/core/HeroRoster.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "lua/LuaBridgeManager.h"
#include "lua/LuaSignalBridge.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/props/PropConfig.h"
#include "social/otherplayer/OtherPlayerInfo.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"
#include "widgets/controls/SmallActions.h"
#include "widgets/icons/HeadList.h"

namespace Vek::App {

// Takes no context because it touches only static state; the hooks set here look up what they need
// when a window calls them.
void RegisterHeroWindowParts() {
    Module::Hero::RegisterHeroWindowTemplateComponents();
    // The new-avatar window plays the avatar's hero on its red-hero card.
    Module::Inventory::ItemGetAvatar::animationOf = [](Module::Inventory::ItemGetAvatar& window) {
        return Module::Hero::AvatarCardAnimation::Of(window);
    };
    Module::UIFormation::RegisterFormationViewTemplateComponents();
    Module::Widgets::PropertyPanel::propsDescribe = [] { return Module::Props::PropConfig::PropsDescribe(); };
}

namespace {
// The row belongs to the table, not to the caller, so it should be read at once and not stored.
// Null stands for no config manager, no table or no row, and callers have to test for it.
const Core::PB::ConstVarsConfig* ConstRow(int constId) {
    Core::ConfigManager* configs = Core::ConfigManager::instance;
    const auto table = configs ? configs->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    return table ? (*table)[constId] : nullptr;
}

void PlugFormationWindows(Engine::InjectionBinder& binder, Core::AudioClipManager* sound) {
    namespace F = Module::UIFormation;
    // Static because the current pointer and the windows keep using it after this function
    // returns; a second call refills the same object.
    static F::FormationWindowServices services;
    services.model = binder.GetOrBindSingle<F::FormationModel>().get();
    // The main hero and the reinforcement come with the seals' pairing (PlugSeals).
    services.mainHeroChange = binder.GetOrBindSingle<Module::MainHeroChange>().get();
    services.levelChange = binder.GetOrBindSingle<Core::UserLevelChangeSignal>().get();
    // Returns 0 and leaves the name untouched until the script signal bridge has started. All
    // three conditions are tested on each call, since the scripts may start long after this
    // wiring.
    services.workShopHero = [](std::optional<std::string>& name) {
        Module::LuaBridgeManager* scripts = Module::LuaBridgeManager::instance;
        if (!scripts || !scripts->signalBridge || !scripts->signalBridge->Started()) return 0;
        return scripts->signalBridge->workShopHero(name);
    };
    // Read once, so the sound manager must have its audio system by now; without a manager both
    // the formation windows and the head lists get null.
    services.audioSystem = sound ? sound->system() : nullptr;
    F::FormationWindowServices::current = &services;
    // The hero screens' head lists speak a chosen hero's voice line there too.
    Module::CommonUI::HeadList::sharedAudioSystem = services.audioSystem;
}

// Runs the scripts' host call that opens the squad order window with these parameters; the
// scripts' close function logs the squad word it is handed. False before the scripts run.
bool OpenSquadOrder(const std::string& keys, std::uint32_t word, std::uint32_t largest,
                    std::uint32_t formation) {
    Module::LuaBridgeManager* bridge = Module::LuaBridgeManager::instance;
    Engine::LuaState* lua = bridge ? bridge->luaState() : nullptr;
    if (!lua) return false;
    // Formation 0 becomes Lua's nil, which leaves the fourth table entry absent; 5 becomes the
    // quoted string '5', not a number.
    const std::string formations = formation != 0 ? "'" + std::to_string(formation) + "'" : "nil";
    // Keys "11,12", word 3, largest 40 and formation 0 give the table {'11,12', 3, 40, nil}. The
    // keys go between quotes without escaping, so callers must pass only digits and commas, as
    // both actions below do.
    lua->DoString("VekHostAPI.OpenAdjustFormationMenu({'" + keys + "', " + std::to_string(word) + ", " +
                      std::to_string(largest) + ", " + formations +
                      "}, function(word) Debugger.Log(string.format("
                      "'Squad order: the scripts take squad word %d', word)) end)",
                  "squad-order");
    // Tells that the chunk was handed to Lua, not that the window opened.
    return true;
}

// Plays the scripts' side of the squad order window: "act squad-order <word> <largest size>
// <key> <key> <key> <offered formation, 0: none>" offers those keys; "act squad-order-all
// <word> <largest size>" offers every template hero of the hero table, a row longer than
// the window.
void AddSquadOrderActions() {
    ScriptActions::Shared().Add("squad-order", 6, [](Core::ModuleContext&, const ScriptActions::Numbers& n) {
        std::string keys;
        // Zero marks an unused key slot and is left out along with its comma: slots 11, 0 and 13
        // give "11,13".
        for (std::size_t i = 2; i < 5; ++i)
            if (n[i] != 0) keys += (keys.empty() ? "" : ",") + std::to_string(n[i]);
        return OpenSquadOrder(keys, n[0], n[1], n[5]);
    });
    ScriptActions::Shared().Add(
        "squad-order-all", 2, [](Core::ModuleContext&, const ScriptActions::Numbers& n) {
            Module::Hero::HeroConfigManager* tables = Module::Hero::HeroConfigManager::instance;
            // Without the hero tables there is nothing to offer, so the action reports failure
            // before any Lua runs.
            if (!tables) return false;
            std::string keys;
            for (const auto& hero : tables->getAllHero())
                keys += (keys.empty() ? "" : ",") + std::to_string(hero->config.id());
            // The 0 asks for no offered formation and reaches Lua as nil.
            return OpenSquadOrder(keys, n[0], n[1], 0);
        });
}
// Stands in for the item choice box that lets the player pick one of its heroes: "act
// hero-select <count> <hero id> <hero id> <hero id> <hero id>" (0: none) opens the hero select
// window on template heroes; the choice is logged.
void AddHeroSelectAction(Module::UI::UiWiring& ui) {
    // The wiring is captured by pointer and asked for its menus when the action runs, so the menu
    // manager may come later, but the wiring must outlive the registered action.
    Module::UI::UiWiring* windows = &ui;
    ScriptActions::Shared().Add(
        "hero-select", 5, [windows](Core::ModuleContext&, const ScriptActions::Numbers& n) {
            Module::UI::MenuManager* menus = windows->Menus();
            if (!menus) return false;
            Module::UIFormation::HeroSelectVO request;
            // Starts at 1 because n[0] is the count. Zero ids and ids for which no hero could be
            // created are both dropped, so the window may get fewer heroes than were named, or
            // none.
            for (std::size_t i = 1; i < n.size(); ++i)
                if (auto hero =
                        n[i] ? Module::Hero::HeroInfo::CreateInstance(static_cast<int>(n[i])) : nullptr)
                    request.infos.push_back(std::move(hero));
            request.onSelect = [](const std::shared_ptr<Module::Hero::HeroInfo>& hero) {
                Core::Debugger::Log("Hero select: hero " + std::to_string(hero->config.id()) + " chosen");
            };
            auto open = std::make_shared<Module::UI::MenuChangeVO>();
            open->menuId = Module::UIFormation::HeroSelectView::kMenuId;
            // The window reads these by position and exact type: first the HeroSelectVO, then the
            // count as a std::string, so 3 travels as "3".
            open->parameters = std::make_shared<std::vector<std::any>>(
                std::vector<std::any>{std::move(request), std::to_string(n[0])});
            menus->OpenMenuByVO(std::move(open));
            return true;
        });
}
} // namespace

// The closures keep plain pointers to the UI wiring, the time manager and the sound manager, so
// these have to live as long as the services are in use.
void PlugHeroWindows(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
                     Core::AudioClipManager* sound) {
    namespace Hero = Module::Hero;
    Engine::InjectionBinder& binder = context.injectionBinder();
    Hero::HeroWindowServices& services = Hero::HeroWindowServices::Shared();
    services.heroService = binder.GetOrBindSingle<Hero::HeroService>().get();
    // The roster and the menu manager are read once here, so both should exist before this call;
    // openWindow below asks for the menus each time instead.
    services.roster = Hero::UserHeroData::instance;
    services.menuManager = ui.Menus();
    Module::UI::UiWiring* windows = &ui;
    // Without a menu manager the request is dropped and onShown never runs, so callers must not
    // count on it.
    services.openWindow = [windows](int menuId, std::function<void(Module::UI::Window&)> onShown) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        auto request = std::make_shared<Module::UI::MenuChangeVO>();
        request->menuId = menuId;
        request->OnComplete = std::move(onShown);
        menus->OpenMenuByVO(std::move(request));
    };
    // Uses GetInstance, which does not create the account data here. If none is bound, these three
    // services are left as they were; otherwise the closures share ownership of it and read the
    // current values on each call.
    if (auto user = binder.GetInstance<Core::UserData>()) {
        services.accountLevel = [user] { return user->Account.level; };
        services.avatarPool = [user] { return user->Account.avatarPool; };
        services.avatarActivated = [user] { return user->Account.avatar_activated; };
    }
    // The hero bag's grid shows heroes as the item code does, one adapted item per hero.
    services.heroItem = [items = std::weak_ptr(binder.GetOrBindSingle<Module::Inventory::ItemModel>())](
                            const Hero::HeroInfo& hero) -> std::shared_ptr<Module::Inventory::Item> {
        const auto model = items.lock();
        if (!model || !model->adapter || !model->heroes) return nullptr;
        // Looks the hero up again by uid, so the item is built from the item code's own hero
        // record and not from the HeroInfo passed in.
        return model->adapter->Adapt(model->heroes->Find(hero.uid()));
    };
    // The factory has to be bound already, as PlugHeroItems does. If it is not, this weak pointer
    // stays empty, and the item services below answer false or do nothing even when a factory is
    // bound later.
    std::weak_ptr<Module::Inventory::ItemFactory> factory =
        binder.GetInstance<Module::Inventory::ItemFactory>();
    // Decided by the item type alone: rough 0 counts as currency, and an id without a type row
    // does not.
    services.isCurrency = [factory](int itemId) {
        const auto items = factory.lock();
        const auto* type = items ? items->GetItemType(static_cast<std::uint32_t>(itemId)) : nullptr;
        return type && type->rough() == 0;
    };
    // An unknown id shows no message at all.
    services.itemLack = [factory](int itemId) {
        const auto items = factory.lock();
        const auto* type = items ? items->GetItemType(static_cast<std::uint32_t>(itemId)) : nullptr;
        if (!type) return;
        Module::Sysmsg::SysmsgManager::ItemLack(
            Module::Sysmsg::SysmsgManager::ItemTypeRow{.rough = type->rough(), .info = type->info()});
    };
    std::weak_ptr<Module::Inventory::ItemSourceSignal> sources =
        binder.GetOrBindSingle<Module::Inventory::ItemSourceSignal>();
    // HasSource is a question for an item, not for its type row, so a temporary item is made just
    // to ask it.
    services.hasSource = [factory](int itemId) {
        const auto items = factory.lock();
        const auto item = items ? items->MakeItem(itemId, 0) : nullptr;
        return item && item->HasSource();
    };
    // Repeats the source check, so a caller that skipped hasSource dispatches nothing for an item
    // without one. The item is moved into the signal only after the checks have used it.
    services.openSource = [factory, sources](int itemId) {
        const auto items = factory.lock();
        const auto signal = sources.lock();
        auto item = items ? items->MakeItem(itemId, 0) : nullptr;
        if (item && item->HasSource() && signal) signal->Dispatch(std::move(item), false);
    };
    // Without a confirm function the message is run by id alone. With one, the number passed to
    // the callback is ignored, so confirm runs whatever that number is.
    services.showMessage = [](int messageId, std::function<void()> confirm) {
        if (!confirm) {
            Module::Sysmsg::SysmsgManager::Execute(messageId);
            return;
        }
        Module::Sysmsg::SysmsgManager::Execute(messageId, [run = std::move(confirm)](int) { run(); });
    };
    // A missing row reads as 0, which callers cannot tell from a row that really holds 0.
    services.constInt = [](int constId) {
        const auto* row = ConstRow(constId);
        return row ? Core::GetIntValue(*row) : 0;
    };
    // Copies the values into strings of its own, so the result stays valid independently of the
    // config row.
    services.constTexts = [](int constId) {
        const auto* row = ConstRow(constId);
        if (!row) return std::vector<std::string>{};
        const auto values = Core::GetStringValues(*row);
        return std::vector<std::string>(values.begin(), values.end());
    };
    services.realTime = [] { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); };
    const std::weak_ptr<Hero::HeroModel> heroModel = binder.GetOrBindSingle<Hero::HeroModel>();
    // Returns a copy of the model's current list, or an empty one once the model is gone.
    services.cardAttributes = [heroModel] {
        const auto model = heroModel.lock();
        return model ? model->propsFroCard : std::vector<int>{};
    };
    // Points at the signal inside the time manager, or is null without one, so users must check it
    // before subscribing.
    services.fixedUpdate = time ? &time->OnFixedUpdate : nullptr;
    services.playSound = [sound](const std::string& name) {
        if (sound) sound->LoadAndPlayAudio(name);
    };
    // All the conditions must hold: a root and an asset manager exist, the device is not ios_low,
    // and the optional assets are not there yet. During an early start, with either instance
    // missing, nothing is offered.
    services.offersArtDownload = [] {
        const Core::ModuleRoot* root = Core::ModuleRoot::instance;
        const Core::AssetManager* assets = Core::AssetManager::instance;
        return root && root->device_type != Core::DeviceEnum::ios_low && assets && !assets->HasOptional();
    };
    services.downloadArt = [] {
        if (Core::GameFlow* flow = Core::GameFlow::instance) flow->HandleEvent(Core::EventID::Game_Optional);
    };
    // The pointer form of any_cast gives null for another type instead of throwing, so a parameter
    // of the wrong kind and an empty player record both end as nullopt.
    services.otherPlayerHeroes = [](const std::any& parameter) -> std::optional<Hero::OtherPlayerHeroes> {
        const auto* record = std::any_cast<Module::OtherPlayer::OtherPlayerInfoPtr>(&parameter);
        if (!record || !*record) return std::nullopt;
        return Hero::OtherPlayerHeroes{.heros = (*record)->heros, .avatar = (*record)->avatar};
    };
    // Published only after every field above is set, so a window that reads current does not meet
    // a half-filled table.
    Hero::HeroWindowServices::current = &services;
    PlugFormationWindows(binder, sound);
    AddSquadOrderActions();
    AddHeroSelectAction(ui);
}

} // namespace Vek::App
