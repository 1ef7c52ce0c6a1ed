/*
 * Paints the active scene's sprites and lines into a cairo context as one camera sees them.
 * PaintWorld builds a short-lived WorldView, whose Paint gathers the enabled renderers under the
 * active roots, sorts them back to front and paints them one over another. Positions go through
 * the camera and are then fitted to the picture's size, while sizes use one pixels-per-unit factor
 * fixed at construction.
 */
#include "engine/render/WorldPainter.h"

#include "engine/render/SpritePainting.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vek::Engine {
namespace {

struct Item {
    const Renderer* renderer = nullptr;
    int order = 0;
    float depth = 0.f;
};

class WorldView {
public:
    WorldView(cairo_t* cr, const Camera& camera, int width, int height)
        : cr_(cr), camera_(camera), width_(width), height_(height) {
        // The orthographic size is half the visible height in world units, so a size of 5 in a
        // picture 720 pixels high gives 720 / 10 = 72 pixels per unit. A size of 0 or less counts
        // as 1, which keeps the division valid.
        const float half = camera.orthographicSize > 0.f ? camera.orthographicSize : 1.f;
        pixelsPerUnit_ = static_cast<double>(height) / (2.0 * half);
    }

    void Paint() {
        std::vector<Item> items;
        Scene* scene = Scene::Active();
        if (scene == nullptr) return;
        for (GameObject* root : scene->Roots()) {
            if (!root->ActiveInHierarchy()) continue;
            for (const Renderer* renderer : root->GetComponentsInChildren<Renderer>()) {
                if (!renderer->Enabled() || !renderer->enabledRendering) continue;
                // A figure standing in a window is drawn with the window's widgets.
                if (dynamic_cast<const SpriteRenderer*>(renderer) &&
                    renderer->GetGameObject()->GetComponentInParent<UIRoot>() != nullptr)
                    continue;
                items.push_back({renderer, renderer->sortingOrder,
                                 camera_.DepthOf(renderer->GetGameObject()->Position())});
            }
        }
        // Later items cover earlier ones: (order 0, depth 5) is painted first, then (0, 2), then
        // (1, 9). Full ties keep the order in which they were gathered.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.order != b.order ? a.order < b.order : a.depth > b.depth;
        });
        for (const Item& item : items) {
            if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.renderer))
                PaintSprite(*sprite);
            else if (const auto* line = dynamic_cast<const LineRenderer*>(item.renderer))
                PaintLine(*line);
        }
    }

private:
    // The way the camera looks, in the world.
    Vector3 ViewForward() const {
        const GameObject* eye = camera_.GetGameObject();
        return eye ? eye->TransformPoint({0.f, 0.f, 1.f}) - eye->Position() : Vector3{0.f, 0.f, 1.f};
    }

    // The camera converts against the screen size; the picture may have its own.
    void ToScreen(Vector3 world, double& x, double& y) const {
        const Vector3 p = camera_.WorldToScreenPoint(world);
        const Vector2 screen = UIRoot::ScreenSize();
        // In a picture 960 wide for a screen 1920 wide, x = 800 lands at 400. A screen size of 0
        // leaves the point unscaled.
        x = p.x * (screen.x > 0.f ? width_ / screen.x : 1.0);
        y = p.y * (screen.y > 0.f ? height_ / screen.y : 1.0);
    }

    void PaintSprite(const SpriteRenderer& sprite) const {
        const GameObject& object = *sprite.GetGameObject();
        const Vector3 scale = object.LossyScale();
        double x, y;
        ToScreen(object.Position(), x, y);
        // The sizes are magnitudes even under a negative scale; mirroring is passed separately.
        PaintUprightSprite(cr_, sprite, x, y, std::fabs(scale.x) * pixelsPerUnit_,
                           std::fabs(scale.y) * pixelsPerUnit_, ShownMirrored(sprite, ViewForward()));
    }

    void PaintLine(const LineRenderer& line) const {
        if (line.positions.size() < 2 || line.color.a <= 0.f) return;
        cairo_save(cr_);
        const Color c = line.color;
        cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
        // Thin lines stay visible: 0.05 units at 10 pixels per unit would be half a pixel and is
        // drawn as 1.
        cairo_set_line_width(cr_, std::max(1.0, line.width * pixelsPerUnit_));
        for (std::size_t i = 0; i < line.positions.size(); ++i) {
            double x, y;
            ToScreen(line.WorldPosition(i), x, y);
            if (i == 0)
                cairo_move_to(cr_, x, y);
            else
                cairo_line_to(cr_, x, y);
        }
        // Stroking the whole path at once joins its corners and keeps a translucent line from
        // darkening where its segments meet.
        cairo_stroke(cr_);
        cairo_restore(cr_);
    }

    cairo_t* cr_;
    const Camera& camera_;
    int width_;
    int height_;
    double pixelsPerUnit_ = 1.0;
};

} // namespace

void PaintWorld(cairo_t* cr, const Camera& camera, int width, int height) {
    if (width <= 0 || height <= 0) return;
    WorldView(cr, camera, width, height).Paint();
}

} // namespace Vek::Engine
