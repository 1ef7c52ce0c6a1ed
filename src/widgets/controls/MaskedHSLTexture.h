#pragma once
// A texture drawn with a mask and an additive colour; the colour effect tints it
// through its colour instead of replacing its material.

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/Texture2D.h"
#include "widgets/controls/EffectMaterial.h"

namespace Vek::Engine {
class UITexture;
}

namespace Vek::Module::Widgets {

class MaskedHSLTexture : public Engine::CloneableComponent<MaskedHSLTexture> {
public:
    static constexpr const char* kShader = "Unlit/Transparent Masked Additive";

    Engine::TexturePtr maskTexture;
    Engine::Color hslAdjust = Engine::Color::Clear();
    Engine::UITexture* uitexture = nullptr;

    void ChangeMask(Engine::TexturePtr mask);
    void Change(Engine::TexturePtr mask, Engine::Color color);
    void ChangeColor(Engine::Color color);

protected:
    void Awake() override;

private:
    EffectMaterialPtr Material() const;
};

} // namespace Vek::Module::Widgets
