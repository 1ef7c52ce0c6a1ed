#include "devtools/crawler/CoverChecks.h"

#include "devtools/crawler/WindowGeometry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "nationwar/map/NationWarDragObject.h"
#include "platform/ScreenManager.h"
#include "widgets/controls/UICircleScrollView.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <unordered_map>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;
using Engine::UILabel;
using Engine::UIWidget;

// A widget fainter than this lets the text under it be read: a dimming of half strength
// over a scroll that waits to be unrolled leaves its orders readable.
constexpr float kCoverAlpha = 0.6f;
// Units of a text's block that may pass its edge before it counts as cut.
constexpr float kCutSlack = 1.f;
// Samples a side of a text's block is tried at for the pixels over it.
constexpr int kCoverSamples = 8;
// A text faded below this is kept in the background (a card behind the front one of a
// ring): what is drawn over it there hides nothing a player needs.
constexpr float kNeededAlpha = 0.7f;

GameObject& TopOf(const GameObject& object) {
    const GameObject* top = &object;
    while (top->Parent()) top = top->Parent();
    return const_cast<GameObject&>(*top);
}

// A touch target that takes touches: an enabled collider on it or below it, and seen.
bool TakesTouches(const GameObject& target) {
    if (const UIWidget* widget = target.GetComponent<UIWidget>();
        widget && widget->finalAlpha() < kShownAlpha)
        return false;
    const std::vector<Engine::UICollider*> colliders =
        target.GetComponentsInChildren<Engine::UICollider>(false);
    return std::any_of(colliders.begin(), colliders.end(),
                       [](const Engine::UICollider* collider) { return collider->Enabled(); });
}

// The objects a drag moves: the targets of the enabled drag handlers under `top`, the
// toolkit's and the nation war's map's.
std::set<const GameObject*> DraggedUnder(const GameObject& top) {
    std::set<const GameObject*> dragged;
    for (const Engine::UIDragObject* drag : top.GetComponentsInChildren<Engine::UIDragObject>(false))
        if (drag->Enabled()) dragged.insert(drag->Target());
    for (const NationWar::NationWarDragObject* drag :
         top.GetComponentsInChildren<NationWar::NationWarDragObject>(false))
        if (drag->Enabled() && drag->target) dragged.insert(drag->target);
    return dragged;
}

// Whether the object is content that moves in its place: a list's, a ring's or a map's, or
// one that slides along a tween (a marquee's line). Such content may be cut at the edge.
bool Moves(const GameObject& object, const std::set<const GameObject*>& dragged) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (dragged.count(at) || at->GetComponent<Engine::UIScrollView>() ||
            at->GetComponent<Widgets::UICircleScrollView>())
            return true;
        if (const auto* tween = at->GetComponent<Engine::TweenPosition>(); tween && tween->Enabled())
            return true;
    }
    return false;
}

// Whether the object lies in a map larger than the screen, which its window slides to what
// it shows (the nobility's houses to the lord's own): a group below the window whose
// widgets reach past the screen's edges.
bool OnALargerMap(const GameObject& object, const GameObject& window, const Box& screen) {
    for (const GameObject* at = object.Parent(); at && at != &window; at = at->Parent()) {
        Box spread = BoxOf(*at);
        for (const UIWidget* widget : at->GetComponentsInChildren<UIWidget>(false)) {
            const Box part = BoxOf(*widget->GetGameObject());
            spread = {std::min(spread.left, part.left), std::min(spread.bottom, part.bottom),
                      std::max(spread.right, part.right), std::max(spread.top, part.top)};
        }
        if (spread.right - spread.left > screen.right - screen.left ||
            spread.top - spread.bottom > screen.top - screen.bottom)
            return true;
    }
    return false;
}

// The rank of every widget drawn under `top`, in the order they are drawn: panels by depth,
// each panel's widgets by depth, equal ones in the order of the tree.
std::unordered_map<const UIWidget*, int> DrawRanks(const GameObject& top) {
    std::vector<Engine::UIPanel*> panels = top.GetComponentsInChildren<Engine::UIPanel>(false);
    std::stable_sort(panels.begin(), panels.end(), [](const Engine::UIPanel* a, const Engine::UIPanel* b) {
        return a->depth() < b->depth();
    });
    std::unordered_map<const UIWidget*, int> ranks;
    int rank = 0;
    for (const Engine::UIPanel* panel : panels) {
        if (!panel->Enabled()) continue;
        std::vector<UIWidget*> widgets = panel->Widgets();
        std::stable_sort(widgets.begin(), widgets.end(),
                         [](const UIWidget* a, const UIWidget* b) { return a->depth() < b->depth(); });
        for (const UIWidget* widget : widgets)
            if (widget->Enabled()) ranks.emplace(widget, rank++);
    }
    return ranks;
}

