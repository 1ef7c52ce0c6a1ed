#include "widgets/icons/HeadList.h"

#include "engine/scene/GameObject.h"
#include "widgets/icons/HeadIcon.h"

#include <algorithm>

namespace Vek::Module::CommonUI {

void HeadList::InitHeros(std::vector<HeroPtr> heroList, bool selectF) {
    heroes_ = std::move(heroList);
    if (selectF && !heroes_.empty()) _selectInfo = heroes_.front();
    refreshSelect();
}

void HeadList::SelectHero(HeroPtr hero) {
    if (hero == _selectInfo) return;
    _selectInfo = std::move(hero);
    refreshSelect();
}

void HeadList::refreshSelect() {
    for (HeadIcon* cell : cells) {
        if (cell == nullptr) continue;
        const auto& shown = cell->source();
        cell->isSelect(_selectInfo && shown && shown->uid() == _selectInfo->uid());
    }
}

void HeadList::Choose(HeroPtr hero) {
    if (hero != _selectInfo) _selectInfo = std::move(hero);
    OnToggleHeroHandler(_selectInfo);
}

void HeadList::OnToggleHeroHandler(const HeroPtr& hero) {
    if (!hero) return;
    refreshSelect();
    if (OnSelectHandler) OnSelectHandler(hero);
    PlayVoice(hero->HeroAudioClip());
}

bool HeadList::SetSelect(const HeroPtr& h) {
    if (!h) return false;
    auto it = std::find_if(heroes_.begin(), heroes_.end(),
                           [&](const HeroPtr& x) { return x && x->uid() == h->uid(); });
    if (it == heroes_.end()) return false;
    Choose(h);
    return true;
}

bool HeadList::SetSelectIndex(std::uint32_t index) {
    if (index >= heroes_.size()) return false;
    Choose(heroes_[index]);
    return true;
}

// Unlike SetSelect and SetSelectIndex, an id that no listed hero has still answers true.
bool HeadList::SetSelectUid(std::uint32_t uid) {
    auto it =
        std::find_if(heroes_.begin(), heroes_.end(), [&](const HeroPtr& x) { return x && x->uid() == uid; });
    if (it != heroes_.end()) Choose(*it);
    return true;
}

void HeadList::MoveToIndex(std::int32_t index) {
    if (mScrollView == nullptr) return;
    const auto p = mScrollView->LocalPosition();
    mScrollView->SetLocalPosition({cellWidth * float(1 - index), p.y, p.z});
}

void HeadList::MoveTo(std::int32_t uid) {
    for (HeadIcon* cell : cells)
        if (cell && cell->isSelect() && cell->source() && cell->source()->uid() == std::uint32_t(uid)) return;
    auto it = std::find_if(heroes_.begin(), heroes_.end(),
                           [&](const HeroPtr& x) { return x && x->uid() == std::uint32_t(uid); });
    if (it != heroes_.end()) MoveToIndex(std::int32_t(it - heroes_.begin()));
}

void HeadList::OnToggleHandler(HeadIcon* head) {
    if (head == nullptr || !head->source() || head->source() == _selectInfo) return;
    Choose(head->source());
}

void HeadList::PlayVoice(const std::string& clipName) {
    uiPlaySound_.Play(clipName, audioSystem ? audioSystem : sharedAudioSystem, *this);
}

} // namespace Vek::Module::CommonUI
