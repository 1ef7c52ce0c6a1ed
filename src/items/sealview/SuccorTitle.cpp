/*
 * Fills a title row by cloning a template icon once per reforce and laying the copies out in a
 * grid. The caller sets title_type before ResetIcons, since it selects the reforces.
 * RsSelectReforce only re-marks the icons that the last ResetIcons collected.
 */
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
    selectIcons.clear();
    Engine::GameObject* table = self->FindChild("Table");
    Engine::GameObject* model = self->FindChild("Table/IconTemplate");
    if (!table || !model) return 0.f;
    // The template stays hidden and serves only as the source of copies, which is why each copy is
    // activated separately.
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
            selectIcons.emplace_back(icon);
        }
    }
    // The second name shows when the whole title is one select type.
    const ReforceConfig* first =
        reforces.empty() ? nullptr : manager.model().getReforceConfig(reforces.front()->id);
    // An empty title leaves first null, so the second name stays hidden although all_of would be
    // true for an empty range.
    const bool oneType = first && std::all_of(reforces.begin(), reforces.end(),
                                              [first](const auto& vo) { return vo->type == first->type(); });
    if (Engine::GameObject* titleNameText2 = self->FindChild("Name2")) titleNameText2->SetActive(oneType);
    // lastY is the y of the lowest line, so subtracting it adds the grid's depth. With the
    // template at 0, four icons, the table at -30 and the row at 0, the result is 22 + 90 - 30 + 0
    // = 82.
    return kHeightMargin - lastY + table->LocalPosition().y + self->LocalPosition().y;
}

void SuccorTitle::RsSelectReforce() {
    for (const auto& held : selectIcons)
        if (ReforceIcon* icon = held.Get(); icon && icon->vo()) icon->selected(icon->vo()->isSelected);
}

} // namespace Vek::Module::Seal
