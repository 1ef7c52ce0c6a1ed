/*
 * Rebuilds the row of hero kinds from a hidden template and keeps track of the chosen one. SetData
 * clones the template once per kind and marks the kind that is already paired; a touch that an
 * icon passes on comes back through selectIcon, which changes the choice, the figure and the marks
 * together.
 */
#include "items/sealview/SuccorHeroList.h"

#include "battle/view/UIAvatar.h"
#include "engine/scene/Object.h"
#include "heroes/core/HeroInfo.h"
#include "items/seals/SuccorModel.h"
#include "items/sealview/SealViews.h"
#include "items/sealview/SuccorHeroIcon.h"
#include "proto/HeroConfig.h"

namespace Vek::Module::Seal {

void SuccorHeroList::SetData(const std::vector<std::shared_ptr<SuccorVO>>& kinds, const SuccorHeroVO& pair,
                             SealManager* manager) {
    Engine::GameObject* table = GetGameObject()->FindChild("Table");
    Engine::GameObject* model = GetGameObject()->FindChild("Table/IconTemplate");
    if (!table || !model) return;
    // The template stays in the table for the next rebuild, so it is hidden here and spared by the
    // loop below.
    model->SetActive(false);
    for (Engine::GameObject* child : table->Children())
        if (child != model) Engine::Object::Destroy(child);
    const int paired = pair.hero() ? static_cast<int>(pair.hero()->config.id()) : 0;
    Engine::Ref<SuccorHeroList> self(this);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*model, table);
        copy->SetName("Hero" + std::to_string(kinds[i]->id()));
        copy->SetActive(true);
        Engine::Vector3 at = model->LocalPosition();
        // The third icon, i = 2, sits 180 units to the right of the template.
        at.x += static_cast<float>(i) * kIconStep;
        copy->SetLocalPosition(at);
        auto* icon = copy->GetComponent<SuccorHeroIcon>();
        if (!icon) continue;
        // Must precede the call to selected below, which ignores a mark on an icon that has no
        // kind yet.
        icon->SetData(kinds[i], manager);
        icon->onClick = [self](std::shared_ptr<SuccorVO> kind) {
            if (auto* list = self.Get()) list->selectIcon(kind);
        };
        const bool mine = paired != 0 && kinds[i]->id() == paired;
        icon->selected(mine);
        if (mine) vo_ = kinds[i];
    }
    ShowAvatar();
}

void SuccorHeroList::selectIcon(const std::shared_ptr<SuccorVO>& kind) {
    if (IsDestroying()) return;
    vo_ = kind;
    ShowAvatar();
    if (Engine::GameObject* table = GetGameObject()->FindChild("Table"))
        for (Engine::GameObject* child : table->Children())
            if (auto* icon = child->GetComponent<SuccorHeroIcon>(); icon && child->ActiveSelf())
                icon->selected(icon->vo() == vo_);
}

void SuccorHeroList::ShowAvatar() {
    auto* figure = avatar ? avatar->GetComponent<CommonUI::UIAvatar>() : nullptr;
    if (figure && vo_ && vo_->hero) figure->UpdateView(static_cast<int>(vo_->hero->id()), true, false);
}

} // namespace Vek::Module::Seal
