/*
 * Measures windows for the checks and the walk, bringing texts, widgets and clip regions into one
 * kind of world-space Box that can be intersected and compared. BoxThrough orders two opposite
 * corners, so the boxes built from objects and the screen start with left <= right and bottom <=
 * top; only Meet can cross the sides, which Empty detects and Area counts as 0. ShownPart narrows
 * a box by the screen and then by clipping panels, while TouchTargetsUnder gathers what can be
 * touched and uses Backdrop to order it.
 */
#include "devtools/crawler/WindowGeometry.h"

#include "devtools/crawler/AutoGuideImperial.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;
using Engine::UILabel;

// A touch target covering this part of the screen is a backdrop.
constexpr float kBackdropShare = 0.4f;

// An empty text is blank too. The unsigned char matters: isspace is undefined for the negative
// values that bytes of UTF-8 text can have as plain char.
bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

Box BoxThrough(Engine::Vector3 a, Engine::Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace

float Box::Area() const { return std::max(0.f, right - left) * std::max(0.f, top - bottom); }

// Boxes that do not touch give crossed sides, not a zero box, so ask Empty or Area before using
// the result's sides.
Box Box::Meet(const Box& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

// Shared edges count as held, so a box holds itself.
bool Box::Holds(const Box& other) const {
    return other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top;
}

std::string PlainText(const UILabel& label) {
    std::string text;
    for (const Engine::TextRun& run : label.Runs()) text += run.text;
    return text;
}

// Climbs from the window until an ancestor's path is a prefix. For window Root/A, the object
// Root/A/Ok gives "Ok" and Root/B/Ok gives "B/Ok". The added slash keeps Root/A from matching
// Root/AB. With no common ancestor the full path is returned.
std::string Where(const GameObject& window, const GameObject& object) {
    const std::string path = object.Path();
    // What lies in another window is named from the root the windows stand under.
    for (const GameObject* from = &window; from; from = from->Parent())
        if (const std::string fromPath = from->Path(); path.starts_with(fromPath + "/"))
            return path.substr(fromPath.size() + 1);
    return path;
}

std::vector<const UILabel*> ShownLabels(const GameObject& window) {
    std::vector<const UILabel*> shown;
    for (const UILabel* label : window.GetComponentsInChildren<UILabel>(false)) {
        if (!label->Enabled() || label->finalAlpha() < kShownAlpha || Blank(PlainText(*label))) continue;
        // A label under no panel is kept. Otherwise the panel's own alpha counts as well, and
        // clipping is judged by the object's position alone, not by the extent of its text.
        const Engine::UIPanel* panel = label->GetGameObject()->GetComponentInParent<Engine::UIPanel>();
        if (panel &&
            (panel->finalAlpha() < kShownAlpha || !panel->IsVisible(label->GetGameObject()->Position())))
            continue;
        shown.push_back(label);
    }
    return shown;
}

Box TextBox(const UILabel& label) {
    const Engine::TextLayout layout = label.Layout();
    const Engine::Vector2 origin = label.TextOrigin(layout);
    float left = 0.f, right = 0.f;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const float start = origin.x + label.LineOffset(layout, i);
        left = i == 0 ? start : std::min(left, start);
        right = std::max(right, start + layout.lines[i].width);
    }
    const GameObject& object = *label.GetGameObject();
    // The text runs downward from its origin, so the bottom is the origin less the height. Both
    // corners are transformed to world space, which brings in the object's position and scale.
    return BoxThrough(object.TransformPoint({left, origin.y - std::max(0.f, layout.height), 0.f}),
                      object.TransformPoint({right, origin.y, 0.f}));
}

Box BoxOf(const GameObject& object) {
    const std::array<Engine::Vector3, 4> corners = Engine::WorldCornersOf(object);
    return BoxThrough(corners[0], corners[2]);
}

Box ScreenBox(float notch) {
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    const std::vector<Engine::UIRoot*>& roots = Engine::UIRoot::list();
    const auto active = std::find_if(roots.begin(), roots.end(),
                                     [](const Engine::UIRoot* root) { return root->IsActiveAndEnabled(); });
    // Dividing by the adjustment turns UI units into screen pixels: a notch of 60 at 1.5 takes 40
    // pixels from each side. Without an active root no band is taken.
    const float band = active == roots.end() ? 0.f : notch / (*active)->pixelSizeAdjustment();
    return BoxThrough(Engine::UICamera::ScreenToWorld({band, 0.f}),
                      Engine::UICamera::ScreenToWorld({screen.x - band, screen.y}));
}

Box ShownPart(const Box& box, const GameObject& object, float notch) {
    Box shown = box.Meet(ScreenBox(notch));
    // The climb starts at the object itself and goes on past the window to the scene's root, so
    // nested clip regions all narrow the result.
    for (const GameObject* at = &object; at; at = at->Parent())
        if (const Engine::UIPanel* panel = at->GetComponent<Engine::UIPanel>();
            panel && panel->hasClipping()) {
            // The left and right come from sides 0 and 2, the bottom and top from sides 3 and 1.
            const std::array<Engine::Vector3, 4> sides = panel->GetSides(nullptr);
            shown = shown.Meet(BoxThrough({sides[0].x, sides[3].y, 0.f}, {sides[2].x, sides[1].y, 0.f}));
        }
    return shown;
}

// An object lies within itself; a null object lies within nothing.
bool Within(const GameObject* object, const GameObject& ancestor) {
    for (const GameObject* at = object; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

bool Backdrop(GameObject& target) {
    if (AutoGuideImperial::isBlackClosePanel(&target)) return true;
    const std::array<Engine::Vector3, 4> corners = Engine::WorldCornersOf(target);
    const Engine::Vector2 a = Engine::UICamera::WorldToScreen(corners[0]);
    const Engine::Vector2 b = Engine::UICamera::WorldToScreen(corners[2]);
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    // On a 1000 by 500 screen the limit is 200000 square pixels. The target's full size counts,
    // including what reaches past the screen's edge; abs keeps the order of the corners from
    // mattering.
    return std::abs((b.x - a.x) * (b.y - a.y)) >= kBackdropShare * screen.x * screen.y;
}

std::vector<GameObject*> TouchTargetsUnder(GameObject& window) {
    std::vector<GameObject*> targets;
    for (GameObject* button : AutoGuideImperial::FindBtnsInChildren(&window, true))
        if (button->ActiveInHierarchy()) targets.push_back(button);
    // A button usually carries a collider as well, so objects already found are passed over here
    // and keep their earlier place.
    for (Engine::UICollider* collider : window.GetComponentsInChildren<Engine::UICollider>(false))
        if (GameObject* object = collider->GetGameObject();
            collider->Enabled() && std::find(targets.begin(), targets.end(), object) == targets.end())
            targets.push_back(object);
    // The partition has to be stable: it moves backdrops to the end without disturbing the order
    // in which the other targets were found.
    std::stable_partition(targets.begin(), targets.end(),
                          [](GameObject* target) { return !Backdrop(*target); });
    return targets;
}

} // namespace Vek::Module::DevTools
