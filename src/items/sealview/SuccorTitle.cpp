#include "items/sealview/SuccorTitle.h"

#include "engine/scene/Object.h"
#include "items/seals/SealManager.h"
#include "items/sealview/ReforceIcon.h"
#include "items/sealview/SealViews.h"

#include <algorithm>

namespace Vek::Module::Seal {

float SuccorTitle::ResetIcons(SealManager& manager, const std::string& titleName) {
    Engine::GameObject* self = GetGameObject();
    SealViews::SetLabel(self, "Name", titleName);
    Engine::GameObject* table = self->FindChild("Table");
    Engine::GameObject* model = self->FindChild("Table/IconTemplate");
    if (!table || !model) return 0.f;
    model->SetActive(false);
    const auto& reforces = manager.model().getReforceByTitleType(title_type);
    float lastY = model->LocalPosition().y;
    for (std::size_t i = 0; i < reforces.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*model, table);
        copy->SetName("Icon" + std::to_string(reforces[i]->id));
        copy->SetActive(true);
        Engine::Vector3 at = model->LocalPosition();
        at.x += static_cast<float>(i % kColumns) * kIconStep;
        at.y -= static_cast<float>(i / kColumns) * kIconStep;
        copy->SetLocalPosition(at);
        lastY = at.y;
        if (auto* icon = copy->GetComponent<ReforceIcon>()) {
            icon->SetData(reforces[i], &manager);
            icon->selected(reforces[i]->isSelected);
        }
    }
    // The second name shows when the whole title is one select type.
    const ReforceConfig* first =
        reforces.empty() ? nullptr : manager.model().getReforceConfig(reforces.front()->id);
    const bool oneType = first && std::all_of(reforces.begin(), reforces.end(),
                                              [first](const auto& vo) { return vo->type == first->type(); });
    SealViews::ShowChild(self, "Name2", oneType);
    return kHeightMargin - lastY + table->LocalPosition().y + self->LocalPosition().y;
}

void SuccorTitle::RsSelectReforce() {
    Engine::GameObject* table = GetGameObject()->FindChild("Table");
    if (!table) return;
    for (Engine::GameObject* child : table->Children())
        if (auto* icon = child->GetComponent<ReforceIcon>(); icon && icon->vo())
            icon->selected(icon->vo()->isSelected);
}

} // namespace Vek::Module::Seal
