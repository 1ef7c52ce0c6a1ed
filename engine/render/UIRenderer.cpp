#include "engine/render/UIRenderer.h"

#include "engine/render/AtlasSpritePainting.h"
#include "engine/render/SpritePainting.h"
#include "engine/render/TintedSurface.h"
#include "engine/render/WorldPainter.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ChannelByte.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <cairo.h>
#include <pango/pangocairo.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace Vek::Engine {
namespace {

// Latin and CJK from one family; DejaVu when the Noto package is missing.
constexpr const char* kDefaultFamily = "Noto Sans CJK SC, DejaVu Sans";

class TreePainter {
public:
    TreePainter(cairo_t* cr, const GameObject& rootObject, const UIRoot* root, int width, int height)
        : cr_(cr),
          rootObject_(rootObject),
          adjust_(root ? root->pixelSizeAdjustment() : 1.f),
          width_(width),
          height_(height) {}

    void Paint() {
        std::vector<UIPanel*> panels = rootObject_.GetComponentsInChildren<UIPanel>();
        std::stable_sort(panels.begin(), panels.end(),
                         [](const UIPanel* a, const UIPanel* b) { return a->depth() < b->depth(); });
        const std::vector<const Renderer*> meshes = TexturedMeshes();
        const std::vector<const SpriteRenderer*> figures = FigureSprites();
        const std::vector<const ParticleSystem*> particles = ParticleSystems();
        for (const UIPanel* panel : panels) {
            if (!panel->Enabled()) continue;
            for (const Drawn& drawn : WidgetsAndFigures(*panel, figures)) {
                if (drawn.widget)
                    PaintWidget(*drawn.widget);
                else
                    PaintFigure(*drawn.figure, *panel);
            }
            for (const Renderer* mesh : meshes)
                if (mesh->GetGameObject()->GetComponentInParent<UIPanel>() == panel) PaintMesh(*mesh);
            for (const ParticleSystem* system : particles)
                if (system->GetGameObject()->GetComponentInParent<UIPanel>() == panel)
                    PaintParticles(*system, *panel);
        }
    }

private:
    // A widget, or a world sprite standing in the panel (a figure's frame).
    struct Drawn {
        int depth = 0;
        float distance = 0.f;
        const UIWidget* widget = nullptr;
        const SpriteRenderer* figure = nullptr;
    };

    // The world sprites in the tree: figures whose frame players drive a sprite renderer.
    std::vector<const SpriteRenderer*> FigureSprites() const {
        std::vector<const SpriteRenderer*> figures;
        for (const SpriteRenderer* sprite : rootObject_.GetComponentsInChildren<SpriteRenderer>())
            if (sprite->Enabled() && sprite->enabledRendering) figures.push_back(sprite);
        return figures;
    }

