/*
 * A change of records makes LateUpdate rebuild the ring through UpdateCells, which asks for a
 * layout; Update then runs Layout, which sorts the proxies, places them and binds their records.
 * After a layout, LateUpdate passes every roller the display id its predecessor had. The steps
 * share cells, rollers_ and the _ids snapshot, and cachedFrom_ at -1 marks a ring that has not
 * been laid out yet.
 */
#pragma once
// The recycling list for long arrays: a ring of a few proxies, just enough to cover the
// view plus spares, moved and refilled as the view scrolls, and a thin placeholder that
// gives the scroll view the length of the whole list. Scroll events only raise a flag;
// the layout runs once per frame and only when the visible index range changed.

#include "engine/ui/UIWidget.h"
#include "widgets/controls/ProxyCells.h"
#include "widgets/controls/ProxyListBase.h"
#include "widgets/controls/Roller.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <type_traits>

namespace Vek::Module::Widgets {

template <class TCellContainer, class TCell, class TItem>
class CommonProxyList : public ProxyListBase<TCellContainer, TItem> {
    static_assert(std::is_base_of_v<CommonProxyListCell<TCell, TItem>, TCellContainer>,
                  "ring proxies derive from CommonProxyListCell");
    using Base = ProxyListBase<TCellContainer, TItem>;

public:
    std::vector<TCellContainer*> cells;
    Engine::UIWidget* placeholder = nullptr;

    CommonProxyList() = default;
    // A copy (a window template's clone) keeps the set-up but no ring: it builds its own
    // proxies on its first layout.
    CommonProxyList(const CommonProxyList& other) : Base(other) {}

    int cachedFrom() const { return cachedFrom_; }
    int cachedTo() const { return cachedTo_; }
    bool isH() const { return isH_; }
    const std::vector<std::unique_ptr<Roller>>& rollers() const { return rollers_; }

protected:
    void Configure() override {
        Base::Configure();
        // The base set-up can fail, and everything below needs its panel and grid.
        if (!this->IsConfigured()) return;
        if (!placeholder) {
            Engine::GameObject* holder =
                Engine::GameObject::Create("placeholderWidget", this->clipPanel->GetGameObject());
            // Starting at the grid's position with a top-left pivot, the placeholder grows right
            // and down over the same area as the cells.
            holder->SetLocalPosition(this->grid->GetGameObject()->LocalPosition());
            holder->SetLayer(this->GetGameObject()->Layer());
            placeholder = holder->AddComponent<Engine::UIWidget>();
            placeholder->pivot(Engine::Pivot::TopLeft);
        }
        isH_ = this->horizontal();
        // Layout subtracts this step, hence the signs: with a cell height of 80 the proxies go to
        // 0, -80, -160, while a horizontal list moves right.
        cellV_ = isH_ ? Engine::Vector3{-this->grid->cellWidth, 0.f, 0.f}
                      : Engine::Vector3{0.f, this->grid->cellHeight, 0.f};
        // Layout works with the size measured here; ProxyCount asks the panel again at each
        // rebuild.
        const Engine::Vector2 view = this->clipPanel->GetViewSize();
        finalClipRegionW_ = view.x;
        finalClipRegionH_ = view.y;
        this->ListenToClipMoves([this](Engine::UIPanel*) { _clipMoveUp = true; });
    }

    // Binds one record to one proxy; an absent record changes nothing.
    virtual void resetSource(TCellContainer* proxy, const TItem* record) {
        if (!record) return;
        // The record is bound before the proxy is shown, so it does not appear with its previous
        // content.
        proxy->source(*record);
        proxy->GetGameObject()->SetActive(true);
        proxy->isVisible(true);
    }

    virtual void UpdateCells() {
        cachedTo_ = 0;
        // Layout never computes a from below 0, so -1 makes the next one run in full even if the
        // view has not moved.
        cachedFrom_ = -1;
        _ids.clear();
        for (TCellContainer* proxy : cells) {
            // The proxy lets go of its roller first, because rollers_.clear() below frees it.
            proxy->roller(nullptr);
            proxy->GetGameObject()->SetActive(false);
            Engine::Object::Destroy(proxy->GetGameObject());
        }
        cells.clear();

        const int count = ProxyCount();
        rollers_.clear();
        for (int k = 0; k < count; ++k) rollers_.push_back(std::make_unique<Roller>(k));
        // Each roller starts with the display id k - 1, and both ends are then set to -1: six
        // rollers hold -1, 0, 1, 2, 3, -1. The prev links close into a ring, roller 0 following
        // the last.
        for (int k = 1; k < count; ++k) {
            rollers_[k]->prev = rollers_[k - 1].get();
            rollers_[k]->displayId(k - 1);
        }
        rollers_[0]->displayId(-1);
        rollers_[0]->prev = rollers_[count - 1].get();
        rollers_[count - 1]->displayId(-1);

        for (int k = 0; k < count; ++k) {
            Engine::GameObject* copy = AddChildCopy(*this->cellPrefab, this->container);
            auto* proxy = copy->template GetComponent<TCellContainer>();
            rollers_[k]->next = rollers_[(k + 1) % count].get();
            proxy->roller(rollers_[k].get());
            cells.push_back(proxy);
            _ids[k] = rollers_[k]->displayId();
        }
        // Layout later moves proxies along the scroll axis only, so their position across it comes
        // from here.
        if (this->grid) this->grid->Reposition();
        _clipMoveUp = true;
    }

    void Update() override {
        if (!_clipMoveUp || !this->IsConfigured()) return;
        // Cleared before Layout, so a move reported during it still counts for the next frame.
        _clipMoveUp = false;
        Layout();
    }

