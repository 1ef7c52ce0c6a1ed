/*
 * Runs the hero selection: Awake builds a fixed set of cells, initData fills them on show, and
 * selectBtn confirms. Clicks arrive by way of btnChangeSignal, not from the cells directly, and
 * the mediator passes them to btnState.
 */
#include "activities/shop/events/WorshipSelectPanelView.h"

#include "activities/shop/events/WorshipManager.h"
#include "activities/shop/events/WorshipSelectItem.h"
#include "activities/shop/events/WorshipSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

namespace Vek::Module::Worship {

WorshipSelectPanelView::WorshipSelectPanelView() = default;
WorshipSelectPanelView::WorshipSelectPanelView(const WorshipSelectPanelView& other)
    : CloneableComponent(other) {}
WorshipSelectPanelView::~WorshipSelectPanelView() = default;

WorshipSelectPanelMediator::WorshipSelectPanelMediator(WorshipSelectPanelView& view)
    : listener_(WorshipSignal::btnChangeSignal.AddListener([&view](int id) { view.btnState(id); })) {}

// The listener holds a reference to the view, so it must be removed while the view still exists.
WorshipSelectPanelMediator::~WorshipSelectPanelMediator() {
    WorshipSignal::btnChangeSignal.RemoveListener(listener_);
}

WorshipManager* WorshipSelectPanelView::Manager() const {
    return manager ? manager : WorshipManager::instance;
}

// Cells are created once here and reused by each later initData, which only changes their content.
void WorshipSelectPanelView::Awake() {
    Engine::GameObject* grid = GetGameObject()->FindChild("gridContainer");
    Engine::GameObject* cellTemplate = GetGameObject()->FindChild("selectItem");
    if (grid && cellTemplate) {
        for (int i = 0; i < kCells; ++i) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, grid);
            copy->SetActive(true);
            copy->SetName(std::to_string(i));
            // Stacks the cells downwards in steps of 138: y is 280, 142 and 4 for cells 0, 1 and
            // 2.
            copy->SetLocalPosition({125, 280.f - 138.f * static_cast<float>(i), 0});
            copy->SetLocalEulerAngles({});
            copy->SetLocalScale({1, 1, 1});
            if (auto* cell = copy->GetComponent<WorshipSelectItem>()) itemArr_.push_back(cell);
        }
    }
    if (Engine::GameObject* confirm = GetGameObject()->FindChild("ConfirmBtn"))
        Engine::UIEventListener::Get(confirm)->onClick = {[this](Engine::GameObject*) { selectBtn(); }, this,
                                                          "selectBtn"};
    mediator_ = std::make_unique<WorshipSelectPanelMediator>(*this);
    OnDeferShow.Add([this] { initData(); });
    Window::Awake();
}

void WorshipSelectPanelView::OnDestroy() {
    mediator_.reset();
    Window::OnDestroy();
}

void WorshipSelectPanelView::initData() {
    WorshipManager* m = Manager();
    if (!m) return;
    heroIdList_ = m->parseWorshipConfig(static_cast<int>(m->model().stoneId));
    // Stops at the shorter list, so a group of five heroes fills three cells and a group of two
    // fills two.
    for (std::size_t i = 0; i < heroIdList_.size() && i < itemArr_.size(); ++i) {
        itemArr_[i]->manager = m;
        itemArr_[i]->setNum(static_cast<int>(i), heroIdList_[i]);
    }
}

// Marks by comparing every cell with the clicked id, which also takes the mark off the previous
// one.
void WorshipSelectPanelView::btnState(int heroId) {
    for (WorshipSelectItem* cell : itemArr_) cell->Mark(cell->heroId() == heroId);
    heroId_ = heroId;
}

void WorshipSelectPanelView::selectBtn() {
    WorshipManager* m = Manager();
    if (!m) return;
    // Zero means no hero has been clicked; the menu is closed directly then, as no reply will do
    // it.
    if (heroId_ != 0)
        m->send_Worship_GeemChange(heroId_);
    else if (m->ports.closeMenu)
        m->ports.closeMenu(kMenuId);
}

} // namespace Vek::Module::Worship
