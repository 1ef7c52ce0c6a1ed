/*
 * Runs a bar of tabs and passes their selections on to one OnSelectHandler. InitTabButtonList
 * either enables and subscribes to the tabs already listed or, when there are none, has
 * RestTablist build them from the texts. SetSelect does not touch a tab directly: it dispatches
 * the shared signal, and the selected tab then reports back through its subscription.
 */
#include "widgets/controls/TabButtonList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "widgets/controls/CommonUISignal.h"
#include "widgets/controls/ListSupport.h"
#include "widgets/controls/TabButton.h"

namespace Vek::Module::Widgets {

using Engine::GameObject;

void TabButtonList::Awake() {
    // With a template tab set, the list stays empty, which makes InitTabButtonList build the tabs.
    if (buttonList.empty() && !prefab_TabButtonRed1)
        buttonList = GetGameObject()->GetComponentsInChildren<TabButton>(true);
    MView::Awake();
}

void TabButtonList::RemapReferences(const Engine::CloneMap& map) {
    prefab_TabButtonRed1 = map.Map(prefab_TabButtonRed1);
    tabContainer = map.Map(tabContainer);
    for (TabButton*& tab : buttonList) tab = map.Map(tab);
    // The copy's tabs carry no subscription of the original's.
    subscriptions_.clear();
}

void TabButtonList::InitTabButtonList() {
    if (buttonList.empty()) {
        RestTablist();
        return;
    }
    for (TabButton* tab : buttonList) {
        tab->OnEnableChange(true);
        Subscribe(tab);
    }
}

void TabButtonList::Subscribe(TabButton* tab) {
    // An earlier handler on the same tab is removed first; otherwise a second InitTabButtonList
    // would report each selection twice.
    if (auto found = subscriptions_.find(tab); found != subscriptions_.end())
        tab->OnSelectHandler.Remove(found->second);
    subscriptions_[tab] = tab->OnSelectHandler.Add([this](int selected) {
        if (OnSelectHandler) OnSelectHandler(selected);
    });
}

void TabButtonList::RestTablist() {
    if (!tabContainer || !prefab_TabButtonRed1) return;
    GameObject* holder = tabContainer->GetGameObject();
    // The template tab is named here because the copies below are made from it.
    DestroyChildren(holder, prefab_TabButtonRed1->GetGameObject());
    buttonList.clear();
    // The keys point to the old tabs, so they must go along with them.
    subscriptions_.clear();
    int offset = 0;
    for (std::size_t i = 0; i < tabTextList.size(); ++i) {
        GameObject* copy = AddChildCopy(*prefab_TabButtonRed1->GetGameObject(), holder);
        copy->SetActive(true);
        copy->SetLocalPosition({0.f, -static_cast<float>(offset), 0.f});
        auto* tab = copy->GetComponent<TabButton>();
        if (tab->label) tab->label->text(tabTextList[i]);
        // Ids are the positions in tabTextList, starting at 0.
        tab->id = static_cast<int>(i);
        Subscribe(tab);
        buttonList.push_back(tab);
        tabContainer->width(tab->MWidth());
        offset += tab->MHeight() + gap;
        // The gap after the last tab is not counted. Three tabs 60 high with a gap of 20 sit at 0,
        // -80 and -160, and the height ends at 220.
        tabContainer->height(offset - gap);
    }
    if (Engine::UIWidget* own = MWidget()) own->SetDimensions(tabContainer->width(), tabContainer->height());
}

TabButton* TabButtonList::Find(int tabId) const {
    for (TabButton* tab : buttonList)
        if (tab->id == tabId) return tab;
    return nullptr;
}

void TabButtonList::SetSelect(int tabId) {
    for (TabButton* tab : buttonList) {
        // An id that is unknown, disabled or already selected sends no signal.
        if (tab->id == tabId && tab->IsTabEnable() && !tab->IsTabSelect()) {
            CommonUISignal::tabButtonSelectSignal().Dispatch(tabId);
            return;
        }
    }
}

void TabButtonList::SetToggleEnable(int tabId, bool enable, std::function<void(int)> onDisabledClick) {
    if (TabButton* tab = Find(tabId)) tab->OnEnableChange(enable, std::move(onDisabledClick));
}

} // namespace Vek::Module::Widgets
