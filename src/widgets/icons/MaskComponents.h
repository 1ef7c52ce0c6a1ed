#pragma once
// Masking helpers of pictures and effects: which edges of a hero card picture fade
// out, and the world area a soft-clipped panel leaves visible to particle effects.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Color.h"
#include "engine/ui/UIDefs.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Vek::Engine {
class UIPanel;
}

namespace Vek::Module::CommonUI {

class UIImage;

// A picture drawn with a hollowed, masked look; each edge may fade. The edge flags go
// to the shader as a colour: red left, green top, blue right, alpha bottom.
class HollowTextureMask : public Engine::CloneableComponent<HollowTextureMask> {
public:
    std::string_view TypeName() const override { return "HollowTextureMask"; }

    UIImage* texture = nullptr;
    float hollowWeight = 1.f;
    Engine::Color maskTrigger = Engine::Color::Clear();

    Engine::Color Trigger() const { return maskTrigger; }
    void Trigger(Engine::Color value) { maskTrigger = value; }
    void SetMaskEnable(bool top, bool bottom, bool left, bool right);
    // Top, bottom, left, right; lists shorter than four are ignored.
    void SetMaskEnable(const std::vector<int>& flags);
    void Clean();
};

// Picks the edge flags of a hollow mask from the card table whenever its picture changes.
class TextureMask : public Engine::CloneableComponent<TextureMask> {
public:
    std::string_view TypeName() const override { return "TextureMask"; }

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

// Keeps particle effects inside a soft-clipped panel: computes the visible area every
// frame for the effect materials.
class CustomUIClipper : public Engine::CloneableComponent<CustomUIClipper> {
public:
    static constexpr const char* ShaderName = "Custom/ParticlesClip";
    std::string_view TypeName() const override { return "CustomUIClipper"; }

    Engine::UIPanel* m_targetPanel = nullptr;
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
