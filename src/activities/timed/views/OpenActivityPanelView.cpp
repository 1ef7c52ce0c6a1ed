/*
 * Fills the activity window: builds one tab per activity of the window's group and shows the
 * selected one's body through the factory. On show, openPanel rebuilds the tabs and selects one. A
 * click travels from the tab through OpenActSignal::clickSignal to clickStateFun, which hands the
 * activity to the matching tab, whose setData asks the factory for the body. The receive signal
 * runs the same setData again with isCreate false. currId, the id of the shown activity, ties
 * these steps together: it stops a repeated selection and filters out updates that concern another
 * activity.
 */
#include "activities/timed/views/OpenActivityPanelView.h"

#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/ActFactory.h"
#include "activities/timed/views/TurnTableView.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/MenuManager.h"

#include <set>

namespace Vek::Module::Activity {
namespace {

constexpr int kOldFirstTopUp = 600, kNewFirstTopUp = 601, kVipOnlyLogic = 30;

// Climbs from the tab, itself included, to the nearest object that carries the window's component
// and takes the factory under it. The result is null for a tab outside such a window, so callers
// must check it.
ActFactory* FactoryOf(Engine::GameObject* tab) {
    Engine::GameObject* root = tab;
    while (root && !root->GetComponent<OpenActivityPanelView>()) root = root->Parent();
    Engine::GameObject* factory = root ? RowView::Find(root, "Factory") : nullptr;
    return factory ? factory->GetComponent<ActFactory>() : nullptr;
}

// Null both while there is no config manager and for an id without a title row.
OpenActConfigPtr TitleOf(int id) {
    const OpenActConfigManager* configs = OpenActConfigManager::instance;
    if (!configs) return nullptr;
    const auto it = configs->titleDic.find(id);
    return it == configs->titleDic.end() ? nullptr : it->second;
}

} // namespace

// Walks model.list first and then actDic, so listed activities keep their order and unlisted ones
// follow. With list 5, 3, 5, 8 and actDic holding 3, 5 and 9, the order is 5, 3, 9: the second 5
// is a repeat and 8 has no entry.
std::vector<OpenActPtr> TabActivities(const OpenActModel& model, int tabGroup, int vipLevel) {
    std::vector<OpenActPtr> ordered;
    std::set<int> seen;
    auto take = [&](int id) {
        const auto it = model.actDic.find(id);
        // The object comes from actDic even for an id read from the list.
        if (it != model.actDic.end() && seen.insert(id).second) ordered.push_back(it->second);
    };
    for (const OpenActPtr& act : model.list) take(act->id);
    for (const auto& [id, act] : model.actDic) take(id);
    std::vector<OpenActPtr> tabs;
    // Looked up in the whole dictionary, not in the tab group, so 601 displaces 600 even when 601
    // itself is filtered out below.
    const bool hasNewFirstTopUp = model.actDic.contains(kNewFirstTopUp);
    for (const OpenActPtr& act : ordered) {
        if (act->id == kOldFirstTopUp && hasNewFirstTopUp) continue;
        if (act->typeId == kVipOnlyLogic && vipLevel < 1) continue;
        // An activity without a title row passes, whatever group was asked for.
        if (act->config && act->config->tabType != tabGroup) continue;
        tabs.push_back(act);
    }
    return tabs;
}

// ---- tab ----

void OpenActTitleItem::Awake() {
    RowView::OnClick(
        GetGameObject(), "", [this] { clickTitle(); }, this, "clickTitle");
}

void OpenActTitleItem::setId(int id, int iconId, int mark) {
    // Zero keeps the id the tab already has.
    if (id != 0) titleId = id;
    configVO = TitleOf(titleId);
    RowView::SetSprite(GetGameObject(), "icon", "T_Act_Icon" + std::to_string(iconId));
    if (Engine::GameObject* icon = RowView::Find(GetGameObject(), "icon"))
        if (auto* sprite = icon->GetComponent<Engine::UISprite>()) sprite->MakePixelPerfect();
    // Without a title row the id itself serves as the tab's name.
    RowView::SetText(GetGameObject(), "Name", configVO ? configVO->act_name : std::to_string(titleId));
    freshMarkPoint(mark);
}

// Takes CalcMarkPoint's result as a number. The two points exclude each other, and a value other
// than 1 or 2 hides both.
void OpenActTitleItem::freshMarkPoint(int mark) {
    RowView::SetShown(GetGameObject(), "red_point", mark == 1);
    RowView::SetShown(GetGameObject(), "new_point", mark == 2);
}

// Draws the activity's body as well as the tab's marks. isCreate goes on to the factory: true from
// a selection, false from an update of the activity already shown. A null activity still refreshes
// configVO from titleId, then stops.
void OpenActTitleItem::setData(OpenActPtr vo, bool isCreate) {
    actVO = std::move(vo);
    configVO = TitleOf(actVO ? actVO->id : titleId);
    if (!configVO || !actVO) return;
    if (ActFactory* factory = FactoryOf(GetGameObject())) factory->CreateModule(isCreate, actVO, configVO);
    freshMarkPoint(static_cast<int>(OpenActModel::CalcMarkPoint(actVO->redState, actVO->newState)));
}

void OpenActTitleItem::clickTitle() {
    if (titleId == 0) return;
    // Sent before the title check, so the window hears of the click even when this tab has no
    // title row.
    OpenActSignal::clickSignal.Dispatch(titleId);
    if (!configVO) {
        Core::Debugger::LogError("openacttitleitem _config = null");
        return;
    }
    if (OpenActModel* model = OpenActModel::instance) {
        model->cleanNewPoint(titleId);
        // The marks are worked out from the model's entry after cleanNewPoint, not from actVO,
        // which stays null until the tab is first given its data.
        if (const auto it = model->actDic.find(titleId); it != model->actDic.end())
            freshMarkPoint(
                static_cast<int>(OpenActModel::CalcMarkPoint(it->second->redState, it->second->newState)));
    }
}

void OpenActTitleItem::setSelect(bool selected) {
    RowView::SetShown(GetGameObject(), "act_select", selected);
}

// ---- window ----

void OpenActivityPanelView::Awake() {
    if (!model) model = OpenActModel::instance;
    // Each listener captures this, so its signal is stored beside the listener id for OnDestroy to
    // detach it.
    listeners_.emplace_back(&OpenActSignal::clickSignal,
                            OpenActSignal::clickSignal.AddListener([this](int id) { clickStateFun(id); }));
    listeners_.emplace_back(&OpenActSignal::receiveSignal,
                            OpenActSignal::receiveSignal.AddListener([this] { updateData(); }));
    // The turntable's draw and the freeing of its buttons reach its body while it is shown.
    listeners_.emplace_back(&OpenActSignal::turnTableSignal,
                            OpenActSignal::turnTableSignal.AddListener([this] { onTurnTable(); }));
    listeners_.emplace_back(
        &OpenActSignal::turnTableClickSignal,
        OpenActSignal::turnTableClickSignal.AddListener([this] { turnTableClickSignal(); }));
    OnDeferShow.Add([this] { openPanel(); });
    // The warning tip this window may have opened goes with it; on hiding rather than on
    // destruction, when the menu manager may already be gone (program shutdown).
    OnDeferHide.Add([this] {
        if (menuManager) menuManager->CloseMenu(kWarnTipMenu);
    });
    Window::Awake();
}

// Judged by the title row of currId, so a turntable body that exists in the factory is not
// returned while another activity is selected.
TurnTableView* OpenActivityPanelView::ShownTurnTable() {
    const OpenActConfigPtr title = TitleOf(currId);
    if (!title || static_cast<ActType>(title->bottomType) != ActType::TurnTable) return nullptr;
    Engine::GameObject* body = RowView::Find(
        GetGameObject(), std::string("Factory/") + std::string(BodyObjectOf(ActType::TurnTable)));
    return body ? body->GetComponent<TurnTableView>() : nullptr;
}

void OpenActivityPanelView::onTurnTable() {
    if (TurnTableView* wheel = ShownTurnTable()) wheel->updateData();
}

void OpenActivityPanelView::turnTableClickSignal() {
    if (TurnTableView* wheel = ShownTurnTable()) wheel->isClick = true;
}

void OpenActivityPanelView::OnDestroy() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    Window::OnDestroy();
}