    // A panel's widgets by depth, with its figures among them at their sorting order as
    // depth; at one depth widgets first, then the figures farthest (largest z) first, as
    // the depth sorter of a stage places them.
    static std::vector<Drawn> WidgetsAndFigures(const UIPanel& panel,
                                                const std::vector<const SpriteRenderer*>& figures) {
        std::vector<Drawn> drawn;
        for (const UIWidget* widget : panel.Widgets())
            if (widget->Enabled()) drawn.push_back({widget->depth(), 0.f, widget, nullptr});
        for (const SpriteRenderer* figure : figures)
            if (figure->GetGameObject()->GetComponentInParent<UIPanel>() == &panel)
                drawn.push_back(
                    {figure->sortingOrder, figure->GetGameObject()->Position().z, nullptr, figure});
        std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
            if (a.depth != b.depth) return a.depth < b.depth;
            if ((a.figure != nullptr) != (b.figure != nullptr)) return a.figure == nullptr;
            return a.distance > b.distance;
        });
        return drawn;
    }

    // A figure's frame stands upright at its object, unturned, scaled with the window,
    // one sprite unit per window unit at scale 1; the panel's alpha fades it.
    void PaintFigure(const SpriteRenderer& sprite, const UIPanel& panel) const {
        const GameObject& object = *sprite.GetGameObject();
        const Vector3 scale = object.LossyScale();
        const Vector3 rootScale = rootObject_.LossyScale();
        auto perUnit = [this](float own, float root) {
            return root != 0.f ? std::fabs(own / root) / adjust_ : 0.0;
        };
        double x, y;
        ToScreen(object.Position(), x, y);
        cairo_save(cr_);
        ClipToPanels(object);
        cairo_identity_matrix(cr_);
        PaintUprightSprite(cr_, sprite, x, y, perUnit(scale.x, rootScale.x), perUnit(scale.y, rootScale.y),
                           ShownMirrored(sprite, {0.f, 0.f, 1.f}), panel.finalAlpha());
        cairo_restore(cr_);
    }

    // Plain renderers in the tree (a flag's quad) whose material holds a picture, by
    // sorting order. Sprite renderers draw as figures and line renderers belong to the world painter.
    std::vector<const Renderer*> TexturedMeshes() const {
        std::vector<const Renderer*> meshes;
        for (const Renderer* renderer : rootObject_.GetComponentsInChildren<Renderer>()) {
            if (dynamic_cast<const SpriteRenderer*>(renderer) || dynamic_cast<const LineRenderer*>(renderer))
                continue;
            const MaterialPtr material = renderer->material();
            if (renderer->Enabled() && renderer->enabledRendering && material && material->mainTexture())
                meshes.push_back(renderer);
        }
        std::stable_sort(meshes.begin(), meshes.end(), [](const Renderer* a, const Renderer* b) {
            return a->sortingOrder < b->sortingOrder;
        });
        return meshes;
    }

    // A mesh renderer draws as its picture on the unit square around its object's origin,
    // turned and scaled with the object: what a flat quad shows seen from the front.
    void PaintMesh(const Renderer& mesh) const {
        const MaterialPtr material = mesh.material();
        const Texture2D& texture = *material->mainTexture();
        const GameObject& object = *mesh.GetGameObject();
        cairo_save(cr_);
        ClipToPanels(object);
        if (UseSpaceOf(object))
            PaintImage(texture, 0, 0, texture.width(), texture.height(), Rect{-0.5f, -0.5f, 1.f, 1.f},
                       Color::White(), material.get());
        cairo_restore(cr_);
    }

    // The playing particle systems in the tree, by the sorting order of their renderer (0
    // without one).
    std::vector<const ParticleSystem*> ParticleSystems() const {
        std::vector<const ParticleSystem*> systems;
        for (const ParticleSystem* system : rootObject_.GetComponentsInChildren<ParticleSystem>())
            if (system->Enabled() && system->particleCount() > 0) systems.push_back(system);
        const auto order = [](const ParticleSystem* system) {
            const Renderer* renderer = system->renderer();
            return renderer ? renderer->sortingOrder : 0;
        };
        std::stable_sort(
            systems.begin(), systems.end(),
            [&](const ParticleSystem* a, const ParticleSystem* b) { return order(a) < order(b); });
        return systems;
    }

    // Every live particle as a soft round dot of its colour: its size is in the system's own
    // units, which in a window are the window's pixels, so an effect grows and shrinks with
    // the object that holds it; the panel's alpha fades it.
    void PaintParticles(const ParticleSystem& system, const UIPanel& panel) const {
        const Renderer* renderer = system.renderer();
        if (renderer && !renderer->enabledRendering) return;
        const GameObject& object = *system.GetGameObject();
        const float rootScale = rootObject_.LossyScale().x;
        if (rootScale == 0.f) return;
        const double pixels = std::fabs(object.LossyScale().x / rootScale) / adjust_;
        std::vector<Particle> live;
        system.GetParticles(live);
        cairo_save(cr_);
        ClipToPanels(object);
        cairo_identity_matrix(cr_);
        for (const Particle& particle : live) {
            const double radius = 0.5 * particle.size * pixels;
            const float alpha = particle.color.a * panel.finalAlpha();
            if (radius <= 0.0 || alpha <= 0.f) continue;
            double x, y;
            ToScreen(particle.position, x, y);
            const Color& c = particle.color;
            cairo_pattern_t* dot = cairo_pattern_create_radial(x, y, 0.0, x, y, radius);
            cairo_pattern_add_color_stop_rgba(dot, 0.0, c.r, c.g, c.b, alpha);
            cairo_pattern_add_color_stop_rgba(dot, 0.5, c.r, c.g, c.b, alpha * 0.8);
            cairo_pattern_add_color_stop_rgba(dot, 1.0, c.r, c.g, c.b, 0.0);
            cairo_set_source(cr_, dot);
            cairo_arc(cr_, x, y, radius, 0.0, 2.0 * std::numbers::pi);
            cairo_fill(cr_);
            cairo_pattern_destroy(dot);
        }
        cairo_restore(cr_);
    }

    // Screen position of a world point.
    void ToScreen(Vector3 world, double& sx, double& sy) const {
        Vector3 local = rootObject_.InverseTransformPoint(world);
        sx = width_ * 0.5 + local.x / adjust_;
        sy = height_ * 0.5 - local.y / adjust_;
    }

    // Maps the local space of an object onto the screen. False, leaving the space as it was,
    // when the object is flattened (scaled to 0 on an axis, or seen edge-on): it covers no
    // pixels, and its singular matrix would put the context in an error state in which
    // nothing more is drawn, so one effect shrunk to nothing would blank what lies above it.
    bool UseSpaceOf(const GameObject& object) const {
        double ox, oy, ex, ey, fx, fy;
        ToScreen(object.TransformPoint({0.f, 0.f, 0.f}), ox, oy);
        ToScreen(object.TransformPoint({1.f, 0.f, 0.f}), ex, ey);
        ToScreen(object.TransformPoint({0.f, 1.f, 0.f}), fx, fy);
        if (std::abs((ex - ox) * (fy - oy) - (ey - oy) * (fx - ox)) < 1e-6) return false;
        cairo_matrix_t m;
        cairo_matrix_init(&m, ex - ox, ey - oy, fx - ox, fy - oy, ox, oy);
        cairo_set_matrix(cr_, &m);
        return true;
    }

    // A flattened clipping panel shows nothing of what it holds.
    void ClipToPanels(const GameObject& object) const {
        for (const GameObject* o = &object; o; o = o->Parent()) {
            const UIPanel* panel = o->GetComponent<UIPanel>();
            if (!panel || !panel->hasClipping()) continue;
            if (!UseSpaceOf(*o)) {
                cairo_new_path(cr_);
                cairo_clip(cr_);
                continue;
            }
            Vector4 r = panel->finalClipRegion();
            cairo_rectangle(cr_, r.x - r.z * 0.5, r.y - r.w * 0.5, r.z, r.w);
            cairo_clip(cr_);
        }
    }

    void PaintWidget(const UIWidget& widget) const {
        float alpha = widget.finalAlpha();
        if (alpha <= 0.f) return;
        const GameObject& object = *widget.GetGameObject();
        cairo_save(cr_);
        ClipToPanels(object);
        if (!UseSpaceOf(object)) {
            cairo_restore(cr_);
            return;
        }
        Rect rect = widget.drawingRect();
        Color tint = widget.color;
        tint.a = alpha;
        switch (widget.kind()) {
            case UIWidget::Kind::Sprite: {
                const auto& sprite = static_cast<const UISprite&>(widget);
                if (sprite.type == UISprite::Type::Filled && !ClipToFill(sprite, rect)) break;
                const UISpriteData* data = sprite.GetAtlasSprite();
                if (data && sprite.atlas->texture)
                    PaintAtlasSprite(cr_, *sprite.atlas->texture, *data, sprite.type, rect, tint,
                                     widget.material.get());
                else
                    PaintFlat(rect, tint);
                break;
            }
            case UIWidget::Kind::Texture: {
                const auto& texture = static_cast<const UITexture&>(widget);
                if (texture.mainTexture)
                    PaintTextureRect(texture, rect, tint);
                else
                    PaintFlat(rect, tint);
                break;
            }
            case UIWidget::Kind::Label:
                PaintLabel(static_cast<const UILabel&>(widget), alpha);
                break;
            case UIWidget::Kind::Widget:
                break; // a container draws nothing itself
        }
        cairo_restore(cr_);
    }

    // Limits drawing to the part of a filled sprite's rectangle that its fill amount
    // covers; false when it covers nothing. A fan's rim lies beyond the rectangle, which
    // cuts it to the sprite's edges.
    bool ClipToFill(const UISprite& sprite, const Rect& rect) const {
        const double fill = std::clamp(static_cast<double>(sprite.fillAmount), 0.0, 1.0);
        if (fill <= 0.0 || rect.width <= 0.f || rect.height <= 0.f) return false;
        if (fill >= 1.0) return true;
        const bool invert = sprite.invert;
        constexpr double kQuarter = std::numbers::pi / 2;
        // Local space has y up, so a growing angle turns anticlockwise on the screen.
        auto fan = [&](double cx, double cy, double start, double span) {
            const double radius = 2.0 * std::hypot(rect.width, rect.height);
            cairo_move_to(cr_, cx, cy);
            if (invert)
                cairo_arc(cr_, cx, cy, radius, start, start + span * fill);
            else
                cairo_arc_negative(cr_, cx, cy, radius, start, start - span * fill);
            cairo_close_path(cr_);
        };
        switch (sprite.fillDirection) {
            case UISprite::FillDirection::Horizontal: {
                const double width = rect.width * fill;
                cairo_rectangle(cr_, invert ? rect.xMax() - width : rect.x, rect.y, width, rect.height);
                break;
            }
            case UISprite::FillDirection::Vertical: {
                const double height = rect.height * fill;
                cairo_rectangle(cr_, rect.x, invert ? rect.yMax() - height : rect.y, rect.width, height);
                break;
            }
            case UISprite::FillDirection::Radial90:
                fan(rect.x, rect.y, invert ? 0.0 : kQuarter, kQuarter);
                break;
            case UISprite::FillDirection::Radial180:
                fan(rect.x + rect.width * 0.5, rect.y, invert ? 0.0 : 2 * kQuarter, 2 * kQuarter);
                break;
            case UISprite::FillDirection::Radial360:
                fan(rect.x + rect.width * 0.5, rect.y + rect.height * 0.5, kQuarter, 4 * kQuarter);
                break;
        }
        cairo_clip(cr_);
        return true;
    }

    // A texture widget shows the part of its picture that its texture rectangle names
    // (fractions of the picture, v up), stretched over the widget.
    void PaintTextureRect(const UITexture& texture, const Rect& rect, Color tint) const {
        const Texture2D& picture = *texture.mainTexture;
        const float width = static_cast<float>(picture.width()),
                    height = static_cast<float>(picture.height());
        const Vector4& part = texture.uvRect;
        const auto pixels = [](float v) { return static_cast<int>(std::lround(v)); };
        PaintImage(picture, pixels(part.x * width), pixels((1.f - part.y - part.w) * height),
                   pixels(part.z * width), pixels(part.w * height), rect, tint, texture.material.get());
    }

    void PaintFlat(const Rect& rect, Color c) const {
        cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
        cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
        cairo_fill(cr_);
    }

    void PaintImage(const Texture2D& texture, int x, int y, int w, int h, const Rect& rect, Color tint,
                    const Material* material) const {
        if (w <= 0 || h <= 0 || rect.width <= 0.f || rect.height <= 0.f) return;
        Surface image = TintedSurface(texture, x, y, w, h, tint, material);
        cairo_save(cr_);
        // Local space has y up; image rows run down from the rectangle's top.
        cairo_translate(cr_, rect.x, rect.yMax());
        cairo_scale(cr_, rect.width / w, -rect.height / h);
        cairo_set_source_surface(cr_, image.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr_, 0, 0, w, h);
        cairo_fill(cr_);
        cairo_restore(cr_);
    }

    void PaintLabel(const UILabel& label, float alpha) const {
        TextLayout layout = label.Layout();
        std::vector<TextRun> runs = label.Runs();
        int size = label.printedFontSize();
        Vector2 origin = label.TextOrigin(layout);
        PangoLayout* pango = pango_cairo_create_layout(cr_);
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            float top = origin.y - static_cast<float>(i) * layout.lineHeight;
            float left = origin.x + label.LineOffset(layout, i);
            for (const LaidOutSegment& segment : layout.lines[i].segments) {
                const TextRun& run = runs[segment.run];
                Color c = run.style.color.value_or(label.color);
                auto draw = [&](Color color, float dx, float dy) {
                    cairo_save(cr_);
                    cairo_translate(cr_, left + segment.x + dx, top + dy);
                    cairo_scale(cr_, 1.0, -1.0); // text runs downward
                    SetUpRun(pango, label, run, segment.text, size);
                    cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a * alpha);
                    pango_cairo_update_layout(cr_, pango);
                    pango_cairo_show_layout(cr_, pango);
                    cairo_restore(cr_);
                };
                Color effect = label.effectColor;
                Vector2 d = label.effectDistance;
                if (label.effectStyle == UILabel::Effect::Shadow)
                    draw(effect, d.x, -d.y);
                else if (label.effectStyle == UILabel::Effect::Outline)
                    for (auto [dx, dy] : {std::pair{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}})
                        draw(effect, dx, dy);
                draw(c, 0.f, 0.f);
            }
        }
        g_object_unref(pango);
    }

    static void SetUpRun(PangoLayout* pango, const UILabel& label, const TextRun& run,
                         const std::string& text, int size) {
        PangoFontDescription* font = pango_font_description_from_string(
            label.trueTypeFont.empty() ? kDefaultFamily : label.trueTypeFont.c_str());
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        bool bold = run.style.bold || label.fontStyle == UILabel::FontStyle::Bold ||
                    label.fontStyle == UILabel::FontStyle::BoldAndItalic;
        bool italic = run.style.italic || label.fontStyle == UILabel::FontStyle::Italic ||
                      label.fontStyle == UILabel::FontStyle::BoldAndItalic;
        pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(font, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_layout_set_font_description(pango, font);
        pango_font_description_free(font);
        PangoAttrList* attributes = pango_attr_list_new();
        if (run.style.underline || !run.style.url.empty())
            pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (run.style.strike) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
        pango_layout_set_attributes(pango, attributes);
        pango_attr_list_unref(attributes);
        pango_layout_set_text(pango, text.c_str(), static_cast<int>(text.size()));
    }

    cairo_t* cr_;
    const GameObject& rootObject_;
    float adjust_;
    int width_;
    int height_;
};

