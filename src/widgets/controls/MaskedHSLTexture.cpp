/*
 * Gives a texture widget its own masked material and keeps the mask and colour adjustable. Each
 * change is stored in the fields first and then written to the material if there is one. A change
 * made without a material stays in the fields until Awake builds one from them.
 */
#include "widgets/controls/MaskedHSLTexture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

#include <utility>

namespace Vek::Module::Widgets {

void MaskedHSLTexture::Awake() {
    uitexture = GetComponent<Engine::UITexture>();
    // A new material for each component, so that tinting one widget does not tint another.
    auto material = std::make_shared<EffectMaterial>();
    material->shader = kShader;
    if (uitexture) material->textures["_MainTex"] = uitexture->mainTexture;
    material->textures["_MaskTex"] = maskTexture;
    material->colors["_ColorAdd"] = hslAdjust;
    WidgetMaterials::Set(uitexture, std::move(material));
}

// Looked up on the widget each time, so changes reach whichever material it holds now, and null
// comes back without a widget.
EffectMaterialPtr MaskedHSLTexture::Material() const { return WidgetMaterials::Of(uitexture); }

void MaskedHSLTexture::ChangeMask(Engine::TexturePtr mask) {
    maskTexture = std::move(mask);
    if (EffectMaterialPtr material = Material()) material->textures["_MaskTex"] = maskTexture;
}

void MaskedHSLTexture::Change(Engine::TexturePtr mask, Engine::Color color) {
    maskTexture = std::move(mask);
    hslAdjust = color;
    if (EffectMaterialPtr material = Material()) {
        material->colors["_ColorAdd"] = hslAdjust;
        material->textures["_MaskTex"] = maskTexture;
    }
}

void MaskedHSLTexture::ChangeColor(Engine::Color color) {
    hslAdjust = color;
    if (EffectMaterialPtr material = Material()) material->colors["_ColorAdd"] = hslAdjust;
}

} // namespace Vek::Module::Widgets
