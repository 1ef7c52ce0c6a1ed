/*
 * Adds to the scripts' VekHostAPI class the functions that drive avatars, start an open tween and
 * report positions and sizes. Each binding lists the argument kinds it takes and a lambda that
 * reads them by position, counted from 1. Both turning functions end in Face, so they set an
 * absolute angle and repeated calls do not add up. Vectors go back to the script as tables with
 * named fields.
 */
#include "lua/VekHostWidgetBindings.h"

#include "battle/core/units/Avatar.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"
#include "lua/HostArgs.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuTween.h"

#include <cmath>
#include <stdexcept>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using HostArgs::Int;
using K = Engine::LuaArgKind;

constexpr float kDegreesPerRadian = 57.29578f;

// The cast gives null for a missing object as well as for one of another class, so both end in the
// exception and callers can use the reference unchecked.
Battle::Avatar& AvatarArg(const LuaCall& c) {
    auto* avatar = dynamic_cast<Battle::Avatar*>(c.ObjectArg(1));
    if (!avatar) throw std::invalid_argument("argument 1 is no live avatar");
    return *avatar;
}

// Turns the avatar about the viewing axis, keeping its other angles.
void Face(Battle::Avatar& avatar, float degrees) {
    Engine::GameObject* object = avatar.GetGameObject();
    Engine::Vector3 angles = object->LocalEulerAngles();
    angles.z = degrees;
    object->SetLocalEulerAngles(angles);
}

} // namespace

void BindVekHostWidgetAPI(Engine::LuaState& state) {
    state.Class("VekHostAPI")
        .Static("AvatarChange", {K::Object, K::String},
                [](LuaCall& c) { AvatarArg(c).SetAction(c.String(2)); })
        .Static("AvatarChangeRotaition", {K::Object, K::Number},
                [](LuaCall& c) { Face(AvatarArg(c), float(Int(c, 2))); })
        .Static("AvatarChangeDirection", {K::Object, K::Table},
                [](LuaCall& c) {
                    const double x = c.Field(2, "x"), y = c.Field(2, "y");
                    // Zero degrees points along +y and angles grow counterclockwise, hence the
                    // swapped arguments and the minus: (0, 1) gives 0, (1, 0) gives -90 and (-1,
                    // 0) gives 90.
                    Face(AvatarArg(c), float(std::atan2(-x, y)) * kDegreesPerRadian);
                })
        .Static("SetOpenTween", {K::Object},
                [](LuaCall& c) {
                    auto* object = dynamic_cast<Engine::GameObject*>(c.ObjectArg(1));
                    // Unlike the avatar functions, this does nothing when the object or its tween
                    // is absent.
                    if (auto* tween = object ? object->GetComponent<UI::MenuTween>() : nullptr)
                        tween->PlayOpenTween();
                })
        .Static("GetTouchPos", {},
                [](LuaCall& c) {
                    const Engine::Vector3 at =
                        Engine::UICamera::ScreenToWorld(Engine::UICamera::lastEventPosition());
                    c.PushTable({{"x", double(at.x)}, {"y", double(at.y)}, {"z", double(at.z)}});
                })
        .Static("ActualViewSize", {}, [](LuaCall& c) {
            const Engine::Vector2 size = UI::MUIRootModel::ActualViewSize();
            c.PushTable({{"x", double(size.x)}, {"y", double(size.y)}});
        });
}

} // namespace Vek::Module
