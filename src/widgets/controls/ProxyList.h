#pragma once
// The recycling list with one light proxy per record: every proxy is placed by the grid,
// but a proxy makes its heavy cell view only when it first becomes visible, and hides it
// again when it leaves the view. Proxies are never destroyed. A proxy out of view is
// inactive as well, so showing the list wakes the rows in view rather than every row of
// a long one; the first row and the last record stay active, as the scroll view measures
// the list's extent from its active widgets.

#include "engine/ui/UIWidget.h"
#include "widgets/controls/ProxyCells.h"
#include "widgets/controls/ProxyListBase.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <type_traits>

namespace Vek::Module::Widgets {

template <class TCellContainer, class TCell, class TItem>
class ProxyList : public ProxyListBase<TCellContainer, TItem> {
    static_assert(std::is_base_of_v<ProxyListCell<TCell, TItem>, TCellContainer>,
                  "proxies derive from ProxyListCell");

public:
    std::vector<TCellContainer*> cells;
    std::function<void(const TItem&)> OnClick;

    int cachedFrom() const { return cachedFrom_; }
    int cachedTo() const { return cachedTo_; }

    // Click handler for cell objects: reports the record of the clicked proxy's cell.
    void OnEvClick(Engine::GameObject* object) {
        if (!OnClick || !object) return;
        if (auto* proxy = object->GetComponent<TCellContainer>())
            if (TCell* cell = proxy->GetCell()) OnClick(cell->source());
    }

protected:
    void Configure() override {
        ProxyListBase<TCellContainer, TItem>::Configure();
        if (this->IsConfigured())
            this->ListenToClipMoves([this](Engine::UIPanel* panel) { OnPanelClipMove(panel); });
    }

    virtual void UpdateCells() {
        while (cells.size() < this->_items.size())
            cells.push_back(InstantiateUnder(*this->cellPrefab, this->container)
                                ->template GetComponent<TCellContainer>());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i < this->_items.size()) {
                cells[i]->source(this->_items[i]);
                cells[i]->GetGameObject()->SetActive(true);
            } else {
                cells[i]->GetGameObject()->SetActive(false);
            }
        }
        if (this->grid) this->grid->Reposition();
        // A range no view can have, so the new records are always laid out, also when
        // the view covers just the first row.
        cachedFrom_ = -1;
        cachedTo_ = -1;
        OnPanelClipMove(this->clipPanel);
    }

    // Shows the records laid out last once more without laying them out again: the view
    // is followed where it moved unreported, and the proxies in view draw their records
    // afresh, as a record may look different since; the others make nothing.
    void RedrawInView() {
        OnPanelClipMove(this->clipPanel);
        for (int i = std::max(cachedFrom_, 0); i <= std::min(cachedTo_, Count() - 1); ++i)
            cells[static_cast<std::size_t>(i)]->isVisible(true);
    }

    void OnPanelClipMove(Engine::UIPanel* panel) {
        if (!panel) return;
        const Engine::Vector4 region = panel->finalClipRegion();
        const float cw = this->grid->cellWidth;
        const float ch = this->grid->cellHeight;
        auto cell = [](float v) { return std::max(static_cast<int>(std::floor(v)), 0); };
        int from = 0;
        int to = 0;
        if (this->horizontal()) {
            from = cell((region.x - region.z / 2.f) / cw);
            to = cell((region.x + region.z / 2.f) / cw);
        } else {
            from =
                std::max(static_cast<int>(std::floor(-(region.y + region.w / 2.f) / ch)) * this->columns, 0);
            to = std::max(static_cast<int>(std::floor(-(region.y - region.w / 2.f) / ch)) * this->columns, 0);
        }
        if (from == cachedFrom_ && to == cachedTo_) return;
        const bool afterRebuild = cachedFrom_ < 0;
        const int oldFrom = cachedFrom_;
        const int oldTo = cachedTo_;
        cachedFrom_ = from;
        cachedTo_ = to;
        auto visible = [&](int i) { return from <= i && i <= to; };
        if (afterRebuild) {
            for (int i = 0; i < Count(); ++i) Show(i, visible(i));
            return;
        }
        // Every proxy outside the last range is already hidden, and every one inside it shows
        // its record: only the rows that leave or enter the view change, however long the list.
        for (int i = std::max(oldFrom, 0); i <= std::min(oldTo, Count() - 1); ++i)
            if (!visible(i)) Show(i, false);
        for (int i = from; i <= std::min(to, Count() - 1); ++i)
            if (!cells[static_cast<std::size_t>(i)]->isVisible()) Show(i, true);
    }

    void LateUpdate() override {
        if (!this->_invalidated || !this->IsConfigured()) return;
        this->_invalidated = false;
        UpdateCells();
    }

private:
    int Count() const { return static_cast<int>(cells.size()); }

    // Shows or hides proxy i's cell; a proxy past the records stays inactive, as the
    // rebuild left it.
    void Show(int i, bool visible) {
        TCellContainer* proxy = cells[static_cast<std::size_t>(i)];
        const int records = static_cast<int>(this->_items.size());
        const bool bounding = i < this->columns || i == records - 1;
        if (visible && i < records) proxy->GetGameObject()->SetActive(true);
        proxy->isVisible(visible);
        if (!visible && i < records) proxy->GetGameObject()->SetActive(bounding);
    }

    int cachedFrom_ = 0;
    int cachedTo_ = 0;
};

// The ready-made list over plain object records: its cell reports each new record.
class CellProxy : public Engine::CloneableComponent<CellProxy>, public ISource<std::any> {
public:
    std::function<void(const std::any& oldSource, const std::any& newSource)> OnSourceChange;

    // An empty value is ignored; any other is stored and reported, even the same one again.
    void source(const std::any& value) override {
        if (!value.has_value()) return;
        std::any old = source_;
        source_ = value;
        if (OnSourceChange) OnSourceChange(old, source_);
    }
    const std::any& source() const override { return source_; }

private:
    std::any source_;
};

class CellContainer : public Engine::CloneableComponent<CellContainer, ProxyListCell<CellProxy, std::any>> {};

class SimpleProxyList : public ProxyList<CellContainer, CellProxy, std::any> {};

} // namespace Vek::Module::Widgets
