#pragma once
// Materials: a shader looked up by name plus parameters set by name. Widgets and
// renderers draw with the material they are given; the shader's pixel step is what the
// software renderer applies to every texel, so grey, tinted or hollowed widgets look so
// on screenshots too. A shader that was never registered draws like the plain one.

#include "engine/scene/Vector.h"
#include "engine/ui/Color.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UIDefs.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Vek::Engine {

class Material;

class Shader {
public:
    // The colour a texel shows at texture coordinate `uv` (0..1, v up) under `material`.
    using PixelStep = std::function<Color(Color texel, Vector2 uv, const Material& material)>;

    // The shader of that name, or null when none is known (asset missing).
    static const Shader* Find(std::string_view name);
    // Adds or replaces a shader; the built-in ones are there from the start.
    static const Shader* Register(std::string name, PixelStep step);

    const std::string& name() const { return name_; }
    Color Shade(Color texel, Vector2 uv, const Material& material) const;

    Shader(std::string name, PixelStep step) : name_(std::move(name)), step_(std::move(step)) {}

private:
    std::string name_;
    PixelStep step_;
};

class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string shader; // by name, so a material outlives shader re-registration
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, TexturePtr> textures;
    Vector2 mainTextureOffset{};
    int renderQueue = -1; // -1: the shader's own queue

    bool HasProperty(std::string_view property) const;
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    float GetFloat(const std::string& property, float fallback = 0.f) const;
    void SetColor(const std::string& property, Color value) { colors[property] = value; }
    Color GetColor(const std::string& property, Color fallback = Color::White()) const;
    void SetVector(const std::string& property, Vector4 value) { vectors[property] = value; }
    Vector4 GetVector(const std::string& property) const;
    void SetTexture(const std::string& property, TexturePtr texture) {
        textures[property] = std::move(texture);
    }
    TexturePtr GetTexture(const std::string& property) const;
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void mainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }
    // How far the gate shaders slide the picture under its widget, in fractions of the
    // picture: their two offset parameters ("_texOffX", "_texOffY"). Unlike the main
    // texture's offset, which scrolls the picture round, a slid picture leaves its
    // widget clear behind it.
    Vector2 SlideOffset() const { return {GetFloat("_texOffX"), GetFloat("_texOffY")}; }

    // The texel as this material draws it (unknown shaders leave it unchanged).
    Color Shade(Color texel, Vector2 uv) const;
};

using MaterialPtr = std::shared_ptr<Material>;

// A new material of the named shader, or null (with a log line) when the shader is unknown.
MaterialPtr CreateMaterial(std::string_view shaderName);

} // namespace Vek::Engine