// The part of the widget's drawn rectangle that shows.
Box DrawnPart(const UIWidget& widget) {
    const Engine::Rect rect = widget.drawingRect();
    const GameObject& object = *widget.GetGameObject();
    const Engine::Vector3 a = object.TransformPoint({rect.x, rect.y, 0.f});
    const Engine::Vector3 b = object.TransformPoint({rect.xMax(), rect.yMax(), 0.f});
    return ShownPart({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)},
                     object);
}

// Whether the object lies in the window or in one of the earlier ones.
bool Counts(const GameObject* object, const GameObject& window, const Windows& earlier) {
    return object && (Within(object, window) ||
                      std::any_of(earlier.begin(), earlier.end(),
                                  [object](const GameObject* other) { return Within(object, *other); }));
}

// A picture's pixel: the sprite's part of its atlas or the texture's part of its picture,
// at fractions (u, v) of the widget's drawn rectangle (v up). No picture: a flat colour,
// opaque everywhere.
struct Picture {
    const Engine::Texture2D* texture = nullptr;
    float x = 0, y = 0, width = 0, height = 0; // pixels, y from the top

    static Picture Of(const UIWidget& widget) {
        if (widget.kind() == UIWidget::Kind::Sprite) {
            const auto& sprite = static_cast<const Engine::UISprite&>(widget);
            const Engine::UISpriteData* data = sprite.GetAtlasSprite();
            if (data && sprite.atlas && sprite.atlas->texture)
                return {sprite.atlas->texture.get(), float(data->x), float(data->y), float(data->width),
                        float(data->height)};
        } else if (const auto& texture = static_cast<const Engine::UITexture&>(widget); texture.mainTexture) {
            const float w = float(texture.mainTexture->width()), h = float(texture.mainTexture->height());
            const Engine::Vector4& part = texture.uvRect;
            return {texture.mainTexture.get(), part.x * w, (1.f - part.y - part.w) * h, part.z * w,
                    part.w * h};
        }
        return {};
    }
    bool Opaque(float u, float v) const {
        if (!texture) return true;
        const int px = static_cast<int>(x + std::clamp(u, 0.f, 0.999f) * width);
        const int py = static_cast<int>(y + (1.f - std::clamp(v, 0.001f, 1.f)) * height);
        return texture->GetPixel(px, py).a >= kCoverAlpha;
    }
};

// The part of the text's block that the widget's opaque pixels cover, sampled on a grid: a
// frame's hollow middle or an icon's clear corners hide nothing.
float CoveredShare(const UIWidget& widget, const Box& shown, const Box& text) {
    const Box shared = text.Meet(shown);
    if (shared.Empty() || shared.Area() <= 0.f) return 0.f;
    const Picture picture = Picture::Of(widget);
    if (!picture.texture) return shared.Area() / text.Area();
    const GameObject& object = *widget.GetGameObject();
    const Engine::Rect rect = widget.drawingRect();
    int covered = 0;
    for (int i = 0; i < kCoverSamples; ++i)
        for (int j = 0; j < kCoverSamples; ++j) {
            const Engine::Vector3 at{text.left + (text.right - text.left) * (i + 0.5f) / kCoverSamples,
                                     text.bottom + (text.top - text.bottom) * (j + 0.5f) / kCoverSamples,
                                     0.f};
            if (at.x < shared.left || at.x > shared.right || at.y < shared.bottom || at.y > shared.top)
                continue;
            const Engine::Vector3 local = object.InverseTransformPoint(at);
            covered += picture.Opaque((local.x - rect.x) / rect.width, (local.y - rect.y) / rect.height);
        }
    return static_cast<float>(covered) / (kCoverSamples * kCoverSamples);
}

std::string Quoted(const GameObject& window, const UILabel& label) {
    return "\"" + PlainText(label) + "\" (" + Where(window, *label.GetGameObject()) + ")";
}

} // namespace

