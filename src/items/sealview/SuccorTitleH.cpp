/*
 * Binds icons that already exist in the row to reforces, cloning nothing. ResetIcons also gathers
 * those icons, and RsSelectReforce later re-marks them from their data.
 */
#include "items/sealview/SuccorTitleH.h"

#include "engine/scene/GameObject.h"
#include "items/seals/SealManager.h"
#include "items/sealview/ReforceIconH.h"

namespace Vek::Module::Seal {

float SuccorTitleH::ResetIcons(SealManager& manager) {
    Engine::GameObject* self = GetGameObject();
    iconH.clear();
    for (int i = 0; i < kIcons; ++i) {
        auto* icon = self->GetComponentAt<ReforceIconH>("Icons/IconH" + std::to_string(i));
        if (!icon) continue;
        iconH.emplace_back(icon);
        // IconH0 takes type 4 and IconH1 type 5; an icon whose type has no reforce is hidden.
        const auto& reforces = manager.model().getReforceByType(i + kFirstType);
        icon->GetGameObject()->SetActive(!reforces.empty());
        if (!reforces.empty()) icon->SetData(reforces.front(), &manager);
    }
    Engine::GameObject* label = self->FindChild("Label");
    // A label at y -20 in a row at y 0 gives 130; a missing label counts as 0.
    return (label ? label->LocalPosition().y : 0.f) + kHeight + self->LocalPosition().y;
}

void SuccorTitleH::RsSelectReforce() {
    for (const auto& held : iconH)
        if (ReforceIconH* icon = held.Get(); icon && icon->vo()) icon->selected(icon->vo()->isSelected);
}

} // namespace Vek::Module::Seal