// The straight byte of each premultiplied channel byte under each alpha byte, as the float
// division and rounding give it.
const std::array<std::array<std::uint8_t, 256>, 256>& Unpremultiplied() {
    static const auto table = [] {
        std::array<std::array<std::uint8_t, 256>, 256> bytes{};
        for (int alpha = 0; alpha < 256; ++alpha) {
            const float a = static_cast<float>(alpha) / 255.f;
            for (int v = 0; v < 256; ++v)
                bytes[alpha][v] =
                    ChannelByte(a > 0.f ? std::min(1.f, static_cast<float>(v) / 255.f / a) : 0.f);
        }
        return bytes;
    }();
    return table;
}

std::shared_ptr<Texture2D> FromSurface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    auto texture = std::make_shared<Texture2D>(w, h);
    const auto& straight = Unpremultiplied();
    std::uint8_t* out = texture->Rgba().data();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x, out += 4) {
            const std::uint32_t p = row[x];
            const auto& under = straight[p >> 24];
            out[0] = under[(p >> 16) & 0xFF];
            out[1] = under[(p >> 8) & 0xFF];
            out[2] = under[p & 0xFF];
            out[3] = static_cast<std::uint8_t>(p >> 24);
        }
    }
    return texture;
}

} // namespace

std::shared_ptr<Texture2D> RenderToTexture(const GameObject& uiRoot, const RenderOptions& options) {
    const UIRoot* root = uiRoot.GetComponentInParent<UIRoot>();
    Vector2 screen = UIRoot::ScreenSize();
    int width = options.width > 0 ? options.width : static_cast<int>(screen.x);
    int height = options.height > 0 ? options.height : static_cast<int>(screen.y);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    Context cr(cairo_create(surface.get()));
    const Color& bg = options.background;
    cairo_set_source_rgba(cr.get(), bg.r, bg.g, bg.b, bg.a);
    cairo_paint(cr.get());
    const GameObject& rootObject = root ? *root->GetGameObject() : uiRoot;
    if (options.worldCamera != nullptr) PaintWorld(cr.get(), *options.worldCamera, width, height);
    if (rootObject.ActiveInHierarchy()) TreePainter(cr.get(), rootObject, root, width, height).Paint();
    return FromSurface(surface.get());
}

