/*
 * Defines which built-in component types a template may name and which properties each takes, and
 * uses those tables both to check a document and to build from it. Text or MessagePack is parsed
 * under a depth limit, Check walks the whole tree, and building then takes two passes: AddBuiltin
 * sets plain properties as a component is added, LinkBuiltin resolves child paths once the
 * children exist. Conversion relies on values that were checked, so Check has to come first.
 * ApplyBuiltinTexts is the other way in: it turns text properties into the same values and checks
 * each one itself.
 */
#include "ui/template/TemplateSchema.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationMoves.h"
#include "engine/ui/Material.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UIDragObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/template/TemplateComponents.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <span>
#include <vector>

namespace Vek::Module::UI::TemplateSchema {

using Engine::Component;
using Engine::GameObject;
using nlohmann::json;

namespace {

// The kind of a property decides how its value is checked (FitsKind), described in errors
// (KindText) and converted (ToValue). A new kind needs a case in all three; without one in
// FitsKind, each value of that kind is refused. ApplyBuiltinTexts also has to know whether the
// kind is written as plain text or as JSON.
enum class Kind {
    Int,
    Number,
    Bool,
    Text,
    Colour,
    Enum,
    Vec2,
    Vec3,
    Vec4,
    Path,
    Clips,
    Moves,
    States,
    Events
};

// A checked property value in the form its setter takes.
struct Value {
    // ToValue fills the member that belongs to the property's kind and leaves the others at these
    // defaults, so a setter must read the member that matches its own Kind.
    int integer = 0;
    float number = 0.f;
    bool flag = false;
    std::string text;
    Engine::Color colour;
    int index = 0; // enum: position of the name in the property's list
    Engine::Vector3 vec3{};
    Engine::Vector4 vec4{};
    GameObject* target = nullptr; // path
};

using Names = std::span<const std::string_view>;

// One row of a type's property table. `apply` is a plain function pointer, so a setter cannot
// capture anything: all it gets is the component and the converted value.
struct Property {
    std::string_view name;
    Kind kind;
    // Enum: the names, in the order of the enumeration's values.
    Names names = {};
    // Path: the component the target node must carry.
    std::string_view needs = {};
    // False when a path target lacks the component it needs.
    bool (*apply)(Component&, const Value&) = nullptr;
};

} // namespace

// Declared outside the unnamed namespace because other source files hold pointers to it. Both
// spans view static arrays, so copies of a row stay cheap and valid.
struct BuiltinType {
    std::string_view name;
    Component* (*add)(GameObject&);
    std::span<const Property> shared; // widget or tweener properties
    std::span<const Property> own;

