#pragma once
// What both recycling lists share: the records, the proxy template, the grid that sizes
// the slots, the clipping panel that scrolls them, and the set-up that finds them.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "widgets/controls/ListSupport.h"

#include <utility>
#include <vector>

namespace Vek::Module::Widgets {

template <class TCellContainer, class TItem>
class ProxyListBase : public Engine::Component {
public:
    Engine::GameObject* cellPrefab = nullptr;
    Engine::UIGrid* grid = nullptr;
    Engine::UIPanel* clipPanel = nullptr;
    Engine::GameObject* container = nullptr;
    int columns = 1;

    virtual void source(std::vector<TItem> items) {
        _items = std::move(items);
        _invalidated = true;
    }
    virtual const std::vector<TItem>& source() const { return _items; }

    bool IsConfigured() const { return configured_; }

protected:
    void Start() override { Configure(); }
    // The panel may go first (it often sits on the same object): only a live one is told.
    void OnDestroy() override {
        if (Engine::UIPanel* panel = subscribed_.Get()) panel->onClipMove = {};
    }

    virtual void Configure() {
        Engine::GameObject* self = GetGameObject();
        if (!cellPrefab) {
            auto* found = self->GetComponentInChildren<TCellContainer>(false);
            if (!found) {
                LogListError("Miss cellPrefab !");
                return;
            }
            cellPrefab = found->GetGameObject();
        }
        if (!grid) grid = self->GetComponentInChildren<Engine::UIGrid>(true);
        cellPrefab->SetActive(false);
        if (grid) grid->hideInactive = true;
        if (!container) container = grid ? grid->GetGameObject() : self;
        if (!clipPanel) clipPanel = self->GetComponent<Engine::UIPanel>();
        if (!grid || !clipPanel) {
            LogListError("A recycling list needs a grid and a clipping panel");
            return;
        }
        configured_ = true;
    }

    // Subscribes to the panel's scrolling, which only soft-clipping panels report.
    template <class Handler>
    void ListenToClipMoves(Handler handler) {
        if (clipPanel->clipping != Engine::UIPanel::Clipping::SoftClip) return;
        clipPanel->onClipMove =
            Engine::UIDelegate<Engine::UIPanel*>(std::move(handler), this, "OnPanelClipMove");
        subscribed_ = clipPanel;
    }

    bool horizontal() const { return grid->arrangement == Engine::UIGrid::Arrangement::Horizontal; }

    std::vector<TItem> _items;
    bool _invalidated = false;

private:
    bool configured_ = false;
    Engine::Ref<Engine::UIPanel> subscribed_;
};

} // namespace Vek::Module::Widgets
