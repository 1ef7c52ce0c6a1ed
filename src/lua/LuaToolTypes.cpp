/*
 * Lets scripts make values from type names through a fixed table of names and maker functions.
 * Both script functions resolve the name with Needed, which throws for a name outside the table,
 * so nothing else can be made. The maker found there then produces one value, or one value for
 * each array element.
 */
#include "lua/LuaToolTypes.h"

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRecord.h"
#include "engine/lua/LuaState.h"
#include "lua/HostArgs.h"
#include "lua/VekHostRecordBindings.h"
#include "player/props/Prop.h"
#include "player/props/PropList.h"

#include <stdexcept>
#include <string_view>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using K = Engine::LuaArgKind;

// The client's own code library: its types' full names start with it.
constexpr std::string_view kOwnLibrary = "Vek.Module.";

struct CreatableType {
    const char* fullName;
    Engine::LuaValue (*make)();
};

// A double for each number type: "System.Byte" and "System.Int64" give the same value, and no
// width or sign is kept.
Engine::LuaValue Zero() { return 0.0; }

// A type becomes creatable by getting a row here. The record makers allocate a new object at each
// call, so two results never share one.
const CreatableType kCreatable[] = {
    {"Vek.Module.Props.Prop",
     [] { return Engine::LuaValue(Engine::MakeLuaRecord(std::make_shared<Props::Prop>(), kPropRecord)); }},
    {"Vek.Module.Props.PropList",
     [] {
         return Engine::LuaValue(Engine::MakeLuaRecord(std::make_shared<Props::PropList>(), kPropListRecord));
     }},
    {"System.Byte", &Zero},
    {"System.Int16", &Zero},
    {"System.UInt16", &Zero},
    {"System.Int32", &Zero},
    {"System.UInt32", &Zero},
    {"System.Int64", &Zero},
    {"System.UInt64", &Zero},
    {"System.Single", &Zero},
    {"System.Double", &Zero},
};

const CreatableType* Resolve(const std::string& name) {
    const std::string own = std::string(kOwnLibrary) + name;
    // "Props.Prop" matches in the first pass as "Vek.Module.Props.Prop". "System.Int32" fails
    // there as "Vek.Module.System.Int32" and matches in the second pass.
    for (const std::string& wanted : {own, name})
        for (const CreatableType& type : kCreatable)
            if (wanted == type.fullName) return &type;
    return nullptr;
}

const CreatableType& Needed(const std::string& name) {
    const CreatableType* type = Resolve(name);
    if (!type) throw std::invalid_argument("no type named " + name);
    return *type;
}

} // namespace

void BindLuaToolTypes(Engine::LuaState& state) {
    state.Class("LuaTool")
        .Static("CreateObjectByName", {K::String}, [](LuaCall& c) { c.PushLua(Needed(c.String(1)).make()); })
        .Static("CreateArrayByName", {K::String, K::Number}, [](LuaCall& c) {
            // Resolved before the count is looked at, so an unknown name raises its error even for
            // an empty array.
            const CreatableType& type = Needed(c.String(1));
            const int count = HostArgs::Int(c, 2);
            if (count < 0)
                throw std::invalid_argument("an array cannot have " + std::to_string(count) + " elements");
            std::vector<Engine::LuaValue> elements;
            // One make() call for each element keeps records distinct; a count of 0 pushes an
            // empty array.
            for (int i = 0; i < count; ++i) elements.push_back(type.make());
            c.PushArray(elements);
        });
}

} // namespace Vek::Module