    // The shared list is searched first, so a name present in both lists would resolve to the
    // shared property here.
    const Property* Find(std::string_view key) const {
        for (auto list : {shared, own})
            for (const Property& p : list)
                if (p.name == key) return &p;
        return nullptr;
    }
};

namespace {

// A setter body over the component as `C& w` and the value as `v`.
#define VEK_SET(C, ...)                             \
    [](Component& c, const Value& v) {              \
        [[maybe_unused]] C& w = static_cast<C&>(c); \
        (void)v;                                    \
        __VA_ARGS__;                                \
        return true;                                \
    }
// A path setter: the target's component `T`, stored with `store(w, T*)`.
#define VEK_LINK(C, T, member)                                        \
    [](Component& c, const Value& v) {                                \
        T* linked = v.target ? v.target->GetComponent<T>() : nullptr; \
        static_cast<C&>(c).member = linked;                           \
        return linked != nullptr;                                     \
    }

// In these name lists the position is the value: EnumIndex returns it and the setters cast it to
// the enumeration. "Center" is at position 4, so it becomes `static_cast<Pivot>(4)`. A list must
// therefore keep the order of its enumeration, and inserting a name in the middle shifts all that
// follow.
constexpr std::string_view kPivots[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                        "Right",   "BottomLeft", "Bottom",   "BottomRight"};
constexpr std::string_view kClipping[] = {"None", "TextureMask", "SoftClip", "ConstrainButDontClip"};
constexpr std::string_view kRenderQueues[] = {"Automatic", "StartAt", "Explicit"};
constexpr std::string_view kSpriteTypes[] = {"Simple", "Sliced", "Tiled", "Filled"};
constexpr std::string_view kFillDirections[] = {"Horizontal", "Vertical", "Radial90", "Radial180",
                                                "Radial360"};
constexpr std::string_view kFontStyles[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};
constexpr std::string_view kOverflows[] = {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"};
constexpr std::string_view kAlignments[] = {"Automatic", "Left", "Center", "Right"};
constexpr std::string_view kEffects[] = {"None", "Shadow", "Outline"};
constexpr std::string_view kArrangements[] = {"Horizontal", "Vertical", "CellSnap"};
constexpr std::string_view kDirections[] = {"Down", "Up"};
constexpr std::string_view kMovements[] = {"Horizontal", "Vertical", "Unrestricted"};
constexpr std::string_view kDragEffects[] = {"None", "Momentum", "MomentumAndSpring"};
constexpr std::string_view kTriggers[] = {"None", "OnClick"};
constexpr std::string_view kPlayDirections[] = {"Reverse", "Toggle", "Forward"}; // -1, 0, 1
constexpr std::string_view kEases[] = {"Linear",   "EaseIn",    "EaseOut", "EaseInOut", "QuartInOut",
                                       "BounceIn", "BounceOut", "CircOut", "QuartIn"};
constexpr std::string_view kStyles[] = {"Once", "Loop", "PingPong"};

using namespace Engine;

// Vec2 values travel in `vec3` with z at 0, so two-component setters take x and y from there.
Vector2 Xy(const Value& v) { return {v.vec3.x, v.vec3.y}; }

// Shared by the widget, sprite, label and texture types. Shared properties are applied before a
// type's own, so a label has its width and height before its text is set.
const Property kWidget[] = {
    {"width", Kind::Int, {}, {}, VEK_SET(UIWidget, w.width(v.integer))},
    {"height", Kind::Int, {}, {}, VEK_SET(UIWidget, w.height(v.integer))},
    {"depth", Kind::Int, {}, {}, VEK_SET(UIWidget, w.depth(v.integer))},
    // The colour keeps its own alpha unless "alpha" follows it.
    {"color", Kind::Colour, {}, {}, VEK_SET(UIWidget, w.color = v.colour)},
    {"alpha", Kind::Number, {}, {}, VEK_SET(UIWidget, w.alpha(v.number))},
    {"pivot", Kind::Enum, kPivots, {}, VEK_SET(UIWidget, w.pivot(static_cast<Pivot>(v.index)))},
    // A material of the widget's own with that shader, whose parameters its components set.
    {"shader", Kind::Text, {}, {}, VEK_SET(UIWidget, w.material = std::make_shared<Material>(v.text))},
};
const Property kPanel[] = {
    {"depth", Kind::Int, {}, {}, VEK_SET(UIPanel, w.depth(v.integer))},
    {"alpha", Kind::Number, {}, {}, VEK_SET(UIPanel, w.alpha = v.number)},
    {"clipping",
     Kind::Enum,
     kClipping,
     {},
     VEK_SET(UIPanel, w.clipping = static_cast<UIPanel::Clipping>(v.index))},
    {"clipRegion", Kind::Vec4, {}, {}, VEK_SET(UIPanel, w.baseClipRegion = v.vec4)},
    {"clipSoftness", Kind::Vec2, {}, {}, VEK_SET(UIPanel, w.clipSoftness = Xy(v))},
    {"renderQueue",
     Kind::Enum,
     kRenderQueues,
     {},
     VEK_SET(UIPanel, w.renderQueue = static_cast<UIPanel::RenderQueue>(v.index))},
    {"startingRenderQueue", Kind::Int, {}, {}, VEK_SET(UIPanel, w.startingRenderQueue = v.integer)},
};
// An unknown atlas name does not make the "atlas" setter fail, since TemplateAtlas answers with an
// empty atlas of that name.
const Property kSprite[] = {
    {"atlas", Kind::Text, {}, {}, VEK_SET(UISprite, w.atlas = TemplateAtlas(v.text))},
    {"sprite", Kind::Text, {}, {}, VEK_SET(UISprite, w.spriteName = v.text)},
    {"spriteType",
     Kind::Enum,
     kSpriteTypes,
     {},
     VEK_SET(UISprite, w.type = static_cast<UISprite::Type>(v.index))},
    {"fillAmount", Kind::Number, {}, {}, VEK_SET(UISprite, w.fillAmount = v.number)},
    {"fillDirection",
     Kind::Enum,
     kFillDirections,
     {},
     VEK_SET(UISprite, w.fillDirection = static_cast<UISprite::FillDirection>(v.index))},
    {"invert", Kind::Bool, {}, {}, VEK_SET(UISprite, w.invert = v.flag)},
};
// The text goes last: a resizing label sizes itself to the text as it is set.
const Property kLabel[] = {
    {"fontSize", Kind::Int, {}, {}, VEK_SET(UILabel, w.fontSize = v.integer)},
    {"trueTypeFont", Kind::Text, {}, {}, VEK_SET(UILabel, w.trueTypeFont = v.text)},
    {"fontStyle",
     Kind::Enum,
     kFontStyles,
     {},
     VEK_SET(UILabel, w.fontStyle = static_cast<UILabel::FontStyle>(v.index))},
    {"overflowMethod",
     Kind::Enum,
     kOverflows,
     {},
     VEK_SET(UILabel, w.overflowMethod = static_cast<UILabel::Overflow>(v.index))},
    {"alignment",
     Kind::Enum,
     kAlignments,
     {},
     VEK_SET(UILabel, w.alignment = static_cast<UILabel::Alignment>(v.index))},
    {"supportEncoding", Kind::Bool, {}, {}, VEK_SET(UILabel, w.supportEncoding = v.flag)},
    {"spacingX", Kind::Int, {}, {}, VEK_SET(UILabel, w.spacingX = v.integer)},
    {"spacingY", Kind::Int, {}, {}, VEK_SET(UILabel, w.spacingY = v.integer)},
    {"maxLineCount", Kind::Int, {}, {}, VEK_SET(UILabel, w.maxLineCount = v.integer)},
    {"effectStyle",
     Kind::Enum,
     kEffects,
     {},
     VEK_SET(UILabel, w.effectStyle = static_cast<UILabel::Effect>(v.index))},
    {"effectColor", Kind::Colour, {}, {}, VEK_SET(UILabel, w.effectColor = v.colour)},
    {"text", Kind::Text, {}, {}, VEK_SET(UILabel, w.text(v.text))},
};
// Unlike an atlas, a texture that cannot be found is stored as null.
const Property kTexture[] = {
    {"texture", Kind::Text, {}, {}, VEK_SET(UITexture, w.mainTexture = TemplateTexture(v.text))},
    {"uvRect", Kind::Vec4, {}, {}, VEK_SET(UITexture, w.uvRect = v.vec4)},
};
const Property kGrid[] = {
    {"arrangement",
     Kind::Enum,
     kArrangements,
     {},
     VEK_SET(UIGrid, w.arrangement = static_cast<UIGrid::Arrangement>(v.index))},
    {"cellWidth", Kind::Number, {}, {}, VEK_SET(UIGrid, w.cellWidth = v.number)},
    {"cellHeight", Kind::Number, {}, {}, VEK_SET(UIGrid, w.cellHeight = v.number)},
    {"maxPerLine", Kind::Int, {}, {}, VEK_SET(UIGrid, w.maxPerLine = v.integer)},
    {"hideInactive", Kind::Bool, {}, {}, VEK_SET(UIGrid, w.hideInactive = v.flag)},
    {"pivot", Kind::Enum, kPivots, {}, VEK_SET(UIGrid, w.pivot = static_cast<Pivot>(v.index))},
};
const Property kTable[] = {
    {"columns", Kind::Int, {}, {}, VEK_SET(UITable, w.columns = v.integer)},
    {"direction",
     Kind::Enum,
     kDirections,
     {},
     VEK_SET(UITable, w.direction = static_cast<UITable::Direction>(v.index))},
    {"padding", Kind::Vec2, {}, {}, VEK_SET(UITable, w.padding = Xy(v))},
    {"hideInactive", Kind::Bool, {}, {}, VEK_SET(UITable, w.hideInactive = v.flag)},
};
const Property kScrollView[] = {
    {"movement",
     Kind::Enum,
     kMovements,
     {},
     VEK_SET(UIScrollView, w.movement = static_cast<UIScrollView::Movement>(v.index))},
    {"dragEffect",
     Kind::Enum,
     kDragEffects,
     {},
     VEK_SET(UIScrollView, w.dragEffect = static_cast<UIScrollView::DragEffect>(v.index))},
    {"momentumAmount", Kind::Number, {}, {}, VEK_SET(UIScrollView, w.momentumAmount = v.number)},
    {"restrictWithinPanel", Kind::Bool, {}, {}, VEK_SET(UIScrollView, w.restrictWithinPanel = v.flag)},
    {"disableDragIfFits", Kind::Bool, {}, {}, VEK_SET(UIScrollView, w.disableDragIfFits = v.flag)},
};
const Property kDragObject[] = {
    {"dragEffect",
     Kind::Enum,
     kDragEffects,
     {},
     VEK_SET(UIDragObject, w.dragEffect = static_cast<UIDragObject::DragEffect>(v.index))},
    {"momentumAmount", Kind::Number, {}, {}, VEK_SET(UIDragObject, w.momentumAmount = v.number)},
    {"restrictWithinPanel", Kind::Bool, {}, {}, VEK_SET(UIDragObject, w.restrictWithinPanel = v.flag)},
};
// "label" is a path, so although it is listed first it is linked in the second pass, after
// "defaultText" and "value" have been set.
const Property kInput[] = {
    {"label", Kind::Path, {}, "UILabel", VEK_LINK(UIInput, UILabel, label)},
    {"defaultText", Kind::Text, {}, {}, VEK_SET(UIInput, w.defaultText = v.text)},
    {"characterLimit", Kind::Int, {}, {}, VEK_SET(UIInput, w.characterLimit = v.integer)},
    {"value", Kind::Text, {}, {}, VEK_SET(UIInput, w.value(v.text))},
};
// "playDirection" subtracts 1 from the list position: "Reverse" is 0 and becomes -1, "Toggle" 1
// becomes 0, "Forward" 2 becomes 1. "tweenTarget" stores the node itself, so no component is asked
// of it.
const Property kPlayTween[] = {
    {"tweenTarget", Kind::Path, {}, {}, VEK_SET(UIPlayTween, w.tweenTarget = v.target)},
    {"tweenGroup", Kind::Int, {}, {}, VEK_SET(UIPlayTween, w.tweenGroup = v.integer)},
    {"trigger",
     Kind::Enum,
     kTriggers,
     {},
     VEK_SET(UIPlayTween, w.trigger = static_cast<UIPlayTween::Trigger>(v.index))},
    {"playDirection",
     Kind::Enum,
     kPlayDirections,
     {},
     VEK_SET(UIPlayTween, w.playDirection = static_cast<UITweener::Direction>(v.index - 1))},
    {"resetOnPlay", Kind::Bool, {}, {}, VEK_SET(UIPlayTween, w.resetOnPlay = v.flag)},
    {"includeChildren", Kind::Bool, {}, {}, VEK_SET(UIPlayTween, w.includeChildren = v.flag)},
};
// "Name:seconds,Name:seconds": the further clips an animation plays by name.
std::optional<std::vector<std::pair<std::string, float>>> ParseClipList(std::string_view text) {
    std::vector<std::pair<std::string, float>> clips;
    // An empty text gives an empty list, which counts as well formed; `nullopt` is kept for
    // malformed text.
    while (!text.empty()) {
        const std::string_view item = text.substr(0, text.find(','));
        // The `min` covers the last item, which has no comma behind it: for "Run:1.5" the item is
        // 7 long and 7 characters go, not 8. One trailing comma is accepted, as removing it leaves
        // nothing to read.
        text.remove_prefix(std::min(text.size(), item.size() + 1));
        const std::size_t colon = item.find(':');
        // Both a missing colon and an empty name before it refuse the whole list.
        if (colon == std::string_view::npos || colon == 0) return std::nullopt;
        // Copied because `strtof` needs a terminated string, and the view may run on into the next
        // item.
        const std::string seconds(item.substr(colon + 1));
        char* end = nullptr;
        const float length = std::strtof(seconds.c_str(), &end);
        // The number must use up the whole piece, so "1.5s" is refused. Writing the range test as
        // a negation also refuses NaN, for which each comparison is false.
        if (seconds.empty() || end != seconds.c_str() + seconds.size() || !(length >= 0.f))
            return std::nullopt;
        clips.emplace_back(std::string(item.substr(0, colon)), length);
    }
    return clips;
}

// "x,y" or "x,y,z".
std::optional<Engine::Vector3> ParsePlace(std::string_view text) {
    std::vector<float> values;
    // Loops at least once, so an empty text meets the empty-part test below and is refused. For
    // "3,4" the first round reads 3 and removes two characters, the second reads 4 and ends,
    // giving (3, 4, 0).
    while (true) {
        const std::string part(text.substr(0, text.find(',')));
        char* end = nullptr;
        values.push_back(std::strtof(part.c_str(), &end));
        // The size test stops at a fourth number instead of reading on through a long list.
        if (part.empty() || end != part.c_str() + part.size() || values.size() > 3) return std::nullopt;
        // A part as long as what is left means no comma follows. After a trailing comma the loop
        // goes round once more and refuses the empty part, so "3,4," is malformed here, unlike a
        // trailing separator in the lists.
        if (part.size() >= text.size()) break;
        text.remove_prefix(part.size() + 1);
    }
    if (values.size() < 2) return std::nullopt;
    return Engine::Vector3{values[0], values[1], values.size() > 2 ? values[2] : 0.f};
}

// "clip@path:x,y>x,y;clip@path:x,y>x,y": the children a clip moves and their places (or
// their sizes).
std::optional<std::vector<std::pair<std::string, AnimationMoves::Move>>> ParseMoveList(
    std::string_view text) {
    std::vector<std::pair<std::string, AnimationMoves::Move>> moves;
    while (!text.empty()) {
        const std::string_view item = text.substr(0, text.find(';'));
        text.remove_prefix(std::min(text.size(), item.size() + 1));
        // For "Open@Box:0,0>10,5" these are 4, 8 and 12, which gives clip "Open", child "Box",
        // from (0, 0) and to (10, 5). The first of each mark counts, so a clip name cannot hold
        // '@' or ':'.
        const std::size_t at = item.find('@'), colon = item.find(':'), arrow = item.find('>');
        // The `at + 2` demands at least one character of child path between '@' and ':', and it
        // also refuses a colon that stands before the '@'.
        if (at == 0 || at == std::string_view::npos || colon == std::string_view::npos || colon < at + 2 ||
            arrow == std::string_view::npos || arrow < colon)
            return std::nullopt;
        const auto from = ParsePlace(item.substr(colon + 1, arrow - colon - 1));
        const auto to = ParsePlace(item.substr(arrow + 1));
        if (!from || !to) return std::nullopt;
        moves.emplace_back(
            std::string(item.substr(0, at)),
            AnimationMoves::Move{std::string(item.substr(at + 1, colon - at - 1)), *from, *to});
    }
    return moves;
}

// Serves both "moves" and "sizes", which append to the same list per clip, told apart by the
// `scale` flag. The text was parsed once when checked and is parsed again here; a malformed one
// would add nothing. It returns true regardless, because false is reserved for a path target that
// lacks its component.
bool AddAnimationMoves(Component& c, const Value& v, bool scale) {
    auto& animation = static_cast<AnimationMoves&>(c);
    for (auto& [clip, move] :
         ParseMoveList(v.text).value_or(std::vector<std::pair<std::string, AnimationMoves::Move>>{})) {
        move.scale = scale;
        animation.moves[clip].push_back(std::move(move));
    }
    return true;
}
// Two thin wrappers stand in for the flag, since the property table holds plain function pointers.
bool SetAnimationMoves(Component& c, const Value& v) { return AddAnimationMoves(c, v, false); }
bool SetAnimationSizes(Component& c, const Value& v) { return AddAnimationMoves(c, v, true); }

// "name,name:seconds>next,name:seconds": an animator's states, the first one its default.
// A state without a length rests (it stays until another is played); one with a length
// plays that long and hands over to `next`, or to the default state.
struct AnimatorStateText {
    std::string name;
    // Absent means a state at rest. That differs from zero, which the parser refuses as a length.
    std::optional<float> length;
    // Empty when the state names no successor.
    std::string next;
};
// For "idle,hit:0.5>run" the result is "idle" without a length and "hit" with 0.5 seconds and
// "run" as next. The name after '>' is not compared with the listed states, so a misspelt one
// passes this parser.
std::optional<std::vector<AnimatorStateText>> ParseStateList(std::string_view text) {
    std::vector<AnimatorStateText> states;
    while (!text.empty()) {
        std::string_view item = text.substr(0, text.find(','));
        text.remove_prefix(std::min(text.size(), item.size() + 1));
        AnimatorStateText state;
        // The arrow part is cut off before the colon is looked for; otherwise the seconds of
        // "hit:0.5>run" would read "0.5>run" and fail as a number.
        if (const std::size_t arrow = item.find('>'); arrow != std::string_view::npos) {
            state.next = std::string(item.substr(arrow + 1));
            item = item.substr(0, arrow);
            if (state.next.empty()) return std::nullopt;
        }
        if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            const std::string seconds(item.substr(colon + 1));
            char* end = nullptr;
            const float length = std::strtof(seconds.c_str(), &end);
            // Strictly above zero here, whereas a clip's length in ParseClipList may be 0.
            if (seconds.empty() || end != seconds.c_str() + seconds.size() || !(length > 0.f))
                return std::nullopt;
            state.length = length;
            item = item.substr(0, colon);
        } else if (!state.next.empty()) {
            return std::nullopt; // a state at rest hands over to nothing
        }
        // Tested after both cuts, so it catches ":1" as well as the empty item between two commas.
        if (item.empty()) return std::nullopt;
        state.name = std::string(item);
        states.push_back(std::move(state));
    }
    return states;
}

bool SetAnimatorStates(Component& c, const Value& v) {
    auto& animator = static_cast<Animator&>(c);
    for (const AnimatorStateText& state : ParseStateList(v.text).value_or(std::vector<AnimatorStateText>{})) {
        // Tests whether a length was given, not its value. States are added in the order of the
        // text, which matters because the first one is the default.
        if (!state.length)
            animator.AddHeldState(state.name, 0.f);
        else if (!state.next.empty())
            animator.AddStateThen(state.name, *state.length, state.next);
        else
            animator.AddState(state.name, *state.length);
    }
    return true;
}

// "clip@seconds:Function;clip@seconds:Function": the messages a clip sends to its object as
// it passes those times (an effect that switches itself off at its end).
std::optional<std::vector<std::pair<std::string, Animation::Event>>> ParseEventList(std::string_view text) {
    std::vector<std::pair<std::string, Animation::Event>> events;
    while (!text.empty()) {
        const std::string_view item = text.substr(0, text.find(';'));
        text.remove_prefix(std::min(text.size(), item.size() + 1));
        const std::size_t at = item.find('@'), colon = item.find(':');
        if (at == 0 || at == std::string_view::npos || colon == std::string_view::npos || colon < at + 2 ||
            colon + 1 == item.size())
            return std::nullopt;
        const std::string seconds(item.substr(at + 1, colon - at - 1));
        char* end = nullptr;
        const float time = std::strtof(seconds.c_str(), &end);
        // No test for an empty text is needed, because the check above left at least one character
        // between '@' and ':'. Zero is allowed, so an event may fire at the very start of a clip.
        if (end != seconds.c_str() + seconds.size() || !(time >= 0.f)) return std::nullopt;
        events.emplace_back(std::string(item.substr(0, at)),
                            Animation::Event{time, std::string(item.substr(colon + 1))});
    }
    return events;
}

bool SetAnimationEvents(Component& c, const Value& v) {
    auto& animation = static_cast<Animation&>(c);
    for (auto& [clip, event] :
         ParseEventList(v.text).value_or(std::vector<std::pair<std::string, Animation::Event>>{}))
        animation.AddEvent(clip, event.time, std::move(event.function));
    return true;
}

bool SetAnimationClips(Component& c, const Value& v) {
    auto& animation = static_cast<Animation&>(c);
    // A name given twice keeps its last length: "Run:1,Run:2" leaves Run at 2.
    for (auto& [name, length] : ParseClipList(v.text).value_or(std::vector<std::pair<std::string, float>>{}))
        animation.clips.insert_or_assign(std::move(name), length);
    return true;
}

// "foregroundWidget" names no needed component, so Check accepts any child that exists. The needed
// type is a base class that sprites and labels share, which a comparison of type names cannot see;
// a target without a widget is therefore reported when LinkBuiltin runs.
const Property kProgressBar[] = {
    {"foregroundWidget", Kind::Path, {}, {}, VEK_LINK(UIProgressBar, UIWidget, foregroundWidget)},
    {"value", Kind::Number, {}, {}, VEK_SET(UIProgressBar, w.value(v.number))},
};
const Property kParticleSystem[] = {
    {"duration", Kind::Number, {}, {}, VEK_SET(ParticleSystem, w.duration = v.number)},
    {"startSize", Kind::Number, {}, {}, VEK_SET(ParticleSystem, w.startSize = v.number)},
    {"startSpeed", Kind::Number, {}, {}, VEK_SET(ParticleSystem, w.startSpeed = v.number)},
    {"startColor", Kind::Colour, {}, {}, VEK_SET(ParticleSystem, w.startColor = v.colour)},
    {"shapeAngle", Kind::Number, {}, {}, VEK_SET(ParticleSystem, w.shapeAngle = v.number)},
    {"maxParticles", Kind::Int, {}, {}, VEK_SET(ParticleSystem, w.maxParticles = v.integer)},
    {"loop", Kind::Bool, {}, {}, VEK_SET(ParticleSystem, w.loop = v.flag)},
    {"playOnAwake", Kind::Bool, {}, {}, VEK_SET(ParticleSystem, w.playOnAwake = v.flag)},
    {"startLifetime", Kind::Number, {}, {}, VEK_SET(ParticleSystem, w.startLifetime = v.number)},
    {"emissionRate", Kind::Number, {}, {}, VEK_SET(ParticleSystem, w.emissionRate = v.number)},
    {"burstCount", Kind::Int, {}, {}, VEK_SET(ParticleSystem, w.burstCount = v.integer)},
};
// "events" stands last, so the clips that "clip" and "clips" name are already set when events are
// added to them.
const Property kAnimation[] = {
    {"clip", Kind::Text, {}, {}, VEK_SET(Animation, w.clipName = v.text)},
    {"length", Kind::Number, {}, {}, VEK_SET(Animation, w.clipLength = v.number)},
    {"loop",
     Kind::Bool,
     {},
     {},
     VEK_SET(Animation, w.wrapMode = v.flag ? AnimationWrap::Loop : AnimationWrap::Once)},
    {"playAutomatically", Kind::Bool, {}, {}, VEK_SET(Animation, w.playAutomatically = v.flag)},
    {"clips", Kind::Clips, {}, {}, &SetAnimationClips},
    {"events", Kind::Events, {}, {}, &SetAnimationEvents},
};
const Property kAnimator[] = {
    {"states", Kind::States, {}, {}, &SetAnimatorStates},
    {"speed", Kind::Number, {}, {}, VEK_SET(Animator, w.speed = v.number)},
};
const Property kAnimationMoves[] = {
    {"moves", Kind::Moves, {}, {}, &SetAnimationMoves},
    {"sizes", Kind::Moves, {}, {}, &SetAnimationSizes},
};
const Property kCollider[] = {
    {"autoSize", Kind::Bool, {}, {}, VEK_SET(UICollider, w.autoSize = v.flag)},
    {"center", Kind::Vec2, {}, {}, VEK_SET(UICollider, w.center = Xy(v))},
    {"size", Kind::Vec2, {}, {}, VEK_SET(UICollider, w.size = Xy(v))},
};
// "tweenTarget" is a path stored as a node and its setter returns true even for null, so it cannot
// fail the linking pass the way a component link can.
const Property kButton[] = {
    {"tweenTarget", Kind::Path, {}, {}, VEK_SET(UIButton, w.tweenTarget = v.target)},
    {"defaultColor", Kind::Colour, {}, {}, VEK_SET(UIButton, w.defaultColor = v.colour)},
    {"hover", Kind::Colour, {}, {}, VEK_SET(UIButton, w.hover = v.colour)},
    {"pressed", Kind::Colour, {}, {}, VEK_SET(UIButton, w.pressed = v.colour)},
    {"disabledColor", Kind::Colour, {}, {}, VEK_SET(UIButton, w.disabledColor = v.colour)},
};
// Shared by the four tween types, which add their own "from" and "to" in the value type they
// animate.
const Property kTweener[] = {
    {"duration", Kind::Number, {}, {}, VEK_SET(UITweener, w.duration = v.number)},
    {"delay", Kind::Number, {}, {}, VEK_SET(UITweener, w.delay = v.number)},
    {"tweenGroup", Kind::Int, {}, {}, VEK_SET(UITweener, w.tweenGroup = v.integer)},
    {"method", Kind::Enum, kEases, {}, VEK_SET(UITweener, w.method = static_cast<Ease>(v.index))},
    {"style", Kind::Enum, kStyles, {}, VEK_SET(UITweener, w.style = static_cast<UITweener::Style>(v.index))},
    {"ignoreTimeScale", Kind::Bool, {}, {}, VEK_SET(UITweener, w.ignoreTimeScale = v.flag)},
};
const Property kTweenPosition[] = {
    {"from", Kind::Vec3, {}, {}, VEK_SET(TweenPosition, w.from = v.vec3)},
    {"to", Kind::Vec3, {}, {}, VEK_SET(TweenPosition, w.to = v.vec3)},
};
const Property kTweenScale[] = {
    {"from", Kind::Vec3, {}, {}, VEK_SET(TweenScale, w.from = v.vec3)},
    {"to", Kind::Vec3, {}, {}, VEK_SET(TweenScale, w.to = v.vec3)},
};
const Property kTweenAlpha[] = {
    {"from", Kind::Number, {}, {}, VEK_SET(TweenAlpha, w.from = v.number)},
    {"to", Kind::Number, {}, {}, VEK_SET(TweenAlpha, w.to = v.number)},
};
const Property kTweenColor[] = {
    {"from", Kind::Colour, {}, {}, VEK_SET(TweenColor, w.from = v.colour)},
    {"to", Kind::Colour, {}, {}, VEK_SET(TweenColor, w.to = v.colour)},
};

#undef VEK_SET
#undef VEK_LINK

// Gives each component type a function of one signature, so that the table below can hold them as
// plain pointers.
template <class T>
Component* Add(GameObject& node) {
    return node.AddComponent<T>();
}

// A template's particle system lives in a window, whose units are its pixels: unless the
// template says otherwise its particles are dots of 12 pixels that rise 60 pixels a second,
// fanning out within a quarter turn.
Component* AddWindowParticleSystem(GameObject& node) {
    auto* system = node.AddComponent<ParticleSystem>();
    // Set while the component is being added, before any template property is applied, so a
    // template that gives "startSize" still wins over these values.
    system->startSize = 12.f;
    system->startSpeed = 60.f;
    system->shapeAngle = 90.f;
    return system;
}

// Pairs each type name with its add function and property lists. The setters cast the component
// without a check, so a list may be given only to types whose class is, or derives from, the class
// its setters name: kWidget on a type that is not a widget would be undefined behaviour. UIPanel
// has depth and alpha of its own for that reason and does not take the widget list.
const BuiltinType kBuiltins[] = {
    {"UIPanel", &Add<UIPanel>, {}, kPanel},
    {"UIWidget", &Add<UIWidget>, kWidget, {}},
    {"UISprite", &Add<UISprite>, kWidget, kSprite},
    {"UILabel", &Add<UILabel>, kWidget, kLabel},
    {"UITexture", &Add<UITexture>, kWidget, kTexture},
    {"UIGrid", &Add<UIGrid>, {}, kGrid},
    {"UITable", &Add<UITable>, {}, kTable},
    {"UIScrollView", &Add<UIScrollView>, {}, kScrollView},
    {"UIDragScrollView", &Add<UIDragScrollView>, {}, {}},
    {"UIDragObject", &Add<UIDragObject>, {}, kDragObject},
    {"UIInput", &Add<UIInput>, {}, kInput},
    {"UIPlayTween", &Add<UIPlayTween>, {}, kPlayTween},
    {"UICollider", &Add<UICollider>, {}, kCollider},
    {"UIButton", &Add<UIButton>, {}, kButton},
    {"UIEventListener", &Add<UIEventListener>, {}, {}},
    {"TweenPosition", &Add<TweenPosition>, kTweener, kTweenPosition},
    {"TweenScale", &Add<TweenScale>, kTweener, kTweenScale},
    {"TweenAlpha", &Add<TweenAlpha>, kTweener, kTweenAlpha},
    {"TweenColor", &Add<TweenColor>, kTweener, kTweenColor},
    {"UIProgressBar", &Add<UIProgressBar>, {}, kProgressBar},
    {"ParticleSystem", &AddWindowParticleSystem, {}, kParticleSystem},
    {"Animation", &Add<Animation>, {}, kAnimation},
    {"Animator", &Add<Animator>, {}, kAnimator},
    {"AnimationMoves", &Add<AnimationMoves>, {}, kAnimationMoves},
    {"SpriteFrameAnimation", &Add<SpriteFrameAnimation>, {}, {}},
};

// A key outside this list is an error, so a misspelt "chidren" is reported instead of losing a
// subtree silently.
constexpr std::string_view kNodeKeys[] = {"name", "active", "pos", "scale", "components", "children"};

// ---- parsing with a depth limit ------------------------------------------------------

// Builds the document like the library's own parser, but stops at the first array or
// object deeper than the limit, before the reader descends into it.
class LimitedDom {
public:
    // The false turns exceptions off in the inner parser, which then records an error for
    // is_errored to tell.
    explicit LimitedDom(json& root) : dom_(root, false) {}
    // Lets ParseLimited tell a document that is too deep from one that is malformed, as both end
    // the parse in the same way.
    bool tooDeep = false;

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) { return dom_.number_float(v, s); }
    bool string(json::string_t& v) { return dom_.string(v); }
    bool binary(json::binary_t& v) { return dom_.binary(v); }
    // Enter runs first, and a false return makes the reader stop, so no element is created for the
    // level that goes too far.
    bool start_object(std::size_t n) { return Enter() && dom_.start_object(n); }
    bool key(json::string_t& v) { return dom_.key(v); }
    bool end_object() {
        // Arrays and objects share one counter, and each end takes back what its start added;
        // depth is thus current nesting, not the number of containers seen.
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return Enter() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
        // With exceptions off this records the error and returns false, which ends the parse.
        return dom_.parse_error(position, token, ex);
    }
    bool is_errored() const { return dom_.is_errored(); }

private:
    bool Enter() {
        // Exactly kMaxJsonDepth levels are accepted; the next one sets the flag, which stays set.
        if (++depth_ > kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    }
    nlohmann::detail::json_sax_dom_parser<json> dom_;
    int depth_ = 0;
};

std::optional<json> ParseLimited(std::string_view input, json::input_format_t format, std::string* error) {
    json document;
    LimitedDom sax(document);
    bool ok = false;
    try {
        // The last argument asks for strict reading: input left over after the document is an
        // error. is_errored is asked as well, so a document that was only partly built is not
        // handed out.
        ok = json::sax_parse(input.begin(), input.end(), &sax, format, true) && !sax.is_errored();
    } catch (const json::exception&) {
        ok = false; // the binary reader throws on some malformed inputs despite the handler
    }
    if (ok) return document;
    // The message is written on failure only, and a caller that does not want it may pass null.
    if (error)
        *error = sax.tooDeep ? "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"
                             : "does not parse";
    return std::nullopt;
}

// ---- checks -------------------------------------------------------------------------

struct Problem {
    std::string text;
};

// Leaves the check from any depth by throwing; Check catches it and turns it into a message. Since
// it does not return, code after a failed test may rely on the tested condition, such as using an
// iterator just compared with `end()`.
[[noreturn]] void Fail(std::string text) { throw Problem{std::move(text)}; }

// Numbers stay well inside what float coordinates and the renderer's pixel arithmetic
// hold: no NaN or infinity (MessagePack can carry both), no magnitudes that overflow.
constexpr double kNumberLimit = 1e6;

// The limit itself is allowed: 1000000 and -1000000 pass, 1000001 does not. The finite test is
// needed apart from the range test only for clarity about NaN, whose comparison with the limit is
// false as well.
bool IsNumber(const json& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && std::abs(d) <= kNumberLimit;
}

// Both bounds are inclusive, and each element has to pass the same number test as a single value.
bool IsVector(const json& v, std::size_t least, std::size_t most) {
    if (!v.is_array() || v.size() < least || v.size() > most) return false;
    for (const json& e : v)
        if (!IsNumber(e)) return false;
    return true;
}

// The phrases complete the sentence `"width" is ...` in Check and `... is not ...` in the warning
// of ApplyBuiltinTexts, so they must read well after both.
std::string KindText(const Property& p) {
    switch (p.kind) {
        case Kind::Int:
            return "an integer";
        case Kind::Number:
            return "a number (within +-1000000)";
        case Kind::Bool:
            return "true or false";
        case Kind::Text:
            return "a text";
        case Kind::Colour:
            return "a colour \"rrggbb\" or \"rrggbbaa\"";
        case Kind::Vec2:
            return "[x, y]";
        case Kind::Vec3:
            return "[x, y] or [x, y, z]";
        case Kind::Vec4:
            return "[x, y, z, w]";
        case Kind::Path:
            return "a child path";
        case Kind::Clips:
            return "clips \"Name:seconds,Name:seconds\"";
        case Kind::Moves:
            return "moves \"Clip@child:x,y>x,y;Clip@child:x,y>x,y\"";
        case Kind::States:
            return "states \"rest,name:seconds>next,name:seconds\"";
        case Kind::Events:
            return "events \"Clip@seconds:Function;Clip@seconds:Function\"";
        case Kind::Enum: {
            // For "effectStyle" this gives "one of None Shadow Outline".
            std::string text = "one of";
            for (std::string_view n : p.names) text += " " + std::string(n);
            return text;
        }
    }
    return {};
}

// The match is exact, including case: for a pivot "Top" gives 1 and "top" gives nothing.
std::optional<int> EnumIndex(const Property& p, const json& v) {
    if (!v.is_string()) return std::nullopt;
    for (std::size_t i = 0; i < p.names.size(); ++i)
        if (p.names[i] == v.get_ref<const std::string&>()) return static_cast<int>(i);
    return std::nullopt;
}

// The gate before ToValue, which dereferences and indexes without testing again. Loosening a case
// here means changing the matching conversion too.
bool FitsKind(const Property& p, const json& v) {
    switch (p.kind) {
        case Kind::Int:
            // The library stores non-negative integers as unsigned, so the upper bound is compared
            // in the type the value has: 3000000000 is compared as unsigned with 2147483647 and
            // refused. A written 1.0 is a float to the library and is refused as well.
            return v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                   (v.is_number_unsigned()
                        ? v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                        : v.get<std::int64_t>() <= std::numeric_limits<int>::max());
        case Kind::Number:
            return IsNumber(v);
        case Kind::Bool:
            return v.is_boolean();
        case Kind::Text:
            return v.is_string();
        case Kind::Clips:
            // The list kinds are checked by parsing them and throwing the result away; the setter
            // parses the same text again when it is applied.
            return v.is_string() && ParseClipList(v.get_ref<const std::string&>()).has_value();
        case Kind::Moves:
            return v.is_string() && ParseMoveList(v.get_ref<const std::string&>()).has_value();
        case Kind::States:
            return v.is_string() && ParseStateList(v.get_ref<const std::string&>()).has_value();
        case Kind::Events:
            return v.is_string() && ParseEventList(v.get_ref<const std::string&>()).has_value();
        case Kind::Colour:
            return v.is_string() && Engine::Color::ParseHex(v.get_ref<const std::string&>()).has_value();
        case Kind::Enum:
            return EnumIndex(p, v).has_value();
        case Kind::Vec2:
            // Exactly two numbers here, while a Vec3 may leave out z.
            return IsVector(v, 2, 2);
        case Kind::Vec3:
            return IsVector(v, 2, 3);
        case Kind::Vec4:
            return IsVector(v, 4, 4);
        case Kind::Path:
            // This covers the form only; whether the child exists is looked up in CheckComponent.
            return v.is_string() && !v.get_ref<const std::string&>().empty();
    }
    return false;
}

// Keeps empty parts: "a//b" gives "a", "" and "b", and an empty path gives one empty part.
// FindNode matches no child to an empty part, so such paths find nothing.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (true) {
        std::size_t slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) return parts;
        path.remove_prefix(slash + 1);
    }
}

