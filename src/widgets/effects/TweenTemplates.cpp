/*
 * Lets window templates create tween components and fill their fields from text. Each registered
 * class has a table of Field entries, which pair a key with a reader; when a template builds a
 * component, the callback made by Register adds it to the node, and Apply looks up each given text
 * in the table. The Read overloads return false for a text they cannot read and leave the old
 * value alone, so Apply can warn and go on. Fields common to the tweeners stand once, in kShared.
 */
#include "widgets/effects/TweenTemplates.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/effects/TweenPlayerEx.h"
#include "widgets/effects/TweenerEx.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vek::Module::TweenEx {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// The result is a view into `text` and must not outlive it. Only blanks and tabs are cut; a text
// of nothing else gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0; at <= text.size();) {
        // Without a further separator find gives npos, which min turns into the text's end; `at`
        // then becomes size + 1 and the loop stops. Blank parts are dropped, so "a,,b" gives a and
        // b.
        const std::size_t end = std::min(text.find(separator, at), text.size());
        if (std::string_view part = Trimmed(text.substr(at, end - at)); !part.empty()) parts.push_back(part);
        at = end + 1;
    }
    return parts;
}

// ---- one value from its text; false when it does not read --------------------------------

template <class Number>
bool Read(std::string_view text, Number& out) {
    text = Trimmed(text);
    Number value{};
    // from_chars takes no leading "+" and stops at the first character that does not fit, so `end`
    // is compared with the text's end: this rejects "1.5" for an int and "3px" for a float. A
    // number out of range fails as well.
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc{} || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

// Being no template, this overload wins over the one above for a bool. Further overloads belong
// above Value, since the lookup from that template sees only those declared before it.
bool Read(std::string_view text, bool& out) {
    text = Trimmed(text);
    if (text != "true" && text != "false" && text != "1" && text != "0") return false;
    out = text == "true" || text == "1";
    return true;
}

bool Read(std::string_view text, std::string& out) {
    out = std::string(Trimmed(text));
    return true;
}

bool Read(std::string_view text, Vector3& out) {
    const std::vector<std::string_view> parts = Split(text, ',');
    // Filled aside, so that "1,2,x" does not leave `out` half changed.
    Vector3 value;
    if (parts.size() != 3 || !Read(parts[0], value.x) || !Read(parts[1], value.y) || !Read(parts[2], value.z))
        return false;
    out = value;
    return true;
}

// The eased progress of the curves a template names.
float BackOut(float t) {
    // Goes past 1 and comes back: t = 0 gives 1 - 2.70158 + 1.70158 = 0, t = 0.5 about 1.088, and
    // t = 1 gives 1.
    constexpr float kOvershoot = 1.70158f;
    const float u = t - 1.f;
    return 1.f + (kOvershoot + 1.f) * u * u * u + kOvershoot * u * u;
}
constexpr std::array<std::pair<std::string_view, float (*)(float)>, 5> kCurves{{
    {"Linear", [](float t) { return t; }},
    {"EaseIn", [](float t) { return t * t; }},
    {"EaseOut", [](float t) { return 1.f - (1.f - t) * (1.f - t); }},
    {"EaseInOut", [](float t) { return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t); }},
    {"BackOut", &BackOut},
}};

bool Read(std::string_view text, TweenCurve& out) {
    for (const auto& [name, curve] : kCurves)
        if (Trimmed(text) == name) {
            out = curve;
            return true;
        }
    return false;
}

// A name's index becomes the enum value, so the names must stand in the order of the enumerators,
// counted from 0: "ToTranslate", the third, gives 2.
template <class Kind, std::size_t N>
bool ReadKind(std::string_view text, Kind& out, const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (Trimmed(text) == names[i]) {
            out = static_cast<Kind>(i);
            return true;
        }
    return false;
}
bool Read(std::string_view text, PositionTweenType& out) {
    return ReadKind(text, out, std::array<std::string_view, 3>{"General", "IgnoreFrom", "ToTranslate"});
}
bool Read(std::string_view text, RotationTweenType& out) {
    return ReadKind(text, out, std::array<std::string_view, 3>{"General", "IgnoreFrom", "ToRotate"});
}

// ---- the fields of a component, by key ----------------------------------------------------

// Reads a text into a component of class T made on `node`; false when the text does not read.
template <class T>
struct Field {
    std::string_view key;
    std::function<bool(T&, std::string_view, GameObject&)> read;
};

