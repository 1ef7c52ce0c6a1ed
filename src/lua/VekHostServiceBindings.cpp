/*
 * Publishes the client's services and signals as properties of the Lua class "VekHostAPI". A table
 * pairs each property name with a fetch function, and the binder turns every row into a getter
 * that runs its fetch at each read. Nothing is fetched while binding, so this can run before the
 * services exist. The window manager and packet manager are bound apart from the table, because
 * they are pushed as objects and not as records.
 */
#include "lua/VekHostServiceBindings.h"

#include "activities/shop/vip/VipService.h"
#include "activities/timed/OpenActModel.h"
#include "core/ModuleContext.h"
#include "data/persist/PersistService.h"
#include "engine/inject/Context.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRecord.h"
#include "engine/lua/LuaState.h"
#include "guide/newbie/NewbieGuideManager.h"
#include "guild/model/GuildModel.h"
#include "guild/war/model/GuildWarService.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroManager.h"
#include "hud/MainUISignals.h"
#include "items/core/ItemModel.h"
#include "items/gemrefine/GemRefineService.h"
#include "login/NameRandomize.h"
#include "lua/LuaProtoBridge.h"
#include "net/PacketManager.h"
#include "player/city/ImperialCityService.h"
#include "player/city/ImperialCitySignals.h"
#include "pvp/arena/ContestService.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"

#include <functional>
#include <memory>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using Fetch = std::function<std::shared_ptr<Engine::LuaRecord>()>;

// The service the locator holds; nil before the context exists or binds it.
template <class T>
Fetch Service(const char* typeName) {
    // Only the pointer to the type name is captured, so the name has to be a string literal or
    // live as long as the getter. The lookup repeats at each read, so a service bound later shows
    // up without registering again.
    return [typeName] { return Engine::MakeLuaRecord(Core::ModuleContext::GetInstance<T>(), typeName); };
}

// Signals are single instances bound on first use, as when the client dispatches them.
template <class S>
Fetch Signal(const char* typeName) {
    // Reading such a property can itself create the binding, unlike the service lookup above. A
    // listener added by a script and a dispatch from the client then meet on the same instance.
    return [typeName] {
        Engine::Context* context = Engine::Context::First();
        // Without a context there is no binder to ask, so the test has to come before the lookup.
        return context ? Engine::MakeLuaRecord(context->injectionBinder().GetOrBindSingle<S>(), typeName)
                       : nullptr;
    };
}

struct Getter {
    const char* property;
    // Hides the service or signal type behind one signature, which lets a single table and a
    // single loop handle both kinds.
    Fetch fetch;
};

} // namespace

void BindVekHostServiceAPI(Engine::LuaState& state) {
    // Each type name must match the one other host calls and field bindings use for that class,
    // since the record carries it as its type.
    const Getter getters[] = {
        {"namer", Service<Core::NameRandomize>("NameRandomize")},
        {"itemModel", Service<Inventory::ItemModel>("ItemModel")},
        {"newbieGuideManager", Service<NewbieGuide::NewbieGuideManager>("NewbieGuideManager")},
        {"openActModel", Service<Activity::OpenActModel>("OpenActModel")},
        {"vipService", Service<Vip::VipService>("VipService")},
        {"contestService", Service<NationWar::ContestService>("ContestService")},
        {"imperialCityService", Service<ImperialCity::ImperialCityService>("ImperialCityService")},
        {"gemRefineService", Service<GemRefine::GemRefineService>("GemRefineService")},
        {"guildWarService", Service<GuildWar::GuildWarService>("GuildWarService")},
        {"guildModel", Service<Guild::GuildModel>("GuildModel")},
        {"heroConfigManager", Service<Hero::HeroConfigManager>("HeroConfigManager")},
        {"heroManager", Service<Hero::HeroManager>("HeroManager")},
        {"persistService", Service<Core::PersistService>("PersistService")},
        {"luaProtoBridge", Service<LuaProtoBridge>("LuaProtoBridge")},
        {"imperialCityRedPointSignal",
         Signal<ImperialCity::ImperialCityRedPointSignal>("ImperialCityRedPointSignal")},
        {"menuButtonMarkSignal", Signal<MainUI::MenuButtonMarkSignal>("MenuButtonMarkSignal")},
        {"solarTermsOverSignal", Signal<Core::SolarTermsOverSignal>("SolarTermsOverSignal")},
    };
    Engine::LuaClass& api = state.Class("VekHostAPI");
    // This table is local and gone when the function returns, so each getter captures its own copy
    // of the fetch function and not a reference to the row.
    for (const Getter& getter : getters)
        api.StaticProperty(getter.property, [fetch = getter.fetch](LuaCall& c) { c.Push(fetch()); });
    // Components of the scene: the live instance at each read, so a destroyed one is
    // replaced by its successor.
    api.StaticProperty("menuManager", [](LuaCall& c) { c.Push(UI::MenuManager::instance); });
    // Goes through the Instance() call at each read; the pointer must not be stored in the
    // capture.
    api.StaticProperty("packetManager", [](LuaCall& c) { c.Push(Core::PacketManager::Instance()); });
}

} // namespace Vek::Module