// A text member, or "" when it is missing or no text (parts of the tree not yet checked).
std::string_view TextOf(const json& object, const char* key) {
    // The view returned points into the JSON value, so the document must stay unchanged while it
    // is used.
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? std::string_view(it->get_ref<const std::string&>())
                                                 : std::string_view();
}

// The node a path names below `node`, or null.
const json* FindNode(const json& node, std::string_view path) {
    const json* at = &node;
    for (std::string_view part : SplitPath(path)) {
        const json* next = nullptr;
        // Types are tested again here because a node's components are checked before its children,
        // so this part of the tree may still be malformed. A child without a usable name is passed
        // over, and the error is reported when the walk reaches it.
        if (auto it = at->find("children"); it != at->end() && it->is_array())
            for (const json& child : *it)
                if (!part.empty() && TextOf(child, "name") == part) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// Compares the exact type text, so a game component that extends a built-in type does not count as
// carrying that built-in.
bool CarriesType(const json& node, std::string_view type) {
    auto it = node.find("components");
    if (it == node.end() || !it->is_array()) return false;
    for (const json& c : *it)
        if (TextOf(c, "type") == type) return true;
    return false;
}

// The asset name becomes a file name when compiled: nothing that could leave its folder.
bool IsPlainName(std::string_view name) {
    // Refusing a leading dot keeps out "." and ".." as well as hidden file names; slashes fall to
    // the character test below.
    if (name.empty() || name.front() == '.') return false;
    // The cast matters: `isalnum` is undefined for negative values, which plain `char` can hold
    // for bytes above 127.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

class Checker {
public:
    Checker(std::string_view where, bool strictTypes) : where_(where), strictTypes_(strictTypes) {}

    void Document(const json& document) {
        if (!document.is_object())
            Fail(std::string(where_) + ": a template is an object with \"prefab\" and \"root\"");
        for (const auto& [key, value] : document.items())
            // "texts" lists the text ids the window's views read; the content build checks them.
            if (key != "prefab" && key != "root" && key != "texts")
                Fail(std::string(where_) + ": unknown key \"" + key + "\"");
        auto prefab = document.find("prefab");
        // The order of the tests matters: PrefabAsset reads "prefab" as a string and would throw a
        // library exception, which Check does not catch, if it were missing or of another type.
        if (prefab == document.end() || !prefab->is_string() || !IsPlainName(PrefabAsset(document)))
            Fail(std::string(where_) +
                 ": \"prefab\" names the template (\"UI/Folder/Name\"; the name of letters, digits, '_', "
                 "'-', '.')");
        auto root = document.find("root");
        if (root == document.end()) Fail(std::string(where_) + ": no \"root\" node");
        // "root" serves as the path in errors until the node's own name has been read.
        Node(*root, "root", 1);
    }

private:
    [[noreturn]] void At(const std::string& path, const std::string& text) const {
        Fail(std::string(where_) + ": " + path + ": " + text);
    }

    void Node(const json& node, const std::string& fallbackPath, int depth) {
        // Tested before anything else in the node, so the recursion is bounded whatever the rest
        // of the document holds.
        if (depth > kMaxNodeDepth)
            At(fallbackPath, "nested deeper than " + std::to_string(kMaxNodeDepth) + " nodes");
        if (!node.is_object()) At(fallbackPath, "a node is an object");
        auto name = node.find("name");
        if (name == node.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
            At(fallbackPath, "a node needs a non-empty \"name\"");
        const std::string& text = name->get_ref<const std::string&>();
        if (text.find('/') != std::string::npos) At(fallbackPath, "the name \"" + text + "\" holds a '/'");
        // Swaps the placeholder for the name once it is known: "Main/children[2]" is cut after its
        // last slash and becomes "Main/Title". Names cannot hold a slash, which is also what keeps
        // the paths in properties unambiguous.
        std::string path = depth == 1 ? text : fallbackPath.substr(0, fallbackPath.rfind('/') + 1) + text;

        for (const auto& [key, value] : node.items()) {
            if (std::find(std::begin(kNodeKeys), std::end(kNodeKeys), key) == std::end(kNodeKeys))
                At(path, "unknown key \"" + key + "\"");
        }
        if (auto it = node.find("active"); it != node.end() && !it->is_boolean())
            At(path, "\"active\" is true or false");
        for (const char* key : {"pos", "scale"})
            if (auto it = node.find(key); it != node.end() && !IsVector(*it, 2, 3))
                At(path, "\"" + std::string(key) + "\" is [x, y] or [x, y, z]");

        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) At(path, "\"components\" is a list");
            for (std::size_t i = 0; i < it->size(); ++i)
                CheckComponent((*it)[i], node, path + " components[" + std::to_string(i) + "]");
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) At(path, "\"children\" is a list");
            std::set<std::string> names;
            for (std::size_t i = 0; i < it->size(); ++i) {
                const json& child = (*it)[i];
                std::string childPath = path + "/children[" + std::to_string(i) + "]";
                // The child is checked first, so that reading its name below cannot throw: Node
                // has made sure it is a non-empty string.
                Node(child, childPath, depth + 1);
                const std::string& childName = child.at("name").get_ref<const std::string&>();
                // Paths find children by name, so two siblings of one name would make a path
                // ambiguous. The set belongs to one parent; the same name may appear elsewhere in
                // the tree.
                if (!names.insert(childName).second)
                    At(path + "/" + childName, "a second child of that name");
            }
        }
    }

    void CheckComponent(const json& component, const json& node, const std::string& path) {
        if (!component.is_object()) At(path, "a component is an object with a \"type\"");
        auto type = component.find("type");
        if (type == component.end() || !type->is_string() || type->get_ref<const std::string&>().empty())
            At(path, "a component needs a \"type\"");
        const std::string& typeName = type->get_ref<const std::string&>();
        std::string at = path + " (" + typeName + ")";
        const BuiltinType* builtin = FindBuiltin(typeName);
        // With strict types a name without a dot is taken for a misspelt built-in and refused. A
        // dotted name passes in either mode without a look into the component registry, so a class
        // that is not registered is not noticed here.
        if (!builtin) {
            if (strictTypes_ && typeName.find('.') == std::string::npos)
                At(at,
                   "unknown type (built-in types are listed in WindowTemplateBuilder.h; game components use "
                   "their full class name)");
            // Game component factories receive their properties as a map of strings, so a number
            // has to be written as "22", not 22.
            for (const auto& [key, value] : component.items())
                if (key != "type" && !value.is_string())
                    At(at, "a game component takes text properties only");
            return;
        }
        for (const auto& [key, value] : component.items()) {
            if (key == "type") continue;
            const Property* p = builtin->Find(key);
            if (!p) At(at, "unknown property \"" + key + "\"");
            if (!FitsKind(*p, value)) At(at, "\"" + key + "\" is " + KindText(*p));
            // The path is resolved in the JSON, relative to the node that carries the component,
            // before any object is built.
            if (p->kind == Kind::Path) {
                const json* target = FindNode(node, value.get_ref<const std::string&>());
                if (!target) At(at, "\"" + key + "\": no child \"" + value.get<std::string>() + "\"");
                // Applies where the table names a needed component; other path properties ask only
                // that the child exists.
                if (!p->needs.empty() && !CarriesType(*target, p->needs))
                    At(at, "\"" + key + "\": \"" + value.get<std::string>() + "\" has no " +
                               std::string(p->needs));
            }
        }
    }

    // A view, not a copy: Check uses the checker within one expression, so the caller's text
    // outlives it.
    std::string_view where_;
    bool strictTypes_;
};

// Expects a value that FitsKind accepted for this property; the optionals are dereferenced and
// array elements read without a further test.
Value ToValue(const Property& p, const json& v, GameObject& node) {
    Value out;
    switch (p.kind) {
        case Kind::Int:
            out.integer = v.get<int>();
            break;
        case Kind::Number:
            out.number = v.get<float>();
            break;
        case Kind::Bool:
            out.flag = v.get<bool>();
            break;
        // The list kinds stay text up to their setters, which parse them into the form their
        // component takes.
        case Kind::Text:
        case Kind::Clips:
        case Kind::Moves:
        case Kind::States:
        case Kind::Events:
            out.text = v.get<std::string>();
            break;
        case Kind::Colour:
            out.colour = *Engine::Color::ParseHex(v.get_ref<const std::string&>());
            break;
        case Kind::Enum:
            out.index = *EnumIndex(p, v);
            break;
        case Kind::Vec2:
        case Kind::Vec3:
            // Two-element and three-element vectors share one path: [3, 4] becomes (3, 4, 0). That
            // default also applies to "from" and "to" of TweenScale, so a scale that leaves out z
            // gets 0 there.
            out.vec3 = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.f};
            break;
        case Kind::Vec4:
            out.vec4 = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
            break;
        case Kind::Path:
            // Searches the built objects, not the JSON, so the children must already stand below
            // the node. The setter gets null when no child is found.
            out.target = node.FindChild(v.get_ref<const std::string&>());
            break;
    }
    return out;
}

} // namespace

