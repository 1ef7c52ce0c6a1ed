#pragma once
// Masking helpers of pictures and effects: which edges of a hero card picture fade
// out, and the world area a soft-clipped panel leaves visible to particle effects.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Color.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UIDefs.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Vek::Engine {
class Material;
class Shader;
class UIPanel;
class UITexture;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

class UIImage;

enum class AlphaOrien : int { None = 0, Top = 1, Left = 2 };

// A texture widget drawn with a hollowing shader that fades one side of its picture.
class HollowTexture : public Engine::CloneableComponent<HollowTexture> {
public:
    static constexpr const char* kShader = "Unlit/Transparent Hollowed";
    std::string_view TypeName() const override { return "HollowTexture"; }

    Engine::UITexture* texture = nullptr;
    float hollowWeight = 1.f;
    Engine::TexturePtr image;
    AlphaOrien orien = AlphaOrien::None;

    const Engine::TexturePtr& Texture() const { return image; }
    void Texture(Engine::TexturePtr value);
    float Weight() const { return hollowWeight; }
    void Weight(float value);
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
};

// A picture drawn with a hollowed, masked look; each edge may fade. The edge flags go
// to the shader as a colour: red left, green top, blue right, alpha bottom. A template
// puts it beside the picture it masks: without one named, it takes the picture on its node.
class HollowTextureMask : public Engine::CloneableComponent<HollowTextureMask> {
public:
    std::string_view TypeName() const override { return "HollowTextureMask"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    static constexpr const char* kShader = "Unlit/Transparent Hollowed Masked";

    UIImage* texture = nullptr;
    float hollowWeight = 1.f;
    Engine::TexturePtr image;
    Engine::TexturePtr mask;
    Engine::Color maskTrigger = Engine::Color::Clear();

    // The setters store the value and pass it on only while the image shows a texture.
    const Engine::TexturePtr& Texture() const { return image; }
    void Texture(Engine::TexturePtr value);
    float Weight() const { return hollowWeight; }
    void Weight(float value);
    const Engine::TexturePtr& Mask() const { return mask; }
    void Mask(Engine::TexturePtr value);
    Engine::Color Trigger() const { return maskTrigger; }
    void Trigger(Engine::Color value);
    void SetMaskEnable(bool top, bool bottom, bool left, bool right);
    // Top, bottom, left, right; lists shorter than four are ignored.
    void SetMaskEnable(const std::vector<int>& flags);
    void Clean();

protected:
    void Awake() override;

private:
    // The image's material while it shows a texture, else null.
    Engine::Material* LiveMaterial() const;
};

// Pushes one tint colour into every material of the renderer on its object each frame,
// so that an animated value tints particles or meshes.
class TintColor : public Engine::CloneableComponent<TintColor> {
public:
    static constexpr const char* TINT_COLOR = "_TintColor";
    std::string_view TypeName() const override { return "TintColor"; }
    Engine::Color col = Engine::Color::White();

protected:
    void Start() override;
    void Update() override;
};

// Picks the edge flags of a hollow mask from the card table whenever its picture changes;
// without a mask named, it follows the one on its node.
class TextureMask : public Engine::CloneableComponent<TextureMask> {
public:
    std::string_view TypeName() const override { return "TextureMask"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    // Picture asset name -> top, bottom, left, right; filled by the hero configuration.
    static std::map<std::string, std::vector<int>> MaskDic;
    static std::vector<int> GetTextureMask(const std::string& name);

    HollowTextureMask* hollowTextureMask = nullptr;
    void ResetMask(UIImage* image);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Taken at start: the mask and its picture may be freed first when destroyed together.
    Engine::Ref<HollowTextureMask> mask_;
    Engine::Ref<UIImage> image_;
    int subscription_ = 0;
};

// Left, bottom, right, top in world units of the panel's visible region.
Engine::Vector4 ClipArea(const Engine::UIPanel& panel, int manualHeight);

// Keeps particle effects inside a soft-clipped panel: every frame it gives the materials
// of the renderers below it the clipping shader and the panel's visible area.
class CustomUIClipper : public Engine::CloneableComponent<CustomUIClipper> {
public:
    static constexpr const char* ShaderName = "Custom/ParticlesClip";
    std::string_view TypeName() const override { return "CustomUIClipper"; }

    Engine::UIPanel* m_targetPanel = nullptr;
    const Engine::Shader* m_shader = nullptr;
    // Design height used when no UI root lies above.
    int manualHeight = 640;
    const Engine::Vector4& Area() const { return area_; }
    bool Clipping() const { return clipping_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Clip();
    Engine::Vector4 area_{};
    bool clipping_ = false;
};

} // namespace Vek::Module::CommonUI
