/*
 * Fills one selection cell from a hero id and reports clicks on it. setNum stores the id and
 * updateView draws it; a click changes nothing here but sends the id through btnChangeSignal, and
 * the selection window answers by calling Mark on its cells.
 */
#include "activities/shop/events/WorshipSelectItem.h"

#include "activities/shop/events/WorshipGoods.h"
#include "activities/shop/events/WorshipManager.h"
#include "activities/shop/events/WorshipSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "widgets/icons/HeadIcon.h"

namespace Vek::Module::Worship {

void WorshipSelectItem::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
    MView::Awake();
}

void WorshipSelectItem::OnClick() { WorshipSignal::btnChangeSignal.Dispatch(heroId_); }

void WorshipSelectItem::Mark(bool chosen) {
    if (Engine::GameObject* light = GetGameObject()->FindChild("selectLight")) light->SetActive(chosen);
}

// Stores the id before drawing, since updateView and the click handlers read heroId_ and not a
// parameter.
void WorshipSelectItem::setNum(int position, int heroId) {
    index_ = position;
    heroId_ = heroId;
    updateView();
}

void WorshipSelectItem::updateView() {
    WorshipManager* m = manager ? manager : WorshipManager::instance;
    if (!m) return;
    // On a refill the mark follows the hero stored in the model, not the last click.
    Mark(static_cast<std::uint32_t>(heroId_) == m->model().heroId);
    if (const auto hero = m->createHero(heroId_)) {
        // The head's picture stays hidden until the cell has a hero to show.
        if (auto* head = GetGameObject()->GetComponentAt<CommonUI::HeadIcon>("headIcon")) {
            head->source(hero->head);
            if (Engine::GameObject* picture = head->GetGameObject()->FindChild("heroImage"))
                picture->SetActive(true);
        }
        Engine::GameObject* name = GetGameObject()->FindChild("heroName");
        if (auto* label = name ? name->GetComponent<Engine::UILabel>() : nullptr) label->text(hero->name);
    }
    // Goods slots get their own handler so that a click on them also picks the hero. It is
    // assigned, not added, so repeated updates do not stack handlers on a slot.
    for (Engine::GameObject* slot :
         ShowGoods(GetGameObject()->FindChild("goods"), m->getGoodsId(heroId_), *m))
        Engine::UIEventListener::Get(slot)->onClick = {[this](Engine::GameObject*) { OnClick(); }, this,
                                                       "OnGoodsClick"};
}

} // namespace Vek::Module::Worship
