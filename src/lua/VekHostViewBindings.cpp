/*
 * Binds view helpers for Lua scripts: animations and tweens, placement of a widget within a panel,
 * hero names and asset keys, and component access under "LuaTool". Object arguments go through
 * Arg, which yields null for a wrong or absent object, or through Required, which throws; the
 * choice decides whether a call is skipped quietly or fails loudly. Hero texts are read from the
 * config table at each call, so they follow whatever table is loaded.
 */
#include "lua/VekHostViewBindings.h"

#include "data/AssetUrlUtil.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "lua/HostNumbers.h"

#include <charconv>
#include <stdexcept>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using K = Engine::LuaArgKind;

// The cast checks the real type, so an object of another class gives null just like an absent one.
// Callers must test the result or use Required.
template <class T>
T* Arg(const LuaCall& c, int index) {
    return dynamic_cast<T*>(c.ObjectArg(index));
}

// Turns the null of Arg into an exception naming the argument position. An object of the wrong
// class gets the same message as none at all.
template <class T>
T& Required(const LuaCall& c, int index) {
    T* found = Arg<T>(c, index);
    if (!found) throw std::invalid_argument("argument " + std::to_string(index) + " is missing");
    return *found;
}

// Takes the text only as a whole: "0.25" gives 0.25, while "0.25s" and the empty text throw. The
// decimal sign is a point whatever the device's locale.
float Seconds(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + text + "\" is no number");
    return value;
}

Engine::Vector3 VectorArg(const LuaCall& c, int index) {
    return {float(c.Field(index, "x")), float(c.Field(index, "y")), float(c.Field(index, "z"))};
}

// A number that does not convert to int counts as 0 and raises no error, so a hero call then looks
// for row 0.
int ViewInt(const LuaCall& c, int index) { return Engine::NumberAs<int>(c.Number(index)).value_or(0); }

// The hero row's asset text; "" without the table or the row.
std::string HeroAsset(int id) {
    auto* heroes = Hero::HeroConfigManager::instance.get();
    const auto table = heroes ? heroes->heroConfig() : nullptr;
    // The table answers a pointer that is null for an unknown id, so the row is tested before its
    // text is read.
    const auto* row = table ? (*table)[id] : nullptr;
    return row ? row->asset() : std::string();
}

// Measures the widget of argument 1 against the panel of argument 2 and leaves the placement
// itself to HostNumbers::Layout, which works on whole numbers.
HostNumbers::LayoutPoint LayoutOf(const LuaCall& c) {
    auto* target = Arg<Engine::GameObject>(c, 1);
    auto* shown = Arg<Engine::GameObject>(c, 2);
    auto* panel = shown ? shown->GetComponent<Engine::UIPanel>() : nullptr;
    auto* widget = target ? target->GetComponent<Engine::UIWidget>() : nullptr;
    // Covers four cases at once: either object missing, the second without a panel, or the first
    // without a widget. The script then gets the default point, not an error.
    if (!panel || !widget) return {};
    // The panel's local units: the objects here carry no rotation, and the user-interface
    // root's scale is shared by both.
    const Engine::Vector3 at = target->Position() - shown->Position();
    const Engine::Vector3 scale = shown->LossyScale();
    HostNumbers::LayoutTarget layout;
    // Dividing by the scale turns the world offset into panel units: an offset of 1.5 at scale 0.5
    // gives 3. The cast cuts toward zero, so 2.9 becomes 2 and -2.9 becomes -2. A scale of 0 keeps
    // the raw offset and avoids the division.
    layout.x = int(scale.x != 0 ? at.x / scale.x : at.x);
    layout.y = int(scale.y != 0 ? at.y / scale.y : at.y);
    layout.width = widget->width();
    const int pivot = int(widget->pivot());
    // The pivot number counts row by row through a grid three wide: pivot 5 gives column 2 and row
    // 1, pivot 0 gives column 0 and row 0.
    layout.column = pivot % 3;
    layout.row = pivot / 3;
    const Engine::Vector2 view = panel->GetViewSize();
    const int targetWidth = ViewInt(c, 3), targetHight = ViewInt(c, 4);
    return HostNumbers::Layout(layout, int(view.x), int(view.y), targetWidth, targetHight);
}