// Only the first value counts, and only as an int: any_cast on a pointer yields null for another
// type, which leaves the group as it was. The group takes effect when openPanel next builds the
// tabs.
void OpenActivityPanelView::SetParameters(UI::Parameters values) {
    if (!values || values->empty()) {
        Core::Debugger::LogError("Activity Setparameters : pa == null");
    } else if (const int* group = std::any_cast<int>(&values->front())) {
        OpenActType = *group;
    }
    Window::SetParameters(std::move(values));
}

void OpenActivityPanelView::addItem() {
    Engine::GameObject* titleScrollView = RowView::Find(GetGameObject(), "Tabs");
    Engine::GameObject* grid = titleScrollView ? RowView::Find(titleScrollView, "Grid") : nullptr;
    Engine::GameObject* tab = titleScrollView ? RowView::Find(titleScrollView, "TabTemplate") : nullptr;
    // Cleared before the early return and before the old tabs are destroyed, so the list keeps no
    // pointer to a dead tab.
    titleList_.clear();
    if (!grid || !tab || !model) return;
    for (Engine::GameObject* child : grid->Children()) Engine::Object::DestroyImmediate(child);
    int n = 0;
    for (const OpenActPtr& act : TabActivities(*model, OpenActType, model->ports.vipLevel())) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*tab, grid);
        copy->SetName(std::to_string(n));
        copy->SetActive(true);
        // Tabs run downwards: y is 175 for the first, 32 for the second and -111 for the third.
        copy->SetLocalPosition({0.f, kTabTop - kTabStep * static_cast<float>(n), 0.f});
        auto* item = copy->GetComponent<OpenActTitleItem>();
        if (!item) item = copy->AddComponent<OpenActTitleItem>();
        item->setId(act->id, act->iconId,
                    static_cast<int>(OpenActModel::CalcMarkPoint(act->redState, act->newState)));
        titleList_.push_back(item);
        ++n;
    }
}