std::optional<json> ParseJsonText(std::string_view text, std::string* error) {
    return ParseLimited(text, json::input_format_t::json, error);
}

std::optional<json> ParseMessagePack(std::string_view bytes, std::string* error) {
    return ParseLimited(bytes, json::input_format_t::msgpack, error);
}

// Stops at the first problem, so `error` describes one fault and not a list. It is left untouched
// on success and may be null.
bool Check(const json& document, std::string_view where, bool strictTypes, std::string* error) {
    try {
        Checker(where, strictTypes).Document(document);
        return true;
    } catch (const Problem& problem) {
        if (error) *error = problem.text;
        return false;
    }
}

// Returns the part after the last slash of either kind: "UI/Folder/Name" gives "Name", and a name
// without a slash comes back whole. A trailing slash gives an empty text, which IsPlainName
// refuses. Calling it on a document without a "prefab" string throws, so check the document first.
std::string PrefabAsset(const json& document) {
    const std::string& prefab = document.at("prefab").get_ref<const std::string&>();
    std::size_t slash = prefab.find_last_of("/\\");
    return slash == std::string::npos ? prefab : prefab.substr(slash + 1);
}

// The result points into the static table and stays valid for the whole run, so callers may keep
// it.
const BuiltinType* FindBuiltin(std::string_view type) {
    for (const BuiltinType& b : kBuiltins)
        if (b.name == type) return &b;
    return nullptr;
}

