/*
 * Fills a fixed set of attribute rows and the skill section from a seal, then makes the panel
 * visible. Each call sets the visibility of all rows and of both skill parts, so the panel can be
 * reused for another seal without leftovers.
 */
#include "items/sealview/LeftOptSealAttrPanel.h"

#include "engine/scene/GameObject.h"
#include "items/seals/SealItem.h"
#include "items/sealview/SealViews.h"
#include "player/props/Prop.h"

#include <algorithm>

namespace Vek::Module::Seal {

void LeftOptSealAttrPanel::Show(SealItem& seal) {
    Engine::GameObject* self = GetGameObject();
    const auto props = seal.props();
    // Attributes beyond the six rows are not displayed: 8 fill all six, while 4 show Attr0 to
    // Attr3 and hide the last two.
    const int shown = std::min(static_cast<int>(props.size()), static_cast<int>(kRows));
    for (int i = 0; i < kRows; ++i) {
        const std::string row = "Attr" + std::to_string(i);
        SealViews::ShowChild(self, row, i < shown);
        if (i >= shown) continue;
        const auto& prop = props[static_cast<std::size_t>(i)];
        SealViews::SetLabel(self, row, prop->Name() + ": " + prop->ValueStr());
    }
    const SealConfig* star = seal.sealConfig();
    const bool hasSkill = star && !star->skillDes().empty();
    SealViews::ShowChild(self, "SkillTitle", hasSkill);
    SealViews::ShowChild(self, "SkillDes", hasSkill);
    if (hasSkill) {
        SealViews::SetLabel(self, "SkillTitle", SealViews::Text(skill));
        SealViews::SetLabel(self, "SkillDes", star->skillDes());
    }
    self->SetActive(true);
}

} // namespace Vek::Module::Seal
