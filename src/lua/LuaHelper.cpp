#include "lua/LuaHelper.h"

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/LuaValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <lua.hpp>

namespace Vek::Module {
namespace {

using Engine::GameObject;
using Engine::LuaArgKind;
using Engine::LuaCall;
using Engine::Object;
using Engine::Vector3;
using K = LuaArgKind;

GameObject* GameObjectArg(const LuaCall& call, int index) {
    return dynamic_cast<GameObject*>(call.ObjectArg(index));
}

Vector3 VectorArg(const LuaCall& call, int index) {
    return {float(call.Field(index, "x")), float(call.Field(index, "y")), float(call.Field(index, "z"))};
}

bool IsZero(Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// A copy under the parent by local placement; the zero position keeps the source's.
GameObject* InstantiateLocal(GameObject* source, GameObject* parent, Vector3 position) {
    if (!source) return nullptr;
    const Vector3 place = IsZero(position) ? source->LocalPosition() : position;
    const Vector3 scale = source->LocalScale();
    const Vector3 rotation = source->LocalEulerAngles();
    GameObject* copy = Object::Instantiate(*source);
    if (parent) copy->SetParent(parent);
    copy->SetLocalPosition(place);
    copy->SetLocalScale(scale);
    copy->SetLocalEulerAngles(rotation);
    return copy;
}

void SetLayerRecursively(GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (GameObject* child : object->Children()) SetLayerRecursively(child, layer);
}

std::vector<Object*> AsObjects(const std::vector<Engine::Component*>& components) {
    return std::vector<Object*>(components.begin(), components.end());
}

std::vector<Engine::Component*> ComponentsOf(GameObject* object, const std::string& className,
                                             bool inChildren) {
    std::vector<Engine::Component*> found;
    if (!object || className.empty()) return found;
    const auto collect = [&](GameObject* at) {
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            Engine::Component* component = at->ComponentAt(i);
            if (component->TypeName() == className || component->FullTypeName() == className)
                found.push_back(component);
        }
    };
    collect(object);
    if (!inChildren) return found;
    std::vector<GameObject*> pending = object->Children();
    while (!pending.empty()) {
        GameObject* at = pending.front();
        pending.erase(pending.begin());
        collect(at);
        for (GameObject* child : at->Children()) pending.push_back(child);
    }
    return found;
}

} // namespace

void BindLuaHelper(Engine::LuaState& state) {
    Engine::LuaClass& helper = state.Class("LuaHelper");
    helper.Static("Destroy", {K::Object}, [](LuaCall& c) { Object::Destroy(c.ObjectArg(1)); })
        .Static("Destroy", {K::Object, K::Number},
                [](LuaCall& c) { Object::Destroy(c.ObjectArg(1), float(c.Number(2))); })
        .Static("DestroyImmediate", {K::Object}, [](LuaCall& c) { Object::DestroyImmediate(c.ObjectArg(1)); })
        // Scene objects here own no shared assets, so the flag changes nothing.
        .Static("DestroyImmediate", {K::Object, K::Boolean},
                [](LuaCall& c) { Object::DestroyImmediate(c.ObjectArg(1)); })
        .Static("Instantiate", {K::Object},
                [](LuaCall& c) {
                    GameObject* source = GameObjectArg(c, 1);
                    c.Push(source ? static_cast<Object*>(Object::Instantiate(*source)) : nullptr);
                })
        .Static("InstantiateLocal", {K::Object, K::Object, K::Table},
                [](LuaCall& c) {
                    c.Push(InstantiateLocal(GameObjectArg(c, 1), GameObjectArg(c, 2), VectorArg(c, 3)));
                })
        .Static("InstantiateLocal", {K::Object, K::Object},
                [](LuaCall& c) { c.Push(InstantiateLocal(GameObjectArg(c, 1), GameObjectArg(c, 2), {})); })
        .Static("InstantiateLocal", {K::Object},
                [](LuaCall& c) { c.Push(InstantiateLocal(GameObjectArg(c, 1), nullptr, {})); })
        .Static("InstantiateLocal", {K::Object, K::Table},
                [](LuaCall& c) { c.Push(InstantiateLocal(GameObjectArg(c, 1), nullptr, VectorArg(c, 2))); })
        .Static("InstantiateGlobal", {K::Object, K::Object},
                [](LuaCall& c) {
                    GameObject* source = GameObjectArg(c, 1);
                    if (!source) return c.PushNil();
                    const Vector3 position = source->Position();
                    const Vector3 scale = source->LocalScale();
                    GameObject* copy = Object::Instantiate(*source);
                    if (GameObject* parent = GameObjectArg(c, 2)) copy->SetParent(parent);
                    copy->SetPosition(position);
                    copy->SetLocalScale(scale);
                    c.Push(copy);
                })
        .Static("SetParent", {K::Object, K::Object},
                [](LuaCall& c) {
                    GameObject* child = GameObjectArg(c, 1);
                    if (!child) return;
                    const Vector3 position = child->LocalPosition(), rotation = child->LocalEulerAngles(),
                                  scale = child->LocalScale();
                    child->SetParent(GameObjectArg(c, 2));
                    child->SetLocalPosition(position);
                    child->SetLocalScale(scale);
                    child->SetLocalEulerAngles(rotation);
                })
        .Static("SetLayer", {K::Object, K::Number},
                [](LuaCall& c) {
                    SetLayerRecursively(GameObjectArg(c, 1), Engine::NumberAs<int>(c.Number(2)).value_or(0));
                })
        .Static("Find", {K::String},
                [](LuaCall& c) { c.Push(static_cast<Object*>(GameObject::Find(c.String(1)))); })
        .Static("GetComponent", {K::Object, K::String},
                [](LuaCall& c) {
                    const auto found = ComponentsOf(GameObjectArg(c, 1), c.String(2), false);
                    c.Push(found.empty() ? nullptr : static_cast<Object*>(found.front()));
                })
        .Static("GetComponentInChildren", {K::Object, K::String},
                [](LuaCall& c) {
                    const auto found = ComponentsOf(GameObjectArg(c, 1), c.String(2), true);
                    c.Push(found.empty() ? nullptr : static_cast<Object*>(found.front()));
                })
        .Static("GetComponents", {K::Object, K::String},
                [](LuaCall& c) {
                    if (!GameObjectArg(c, 1) || c.String(2).empty()) return c.PushNil();
                    c.Push(AsObjects(ComponentsOf(GameObjectArg(c, 1), c.String(2), false)));
                })
        .Static("GetComponentsInChildren", {K::Object, K::String},
                [](LuaCall& c) {
                    if (!GameObjectArg(c, 1) || c.String(2).empty()) return c.PushNil();
                    c.Push(AsObjects(ComponentsOf(GameObjectArg(c, 1), c.String(2), true)));
                })
        .Static("RemoveComponent", {K::Object, K::String},
                [](LuaCall& c) {
                    const auto found = ComponentsOf(GameObjectArg(c, 1), c.String(2), false);
                    if (!found.empty()) Object::Destroy(found.front());
                })
        .Static("RemoveComponent", {K::Object},
                [](LuaCall& c) {
                    if (auto* component = dynamic_cast<Engine::Component*>(c.ObjectArg(1)))
                        Object::Destroy(component);
                })
        .Static("GetAllChild", {K::Object},
                [](LuaCall& c) {
                    GameObject* object = GameObjectArg(c, 1);
                    if (!object) return c.PushNil();
                    const auto children = object->Children();
                    c.Push(std::vector<Object*>(children.begin(), children.end()));
                })
        .Static("GCCollect", {}, [](LuaCall& c) { lua_gc(c.L(), LUA_GCCOLLECT, 0); });
}

} // namespace Vek::Module