namespace {
// Applies the properties of one pass (paths or the rest) in the table's order, not the
// document's: later properties may refine earlier ones ("alpha" after "color").
bool Apply(const BuiltinType& type, Component& added, GameObject& node, const json& component, bool paths,
           std::string* error) {
    for (auto list : {type.shared, type.own}) {
        for (const Property& p : list) {
            // One pass takes the paths and the other everything else, so a property is applied by
            // exactly one of them.
            if ((p.kind == Kind::Path) != paths) continue;
            auto value = component.find(p.name);
            if (value == component.end()) continue;
            // The first failure ends the pass, leaving the properties after it unset.
            if (!p.apply(added, ToValue(p, *value, node))) {
                if (error)
                    *error = node.Name() + " (" + std::string(type.name) + "): \"" + std::string(p.name) +
                             "\" target lacks its component";
                return false;
            }
        }
    }
    return true;
}
} // namespace

Component* AddBuiltin(const BuiltinType& type, GameObject& node, const json& component) {
    Component* added = type.add(node);
    // No error text and no result are needed here, since the setters outside the path kind always
    // return true.
    Apply(type, *added, node, component, false, nullptr);
    return added;
}

// Call it once the node's children have been built; earlier the paths would find nothing. The
// values must be those given to AddBuiltin, because that pass left the paths out.
bool LinkBuiltin(const BuiltinType& type, Component& added, GameObject& node, const json& component,
                 std::string* error) {
    return Apply(type, added, node, component, true, error);
}

