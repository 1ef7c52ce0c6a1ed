/*
 * Connects the bond list to the rest of the hero window's bonds tab. Awake finds the parts, hands
 * the list its cell template and listens for its selection. resetHero gives the hero to the list,
 * and the list's selection comes back through setSelected to the description and the diagram.
 */
#include "heroes/window/YokePanel.h"

#include "engine/scene/GameObject.h"
#include "heroes/bonds/YokeVO.h"
#include "heroes/window/HeroSelectPanel.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/YokeViews.h"
#include "widgets/icons/HeadIcon.h"

namespace Vek::Module::Hero {

void YokePanel::Awake() {
    HeroSetView::Awake();
    Engine::GameObject* self = GetGameObject();
    scrollView = self->GetComponentAt<YokeScrollView>(kListPath);
    yokeContainer = self->GetComponentAt<YokeTypeContainer>(kContainerPath);
    if (YokeScrollView* list = scrollView.Get()) {
        list->item = self->FindChild(kCellPath);
        toggled_ = Engine::Subscription(
            &list->OnToggleHandler,
            list->OnToggleHandler.AddListener([this](YokeVO* bond) { setSelected(bond); }));
    }
    // The diagram passes this picker on to its slots, which open it with their candidates.
    if (YokeTypeContainer* diagram = yokeContainer.Get())
        diagram->heroSelectPanel = self->GetComponentAt<HeroSelectPanel>(kPickerPath);
}

void YokePanel::OnDestroy() {
    toggled_.Remove();
    shown_.reset();
    HeroSetView::OnDestroy();
}

void YokePanel::resetHero(HeroInfoPtr value) {
    shown_ = std::move(value);
    if (auto* head = GetGameObject()->GetComponentAt<CommonUI::HeadIcon>("headIcon")) head->source(shown_);
    if (YokeScrollView* list = scrollView.Get()) list->setHero(shown_);
}

void YokePanel::SetSelect(int bondId) {
    if (YokeScrollView* list = scrollView.Get()) list->SetSelect(bondId);
}

void YokePanel::setSelected(YokeVO* bond) {
    selectedVO_ = bond;
    // Closed first, as its candidates were gathered for a member of the bond shown before. A null
    // bond keeps the old description but unbinds the diagram's slots.
    if (auto* picker = GetGameObject()->GetComponentAt<HeroSelectPanel>(kPickerPath)) picker->Close();
    if (bond) SetLabel(GetGameObject(), "description", Text(kDescriptionText) + bond->config().description());
    if (YokeTypeContainer* diagram = yokeContainer.Get()) diagram->setYokeVO(bond);
}

} // namespace Vek::Module::Hero
