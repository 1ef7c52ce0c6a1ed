#include "devtools/crawler/DrawChecks.h"

#include "devtools/crawler/InterfaceWalk.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// A widget fainter than this draws nothing a player sees.
constexpr float kDrawnAlpha = 0.05f;
// A widget narrower or lower than this in world units covers nothing of the screen.
constexpr float kNoArea = 1e-5f;
// Content longer than its view by no more than this (UI units) is taken to fit.
constexpr float kFitSlack = 2.f;
// How far the probing finger drags a list, in screen pixels, in steps past the drag threshold.
constexpr float kProbeDrag = 40.f;
constexpr int kProbeSteps = 4;
// Spots of a list's clip where the probing finger tries to land on a row, as parts of its
// width and height from the middle.
constexpr std::pair<float, float> kProbeSpots[] = {{0.f, 0.f},    {0.f, 0.3f},  {0.f, -0.3f},
                                                   {-0.3f, 0.f},  {0.3f, 0.f},  {-0.3f, 0.3f},
                                                   {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, -0.3f}};

// A rectangle in world units.
struct WorldRect {
    float left, bottom, right, top;
    bool Overlaps(const WorldRect& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

bool Beneath(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* at = object; at; at = at->Parent())
        if (at == ancestor) return true;
    return false;
}

std::string PlaceIn(const GameObject& window, const GameObject& object) {
    return &window == &object ? object.Name() : InterfaceWalk::PathUnder(window, object);
}

// Whether the widget covers some of the screen: a clip that shrank it to nothing leaves it
// with its size but no area in the world.
bool HasWorldArea(const Engine::UIWidget& widget) {
    // Bottom left, top left, top right, bottom right.
    const std::array<Vector3, 4> corners = widget.worldCorners();
    const float wide = std::abs(corners[2].x - corners[0].x), tall = std::abs(corners[2].y - corners[0].y);
    return wide > kNoArea && tall > kNoArea;
}

// Whether a player sees the widget: on, not faded out, with an area, inside its panel's clip.
bool DrawnToPlayer(const Engine::UIWidget& widget) {
    if (!widget.Enabled() || widget.finalAlpha() < kDrawnAlpha || widget.width() <= 0 ||
        widget.height() <= 0 || !HasWorldArea(widget))
        return false;
    const Engine::UIPanel* panel = widget.panel();
    return !panel ||
           (panel->finalAlpha() >= kDrawnAlpha && panel->IsVisible(widget.GetGameObject()->Position()));
}

// The world box of an object's widgets, measured in its own space.
std::optional<WorldRect> WorldBox(const GameObject& object) {
    const Engine::Rect r = Engine::CalculateRelativeWidgetBounds(object);
    if (r.width <= 0.f && r.height <= 0.f) return std::nullopt;
    const Vector3 a = object.TransformPoint({r.x, r.y, 0.f});
    const Vector3 b = object.TransformPoint({r.xMax(), r.yMax(), 0.f});
    return WorldRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The world box a list is seen through: the clip of the nearest clipping panel above it,
// else the screen.
WorldRect ViewOf(const GameObject& list) {
    const Engine::UIPanel* panel = nullptr;
    for (const GameObject* at = &list; at && !panel; at = at->Parent())
        if (const auto* own = at->GetComponent<Engine::UIPanel>(); own && own->hasClipping()) panel = own;
    if (!panel) panel = list.GetComponentInParent<Engine::UIPanel>();
    if (!panel) return {-1e9f, -1e9f, 1e9f, 1e9f};
    const std::array<Vector3, 4> sides = panel->GetSides(nullptr); // left, top, right, bottom
    return {sides[0].x, sides[3].y, sides[2].x, sides[1].y};
}

// Where a finger lands on a row of the view: a spot of its clip whose topmost touch target
// is one of its rows or forwards its drags to it.
std::optional<Vector2> RowSpot(const Engine::UIScrollView& view) {
    const Engine::UIPanel* panel = view.panel();
    const GameObject* self = view.GetGameObject();
    const Engine::Vector4 clip = panel->finalClipRegion();
    for (const auto& [u, v] : kProbeSpots) {
        const Vector3 at = self->TransformPoint({clip.x + clip.z * u, clip.y + clip.w * v, 0.f});
        const Vector2 screen = Engine::UICamera::WorldToScreen(at);
        GameObject* hit = Engine::UICamera::Raycast(screen);
        if (!hit) continue;
        const auto* forward = hit->GetComponent<Engine::UIDragScrollView>();
        if (Beneath(hit, self) || (forward && forward->scrollView.Get() == &view)) return screen;
    }
    return std::nullopt;
}

// Whether a finger dragging at `spot` along the view's movement moves its content. The
// drag is undone: the content goes back where it stood, with no glide or spring left.
bool FingerMoves(Engine::UIScrollView& view, Vector2 spot) {
    GameObject* self = view.GetGameObject();
    Engine::UIPanel* panel = view.panel();
    const Vector3 place = self->LocalPosition();
    const Vector2 offset = panel->clipOffset();
    // Towards the far end from where the view stands (screen y grows downward).
    const Vector2 amount = view.dragAmount();
    const bool vertical = view.movement != Engine::UIScrollView::Movement::Horizontal;
    const float sign = (vertical ? amount.y : amount.x) < 0.5f ? -1.f : 1.f;
    const Vector2 step = vertical ? Vector2{0.f, sign * kProbeDrag / kProbeSteps}
                                  : Vector2{sign * kProbeDrag / kProbeSteps, 0.f};
    Engine::UICamera::Press(spot);
    Vector2 at = spot;
    for (int i = 0; i < kProbeSteps; ++i) {
        at = {at.x + step.x, at.y + step.y};
        Engine::UICamera::Move(at);
    }
    Engine::UICamera::Release(at);
    const Vector2 moved = panel->clipOffset();
    view.Press(true); // a finger's hold ends the glide and the spring
    view.Press(false);
    self->SetLocalPosition(place);
    panel->clipOffset(offset);
    return !(moved == offset);
}

bool LongerThanItsView(const Engine::UIScrollView& view) {
    const Engine::Rect content = view.bounds();
    const Engine::Vector4 clip = view.panel()->finalClipRegion();
    using Movement = Engine::UIScrollView::Movement;
    return (view.movement != Movement::Horizontal && content.height > clip.w + kFitSlack) ||
           (view.movement != Movement::Vertical && content.width > clip.z + kFitSlack);
}

// Whether the object lies under a scroll view or an object a drag handler moves.
bool MovedByADrag(const GameObject& object, const std::vector<Engine::UIDragObject*>& draggers) {
    if (object.GetComponentInParent<Engine::UIScrollView>()) return true;
    return std::any_of(draggers.begin(), draggers.end(),
                       [&](const Engine::UIDragObject* drag) { return Beneath(&object, drag->Target()); });
}

template <class Layout>
void RowsPastTheView(const GameObject& window, const std::vector<Engine::UIDragObject*>& draggers,
                     std::vector<std::string>& found) {
    for (const Layout* layout : window.GetComponentsInChildren<Layout>(false)) {
        const GameObject& list = *layout->GetGameObject();
        if (!layout->Enabled() || MovedByADrag(list, draggers)) continue;
        const WorldRect view = ViewOf(list);
        int rows = 0, past = 0;
        for (const GameObject* row : list.Children()) {
            if (!row->ActiveSelf()) continue;
            const std::optional<WorldRect> box = WorldBox(*row);
            if (!box) continue;
            ++rows;
            past += !box->Overlaps(view);
        }
        if (past > 0)
            found.push_back(PlaceIn(window, list) + ": " + std::to_string(past) + " of its " +
                            std::to_string(rows) + " rows lie past its view and no drag brings them in");
    }
}

bool DrawsEffect(const GameObject& object) {
    for (const auto* particles : object.GetComponentsInChildren<Engine::ParticleSystem>(false))
        if (particles->Enabled() && particles->IsAlive(false)) return true;
    for (const auto* widget : object.GetComponentsInChildren<Engine::UIWidget>(false))
        if (widget->kind() != Engine::UIWidget::Kind::Label &&
            widget->kind() != Engine::UIWidget::Kind::Widget && DrawnToPlayer(*widget))
            return true;
    return false;
}

bool PlaysOnce(const GameObject& object) {
    for (const auto* particles : object.GetComponentsInChildren<Engine::ParticleSystem>(false))
        if (particles->Enabled() && !particles->loop) return true;
    for (const auto* clip : object.GetComponentsInChildren<Engine::Animation>(false))
        if (clip->Enabled() && clip->wrapMode == Engine::AnimationWrap::Once) return true;
    for (const auto* frames : object.GetComponentsInChildren<Engine::SpriteFrameAnimation>(false))
        if (frames->Enabled() && !frames->loop) return true;
    for (const auto* tween : object.GetComponentsInChildren<Engine::UITweener>(true))
        if (tween->style == Engine::UITweener::Style::Once) return true;
    for (const auto* states : object.GetComponentsInChildren<Engine::Animator>(false))
        for (const auto& [hash, state] : states->states)
            if (states->Enabled() && !state.loop) return true;
    return false;
}

bool Among(const std::vector<Engine::Ref<GameObject>>& objects, const GameObject* object) {
    return std::any_of(objects.begin(), objects.end(),
                       [object](const Engine::Ref<GameObject>& known) { return known.Get() == object; });
}

// Whether a control the player taps lies in the object (a close button on a recruit's
// cards): what it shows stays until the player ends it.
bool AwaitsAPlayersTap(const GameObject& object) {
    for (const auto* collider : object.GetComponentsInChildren<Engine::UICollider>(false))
        if (collider->Enabled()) return true;
    return false;
}

bool PlaysOnInALoop(const GameObject& object) {
    for (const auto* particles : object.GetComponentsInChildren<Engine::ParticleSystem>(false))
        if (particles->Enabled() && particles->loop && particles->isEmitting()) return true;
    for (const auto* clip : object.GetComponentsInChildren<Engine::Animation>(false))
        if (clip->Enabled() && clip->wrapMode == Engine::AnimationWrap::Loop && clip->isPlaying())
            return true;
    for (const auto* frames : object.GetComponentsInChildren<Engine::SpriteFrameAnimation>(false))
        if (frames->Enabled() && frames->loop && frames->IsPlaying()) return true;
    for (const auto* tween : object.GetComponentsInChildren<Engine::UITweener>(false))
        if (tween->Enabled() && tween->style != Engine::UITweener::Style::Once) return true;
    for (const auto* states : object.GetComponentsInChildren<Engine::Animator>(false))
        if (const auto state = states->states.find(states->currentStateHash());
            states->Enabled() && state != states->states.end() && state->second.loop)
            return true;
    return false;
}

} // namespace

std::vector<std::string> StuckLists(GameObject& window) {
    std::vector<std::string> found;
    for (Engine::UIScrollView* view : window.GetComponentsInChildren<Engine::UIScrollView>(false)) {
        const Engine::UIPanel* panel = view->panel();
        if (!view->Enabled() || !panel || !panel->hasClipping() || panel->finalAlpha() < kDrawnAlpha ||
            !LongerThanItsView(*view))
            continue;
        const GameObject& list = *view->GetGameObject();
        const std::optional<Vector2> spot = RowSpot(*view);
        if (!spot)
            found.push_back(PlaceIn(window, list) +
                            ": its content is longer than its view and no row of it takes a finger's drag");
        else if (!FingerMoves(*view, *spot))
            found.push_back(PlaceIn(window, list) +
                            ": its content is longer than its view and a drag does not move it");
    }
    const std::vector<Engine::UIDragObject*> draggers =
        window.GetComponentsInChildren<Engine::UIDragObject>(false);
    RowsPastTheView<Engine::UIGrid>(window, draggers, found);
    RowsPastTheView<Engine::UITable>(window, draggers, found);
    return found;
}

std::vector<std::string> MissingPictures(const GameObject& window) {
    std::vector<std::string> found;
    for (const Engine::UIWidget* widget : window.GetComponentsInChildren<Engine::UIWidget>(false)) {
        if (!DrawnToPlayer(*widget)) continue;
        const GameObject& object = *widget->GetGameObject();
        if (widget->kind() == Engine::UIWidget::Kind::Texture) {
            if (static_cast<const Engine::UITexture*>(widget)->mainTexture) continue;
            // A picture loaded by name says what it asked for, which the content lacks.
            const auto* image = dynamic_cast<const CommonUI::UIImage*>(widget);
            const std::string asked = image && !image->LoadAssetName().empty()
                                          ? " (it asked for \"" + image->LoadAssetName() + "\")"
                                          : "";
            found.push_back(PlaceIn(window, object) + ": its texture widget draws no picture" + asked);
        } else if (widget->kind() == Engine::UIWidget::Kind::Sprite) {
            const auto& sprite = static_cast<const Engine::UISprite&>(*widget);
            if (sprite.atlas && !sprite.GetAtlasSprite())
                found.push_back(PlaceIn(window, object) + ": its sprite \"" + sprite.spriteName +
                                "\" is not in the atlas " + sprite.atlas->name);
        }
    }
    return found;
}

bool LooksLikeEffectName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (std::string_view word : {"effect", "glow", "highlight", "flash", "shine"})
        if (lower.find(word) != std::string::npos) return true;
    // "Fx" as a word of its own: "Fx", "playFx", "seasonFx_Winter", "fx_hit", not "Prefix".
    for (std::size_t at = lower.find("fx"); at != std::string::npos; at = lower.find("fx", at + 1)) {
        const bool starts = at == 0 || name[at] == 'F' || name[at - 1] == '_';
        const bool ends = at + 2 == name.size() || name[at + 2] == '_' ||
                          std::isupper(static_cast<unsigned char>(name[at + 2]));
        if (starts && ends) return true;
    }
    return false;
}