// The component has to be of the built-in's class or derive from it, because the setters cast it
// without a check. Returned are the texts the built-in has no property for; one that it knows but
// cannot read is logged and not returned.
TemplateTexts ApplyBuiltinTexts(const BuiltinType& type, Component& added, GameObject& node,
                                const TemplateTexts& texts) {
    TemplateTexts rest;
    // The texts are gathered into an object first so that Apply can set them in table order. The
    // map would give "alpha" before "color", and setting the colour second would overwrite the
    // alpha.
    json component = json::object();
    for (const auto& [key, text] : texts) {
        const Property* p = type.Find(key);
        if (!p) {
            rest.emplace(key, text);
            continue;
        }
        json value;
        switch (p->kind) {
            case Kind::Text:
            case Kind::Colour:
            case Kind::Enum:
            case Kind::Clips:
            case Kind::Moves:
            case Kind::States:
            case Kind::Events:
                // Kept as text even when it looks like a number: a label text of "22" stays "22".
                value = text;
                break;
            default:
                // Read as JSON, so "22" becomes the integer 22, "true" a flag and "[1, 2]" a
                // vector. With exceptions off a malformed text gives a discarded value, which the
                // test below catches.
                value = json::parse(text, nullptr, false);
                break;
        }
        // Paths are always turned away, because only the plain pass runs below and a path would go
        // unlinked without notice.
        if (p->kind == Kind::Path || value.is_discarded() || !FitsKind(*p, value)) {
            Engine::EngineLog::Write(Engine::LogType::Warning, node.Path() + " (" + std::string(type.name) +
                                                                   "): \"" + key + "\" \"" + text +
                                                                   "\" is not " + KindText(*p) + "; skipped");
            continue;
        }
        component[key] = std::move(value);
    }
    Apply(type, added, node, component, false, nullptr);
    return rest;
}

} // namespace Vek::Module::UI::TemplateSchema