std::vector<std::string> UntakenTouches(GameObject& window, const Windows& earlier, float notch) {
    std::vector<std::string> found;
    for (GameObject* target : TouchTargetsUnder(window)) {
        if (Backdrop(*target) || !TakesTouches(*target)) continue;
        const Box shown = ShownPart(BoxOf(*target), *target, notch);
        if (shown.Empty()) continue;
        const Engine::Vector2 point = Engine::UICamera::WorldToScreen(shown.Middle());
        GameObject* hit = Engine::UICamera::Raycast(point);
        // A pop-up's backdrop or a guide's mask takes the touches around what it shows.
        if (Within(hit, *target) || (hit && (Backdrop(*hit) || !Counts(hit, window, earlier)))) continue;
        found.push_back(Where(window, *target) +
                        " is not taken by a tap at the middle of what shows of it (" +
                        std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) +
                        "): " + (hit ? Where(window, *hit) : std::string("nothing")) + " takes it");
    }
    return found;
}

std::vector<std::string> CoveredTexts(const GameObject& window, const Windows& earlier) {
    const GameObject& top = TopOf(window);
    const std::unordered_map<const UIWidget*, int> ranks = DrawRanks(top);
    // What may hide a text: the sprites and pictures drawn, as strong as they show.
    struct Cover {
        int rank;
        Box shown;
        const UIWidget* widget;
    };
    std::vector<Cover> covers;
    for (const auto& [widget, rank] : ranks) {
        const UIWidget::Kind kind = widget->kind();
        if ((kind != UIWidget::Kind::Sprite && kind != UIWidget::Kind::Texture) ||
            widget->finalAlpha() < kCoverAlpha || !Counts(widget->GetGameObject(), window, earlier))
            continue;
        if (const Box shown = DrawnPart(*widget); !shown.Empty() && shown.Area() > 0.f)
            covers.push_back({rank, shown, widget});
    }
    std::sort(covers.begin(), covers.end(), [](const Cover& a, const Cover& b) { return a.rank < b.rank; });
    std::vector<std::string> found;
    for (const UILabel* label : ShownLabels(window)) {
        const auto own = ranks.find(label);
        const Box text = ShownPart(TextBox(*label), *label->GetGameObject());
        if (own == ranks.end() || label->finalAlpha() < kNeededAlpha || text.Empty() || text.Area() <= 0.f)
            continue;
        for (const Cover& cover : covers) {
            if (cover.rank <= own->second || CoveredShare(*cover.widget, cover.shown, text) <= kOverlapShare)
                continue;
            found.push_back(Quoted(window, *label) + " lies under " +
                            Where(window, *cover.widget->GetGameObject()));
            break;
        }
    }
    return found;
}

std::vector<std::string> ScreenCutTexts(const GameObject& window, float notch) {
    const std::set<const GameObject*> dragged = DraggedUnder(TopOf(window));
    const Box screen = ScreenBox();
    const Box usable = ScreenBox(notch);
    std::vector<std::string> found;
    for (const UILabel* label : ShownLabels(window)) {
        const GameObject& object = *label->GetGameObject();
        if (Moves(object, dragged)) continue;
        const Box text = TextBox(*label);
        const Box shown = ShownPart(text, object, notch);
        if (shown.Empty()) continue;
        const Box slack{shown.left - kCutSlack, shown.bottom - kCutSlack, shown.right + kCutSlack,
                        shown.top + kCutSlack};
        if (slack.Holds(text)) continue;
        const bool byScreen = !usable.Holds(text);
        if (byScreen && OnALargerMap(object, window, screen)) continue;
        const char* by = !screen.Holds(text) ? "the screen" : byScreen ? "the screen's notch" : "its panel";
        found.push_back(Quoted(window, *label) + " is cut by " + by);
    }
    return found;
}

std::vector<std::string> CoverFindings(GameObject& window, const Windows& earlier) {
    const float notch = Core::ScreenManager::IsIPhoneX() ? Core::ScreenManager::IPhoneXDis : 0.f;
    std::vector<std::string> found = UntakenTouches(window, earlier, notch);
    for (std::vector<std::string> more : {CoveredTexts(window, earlier), ScreenCutTexts(window, notch)})
        found.insert(found.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return found;
}

} // namespace Vek::Module::DevTools
