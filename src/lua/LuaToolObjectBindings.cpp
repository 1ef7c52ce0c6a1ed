/*
 * Adds two static functions to the script class LuaTool; arguments of the wrong kind end in nil or
 * an empty text instead of reaching the calls that do the work.
 */
#include "lua/LuaToolObjectBindings.h"

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "ui/text/StringHelper.h"

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using K = Engine::LuaArgKind;

// Null for a missing object and also for a host object that is not a GameObject, so callers need
// one test for both.
Engine::GameObject* ObjectAt(const LuaCall& c, int index) {
    return dynamic_cast<Engine::GameObject*>(c.ObjectArg(index));
}

} // namespace

void BindLuaToolObjects(Engine::LuaState& state) {
    state.Class("LuaTool")
        .Static("AddChild", {K::Object, K::Object},
                [](LuaCall& c) {
                    Engine::GameObject* parent = ObjectAt(c, 1);
                    const Engine::GameObject* original = ObjectAt(c, 2);
                    if (!parent || !original) return c.PushNil();
                    c.Push(static_cast<Engine::Object*>(Engine::Object::Instantiate(*original, parent)));
                })
        .Static("FromUnicodeString", {K::Any}, [](LuaCall& c) {
            // K::Any accepts every kind, so the kind is tested before the text is read.
            const std::string unicodeString = c.Kind(1) == K::String ? c.String(1) : std::string();
            // The view points into a temporary string that lives until this statement ends;
            // splitting the expression would leave it dangling.
            c.Push(std::string_view(
                unicodeString.empty() ? std::string() : ::StringHelper::FromUnicodeString(unicodeString)));
        });
}

} // namespace Vek::Module