void OpenActivityPanelView::openPanel() {
    addItem();
    // Forgets the last selection; otherwise clickStateFun would return at once for the same id and
    // the newly made tab would get neither its frame nor its body.
    currId = 0;
    if (titleList_.empty() || !model) return;
    const bool known = std::any_of(titleList_.begin(), titleList_.end(), [this](const OpenActTitleItem* tab) {
        return tab->titleId == model->SelectTitleId;
    });
    // A remembered selection survives reopening only if it still has a tab here; otherwise the
    // first tab takes over.
    if (!known) model->SelectTitleId = titleList_.front()->titleId;
    clickStateFun(model->SelectTitleId);
}

void OpenActivityPanelView::clickStateFun(int id) {
    if (id == currId || !model) return;
    currId = id;
    for (OpenActTitleItem* tab : titleList_) {
        const bool selected = tab->titleId == id;
        tab->setSelect(selected);
        if (!selected) continue;
        // An id missing from actDic moves the selection frame but leaves the body as it was.
        if (const auto it = model->actDic.find(id); it != model->actDic.end()) tab->setData(it->second, true);
    }
}

void OpenActivityPanelView::updateData() {
    if (!model || !model->hadBuyActVo || currId != model->hadBuyActVo->id) return;
    for (OpenActTitleItem* tab : titleList_)
        if (tab->titleId == currId) tab->setData(model->hadBuyActVo, false);
}

} // namespace Vek::Module::Activity