std::vector<Engine::Ref<GameObject>> ShownEffects(GameObject& under) {
    std::vector<Engine::Ref<GameObject>> shown;
    std::vector<GameObject*> pending{&under};
    while (!pending.empty()) {
        GameObject* at = pending.back();
        pending.pop_back();
        if (!at->ActiveInHierarchy()) continue;
        if (at != &under && LooksLikeEffectName(at->Name()) && DrawsEffect(*at)) {
            shown.emplace_back(at);
            continue;
        }
        const std::vector<GameObject*> children = at->Children();
        pending.insert(pending.end(), children.rbegin(), children.rend()); // the first on top
    }
    return shown;
}

EffectsBeforeTap NoteEffects(GameObject& root) {
    EffectsBeforeTap before{{}, ShownEffects(root), {}};
    for (GameObject* window : root.Children())
        if (window->ActiveInHierarchy()) before.windows.emplace_back(window);
    std::vector<GameObject*> pending{&root};
    while (!pending.empty()) {
        GameObject* at = pending.back();
        pending.pop_back();
        if (LooksLikeEffectName(at->Name())) before.existing.emplace_back(at);
        const std::vector<GameObject*> children = at->Children();
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return before;
}

std::vector<Engine::Ref<GameObject>> EffectsShownSince(const EffectsBeforeTap& before, GameObject& root) {
    std::vector<Engine::Ref<GameObject>> shown = ShownEffects(root);
    std::erase_if(shown, [&](const Engine::Ref<GameObject>& effect) {
        const GameObject* object = effect.Get();
        const GameObject* window = object;
        while (window->Parent() && window->Parent() != &root) window = window->Parent();
        const bool switchedOn = Among(before.existing, object) && Among(before.windows, window);
        return Among(before.shown, object) || !(switchedOn || PlaysOnce(*object));
    });
    return shown;
}

std::vector<std::string> LingeringEffects(const GameObject& window,
                                          const std::vector<Engine::Ref<GameObject>>& shown) {
    std::vector<std::string> found;
    for (const Engine::Ref<GameObject>& effect : shown) {
        const GameObject* object = effect.Get();
        if (!object || !Beneath(object, &window) || !object->ActiveInHierarchy() || !DrawsEffect(*object) ||
            PlaysOnInALoop(*object) || AwaitsAPlayersTap(*object))
            continue;
        found.push_back(PlaceIn(window, *object) + ": an effect still shown " +
                        std::to_string(static_cast<int>(kEffectSeconds)) +
                        " s after the tap that showed it, playing nothing on");
    }
    return found;
}

} // namespace Vek::Module::DevTools
