/*
 * Loads a piece's picture and keeps at most one signet effect under it. Show() and Keep() find or
 * add the holder component on the picture's node and hand over to Replace(), which removes the old
 * effect, numbers the request and starts the load.
 */
#include "items/equipwin/EquipPicture.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "items/equipment/EquipmentItem.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Inventory {

void ShowFullPicture(Engine::GameObject* picture, const std::string& asset) {
    auto* image = picture ? picture->GetComponent<CommonUI::UIImage>() : nullptr;
    if (!image) {
        if (picture)
            Core::Debugger::LogWarning("EquipPicture: " + picture->Name() + " has no texture for " + asset);
        return;
    }
    image->LoadImage(asset, false, true, {});
}

SignetEffect& SignetEffect::Of(Engine::GameObject& picture) {
    auto* holder = picture.GetComponent<SignetEffect>();
    return holder ? *holder : *picture.AddComponent<SignetEffect>();
}

void SignetEffect::Show(Engine::GameObject* picture, const EquipmentItem* item, SignetLook look) {
    if (!picture) return;
    // No piece, a signet level of 0 or a missing row gives an empty name, which only removes the
    // old effect. Unlike Keep(), this loads again even when the effect is the same.
    const SignetConfig* row = item && item->SignetLevel() > 0 ? item->OwnsingetConfig() : nullptr;
    Of(*picture).Replace(row ? row->Fx2() : std::string(), look);
}

void SignetEffect::Keep(Engine::GameObject* picture, const std::string& effect, SignetLook look) {
    if (!picture) return;
    SignetEffect& holder = Of(*picture);
    // The name is recorded when the load is requested, so a repeated call during loading does not
    // start over. A different look alone changes nothing.
    if (!effect.empty() && effect == holder.effect_) return;
    holder.Replace(effect, look);
}

void SignetEffect::Replace(const std::string& effect, SignetLook look) {
    if (Engine::GameObject* old = shown_.Get()) Engine::Object::Destroy(old);
    shown_ = nullptr;
    effect_ = effect;
    // Counted up before the empty name returns, so taking the effect away also invalidates a load
    // still under way.
    const unsigned request = ++request_;
    if (effect.empty()) return;
    // The picture may be destroyed before the load ends, so the callback holds a reference it can
    // test instead of a bare pointer.
    Engine::Ref<SignetEffect> self(this);
    CommonUI::LoadWidgetObject(GetGameObject(), effect, [self, request, look](Engine::GameObject* made) {
        SignetEffect* holder = self.Get();
        if (!holder || holder->IsDestroying() || holder->request_ != request) {
            Engine::Object::Destroy(made);
            return;
        }
        made->SetLocalScale({look.scale, look.scale, look.scale});
        if (look.everyQueue) {
            for (auto* order : made->GetComponentsInChildren<Widgets::SetRenderQueue>(true))
                order->renderQueue = look.queue;
        } else if (auto* order = made->GetComponent<Widgets::SetRenderQueue>()) {
            order->renderQueue = look.queue;
        }
        holder->shown_ = made;
    });
}

} // namespace Vek::Module::Inventory
