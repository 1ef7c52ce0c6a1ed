/*
 * Pairs tab buttons with pages by child position and switches between them. Awake() builds the
 * pairs and RegisterTabs() gives each complete pair an index, stored both in the button's cell and
 * in the static page table. A click then walks that table, so the cells need no pointer to the
 * panel.
 */
#include "devtools/gm/DebugModuleView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

#include <algorithm>

namespace Vek::Module::DevTools {

std::map<int, Engine::GameObject*>& DebugModuleModel::viewDict() {
    static std::map<int, Engine::GameObject*> pages;
    return pages;
}

void DebugMenuButtonCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

void DebugMenuButtonCell::OnClick() const {
    // One pass both shows and hides: with id 1 and pages 0 to 2, page 1 is set active and the
    // others inactive.
    for (const auto& [index, page] : DebugModuleModel::viewDict())
        if (page) page->SetActive(index == id);
}

void DebugModuleView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* tabs = self->FindChild(kTabsPath);
    Engine::GameObject* pages = self->FindChild(kPagesPath);
    // The longer side sets the count, so a tab without a page, or the reverse, still gets an entry
    // with a null half, which RegisterTabs() reports.
    const std::size_t count = std::max(tabs ? tabs->ChildCount() : 0, pages ? pages->ChildCount() : 0);
    viewVOList.clear();
    for (std::size_t k = 0; k < count; ++k)
        viewVOList.push_back({tabs && k < tabs->ChildCount() ? tabs->Child(k) : nullptr,
                              pages && k < pages->ChildCount() ? pages->Child(k) : nullptr});
    RegisterTabs();
    if (Engine::GameObject* close = self->FindChild(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { OnCloseButtonClick(); },
                                                        this, "OnCloseButtonClick"};
}

void DebugModuleView::RegisterTabs() {
    for (std::size_t k = 0; k < viewVOList.size(); ++k) {
        const DebugViewVO& vo = viewVOList[k];
        if (!vo.button || !vo.view) {
            Core::Debugger::LogWarning("DebugModuleView : The VO is bad !");
            continue;
        }
        auto* cell = vo.button->GetComponent<DebugMenuButtonCell>();
        if (!cell) cell = vo.button->AddComponent<DebugMenuButtonCell>();
        // The id is the position in viewVOList, not a running count of good pairs: if pair 1 is
        // skipped, pair 2 keeps id 2.
        cell->id = static_cast<int>(k);
        DebugModuleModel::viewDict()[static_cast<int>(k)] = vo.view;
    }
}

void DebugModuleView::OnDestroy() {
    // Matched by page pointer, not by index, so entries that another panel has since put under the
    // same indices stay.
    std::erase_if(DebugModuleModel::viewDict(), [this](const auto& entry) {
        return std::ranges::any_of(viewVOList,
                                   [&entry](const DebugViewVO& vo) { return vo.view == entry.second; });
    });
}

void DebugModuleView::OnCloseButtonClick() { GetGameObject()->SetActive(false); }

} // namespace Vek::Module::DevTools
