/*
 * Gives picture widgets a hollowing material, tints renderers, and hands a soft-clipped panel's
 * world area to the materials below it. TextureMask drives HollowTextureMask: when the picture's
 * asset changes, four flags are looked up in the shared MaskDic and reach the shader as a colour
 * through Trigger. Hollowing values set before Awake or Start stay in fields until the material is
 * built from them. Teardown goes through references that can come back empty, because the picture
 * or the mask may already be gone.
 */
#include "widgets/icons/MaskComponents.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::CommonUI {

std::map<std::string, std::vector<int>> TextureMask::MaskDic;

namespace {
// A new material of the named shader for `widget`, replacing (and freeing) its own; null
// with the log line when the shader is missing.
Engine::MaterialPtr HollowMaterial(Engine::UITexture& widget, const char* shader) {
    // Cleared before the lookup, so a failed call leaves the widget with no material, not with its
    // old one.
    widget.material = nullptr;
    if (!Engine::Shader::Find(shader)) {
        Core::Debugger::LogError("shader not fount");
        return nullptr;
    }
    Engine::MaterialPtr material = Engine::CreateMaterial(shader);
    if (!material) Core::Debugger::LogError("null material");
    return material;
}
} // namespace

void HollowTexture::RemapReferences(const Engine::CloneMap& map) { texture = map.Map(texture); }

void HollowTexture::Start() {
    if (!texture) return;
    Engine::MaterialPtr material = HollowMaterial(*texture, kShader);
    if (!material) return;
    // Without an image of its own, the material takes the picture the widget already shows.
    material->mainTexture(image ? image : texture->mainTexture);
    material->SetFloat("_Factor", hollowWeight);
    material->SetFloat("_Orien", static_cast<float>(orien));
    texture->material = std::move(material);
}

void HollowTexture::Texture(Engine::TexturePtr value) {
    image = std::move(value);
    if (texture) texture->mainTexture = image;
}

// Before Start the widget may have no material; the value is then just stored, and Start writes it
// as _Factor.
void HollowTexture::Weight(float value) {
    hollowWeight = value;
    if (texture && texture->material) texture->material->SetFloat("_Factor", value);
}

void HollowTextureMask::RemapReferences(const Engine::CloneMap& map) { texture = map.Map(texture); }

void HollowTextureMask::Awake() {
    if (!texture) texture = GetComponent<UIImage>();
    if (!texture) return;
    Engine::MaterialPtr material = HollowMaterial(*texture, kShader);
    if (!material) return;
    material->mainTexture(image);
    material->SetFloat("_Factor", hollowWeight);
    material->SetTexture("_MaskTex", mask);
    material->SetColor("_MaskColor", maskTrigger);
    texture->material = std::move(material);
}

Engine::Material* HollowTextureMask::LiveMaterial() const {
    return texture && texture->mainTexture ? texture->material.get() : nullptr;
}

void HollowTextureMask::Texture(Engine::TexturePtr value) {
    image = std::move(value);
    if (texture && texture->mainTexture) texture->mainTexture = image;
}

void HollowTextureMask::Weight(float value) {
    hollowWeight = value;
    if (Engine::Material* material = LiveMaterial()) material->SetFloat("_Factor", value);
}

void HollowTextureMask::Mask(Engine::TexturePtr value) {
    mask = std::move(value);
    if (Engine::Material* material = LiveMaterial()) material->SetTexture("_MaskTex", mask);
}

void HollowTextureMask::Trigger(Engine::Color value) {
    maskTrigger = value;
    if (Engine::Material* material = LiveMaterial()) material->SetColor("_MaskColor", value);
}

void TintColor::Start() {
    auto* renderer = GetComponent<Engine::Renderer>();
    // The material's present colour is taken over, since the first Update would otherwise
    // overwrite it with the default white.
    if (Engine::MaterialPtr material = renderer ? renderer->material() : nullptr)
        col = material->GetColor(TINT_COLOR, col);
}

void TintColor::Update() {
    auto* renderer = GetComponent<Engine::Renderer>();
    if (!renderer) return;
    for (const Engine::MaterialPtr& material : renderer->materials)
        if (material) material->SetColor(TINT_COLOR, col);
}

void HollowTextureMask::SetMaskEnable(bool top, bool bottom, bool left, bool right) {
    auto on = [](bool b) { return b ? 1.f : 0.f; };
    // The order changes here from top, bottom, left, right to the channel order left, top, right,
    // bottom: top and right alone give (0, 1, 1, 0).
    Trigger({on(left), on(top), on(right), on(bottom)});
}