void BindAnimation(Engine::LuaClass& api) {
    api.Static("AnimationChange", {K::Object, K::String, K::Boolean},
               [](LuaCall& c) {
                   auto& animation = Required<Engine::Animation>(c, 1);
                   // The clip name matters only when argument 3 is true; Stop is called without a
                   // name.
                   const std::string anName = c.String(2);
                   // Playing the clip by name starts it from its beginning; stopping rewinds.
                   if (c.Boolean(3))
                       animation.Play(anName);
                   else
                       animation.Stop();
               })
        .Static("AnimationPlay", {K::Object, K::String},
                [](LuaCall& c) {
                    // Unlike AnimationChange, a missing animation is ignored here, so scripts can
                    // call this on objects that may have none.
                    if (auto* animation = Arg<Engine::Animation>(c, 1)) animation->Play(c.String(2));
                })
        .Static("AnimatorPlay", {K::Object, K::String},
                [](LuaCall& c) {
                    // The animator is addressed by the hash of the state name, not by the name
                    // itself, so the text must match the state's name exactly.
                    if (auto* animator = Arg<Engine::Animator>(c, 1))
                        animator->Play(Engine::Animator::StringToHash(c.String(2)));
                })
        .Static("AnimatorPlayNowLayer", {K::Object, K::String},
                [](LuaCall& c) {
                    if (auto* animator = Arg<Engine::Animator>(c, 1))
                        animator->Play(Engine::Animator::StringToHash(c.String(2)));
                })
        .Static("ParticlePlay", {K::Object},
                [](LuaCall& c) {
                    auto& particles = Required<Engine::ParticleSystem>(c, 1);
                    // Stopping first makes the call a restart for a system that is already
                    // playing.
                    particles.Stop();
                    particles.Play();
                })
        .Static("TweenPlay", {K::Object, K::Boolean},
                [](LuaCall& c) { Required<Engine::UIPlayTween>(c, 1).Play(c.Boolean(2)); })
        .Static("GetTweenScales", {K::Object, K::Boolean},
                [](LuaCall& c) {
                    // Returns nothing to the script, whatever the name suggests: it switches all
                    // scale tweens on the object on or off by argument 2. An object without such
                    // tweens is left as it is.
                    for (auto* tween : Required<Engine::GameObject>(c, 1).GetComponents<Engine::TweenScale>())
                        tween->SetEnabled(c.Boolean(2));
                })
        .Static("AddTweenPosition", {K::Object, K::Table, K::Table, K::String, K::String},
                [](LuaCall& c) {
                    auto& object = Required<Engine::GameObject>(c, 1);
                    const std::string delayS = c.String(4), durationS = c.String(5);
                    // Both texts are parsed before the component is added, so a bad delay or
                    // duration throws without leaving a half-filled tween on the object.
                    const float delay = Seconds(delayS), duration = Seconds(durationS);
                    // Adds a new tween at each call, even when the object already has one;
                    // ClearTweenPosition is the call that removes them.
                    auto* tween = object.AddComponent<Engine::TweenPosition>();
                    tween->from = VectorArg(c, 2);
                    tween->to = VectorArg(c, 3);
                    tween->delay = delay;
                    tween->duration = duration;
                    // Has to follow the assignments, since the beginning it goes back to is given
                    // by the values set above.
                    tween->ResetToBeginning();
                })
        .Static("ClearTweenPosition", {K::Object}, [](LuaCall& c) {
            // Removes all position tweens of the object, including ones that AddTweenPosition did
            // not create.
            for (auto* tween : Required<Engine::GameObject>(c, 1).GetComponents<Engine::TweenPosition>())
                Engine::Object::Destroy(tween);
        });
}

void BindLayout(Engine::LuaClass& api) {
    api.Static("Layout", {K::Object, K::Object, K::Number, K::Number},
               [](LuaCall& c) {
                   // A vector as the scripts pass them: a table of x, y and z.
                   const HostNumbers::LayoutPoint point = LayoutOf(c);
                   c.PushTable({{"x", double(point.x)}, {"y", double(point.y)}, {"z", 0.0}});
               })
        .Static("OnPanelClipMove", {K::Object, K::Function}, [](LuaCall& c) {
            auto& panel = Required<Engine::UIPanel>(c, 1);
            // For a panel with another kind of clipping the call ends here: the function is not
            // kept and an existing handler stays. Otherwise the assignment below replaces the
            // earlier handler.
            if (panel.clipping != Engine::UIPanel::Clipping::SoftClip) return;
            // Not one-shot: the panel's handler keeps the function while it keeps the handler.
            panel.onClipMove =
                Engine::UIDelegate<Engine::UIPanel*>([function = c.Function(2)](Engine::UIPanel* moved) {
                    // The function may be disposed on the Lua side while the panel still holds the
                    // handler, so this is tested at each move and not just when binding.
                    if (function && !function->Disposed())
                        function->Call({Engine::LuaValue(Engine::LuaHostObject{moved})});
                });
        });
}

