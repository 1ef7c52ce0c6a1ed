#include "widgets/icons/MaskComponents.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::CommonUI {

std::map<std::string, std::vector<int>> TextureMask::MaskDic;

void HollowTextureMask::SetMaskEnable(bool top, bool bottom, bool left, bool right) {
    auto on = [](bool b) { return b ? 1.f : 0.f; };
    Trigger({on(left), on(top), on(right), on(bottom)});
}

void HollowTextureMask::SetMaskEnable(const std::vector<int>& flags) {
    if (flags.size() < 4) return;
    SetMaskEnable(flags[0] != 0, flags[1] != 0, flags[2] != 0, flags[3] != 0);
}

void HollowTextureMask::Clean() {
    if (texture == nullptr) return;
    texture->Clean();
    Engine::Object::Destroy(texture->GetGameObject());
    texture = nullptr;
}

std::vector<int> TextureMask::GetTextureMask(const std::string& name) {
    auto it = MaskDic.find(name);
    return it != MaskDic.end() ? it->second : std::vector<int>(4, 0);
}

void TextureMask::ResetMask(UIImage* image) {
    if (hollowTextureMask && image) hollowTextureMask->SetMaskEnable(GetTextureMask(image->AssetName()));
}

void TextureMask::Start() {
    UIImage* image = hollowTextureMask ? hollowTextureMask->texture : nullptr;
    mask_ = hollowTextureMask;
    image_ = image;
    if (image == nullptr) return;
    Engine::Ref<TextureMask> self(this);
    subscription_ = image->OnAssetsChange.Add([self](UIImage* changed) {
        if (auto* mask = self.Get()) mask->ResetMask(changed);
    });
    ResetMask(image);
}

void TextureMask::OnDestroy() {
    if (UIImage* image = image_.Get()) {
        image->OnAssetsChange.Remove(subscription_);
        if (HollowTextureMask* mask = mask_.Get()) mask->Clean();
    }
    if (HollowTextureMask* mask = mask_.Get()) Engine::Object::Destroy(mask);
    hollowTextureMask = nullptr;
}

Engine::Vector4 ClipArea(const Engine::UIPanel& panel, int manualHeight) {
    const Engine::Vector4 region = panel.finalClipRegion();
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
}

} // namespace Vek::Module::CommonUI