// Pango keeps one default font map per thread, and with it every font set, font and glyph
// it loaded; dropping the map drops them, and the next layout makes a fresh map.
void ReleaseTextCaches() { pango_cairo_font_map_set_default(nullptr); }

// The texture's straight RGBA bytes are what a PNG holds, so they are written as they are,
// compressed for speed: the walk through the windows writes a screenshot at every step.
bool WritePng(const Texture2D& texture, const std::string& path, std::string* error) {
    static const std::uint8_t kClear[4] = {0, 0, 0, 0};
    const bool empty = texture.width() <= 0 || texture.height() <= 0;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = empty ? 1 : static_cast<png_uint_32>(texture.width());
    image.height = empty ? 1 : static_cast<png_uint_32>(texture.height());
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    const void* pixels = empty ? kClear : texture.Rgba().data();
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels, 0, nullptr)) {
        if (error) *error = "cannot write " + path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

std::shared_ptr<Texture2D> ReadPng(const std::string& path, std::string* error) {
    Surface surface(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        if (error)
            *error = std::string("cannot read ") + path + ": " +
                     cairo_status_to_string(cairo_surface_status(surface.get()));
        return nullptr;
    }
    return FromSurface(surface.get());
}

std::shared_ptr<Texture2D> DecodePng(const std::string& bytes) {
    struct Reader {
        const std::string& bytes;
        std::size_t at = 0;
    } reader{bytes};
    auto read = [](void* closure, unsigned char* out, unsigned int length) {
        auto& r = *static_cast<Reader*>(closure);
        if (r.bytes.size() - r.at < length) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(r.bytes.data() + r.at, length, out);
        r.at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    Surface surface(cairo_image_surface_create_from_png_stream(read, &reader));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return FromSurface(surface.get());
}

bool RenderToPng(const GameObject& uiRoot, const std::string& path, const RenderOptions& options,
                 std::string* error) {
    return WritePng(*RenderToTexture(uiRoot, options), path, error);
}

std::shared_ptr<Texture2D> RenderScreen(std::string* error) {
    RenderOptions options;
    if (const Camera* camera = Camera::main(); camera != nullptr && camera->orthographic)
        options.worldCamera = camera;
    for (UIRoot* root : UIRoot::list())
        if (root->IsActiveAndEnabled()) return RenderToTexture(*root->GetGameObject(), options);
    if (error) *error = "no active UI root to capture";
    return nullptr;
}

bool CaptureScreenshot(const std::string& path, std::string* error) {
    const std::shared_ptr<Texture2D> screen = RenderScreen(error);
    return screen && WritePng(*screen, path, error);
}

} // namespace Vek::Engine