void BindHeroTexts(Engine::LuaClass& api) {
    // The scripts name a hero by id; the names of its pictures and voice come from its asset key.
    struct AssetName {
        const char* member;
        // A plain function pointer, which lambdas without captures convert to, so the table below
        // can be constexpr.
        std::string (*name)(const std::string& asset);
    };
    static constexpr AssetName kAssets[] = {
        {"GetHeroAssetId", [](const std::string& asset) { return asset; }},
        {"HeroHeadPortrait", Core::AssetUrlUtil::HeroHeadPortrait},
        {"HeroCard", Core::AssetUrlUtil::HeroCard},
        // A channel build always speaks a hero's first line, as the hero service's own voice does.
        {"HeroAudioClipKey",
         [](const std::string& asset) {
             // The hook may be unset, which counts as no channel build. It is asked at each call,
             // so a hook installed after binding still takes effect.
             const auto& channelBuild = Hero::HeroInfo::channelBuild;
             return Core::AssetUrlUtil::HeroAudioClipKey(asset, channelBuild && channelBuild());
         }},
    };
    // One getter per row, each with its own copy of the function pointer. The hero id is turned
    // into its asset key first and the row's function makes the final name from that.
    for (const AssetName& form : kAssets)
        api.Static(form.member, {K::Number}, [name = form.name](LuaCall& c) {
            // An unknown hero does not throw here: the row's function receives an empty key, so
            // GetHeroAssetId answers "" for it.
            c.Push(std::string_view(name(HeroAsset(ViewInt(c, 1)))));
        });
    api.Static("GetHeroName", {K::Number}, [](LuaCall& c) {
        auto* heroes = Hero::HeroConfigManager::instance.get();
        const auto table = heroes ? heroes->heroConfig() : nullptr;
        const auto* row = table ? (*table)[ViewInt(c, 1)] : nullptr;
        // Stricter than the asset calls: a missing table or row throws, so a script cannot show a
        // blank name unnoticed.
        if (!row) throw std::invalid_argument("no hero row " + std::to_string(ViewInt(c, 1)));
        c.Push(std::string_view(row->name()));
    });
}

void BindLuaToolComponents(Engine::LuaState& state) {
    state.Class("LuaTool")
        .Static("AddComponent", {K::Object, K::String},
                [](LuaCall& c) {
                    auto* gameObj = Arg<Engine::GameObject>(c, 1);
                    const std::string className = c.String(2);
                    Engine::Component* found = nullptr;
                    // Searches the components the object already has and stops at the first whose
                    // type name equals the text exactly; nothing is created. A missing object
                    // skips the loop and leaves the result null.
                    for (std::size_t i = 0; gameObj && !found && i < gameObj->ComponentCount(); ++i)
                        if (gameObj->ComponentAt(i)->TypeName() == className) found = gameObj->ComponentAt(i);
                    c.Push(static_cast<Engine::Object*>(found));
                })
        .Static("AddAnimation", {K::Object}, [](LuaCall& c) {
            auto* object = Arg<Engine::GameObject>(c, 1);
            if (!object) return c.PushNil();
            auto* animation = object->GetComponent<Engine::Animation>();
            // An animation already on the object is reused, so repeated calls answer the same
            // component and do not pile up new ones.
            if (!animation) animation = object->AddComponent<Engine::Animation>();
            c.Push(static_cast<Engine::Object*>(animation));
        });
}

} // namespace

// The first three binders share the "VekHostAPI" class; the last takes the whole state because its
// calls belong to "LuaTool".
void BindVekHostViewAPI(Engine::LuaState& state) {
    Engine::LuaClass& api = state.Class("VekHostAPI");
    BindAnimation(api);
    BindLayout(api);
    BindHeroTexts(api);
    BindLuaToolComponents(state);
}

} // namespace Vek::Module
