/*
 * Runs the worship window: it builds the cards, hands them to the carousel and forwards clicks to
 * the manager's menu ports. Awake wires everything once, and from then on openPanel does the full
 * rebuild while updateData and changeHero refresh single cards. The card list is not kept here but
 * in the manager's model, so the window, the signals and the service look at the same cards. The
 * mediator turns the static worship signals into calls on the view and must go before the view
 * does.
 */
#include "activities/shop/events/WorshipPanelView.h"

#include "activities/shop/events/WorshipBtn.h"
#include "activities/shop/events/WorshipDrag.h"
#include "activities/shop/events/WorshipItem.h"
#include "activities/shop/events/WorshipManager.h"
#include "activities/shop/events/WorshipSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

namespace Vek::Module::Worship {

// Defaulted here rather than in the class body, because mediator_ points to a type that is only
// forward-declared at that point in the header.
WorshipPanelView::WorshipPanelView() = default;
// Copies the base part only: the copy starts with a null manager and no mediator, and both are
// filled by its own Awake.
WorshipPanelView::WorshipPanelView(const WorshipPanelView& other) : CloneableComponent(other) {}
WorshipPanelView::~WorshipPanelView() = default;

// Each lambda holds the view by reference, so the subscriptions may not outlive it; the view
// ensures this by owning the mediator. The signal's address is kept beside the listener so that
// Remove knows where to unsubscribe.
WorshipPanelMediator::WorshipPanelMediator(WorshipPanelView& view) {
    listeners_.emplace_back(&WorshipSignal::worshipSignal,
                            WorshipSignal::worshipSignal.AddListener([&view] { view.updateData(); }));
    listeners_.emplace_back(&WorshipSignal::selectSignal,
                            WorshipSignal::selectSignal.AddListener([&view] { view.changeHero(); }));
    listeners_.emplace_back(&WorshipSignal::worshipPassDay,
                            WorshipSignal::worshipPassDay.AddListener([&view] { view.openPanel(); }));
}

WorshipPanelMediator::~WorshipPanelMediator() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
}

void WorshipPanelView::Awake() {
    // A manager set before Awake wins over the shared instance.
    if (!manager) manager = WorshipManager::instance;
    OnDeferShow.Add([this] { openPanel(); });
    mediator_ = std::make_unique<WorshipPanelMediator>(*this);
    if (Engine::GameObject* button = GetGameObject()->FindChild("SelectBtn"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { openSelectPanel(); },
                                                         this, "openSelectPanel"};
    Window::Awake();
}

void WorshipPanelView::OnDestroy() {
    // Unsubscribes before the base tears the window down, so no signal can call into a window that
    // is half gone.
    mediator_.reset();
    Window::OnDestroy();
}

// Without a manager a static empty list is returned, which keeps the reference valid. Otherwise it
// is the live list, which openPanel empties and refills.
const std::vector<WorshipItem*>& WorshipPanelView::itemArr() const {
    static const std::vector<WorshipItem*> kNone;
    return manager ? manager->model().cellList : kNone;
}

void WorshipPanelView::openPanel() {
    Engine::GameObject* grid = GetGameObject()->FindChild("gridContainer");
    Engine::GameObject* cardTemplate = GetGameObject()->FindChild("worshipItem");
    Engine::GameObject* bar = GetGameObject()->FindChild("BtnBar");
    // Leaves before anything is destroyed, so a missing part keeps the old cards as they are. The
    // button bar is optional and not checked here.
    if (!manager || !grid || !cardTemplate) return;
    std::vector<WorshipItem*>& cards = manager->model().cellList;
    for (Engine::GameObject* child : grid->Children()) Engine::Object::DestroyImmediate(child);
    // The list holds raw pointers to components of the children just destroyed, so it must be
    // emptied with them.
    cards.clear();
    WorshipBtn* buttons = bar ? bar->GetComponent<WorshipBtn>() : nullptr;
    if (buttons) buttons->manager = manager;
    for (int type = 0; type < WorshipManager::kTypes; ++type) {
        const auto slot = static_cast<std::size_t>(type);
        Engine::GameObject* copy = Engine::Object::Instantiate(*cardTemplate, grid);
        copy->SetActive(true);
        const auto& pos = WorshipManager::posV[slot];
        const auto& scale = WorshipManager::scaV[slot];
        copy->SetLocalPosition({pos[0], pos[1], pos[2]});
        copy->SetLocalScale({scale[0], scale[1], scale[2]});
        copy->SetLocalEulerAngles({});
        copy->SetName(std::to_string(type));
        auto* card = copy->GetComponent<WorshipItem>();
        if (!card) continue;
        card->manager = manager;
        card->worshipBtn = buttons;
        // The index has to be set before the last loop, which reads it back to fill the card.
        card->index(type);
        cards.push_back(card);
    }
    // The carousel puts card i in slot i; the front card then drives the buttons.
    Engine::GameObject* area = GetGameObject()->FindChild("drags");
    if (auto* drags = area ? area->GetComponent<WorshipDrag>() : nullptr)
        drags->setData(cards);
    else
        for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->dragIndex(static_cast<int>(i));
    // Runs as a second pass because filling a card depends on its slot, and the slots are known
    // only once all cards are placed.
    for (WorshipItem* card : cards) card->setCardInitData(card->index());
}

void WorshipPanelView::updateData() {
    if (!manager) return;
    // A negative type turns into a huge unsigned value, so the one bounds check below rejects it
    // too: -1 is never less than the card count.
    const auto at = static_cast<std::size_t>(manager->model().curType);
    const std::vector<WorshipItem*>& cards = manager->model().cellList;
    if (at < cards.size()) cards[at]->updateCardData();
}

void WorshipPanelView::changeHero() {
    if (!manager) return;
    if (manager->ports.closeMenu) manager->ports.closeMenu(WorshipManager::kSelectMenu);
    const std::vector<WorshipItem*>& cards = manager->model().cellList;
    // The stone card is the third, at index 2, so the list needs at least three entries.
    if (cards.size() > 2) cards[2]->setThirdCardInitData();
}

void WorshipPanelView::openSelectPanel() {
    if (manager && manager->ports.openMenu) manager->ports.openMenu(WorshipManager::kSelectMenu);
}

} // namespace Vek::Module::Worship