// T is deduced as the class that declares the member. For an inherited member that is the base,
// and the entry then does not fit the derived class's table.
template <class T, class V>
Field<T> Value(std::string_view key, V T::*member) {
    return {key, [member](T& component, std::string_view text, GameObject&) {
                return Read(text, component.*member);
            }};
}

// Paths are looked up while the component is being built, so the objects they name must exist by
// then.
GameObject* Below(GameObject& node, std::string_view path) {
    return path == "." ? &node : node.FindChild(std::string(path));
}

bool ReadTargets(TweenerEx& tween, std::string_view text, GameObject& node) {
    // Collected aside: one path not found refuses the whole list and keeps the old targets. An
    // empty text reads as an empty list.
    std::vector<GameObject*> targets;
    for (std::string_view path : Split(text, ','))
        if (GameObject* target = Below(node, path))
            targets.push_back(target);
        else
            return false;
    tween.targets = std::move(targets);
    return true;
}

// "Bg alpha=0; Title pos=0,260,0 active=1": each item's target and the values it resets.
bool ReadInits(TweenPlayerEx& player, std::string_view text, GameObject& node) {
    std::vector<InitItem> inits;
    for (std::string_view entry : Split(text, ';')) {
        const std::vector<std::string_view> words = Split(entry, ' ');
        // Values the entry does not name keep InitItem's defaults, and TweenPlayerEx::Initialize
        // writes those as well: "Bg alpha=0" also puts Bg at position 0,0,0 with scale 1 and makes
        // it active.
        InitItem item;
        // front() needs no check, since Split drops blank entries and the rest hold at least one
        // word.
        item.target = Below(node, words.front());
        if (!item.target) return false;
        for (std::size_t i = 1; i < words.size(); ++i) {
            // Words end at blanks, so a vector must be written without them: "pos=0, 260,0" leaves
            // "260,0" as a word of its own, which is no known key. A word without "=" gets an
            // empty value, which the readers used here refuse.
            const std::size_t equals = words[i].find('=');
            const std::string_view key = words[i].substr(0, equals);
            const std::string_view value =
                equals == std::string_view::npos ? "" : words[i].substr(equals + 1);
            const bool read = key == "pos"     ? Read(value, item.position)
                              : key == "scale" ? Read(value, item.scale)
                              : key == "euler" ? Read(value, item.euler)
                              : key == "alpha" ? Read(value, item.alpha)
                                               : key == "active" && Read(value, item.isActived);
            if (!read) return false;
        }
        inits.push_back(item);
    }
    player.inits = std::move(inits);
    return true;
}

template <class T>
void Apply(T& component, std::string_view name, const UI::TemplateTexts& texts, GameObject& node,
           std::span<const Field<T>> own, std::span<const Field<TweenerEx>> shared) {
    for (const auto& entry : texts) {
        // Named, not bound: a lambda below uses them, and clang refuses a captured binding.
        const std::string& key = entry.first;
        const std::string& text = entry.second;
        // Kept apart so that the warning can tell an unknown key from a text that does not read.
        bool known = false, read = false;
        const auto use = [&](const auto& field, auto& target) {
            if (field.key != key) return;
            known = true;
            read = field.read(target, text, node);
        };
        for (const Field<T>& field : own) use(field, component);
        // TweenPlayerEx is no TweenerEx, and the cast would not compile for it. Leaving the loop
        // out makes keys such as "delay" unknown there.
        if constexpr (std::is_base_of_v<TweenerEx, T>)
            for (const Field<TweenerEx>& field : shared) use(field, static_cast<TweenerEx&>(component));
        if (!known || !read)
            Engine::EngineLog::Write(
                Engine::LogType::Warning,
                "window template " + node.Path() + ": " + std::string(name) + " " +
                    (known ? "cannot read \"" + text + "\" as its " + key : "has no value named " + key) +
                    "; left as it was");
    }
}

const std::array<Field<TweenerEx>, 6> kShared{{
    Value("tweenId", &TweenerEx::tweenId),
    Value("afterId", &TweenerEx::afterId),
    Value("delay", &TweenerEx::delay),
    {"targets", &ReadTargets},
    Value("activeOnBegin", &TweenerEx::activeOnBegin),
    Value("inactiveOnEnd", &TweenerEx::inactiveOnEnd),
}};

