/*
 * Fills one table of services that the horse windows read through a static pointer: raw pointers
 * to the context's horse, soul, farm and item objects, and functions that read the account, show
 * system messages or build hero lists. PlugHorseWindow fills the table in one pass, publishes it,
 * and then uses it for the soul watch and for the farm module's opening of the refine window. The
 * functions run later, when a window calls them, so the roster and the account are read at that
 * moment and not copied here.
 */
#include "HorseWindowWiring.h"

#include "ScriptActions.h"

#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "items/core/ItemModel.h"
#include "items/equipment/HeroItemProp.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horses/HorseIdentify.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseLineageModel.h"
#include "items/horses/HorseManager.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/SubSysHorse.h"
#include "items/horses/SubSysHorseSoul.h"
#include "items/horseview/HorseConciseView.h"
#include "items/horseview/HorseSoulWatch.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/HorseWindows.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "social/otherplayer/OtherPlayerInfo.h"
#include "social/otherplayer/OtherPlayerMounts.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {

namespace Horse = Module::Horse;

void RegisterHorseWindowParts() { Horse::RegisterHorseTemplateComponents(); }

void PlugHorseWindow(Core::ModuleContext& context, Module::UI::UiWiring& ui) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    // Static because the table outlives this call: HorseWindowServices::current keeps its address,
    // and the refine opening below names it without capturing it. A second call refills the same
    // object.
    static Horse::HorseWindowServices services;
    services.items = binder.GetOrBindSingle<Module::Inventory::ItemModel>().get();
    services.horseSys = binder.GetOrBindSingle<Horse::SubSysHorse>().get();
    services.souls = binder.GetOrBindSingle<Horse::SubSysHorseSoul>().get();
    // Looked up with GetInstance, unlike its neighbours, so itprop is null when the lookup gives
    // an empty pointer.
    services.itprop = binder.GetInstance<Module::Inventory::HeroItemProp>().get();
    services.identify = binder.GetOrBindSingle<Horse::HorseIdentify>().get();
    services.farm = binder.GetOrBindSingle<Horse::HorseFarmItem>().get();
    services.lineage = binder.GetOrBindSingle<Horse::HorseLineageModel>().get();
    services.packetManerger = Core::PacketManager::Instance();
    // The pointer is taken once, here; the refine opening below tests it before each use.
    services.menus = ui.Menus();
    services.configs = Core::ConfigManager::instance;
    // Builds a new list on each call, so a hero who joins or leaves shows up the next time a
    // window asks. Without a roster the list is empty.
    services.heroes = [] {
        std::vector<Horse::HorseHero> heroes;
        if (!Module::Hero::UserHeroData::instance) return heroes;
        // Heroes in the Exit_Team state are left out, so they cannot be picked in the horse
        // windows.
        for (const auto& hero : Module::Hero::UserHeroData::instance->GetAll(true))
            if (hero && hero->state() != Module::Hero::HeroState::Exit_Team)
                heroes.push_back({hero->uid(), hero->htmlName(), hero->AssetHead()});
        return heroes;
    };
    // The four readers share ownership of the user data and read it when called, so a level or
    // gold change needs no refresh of the table. Without user data they are not set here.
    if (auto user = binder.GetInstance<Core::UserData>()) {
        services.accountLevel = [user] { return static_cast<int>(user->Account.level); };
        services.levelLimit = [user] { return user->levelLimit; };
        services.gold = [user] { return user->Account.gold; };
        services.silver = [user] { return user->Account.silver; };
    }
    services.showMessage = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    services.showMessageWith = [](int id, int value) {
        Module::Sysmsg::SysmsgManager::Execute(id, Core::SysmsgArgs{Utils::FormatArg(value)});
    };
    // The values become the message's arguments in the given order: {5, 200} gives 5 as the first
    // and 200 as the second.
    services.confirm = [](int id, std::vector<int> values, std::function<void()> ok) {
        Core::SysmsgArgs args;
        for (const int value : values) args.push_back(Utils::FormatArg(value));
        Module::Sysmsg::SysmsgManager::Execute(
            id,
            [ok = std::move(ok)](int) {
                // An empty ok is allowed; calling an empty std::function would throw.
                if (ok) ok();
            },
            args);
    };
    // Held weakly, so the table does not keep the horse manager alive; once it is gone the call
    // does nothing.
    services.refreshHorseSkills = [manager = std::weak_ptr(binder.GetOrBindSingle<Horse::HorseManager>())](
                                      std::uint32_t heroUid, bool bound) {
        const auto alive = manager.lock();
        if (!alive) return;
        // Binding rebuilds the skills of all heroes and does not use heroUid; unbinding clears
        // just that hero's.
        if (bound)
            alive->InitAllHeroes();
        else
            alive->ClearHorseSkill(heroUid);
    };
    services.updateHeroHorse = binder.GetOrBindSingle<Module::Inventory::UpdateHeroHorseSignal>();
    services.packChange = binder.GetOrBindSingle<Module::Inventory::PackChangeSignal>();
    services.horsePostAlter = binder.GetOrBindSingle<Horse::HorsePostAlter>();
    // Points into the time manager itself, so it may be used only while that object lives.
    if (Core::TimeManager* time = Core::TimeManager::Instance()) services.gamePause = &time->gamePauseSignal;
    // The scripted player sends the client to the background and back (1 pause, 0 resume),
    // as the platform does when the player leaves the game for a while.
    ScriptActions::Shared().Add("app-pause", 1,
                                [](Core::ModuleContext&, const ScriptActions::Numbers& paused) {
                                    // Any number other than 0 pauses. The action is added with a
                                    // count of 1, which front() relies on.
                                    Core::TimeManager* time = Core::TimeManager::Instance();
                                    if (!time) return false;
                                    time->OnApplicationPause(paused.front() != 0);
                                    return true;
                                });
    // The horse window shows another player's horses from his record: a relation made for
    // the view from his horse record, never listed among the player's own.
    services.otherHorses = [](const std::any& parameter) -> std::optional<Horse::OtherHorses> {
        // The pointer form of any_cast gives null for an empty parameter or another type instead
        // of throwing. The type must match exactly, so callers have to pass an OtherPlayerInfoPtr,
        // not a raw pointer to the record.
        const auto* record = std::any_cast<Module::OtherPlayer::OtherPlayerInfoPtr>(&parameter);
        if (!record || !*record) return std::nullopt;
        Horse::OtherHorses other;
        // Null entries are skipped; unlike the player's own list above, the hero's state is not
        // tested.
        for (const auto& hero : (*record)->heros)
            if (hero) other.heroes.push_back({hero->uid(), hero->htmlName(), hero->AssetHead()});
        other.relation =
            [horses = (*record)->otherHorse](std::uint32_t heroUid) -> std::shared_ptr<Horse::HeroHorse> {
            const Module::OtherPlayer::OtherHeroHorse* ridden =
                horses ? horses->getHeroHorseOfHero(static_cast<int>(heroUid)) : nullptr;
            // Null tells the window that this hero rides nothing: no horse record, no entry for
            // him, or an entry without a horse.
            if (!ridden || !ridden->horse) return nullptr;
            auto relation = std::make_shared<Horse::HeroHorse>();
            relation->heroId = ridden->heroId;
            relation->horse = ridden->horse;
            relation->horseId = static_cast<int>(ridden->horse->UniqueId());
            relation->soulSlots = ridden->soulSlots;
            relation->SetHoleCount();
            // Empty slots are passed over, not closed up: a lone soul in slot 2 is placed in slot
            // 2, with 0 and 1 left free.
            for (int slot = 0; slot < Module::OtherPlayer::OtherHeroHorse::kSoulSlots; ++slot)
                if (const auto& soul = ridden->horseSouls[static_cast<std::size_t>(slot)])
                    relation->PlaceHorseSoul(std::static_pointer_cast<Module::Inventory::Item>(soul), slot);
            return relation;
        };
        return other;
    };
    // Published after the fields above are filled, so a window that reads the table through it
    // finds them set.
    Horse::HorseWindowServices::current = &services;
    // The soul red point of the hero heads reads the relations and the pack through it.
    binder.BindValue<Horse::HorseSoulWatch>(
        std::make_shared<Horse::HorseSoulWatch>(services.souls, services.packChange.get()));
    // A refine candidate that arrives while the refine window is closed opens it.
    services.farm->ports.openRefineWindow = [](std::uint32_t horseUid,
                                               std::shared_ptr<Horse::HorseItem> candidate,
                                               std::vector<std::uint32_t> attrs,
                                               std::function<void()> loaded) {
        // Without a menu manager the candidate is dropped and loaded is not called.
        if (!services.menus) return;
        services.menus->OpenMenu(
            Horse::HorseConciseView::kMenuId,
            [horseUid, candidate = std::move(candidate), attrs = std::move(attrs),
             loaded = std::move(loaded)](Module::UI::Window& window) {
                // If the menu brings up another window class, nothing is set and loaded is not
                // called.
                auto* view = dynamic_cast<Horse::HorseConciseView*>(&window);
                if (!view) return;
                // The armed horse is looked up by uid when this callback runs, not when the
                // candidate arrives, so it is the horse as held at that time.
                view->SetArmedHorse(services.horseSys ? services.horseSys->GetHorseItem(horseUid) : nullptr);
                view->SetConcisedHorse(candidate, attrs);
                // Both horses are set before the refresh that shows them, and loaded comes last so
                // that its caller finds the window filled.
                view->Refresh();
                if (loaded) loaded();
            });
    };
}

} // namespace Vek::App
