#include "lua/LuaToolAssetBindings.h"

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRecord.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "lua/LuaAssetSource.h"
#include "lua/LuaBridgeManager.h"
#include "lua/LuaToolAssets.h"
#include "lua/VekHostAPI.h"

#include <stdexcept>
#include <utility>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using K = Engine::LuaArgKind;

// A new instance of the template at `url` under the parent object; nil without either.
void AddLoaded(LuaCall& c, LuaBridgeManager& manager) {
    auto* parent = dynamic_cast<Engine::GameObject*>(c.ObjectArg(1));
    const Engine::GameObject* loaded = manager.ToolAssets().Load(c.String(2));
    if (!parent || !loaded) return c.PushNil();
    c.Push(static_cast<Engine::Object*>(Engine::Object::Instantiate(*loaded, parent)));
}

} // namespace

void BindLuaToolAssets(Engine::LuaState& state, LuaBridgeManager& manager) {
    state.RecordField(kAssetRecord, "name", [](LuaCall& c, const Engine::LuaRecord& r) {
        c.Push(std::string_view(Engine::LuaRecordValue<Engine::Asset>(&r)->Name()));
    });
    LuaBridgeManager* owner = &manager;
    state.Class("LuaTool")
        .Static("Load", {K::String},
                [owner](LuaCall& c) {
                    c.Push(static_cast<Engine::Object*>(owner->ToolAssets().Load(c.String(1))));
                })
        // Asset ids name no paths in this client: the empty path loads nothing.
        .Static("LoadByUid", {K::String},
                [owner](LuaCall& c) { c.Push(static_cast<Engine::Object*>(owner->ToolAssets().Load(""))); })
        .Static("LoadObject", {K::String},
                [owner](LuaCall& c) {
                    c.Push(Engine::MakeLuaRecord(owner->ToolAssets().LoadObject(c.String(1)), kAssetRecord));
                })
        .Static("LoadAndAdd", {K::Object, K::String}, [owner](LuaCall& c) { AddLoaded(c, *owner); })
        .Static("AddChild", {K::Object, K::String}, [owner](LuaCall& c) { AddLoaded(c, *owner); })
        .Static("LoadAndGet", {K::String, K::String},
                [owner](LuaCall& c) { c.Push(owner->ToolAssets().LoadAndGet(c.String(1), c.String(2))); });
    state.Class("VekHostAPI").Static("LoadAsset", {K::String, K::Function}, [owner](LuaCall& c) {
        if (!owner->assetManager) throw std::runtime_error("no asset manager");
        const std::string wanted = c.String(1);
        auto held = std::make_shared<LuaFunctionPtr>(c.Function(2));
        owner->assetManager->Load(wanted, [wanted, held](const std::string& name, Engine::AssetPtr object) {
            // The first answer ends the wait, whether or not it is the asset asked for.
            if (name == wanted)
                VekHostAPI::CallOnce(*held, {Engine::LuaValue(Engine::MakeLuaRecord(object, kAssetRecord))});
            else if (*held)
                std::exchange(*held, nullptr)->Dispose();
        });
    });
}

} // namespace Vek::Module
