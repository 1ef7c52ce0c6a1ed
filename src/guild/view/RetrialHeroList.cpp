#include "guild/view/RetrialHeroList.h"

#include "engine/scene/GameObject.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/formationview/FormationHeadIcon.h"
#include "heroes/formationview/FormationView.h"

namespace Vek::Module::Guild {

using UIFormation::FormationHeadIcon;

void RetrialHeroList::Show(Engine::GameObject* root, const std::vector<UIFormation::FormHeroPtr>& records,
                           Tap onTap) {
    onTap_ = std::move(onTap);
    Engine::GameObject* list = root ? root->FindChild("heroList") : nullptr;
    Engine::GameObject* templ = list ? list->FindChild("headTemplate") : nullptr;
    if (!templ) return;
    templ->SetActive(false);
    while (icons_.size() < records.size()) {
        auto* icon = FormationHeadIcon::MakeFrom(*templ, list, [this](FormationHeadIcon* tapped) {
            if (onTap_ && tapped) onTap_(tapped->source());
        });
        if (!icon) return;
        icon->GetGameObject()->SetLocalPosition({kStep * static_cast<float>(icons_.size()), 0.f, 0.f});
        icons_.emplace_back(icon);
    }
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        FormationHeadIcon* icon = icons_[i].Get();
        if (!icon) continue;
        const bool shown = i < records.size() && records[i] && records[i]->heroInfo();
        icon->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        // Named for the hero and, for a teammate's copy, its place in the team.
        const auto& record = records[i];
        const int id = static_cast<int>(record->heroInfo()->config.id());
        icon->GetGameObject()->SetName(
            UIFormation::FormationView::HeadName(id) +
            (record->reinforce() ? "r" + std::to_string(record->reinforceId()) : ""));
        icon->source(record);
    }
}

} // namespace Vek::Module::Guild