void HollowTextureMask::SetMaskEnable(const std::vector<int>& flags) {
    if (flags.size() < 4) return;
    SetMaskEnable(flags[0] != 0, flags[1] != 0, flags[2] != 0, flags[3] != 0);
}

// Destroys the whole object that carries the picture, with whatever else sits on it. The pointer
// is nulled so that a second call returns at once.
void HollowTextureMask::Clean() {
    if (texture == nullptr) return;
    texture->Clean();
    Engine::Object::Destroy(texture->GetGameObject());
    texture = nullptr;
}

std::vector<int> TextureMask::GetTextureMask(const std::string& name) {
    // An unknown name adds no entry to the table; it yields four zeros, which turn all the edge
    // flags off.
    auto it = MaskDic.find(name);
    return it != MaskDic.end() ? it->second : std::vector<int>(4, 0);
}

void TextureMask::ResetMask(UIImage* image) {
    if (hollowTextureMask && image) hollowTextureMask->SetMaskEnable(GetTextureMask(image->AssetName()));
}

void TextureMask::RemapReferences(const Engine::CloneMap& map) {
    hollowTextureMask = map.Map(hollowTextureMask);
}

void TextureMask::Start() {
    if (!hollowTextureMask) hollowTextureMask = GetComponent<HollowTextureMask>();
    UIImage* image = hollowTextureMask ? hollowTextureMask->texture : nullptr;
    mask_ = hollowTextureMask;
    image_ = image;
    if (image == nullptr) return;
    // The callback captures a reference instead of a bare this, as the picture may outlive this
    // component.
    Engine::Ref<TextureMask> self(this);
    subscription_ = image->OnAssetsChange.Add([self](UIImage* changed) {
        if (auto* mask = self.Get()) mask->ResetMask(changed);
    });
    ResetMask(image);
}

void TextureMask::OnDestroy() {
    if (UIImage* image = image_.Get()) {
        image->OnAssetsChange.Remove(subscription_);
        // Clean follows the mask's bare texture pointer, so it runs only while the picture still
        // resolves. The subscription is removed first, because Clean destroys the picture's
        // object.
        if (HollowTextureMask* mask = mask_.Get()) mask->Clean();
    }
    // Resolved again, since Clean may have destroyed the mask along with a node it shares with the
    // picture.
    if (HollowTextureMask* mask = mask_.Get()) Engine::Object::Destroy(mask);
    hollowTextureMask = nullptr;
}

Engine::Vector4 ClipArea(const Engine::UIPanel& panel, int manualHeight) {
    const Engine::Vector4 region = panel.finalClipRegion();
    // One design unit is 2 / manualHeight world units: height 640 gives 0.003125, so a 320 by 640
    // region centred on a panel at the origin becomes (-0.5, -1, 0.5, 1). A height of zero or less
    // collapses the area to the panel's position.
    const float s = manualHeight > 0 ? 2.f / float(manualHeight) : 0.f;
    const Engine::Vector3 p = panel.GetGameObject()->Position();
    return {p.x + (region.x - region.z / 2.f) * s, p.y + (region.y - region.w / 2.f) * s,
            p.x + (region.x + region.z / 2.f) * s, p.y + (region.y + region.w / 2.f) * s};
}

void CustomUIClipper::Start() {
    m_targetPanel = GetComponent<Engine::UIPanel>();
    if (m_targetPanel == nullptr) {
        Core::Debugger::LogError("CustomUIClipper: can not find the UIPanel on " + Name());
        return;
    }
    if (m_targetPanel->clipping != Engine::UIPanel::Clipping::SoftClip) {
        Core::Debugger::LogError("Don\xE2\x80\x98t need to clip");
        m_targetPanel = nullptr;
        return;
    }
    m_shader = Engine::Shader::Find(ShaderName);
    clipping_ = true;
    Clip();
}

void CustomUIClipper::Update() {
    if (clipping_) Clip();
}

void CustomUIClipper::Clip() {
    if (m_targetPanel == nullptr) return;
    const auto* root = GetGameObject()->GetComponentInParent<Engine::UIRoot>();
    area_ = ClipArea(*m_targetPanel, root ? root->manualHeight : manualHeight);
    // Collected anew on each call, so renderers added below later are covered too.
    for (Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        Engine::MaterialPtr material = renderer->material();
        if (!material) continue;
        // The shader is switched only when its name differs; if the clipping shader was not found,
        // the material keeps its own and still receives _Area.
        if (material->shader != ShaderName && m_shader) material->shader = m_shader->name();
        material->SetVector("_Area", area_);
    }
}

} // namespace Vek::Module::CommonUI
