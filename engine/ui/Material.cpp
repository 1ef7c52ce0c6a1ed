/*
 * Shades texels on the CPU with functions registered under shader names. A material holds a shader
 * name and property maps; shading looks the name up in a shared table and passes the texel, its
 * picture coordinates and the material to the function found. The functions read their settings
 * back from the material, with fallbacks for unset properties.
 */
#include "engine/ui/Material.h"

#include "engine/log/EngineLog.h"

#include <algorithm>
#include <cmath>

namespace Vek::Engine {
namespace {

// The weights add up to 1, so white stays white and greys keep their value.
float Luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Reads the nearest texel without filtering. A missing or empty texture counts as white, so a mask
// that is not set leaves its effect at full strength.
Color Sample(const TexturePtr& texture, Vector2 uv) {
    if (!texture || texture->width() == 0 || texture->height() == 0) return Color::White();
    int x =
        std::clamp(static_cast<int>(uv.x * static_cast<float>(texture->width())), 0, texture->width() - 1);
    // v runs upwards while pixel rows run downwards, hence the flip. With height 4, v = 0 gives
    // row 4, which the clamp brings back to the last row, 3.
    int y = std::clamp(static_cast<int>((1.f - uv.y) * static_cast<float>(texture->height())), 0,
                       texture->height() - 1);
    return texture->GetPixel(x, y);
}

// Alpha left after fading the last `band` of the picture towards an edge at distance `d`.
float EdgeFade(float d, float band) { return band > 0.f ? Clamp01(d / band) : 1.f; }

// The hollowed shaders fade a fifth of the picture per unit of weight.
constexpr float kHollowBand = 0.2f;

Color Grayscale(Color c, Vector2, const Material&) {
    float grey = Luminance(c);
    return {grey, grey, grey, c.a};
}

// The sum is clamped so that it stays a valid channel, and the texel's own alpha is kept. Without
// the property nothing is added.
Color Additive(Color c, Vector2, const Material& m) {
    Color add = m.GetColor("_Addtive", Color::Clear());
    return {Clamp01(c.r + add.r), Clamp01(c.g + add.g), Clamp01(c.b + add.b), c.a};
}

Color AdjustHsl(Color c, Vector2, const Material& m) {
    float brightness = m.GetFloat("_BrightnessAmount", 1.f);
    return {Clamp01(c.r * brightness), Clamp01(c.g * brightness), Clamp01(c.b * brightness), c.a};
}

Color MaskedAdditive(Color c, Vector2 uv, const Material& m) {
    Color add = m.GetColor("_ColorAdd", Color::Clear());
    // Both the mask's alpha and the added colour's own alpha scale the addition, so either one at
    // 0 leaves the texel's colour as it was.
    float weight = Sample(m.GetTexture("_MaskTex"), uv).a * add.a;
    return {Clamp01(c.r + add.r * weight), Clamp01(c.g + add.g * weight), Clamp01(c.b + add.b * weight), c.a};
}

Color Hollowed(Color c, Vector2 uv, const Material& m) {
    // With factor 1 the band is 0.2 wide, so at v = 0.9 the top fade is 0.1 / 0.2 and halves the
    // alpha. Factor 0 makes the band empty, and EdgeFade then leaves the alpha alone.
    float band = kHollowBand * m.GetFloat("_Factor", 1.f);
    switch (static_cast<int>(m.GetFloat("_Orien"))) {
        case 1:
            c.a *= EdgeFade(1.f - uv.y, band);
            break; // top
        case 2:
            c.a *= EdgeFade(uv.x, band);
            break; // left
        default:
            break;
    }
    return c;
}

// Each flagged edge multiplies the alpha, so fades add up in corners: halfway into two bands, a
// quarter of the alpha is left. The mask's alpha is applied on top, where there is one.
Color HollowedMasked(Color c, Vector2 uv, const Material& m) {
    float band = kHollowBand * m.GetFloat("_Factor", 1.f);
    // Edge flags: red left, green top, blue right, alpha bottom.
    Color edges = m.GetColor("_MaskColor", Color::Clear());
    if (edges.r > 0.5f) c.a *= EdgeFade(uv.x, band);
    if (edges.g > 0.5f) c.a *= EdgeFade(1.f - uv.y, band);
    if (edges.b > 0.5f) c.a *= EdgeFade(1.f - uv.x, band);
    if (edges.a > 0.5f) c.a *= EdgeFade(uv.y, band);
    if (TexturePtr mask = m.GetTexture("_MaskTex")) c.a *= Sample(mask, uv).a;
    return c;
}

Color Tinted(Color c, Vector2, const Material& m) { return c * m.GetColor("_TintColor"); }

Color Plain(Color c, Vector2, const Material&) { return c; }

// Filled with the built-in shaders on first use, so lookups work however early they come. The
// table owns the shaders and hands out plain pointers.
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& Shaders() {
    static std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders = [] {
        std::map<std::string, std::unique_ptr<Shader>, std::less<>> table;
        const std::pair<const char*, Shader::PixelStep> builtIn[] = {
            {"Unlit/Transparent Colored", Plain},
            {"Unlit/Transparent Grayscale", Grayscale},
            {"Unlit/Transparent ColorAdditive", Additive},
            {"Unlit/Transparent AdjustHSL", AdjustHsl},
            {"Unlit/Transparent Masked Additive", MaskedAdditive},
            {"Unlit/Transparent Hollowed", Hollowed},
            {"Unlit/Transparent Hollowed Masked", HollowedMasked},
            {"Unlit/Transparent ScrollTexture", Plain},
            {"Custom/ParticlesClip", Tinted},
            {"Particles/Alpha Blended", Tinted},
        };
        for (const auto& [name, step] : builtIn) table.emplace(name, std::make_unique<Shader>(name, step));
        return table;
    }();
    return shaders;
}

} // namespace

// Returns null for an unknown name. The pointer belongs to the table and stays valid until the
// same name is registered again.
const Shader* Shader::Find(std::string_view name) {
    auto found = Shaders().find(name);
    return found == Shaders().end() ? nullptr : found->second.get();
}

const Shader* Shader::Register(std::string name, PixelStep step) {
    // The key is copied into the table here, before the name is moved into the shader on the next
    // line. A name already present has its shader replaced and the former one destroyed, so
    // earlier pointers to it must not be used any more.
    auto& slot = Shaders()[name];
    slot = std::make_unique<Shader>(std::move(name), std::move(step));
    return slot.get();
}

Color Shader::Shade(Color texel, Vector2 uv, const Material& material) const {
    // A shader without a step passes the texel through.
    return step_ ? step_(texel, uv, material) : texel;
}

// True if any of the four maps has the name, whatever the type of its value.
bool Material::HasProperty(std::string_view property) const {
    auto has = [property](const auto& map) { return map.find(std::string(property)) != map.end(); };
    return has(floats) || has(colors) || has(vectors) || has(textures);
}

float Material::GetFloat(const std::string& property, float fallback) const {
    auto found = floats.find(property);
    return found == floats.end() ? fallback : found->second;
}

Color Material::GetColor(const std::string& property, Color fallback) const {
    auto found = colors.find(property);
    return found == colors.end() ? fallback : found->second;
}

Vector4 Material::GetVector(const std::string& property) const {
    auto found = vectors.find(property);
    return found == vectors.end() ? Vector4{} : found->second;
}

TexturePtr Material::GetTexture(const std::string& property) const {
    auto found = textures.find(property);
    return found == textures.end() ? nullptr : found->second;
}

Color Material::Shade(Color texel, Vector2 uv) const {
    // Looked up by name at each call instead of keeping a pointer, so a shader registered again
    // takes effect at once. An unknown name leaves the texel unchanged.
    const Shader* found = Shader::Find(shader);
    return found ? found->Shade(texel, uv, *this) : texel;
}

// Callers must expect null for an unknown shader name; it is logged as a warning and no material
// is made.
MaterialPtr CreateMaterial(std::string_view shaderName) {
    if (!Shader::Find(shaderName)) {
        EngineLog::Write(LogType::Warning, "unknown shader: " + std::string(shaderName));
        return nullptr;
    }
    return std::make_shared<Material>(std::string(shaderName));
}

} // namespace Vek::Engine
