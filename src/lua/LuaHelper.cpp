/*
 * Gives the scripts a static class of scene tools: copying, placing, layers, component lookup, ray
 * casts and clip playback. Each entry unpacks its arguments from the call, works on the engine
 * objects and pushes the answer back. Arguments arrive as general objects, so entries cast them
 * first and mostly answer nil or do nothing when the cast fails. Components are addressed by class
 * name, and the lookups by name share one search. The entries keep no state of their own between
 * calls.
 */
#include "lua/LuaHelper.h"

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/LuaValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Physics.h"
#include "ui/template/TemplateComponents.h"

#include <cmath>
#include <lua.hpp>
#include <string_view>

namespace Vek::Module {
namespace {

using Engine::GameObject;
using Engine::LuaArgKind;
using Engine::LuaCall;
using Engine::Object;
using Engine::Vector3;
using K = LuaArgKind;

// Null when the argument is some other kind of object, such as a component; callers must test the
// result or pass it to a function that does.
GameObject* GameObjectArg(const LuaCall& call, int index) {
    return dynamic_cast<GameObject*>(call.ObjectArg(index));
}

Vector3 VectorArg(const LuaCall& call, int index) {
    return {float(call.Field(index, "x")), float(call.Field(index, "y")), float(call.Field(index, "z"))};
}

// An exact comparison: a position of 0.001 on one axis already counts as given.
bool IsZero(Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// A copy under the parent by local placement; the zero position keeps the source's.
GameObject* InstantiateLocal(GameObject* source, GameObject* parent, Vector3 position) {
    if (!source) return nullptr;
    // The overloads without a position pass {}, so they take this path too. A script cannot ask
    // for the parent's origin with {0, 0, 0}: a source at local x 5 yields a copy at local x 5.
    const Vector3 place = IsZero(position) ? source->LocalPosition() : position;
    const Vector3 scale = source->LocalScale();
    const Vector3 rotation = source->LocalEulerAngles();
    GameObject* copy = Object::Instantiate(*source);
    if (parent) copy->SetParent(parent);
    // Placement comes after SetParent, so these values are relative to the new parent and
    // overwrite whatever the change of parent did to them.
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

// A vector of component pointers does not convert to a vector of object pointers, so the elements
// are converted one by one into a new list.
std::vector<Object*> AsObjects(const std::vector<Engine::Component*>& components) {
    return std::vector<Object*>(components.begin(), components.end());
}

// Lists the object's own matches first, in component order, then those below it level by level.
// Callers that take the front therefore get the match nearest to the object. A null object or an
// empty class name gives an empty list.
std::vector<Engine::Component*> ComponentsOf(GameObject* object, const std::string& className,
                                             bool inChildren) {
    std::vector<Engine::Component*> found;
    if (!object || className.empty()) return found;
    const auto collect = [&](GameObject* at) {
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            Engine::Component* component = at->ComponentAt(i);
            if (Engine::ComponentTypeNameMatches(*component, className)) found.push_back(component);
        }
    };
    collect(object);
    if (!inChildren) return found;
    std::vector<GameObject*> pending = object->Children();
    while (!pending.empty()) {
        GameObject* at = pending.front();
        // Taking from the front while children join at the back makes the walk breadth-first: with
        // children A and B, and C under A, the order is A, B, C.
        pending.erase(pending.begin());
        collect(at);
        for (GameObject* child : at->Children()) pending.push_back(child);
    }
    return found;
}

// The engine's mask of layers named in a list separated by ","; names of no layer add nothing.
int LuaHelperLayerMask(std::string_view names) {
    int mask = 0;
    while (true) {
        // Without a comma left, substr takes the whole rest and the loop ends after it. With "A,B"
        // on layers 8 and 10 the mask is 256 + 1024 = 1280. Spaces are not trimmed, so they count
        // as part of a name.
        const std::size_t comma = names.find(',');
        // The range test keeps the shift within 32 bits, and the shift is done unsigned because
        // layer 31 uses the top bit.
        if (const int layer = Engine::LayerMask::NameToLayer(names.substr(0, comma));
            layer >= 0 && layer < 32)
            mask |= int(1u << unsigned(layer));
        if (comma == std::string_view::npos) return mask;
        names.remove_prefix(comma + 1);
    }
}

// A missing table gives the zero vector, and an axis that is absent or not a number gives 0. A ray
// without an origin thus starts at the world's zero point.
Vector3 LuaHelperVectorOf(const Engine::LuaTable* table) {
    if (!table) return {};
    const auto number = [table](const char* axis) {
        const Engine::LuaValue value = table->Get(axis);
        return std::holds_alternative<double>(value) ? float(std::get<double>(value)) : 0.f;
    };
    return {number("x"), number("y"), number("z")};
}

// The first collider a ray {origin = {x, y, z}, direction = {x, y, z}} meets, as
// {object, distance, point}; nil when it meets none.
void LuaHelperRaycast(LuaCall& c) {
    const auto ray = c.Table(1);
    if (!ray) return c.PushNil();
    const auto hits = Engine::Physics::RaycastAll({LuaHelperVectorOf(ray->GetTable("origin").get()),
                                                   LuaHelperVectorOf(ray->GetTable("direction").get())});
    if (hits.empty()) return c.PushNil();
    const Engine::RaycastHit& hit = hits.front();
    c.PushTable({{"object", Engine::LuaHostObject{hit.object}}, {"distance", double(hit.distance)}});
    // The result table stays on the stack while the point is built above it. Each setfield pops
    // its value into the table below, so the last one stores the point in the result and leaves
    // the result on top as the answer.
    lua_createtable(c.L(), 0, 3);
    const std::pair<const char*, float> axes[] = {{"x", hit.point.x}, {"y", hit.point.y}, {"z", hit.point.z}};
    for (const auto& [axis, value] : axes) {
        lua_pushnumber(c.L(), value);
        lua_setfield(c.L(), -2, axis);
    }
    lua_setfield(c.L(), -2, "point");
}

// Plays a clip forward (1), backward (-1) or held (0) from where it stands: forward from
// its end starts again at 0, backward from 0 starts at its end. Answers the clip's state
// {name, time, length, speed}, or nil when the component has no clip of that name.
void LuaHelperPlayAnimation(LuaCall& c) {
    auto* animation = dynamic_cast<Engine::Animation*>(c.ObjectArg(1));
    const std::string clip = c.String(2);
    if (!animation) return c.PushNil();
    // The current clip is accepted even when the clip map does not list it. Its length and time
    // then come from the component, whereas another clip takes its length from the map and begins
    // at 0.
    const bool current = clip == animation->clipName;
    const auto other = animation->clips.find(clip);
    if (!current && other == animation->clips.end()) return c.PushNil();
    // A number that does not convert to an int counts as 0, which holds the clip.
    const int direction = Engine::NumberAs<int>(c.Number(3)).value_or(0);
    const float length = current ? animation->clipLength : other->second;
    float time = current ? animation->time() : 0.f;
    // The old speed gives only the size and the direction gives the sign: speed 2 with direction
    // -1 becomes -2.
    const float speed = std::fabs(animation->speed) * float(direction);
    if (direction == 1 && time == length) time = 0.f;
    // Another clip begins at time 0, so switching to it backward also starts from its end: a clip
    // of length 3 begins at 3.
    if (direction == -1 && time == 0.f) time = length;
    if (speed < 0.f)
        animation->PlayBackward(clip);
    else
        animation->Play(clip);
    // The sign has already been spent on choosing the play call, so the component gets the size
    // alone. In the example above it stores 2, while the table handed to the script reports -2.
    animation->speed = std::fabs(speed);
    animation->SetTime(time);
    c.PushTable(
        {{"name", clip}, {"time", double(time)}, {"length", double(length)}, {"speed", double(speed)}});
}

// The object's component of that class, or a new one of a class the window templates
// name when it has none.
Engine::Component* LuaHelperAddComponent(GameObject* object, const std::string& className) {
    // An existing component is reused, so adding the same class twice gives the same component
    // back. A null object finds nothing here and ends as null below.
    const auto found = ComponentsOf(object, className, false);
    if (!found.empty()) return found.front();
    return object ? UI::AddTemplateClass(*object, className) : nullptr;
}

// A class travels to the scripts as its name: the name itself when the client has a
// component class of that name, the class of a scene object or component by the name
// that the component operations match; nil otherwise.
void LuaHelperTypeOfName(LuaCall& c) {
    // An argument that is not a string becomes the empty name and so ends as nil.
    const std::string name = c.Kind(1) == K::String ? c.String(1) : std::string();
    if (name.empty() || !UI::IsTemplateClass(name)) return c.PushNil();
    c.Push(name);
}

void LuaHelperTypeOfObject(LuaCall& c) {
    Object* object = c.ObjectArg(1);
    // The answer is a plain string that can be passed on as the class name in the component calls.
    // An object that is neither a component nor a game object gives nil.
    if (const auto* component = dynamic_cast<const Engine::Component*>(object))
        return c.Push(component->TypeName());
    if (dynamic_cast<const GameObject*>(object)) return c.Push(std::string_view("GameObject"));
    c.PushNil();
}

} // namespace

// Entries that share a name differ in their lists of argument kinds, so a new overload needs a
// list of its own. Argument positions count from 1.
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
                    // Only game objects are copied; a component passed here gives a null object.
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
                    // World position and rotation are read from the source and written back after
                    // SetParent, so the copy stands where the source stands under any parent. The
                    // scale is local, so the copy's size in the world still follows its parent.
                    const Vector3 position = source->Position();
                    const Vector3 scale = source->LocalScale();
                    const Vector3 rotation = source->EulerAngles();
                    GameObject* copy = Object::Instantiate(*source);
                    if (GameObject* parent = GameObjectArg(c, 2)) copy->SetParent(parent);
                    copy->SetPosition(position);
                    copy->SetLocalScale(scale);
                    copy->SetEulerAngles(rotation);
                    c.Push(copy);
                })
        .Static("SetParent", {K::Object, K::Object},
                [](LuaCall& c) {
                    GameObject* child = GameObjectArg(c, 1);
                    if (!child) return;
                    // The local values are saved and restored around the change of parent, so the
                    // child moves along with its new parent. A child at local x 3, put under an
                    // unrotated, unscaled parent at x 10, ends at world x 13.
                    const Vector3 position = child->LocalPosition(), rotation = child->LocalEulerAngles(),
                                  scale = child->LocalScale();
                    child->SetParent(GameObjectArg(c, 2));
                    child->SetLocalPosition(position);
                    child->SetLocalScale(scale);
                    child->SetLocalEulerAngles(rotation);
                })
        .Static("SetLayer", {K::Object, K::Number},
                [](LuaCall& c) {
                    // A layer number that does not convert to an int becomes layer 0, and the
                    // layer goes to the whole subtree.
                    SetLayerRecursively(GameObjectArg(c, 1), Engine::NumberAs<int>(c.Number(2)).value_or(0));
                })
        .Static("GetType", {K::String}, LuaHelperTypeOfName)
        .Static("GetType", {K::Object}, LuaHelperTypeOfObject)
        .Static("Find", {K::String},
                [](LuaCall& c) { c.Push(static_cast<Object*>(GameObject::Find(c.String(1)))); })
        .Static("GetLayerMask", {K::String},
                [](LuaCall& c) { c.Push(double(LuaHelperLayerMask(c.String(1)))); })
        .Static("GetComponent", {K::Object, K::String},
                [](LuaCall& c) {
                    const auto found = ComponentsOf(GameObjectArg(c, 1), c.String(2), false);
                    c.Push(found.empty() ? nullptr : static_cast<Object*>(found.front()));
                })
        .Static("GetComponentInChildren", {K::Object, K::String},
                [](LuaCall& c) {
                    // The object itself is searched too, and its own match wins over one further
                    // down.
                    const auto found = ComponentsOf(GameObjectArg(c, 1), c.String(2), true);
                    c.Push(found.empty() ? nullptr : static_cast<Object*>(found.front()));
                })
        .Static("GetComponents", {K::Object, K::String},
                [](LuaCall& c) {
                    // Scripts can tell the two cases apart: a wrong object or an empty class name
                    // gives nil, while a valid search without matches gives an empty list.
                    if (!GameObjectArg(c, 1) || c.String(2).empty()) return c.PushNil();
                    c.Push(AsObjects(ComponentsOf(GameObjectArg(c, 1), c.String(2), false)));
                })
        .Static("GetComponentsInChildren", {K::Object, K::String},
                [](LuaCall& c) {
                    if (!GameObjectArg(c, 1) || c.String(2).empty()) return c.PushNil();
                    c.Push(AsObjects(ComponentsOf(GameObjectArg(c, 1), c.String(2), true)));
                })
        .Static("AddComponent", {K::Object, K::String},
                [](LuaCall& c) {
                    c.Push(static_cast<Object*>(LuaHelperAddComponent(GameObjectArg(c, 1), c.String(2))));
                })
        .Static("RemoveComponent", {K::Object, K::String},
                [](LuaCall& c) {
                    // Removes the first match only; further components of the same class stay on
                    // the object.
                    const auto found = ComponentsOf(GameObjectArg(c, 1), c.String(2), false);
                    if (!found.empty()) Object::Destroy(found.front());
                })
        .Static("RemoveComponent", {K::Object},
                [](LuaCall& c) {
                    // This overload takes the component itself. A game object fails the cast and
                    // is left alone.
                    if (auto* component = dynamic_cast<Engine::Component*>(c.ObjectArg(1)))
                        Object::Destroy(component);
                })
        .Static("GetAllChild", {K::Object},
                [](LuaCall& c) {
                    GameObject* object = GameObjectArg(c, 1);
                    if (!object) return c.PushNil();
                    // Holds the direct children only, not the deeper levels, unlike the searches
                    // in children above.
                    const auto children = object->Children();
                    c.Push(std::vector<Object*>(children.begin(), children.end()));
                })
        .Static("Raycast", {K::Table}, LuaHelperRaycast)
        .Static("PlayAnimation", {K::Object, K::String, K::Number}, LuaHelperPlayAnimation)
        .Static("GCCollect", {}, [](LuaCall& c) { lua_gc(c.L(), LUA_GCCOLLECT, 0); });
}

} // namespace Vek::Module