    void LateUpdate() override {
        if (!this->IsConfigured()) return;
        if (this->_invalidated) {
            this->_invalidated = false;
            UpdateCells();
        }
        if (_displayIdChange) {
            // After a rebuild in this same call the ids are fresh and must not be shifted, so the
            // pending change is just dropped. Otherwise all rollers read the snapshot, as shifting
            // in place would overwrite values still needed: -1, 0, 1, 2, 3, -1 becomes -1, -1, 0,
            // 1, 2, 3.
            if (cachedFrom_ != -1)
                for (const auto& roller : rollers_) roller->displayId(_ids[roller->prev->id()]);
            _displayIdChange = false;
        }
    }

    // Display ids by roller id, as they stood before the next shift.
    std::map<int, int> _ids;
    bool _clipMoveUp = false;
    bool _displayIdChange = false;
    Engine::Vector2 _clipOffset{};

private:
    // Enough proxies to cover the view, plus spares for the slots entering and leaving it.
    int ProxyCount() {
        const auto items = static_cast<float>(this->_items.size());
        const bool centred = this->grid->pivot == Engine::Pivot::Center;
        float ratio = 0.f;
        if (placeholder) {
            const Engine::Vector2 view = this->clipPanel->GetViewSize();
            if (isH_) {
                const float half = centred ? this->grid->cellWidth / 2.f : 0.f;
                placeholder->SetDimensions(static_cast<int>(std::floor(this->grid->cellWidth * items - half)),
                                           20);
                ratio = view.x / this->grid->cellWidth;
            } else {
                const float half = centred ? this->grid->cellHeight / 2.f : 0.f;
                placeholder->SetDimensions(
                    20, static_cast<int>(std::floor(this->grid->cellHeight * items - half)));
                ratio = view.y / this->grid->cellHeight;
            }
        }
        // Rounding up adds nothing to a whole ratio, so that case gets one more: a view of 400
        // over cells of 100 gives 4 + 3 + 1 = 8, and a view of 450 gives 5 + 3 = 8.
        const bool whole = std::floor(ratio) == ratio;
        return static_cast<int>(std::ceil(ratio)) + 3 + (whole ? 1 : 0);
    }

    void Layout() {
        const Engine::Vector2 offset = this->clipPanel->clipOffset();
        _clipOffset = offset;
        const float cw = this->grid->cellWidth;
        const float ch = this->grid->cellHeight;
        int from = 0;
        int to = 0;
        if (isH_) {
            from = std::max(static_cast<int>(std::floor(offset.x / cw)), 0);
            to = std::max(static_cast<int>(std::floor((finalClipRegionW_ + offset.x) / cw)), 0);
        } else {
            // Scrolling down makes offset.y negative. At -250 with cells of 100, a view of 450 and
            // one column, from is 2 and to is 7. Pulling the list past its start would give a
            // negative row, which is raised to 0.
            from = std::max(static_cast<int>(std::floor(-offset.y / ch)) * this->columns, 0);
            to = std::max(static_cast<int>(std::floor((finalClipRegionH_ - offset.y) / ch)) * this->columns,
                          0);
        }
        if (from == cachedFrom_ && to == cachedTo_) return;
        _displayIdChange = true;
        // Puts the proxy with the lowest sort id in front; it takes record from, and the rest
        // follow in order.
        std::stable_sort(cells.begin(), cells.end(), [](TCellContainer* a, TCellContainer* b) {
            return a->roller()->sortId() < b->roller()->sortId();
        });
        if (!cells.empty()) {
            Engine::GameObject* first = cells.front()->GetGameObject();
            Engine::Vector3 pos = first->LocalPosition();
            // Only the scroll axis is set: with from at 2 and cells of 100 the first proxy sits at
            // y = -200 and the next is placed at -300.
            if (isH_)
                pos.x = cw * static_cast<float>(from);
            else
                pos.y = -(ch * static_cast<float>(from));
            first->SetLocalPosition(pos);
        }
        const std::size_t itemCount = this->_items.size();
        // With 8 proxies and 5 records some can never be needed, so they are deactivated as well.
        // Otherwise a proxy past the end of the list is only made invisible, as scrolling back
        // will use it again.
        const bool surplus = cells.size() > itemCount;
        Engine::Vector3 placed =
            cells.empty() ? Engine::Vector3{} : cells.front()->GetGameObject()->LocalPosition();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            TCellContainer* proxy = cells[i];
            Roller* roller = proxy->roller();
            const std::size_t record = static_cast<std::size_t>(from) + i;
            if (roller->isIdle() || record >= itemCount) {
                proxy->isVisible(false);
                if (surplus) proxy->GetGameObject()->SetActive(false);
            } else {
                if (i > 0) {
                    placed = placed - cellV_;
                    proxy->GetGameObject()->SetLocalPosition(placed);
                }
                resetSource(proxy, &this->_items[record]);
            }
            // Taken before any display id changes; LateUpdate shifts from these values.
            _ids[roller->id()] = roller->displayId();
        }
        cachedTo_ = to;
        // No longer -1, which allows LateUpdate to shift the ids.
        cachedFrom_ = from;
    }

    // Owns the rollers. Proxies and the prev and next links hold plain pointers to them, which
    // stay valid while the vector grows because each roller is allocated on its own.
    std::vector<std::unique_ptr<Roller>> rollers_;
    bool isH_ = false;
    Engine::Vector3 cellV_{};
    float finalClipRegionW_ = 0.f;
    float finalClipRegionH_ = 0.f;
    int cachedFrom_ = -1;
    int cachedTo_ = 0;
};

} // namespace Vek::Module::Widgets
