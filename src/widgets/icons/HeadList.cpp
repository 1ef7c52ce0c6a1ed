#include "widgets/icons/HeadList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIDefs.h"
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <any>
#include <string>

namespace Vek::Module::CommonUI {

void HeadListItemProxy::isSelect(bool value) {
    _isSelect = value;
    if (HeadIcon* icon = GetCell()) icon->isSelect(value);
}

void HeadListItemProxy::Awake() {
    RegisterMessage("OnPress", [this](const std::any& argument) {
        if (HeadIcon* icon = GetCell()) icon->OnPress(Engine::MessageArgument(argument, false));
    });
    RegisterMessage("OnClick", [this](const std::any&) {
        if (HeadIcon* icon = GetCell()) icon->OnClick();
    });
}

void HeadListItemProxy::setVisIbleTrue() {
    const bool made = GetCell() != nullptr;
    ProxyListCell::setVisIbleTrue();
    HeadIcon* icon = GetCell();
    if (!icon) return;
    // The icon is made with its click in place; a proxy that shows another hero later
    // reports the icon, which then shows that hero.
    if (!made)
        icon->OnClickHandler = [this](HeadIcon* head) {
            if (OnIconClick) OnIconClick(head);
        };
    icon->isSelect(_isSelect);
}

void HeadList::Configure() {
    Engine::GameObject* head = GetGameObject()->FindChild(kIconTemplate);
    if (head) head->SetActive(false);
    ProxyList::Configure();
    if (auto* proxy = cellPrefab ? cellPrefab->GetComponent<HeadListItemProxy>() : nullptr)
        if (!proxy->cellPrefab) proxy->cellPrefab = head;
    if (!mScrollView && clipPanel) mScrollView = clipPanel->GetGameObject();
}

bool HeadList::Marked(const HeroPtr& hero) const {
    return _selectInfo && hero && hero->uid() == _selectInfo->uid();
}

void HeadList::UpdateCells() {
    ProxyList::UpdateCells();
    for (std::size_t i = 0; i < cells.size() && i < _items.size(); ++i) {
        HeadListItemProxy* proxy = cells[i];
        if (!proxy) continue;
        proxy->OnIconClick = [this](HeadIcon* head) { OnToggleHandler(head); };
        if (Marked(_items[i]) && !proxy->isSelect()) Mark(proxy);
        if (proxy->namedFor && proxy->namedFor == _items[i].get()) continue;
        proxy->namedFor = _items[i].get();
        const std::string name =
            CellName && _items[i] ? CellName(_items[i]) : std::string(kIconTemplate) + std::to_string(i);
        if (proxy->GetGameObject()->Name() != name) proxy->GetGameObject()->SetName(name);
    }
    OnToggleHeroHandler(_selectInfo);
}

void HeadList::OnDestroy() {
    _selectInfo.reset();
    marked_.clear();
    ProxyList::OnDestroy();
}

void HeadList::InitHeros(std::vector<HeroPtr> heroList, bool selectF) {
    source(std::move(heroList));
    if (selectF && !_items.empty()) _selectInfo = _items.front();
    refreshSelect();
}

void HeadList::Refresh() {
    if (!IsConfigured()) Configure();
    if (!IsConfigured()) return;
    _invalidated = false;
    UpdateCells();
}

void HeadList::SelectHero(HeroPtr hero) {
    if (hero == _selectInfo) return;
    _selectInfo = std::move(hero);
    refreshSelect();
}

void HeadList::refreshSelect() {
    // Every proxy marked is in the list of marks, so clearing them clears every proxy; with
    // no hero chosen that is all, however long the list.
    for (HeadListItemProxy* proxy : marked_) proxy->isSelect(false);
    marked_.clear();
    if (!_selectInfo) return;
    for (std::size_t i = 0; i < cells.size() && i < _items.size(); ++i)
        if (HeadListItemProxy* proxy = cells[i]; proxy && Marked(_items[i])) Mark(proxy);
}

void HeadList::Mark(HeadListItemProxy* proxy) {
    proxy->isSelect(true);
    marked_.push_back(proxy);
}

// A selection by code marks the hero and tells the listener; only a head the player
// toggles (or a refill of the cells) also plays the hero's voice.
void HeadList::Choose(HeroPtr hero) {
    if (hero != _selectInfo) {
        _selectInfo = std::move(hero);
        refreshSelect();
    }
    if (OnSelectHandler) OnSelectHandler(_selectInfo);
}

void HeadList::OnToggleHeroHandler(const HeroPtr& hero) {
    if (!hero) return;
    refreshSelect();
    if (OnSelectHandler) OnSelectHandler(hero);
    PlayVoice(hero->HeroAudioClip());
}

bool HeadList::SetSelect(const HeroPtr& h) {
    if (!h) return false;
    auto it = std::find_if(_items.begin(), _items.end(),
                           [&](const HeroPtr& x) { return x && x->uid() == h->uid(); });
    if (it == _items.end()) return false;
    Choose(h);
    return true;
}

bool HeadList::SetSelectIndex(std::uint32_t index) {
    if (index >= _items.size()) return false;
    Choose(_items[index]);
    return true;
}

// Unlike SetSelect and SetSelectIndex, an id that no listed hero has still answers true.
bool HeadList::SetSelectUid(std::uint32_t uid) {
    auto it =
        std::find_if(_items.begin(), _items.end(), [&](const HeroPtr& x) { return x && x->uid() == uid; });
    if (it != _items.end()) Choose(*it);
    return true;
}

// The view moves so that the hero's head is the second in view, along the grid's axis;
// through the scroll view when there is one, so the clip offset follows and the list
// shows the heads that come into view.
void HeadList::MoveToIndex(std::int32_t index) {
    if (mScrollView == nullptr || grid == nullptr) return;
    const auto p = mScrollView->LocalPosition();
    Engine::Vector3 move{0.f, 0.f, 0.f};
    if (horizontal())
        move.x = grid->cellWidth * float(1 - index) - p.x;
    else
        move.y = grid->cellHeight * float(index - 1) - p.y;
    if (auto* view = mScrollView->GetComponent<Engine::UIScrollView>())
        view->MoveRelative(move);
    else
        mScrollView->SetLocalPosition({p.x + move.x, p.y + move.y, p.z});
}

void HeadList::MoveTo(std::int32_t uid) {
    for (HeadListItemProxy* proxy : cells)
        if (proxy && proxy->isVisible() && proxy->isSelect() && proxy->source() &&
            proxy->source()->uid() == std::uint32_t(uid))
            return;
    auto it = std::find_if(_items.begin(), _items.end(),
                           [&](const HeroPtr& x) { return x && x->uid() == std::uint32_t(uid); });
    if (it != _items.end()) MoveToIndex(std::int32_t(it - _items.begin()));
}

void HeadList::OnToggleHandler(HeadIcon* head) {
    if (head == nullptr || !head->source() || head->source() == _selectInfo) return;
    _selectInfo = head->source();
    OnToggleHeroHandler(_selectInfo);
}

void HeadList::PlayVoice(const std::string& clipName) {
    uiPlaySound_.Play(clipName, audioSystem ? audioSystem : sharedAudioSystem, *this);
}

} // namespace Vek::Module::CommonUI
