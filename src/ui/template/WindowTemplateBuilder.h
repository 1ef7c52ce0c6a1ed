#pragma once
// Window templates: readable JSON authored in content/ui/windows/<Name>.json, compiled
// at build time (vek_contentc windows) into a small binary form, and built at run time
// into an inactive object tree that the window manager instantiates.
//
//   {"prefab": "UI/Login/LoginView",       the menu row's path; the asset is its file name
//    "root": <node>}
//   node      = {"name": "LoginView",       required, unique among its siblings, no '/'
//                "active": true,            default true
//                "pos": [x, y] | [x, y, z], default [0, 0, 0]
//                "scale": [sx, sy] | [sx, sy, sz], default [1, 1, 1]
//                "components": [<component>...],   added in this order
//                "children": [<node>...]}
//   component = {"type": "<type>", <property>: <value>, ...}
//
// Value kinds: int (integer), number (within +-1000000), bool, text, colour ("rrggbb" or "rrggbbaa"),
// enum (one of the listed names), vec2 [x, y], vec3 [x, y] or [x, y, z], vec4 [x, y, z, w],
// path (a child path below the component's own node, "a/b"; checked to exist).
//
// Widget properties (UIWidget, UISprite, UILabel, UITexture):
//   width int, height int, depth int, color colour, alpha number,
//   pivot enum TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight
// Types and their own properties:
//   UIPanel       depth int, alpha number, clipping enum None TextureMask SoftClip
//                 ConstrainButDontClip, clipRegion vec4 (centre x, y, width, height),
//                 clipSoftness vec2, renderQueue enum Automatic StartAt Explicit,
//                 startingRenderQueue int
//   UIWidget      (widget properties only)
//   UISprite      atlas text, sprite text, spriteType enum Simple Sliced Tiled Filled,
//                 fillAmount number
//   UILabel       text text, fontSize int, trueTypeFont text,
//                 fontStyle enum Normal Bold Italic BoldAndItalic,
//                 overflowMethod enum ShrinkContent ClampContent ResizeFreely ResizeHeight,
//                 alignment enum Automatic Left Center Right, supportEncoding bool,
//                 spacingX int, spacingY int, maxLineCount int,
//                 effectStyle enum None Shadow Outline, effectColor colour
//   UITexture     texture text, uvRect vec4
//   UIGrid        arrangement enum Horizontal Vertical CellSnap, cellWidth number, cellHeight number,
//                 maxPerLine int, hideInactive bool, pivot enum (as UIWidget)
//   UITable       columns int, direction enum Down Up, padding vec2, hideInactive bool
//   UIScrollView  movement enum Horizontal Vertical Unrestricted, restrictWithinPanel bool,
//                 disableDragIfFits bool
//   UIDragScrollView  (none; finds its scroll view among the parents)
//   UIDragObject  dragEffect enum None Momentum MomentumAndSpring, momentumAmount number,
//                 restrictWithinPanel bool (its target, content and panel are set by code)
//   UIInput       label path (to a node with a UILabel), defaultText text,
//                 characterLimit int, value text
//   UIPlayTween   tweenTarget path, tweenGroup int, trigger enum None OnClick,
//                 playDirection enum Reverse Toggle Forward, resetOnPlay bool,
//                 includeChildren bool
//   UICollider    autoSize bool, center vec2, size vec2          (the touch target)
//   UIButton      tweenTarget path, defaultColor colour, hover colour, pressed colour,
//                 disabledColor colour
//   UIEventListener   (none)
//   TweenPosition, TweenScale   from vec3, to vec3   } with each tweener's duration number,
//   TweenAlpha                  from number, to number } delay number, tweenGroup int,
//   TweenColor                  from colour, to colour } method enum Linear EaseIn EaseOut
//                               EaseInOut QuartInOut BounceIn BounceOut CircOut, style enum Once
//                               Loop PingPong, ignoreTimeScale bool
//   ParticleSystem  duration number, loop bool, playOnAwake bool, startLifetime number,
//                 emissionRate number, burstCount int, maxParticles int, startColor colour,
//                 startSize number, startSpeed number, shapeAngle number (sizes and speeds in
//                 the window's pixels; 12, 60 a second and a cone of 90 degrees unless given)
// Any other type is the full class name of a game component ("Vek.Module.Login.LoginView")
// registered with RegisterTemplateComponent (TemplateComponents.h); it takes text
// properties only, which reach the factory of RegisterTemplateComponentWithTexts. The client registers
// "Vek.Module.UI.Window" and "Vek.Module.UI.MenuTween". A component that is a window, of any
// class, also takes windowBG path (its background, scaled to cover the screen) and
// isPlayTweenAuto bool.
//
// An unknown type is a build error in the compiler only when it is no full class name
// (it contains no '.'); at run time an unregistered class is logged and skipped.
// Unknown properties, malformed values, empty or repeated names are errors naming the
// file and the node path ("LoginView/Panel/Title components[1] (UILabel): ...").

#include <string>
#include <string_view>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::UI {

// Builds an inactive object tree (a template the window manager instantiates) from the
// compiled form, or null with `error` set. The bytes are checked as strictly as the
// source was: damaged or foreign bytes never crash and never build half a tree.
Engine::GameObject* BuildWindowTemplate(std::string_view compiledBytes, std::string* error);
// The same from the readable source (tests, tools).
Engine::GameObject* BuildWindowTemplateFromJson(std::string_view sourceJson, std::string* error);

// The compiler's half: the checked source as compiled bytes, or "" with `error` set.
// `where` (a file name) starts every error text. `prefabAsset` receives the asset name
// (the file name of "prefab").
std::string CompileWindowTemplate(std::string_view sourceJson, std::string_view where,
                                  std::string* prefabAsset, std::string* error);

} // namespace Vek::Module::UI