// `name` is captured as a view and used at each later build, so it must live as long as the
// registration, as a literal does.
template <class T, std::size_t N>
void Register(std::string_view name, std::array<Field<T>, N> own) {
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.TweenEx." + std::string(name),
        [name, own = std::move(own)](GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            T* component = node.AddComponent<T>();
            // T is written out because it cannot be deduced from arrays passed for span
            // parameters.
            Apply<T>(*component, name, texts, node, own, kShared);
            return component;
        });
}

} // namespace

// The keys are the words templates use; after a renaming, a template with the old key gets a
// warning and the field stays as it was.
void RegisterTweenTemplateComponents() {
    Register<AlphaTweenerEx>("AlphaTweenerEx", std::array{
                                                   Value("from", &AlphaTweenerEx::from),
                                                   Value("to", &AlphaTweenerEx::to),
                                                   Value("duration", &AlphaTweenerEx::duration),
                                                   Value("curve", &AlphaTweenerEx::curve),
                                               });
    Register<ScaleTweenerEx>("ScaleTweenerEx", std::array{
                                                   Value("from", &ScaleTweenerEx::from),
                                                   Value("to", &ScaleTweenerEx::to),
                                                   Value("duration", &ScaleTweenerEx::duration),
                                                   Value("curve", &ScaleTweenerEx::curve),
                                               });
    Register<PositionTweenerEx>("PositionTweenerEx", std::array{
                                                         Value("from", &PositionTweenerEx::from),
                                                         Value("to", &PositionTweenerEx::to),
                                                         Value("duration", &PositionTweenerEx::duration),
                                                         Value("curve", &PositionTweenerEx::curve),
                                                         Value("tweenType", &PositionTweenerEx::tweenType),
                                                     });
    Register<RotationTweenerEx>("RotationTweenerEx", std::array{
                                                         Value("from", &RotationTweenerEx::from),
                                                         Value("to", &RotationTweenerEx::to),
                                                         Value("duration", &RotationTweenerEx::duration),
                                                         Value("curve", &RotationTweenerEx::curve),
                                                         Value("tweenType", &RotationTweenerEx::tweenType),
                                                     });
    Register<GeneralTweenEx>("GeneralTweenEx", std::array{Value("duration", &GeneralTweenEx::duration)});
    Register<PATweenerEx>("PATweenerEx", std::array{
                                             Value("isLoop", &PATweenerEx::isLoop),
                                             Value("duration", &PATweenerEx::duration),
                                         });
    Register<PETweenerEx>("PETweenerEx", std::array{
                                             Value("duration", &PETweenerEx::duration),
                                             Value("fromValue", &PETweenerEx::fromValue),
                                             Value("toValue", &PETweenerEx::toValue),
                                             Value("limit", &PETweenerEx::limit),
                                         });
    Register<ProgressTweenerEx>("ProgressTweenerEx", std::array{
                                                         Value("duration", &ProgressTweenerEx::duration),
                                                         Value("fromValue", &ProgressTweenerEx::fromValue),
                                                         Value("toValue", &ProgressTweenerEx::toValue),
                                                         Value("limit", &ProgressTweenerEx::limit),
                                                     });
    Register<AnimationTweenerEx>("AnimationTweenerEx", std::array{
                                                           Value("stateName", &AnimationTweenerEx::stateName),
                                                           Value("duration", &AnimationTweenerEx::duration),
                                                       });
    Register<AvatarTweenerEx>("AvatarTweenerEx", std::array{
                                                     Value("action", &AvatarTweenerEx::action),
                                                     Value("angle", &AvatarTweenerEx::angle),
                                                     Value("isLoop", &AvatarTweenerEx::isLoop),
                                                     Value("duration", &AvatarTweenerEx::duration),
                                                 });
    // The element type is written out because an empty list gives std::array nothing to deduce it
    // from.
    Register<ComponentTweenerEx>("ComponentTweenerEx", std::array<Field<ComponentTweenerEx>, 0>{});
    // The tweener list has no key: the player takes the tweeners of its own object at its first
    // Begin.
    Register<TweenPlayerEx>("TweenPlayerEx", std::array{
                                                 Value("startOnEnable", &TweenPlayerEx::startOnEnable),
                                                 Field<TweenPlayerEx>{"inits", &ReadInits},
                                             });
}

} // namespace Vek::Module::TweenEx
