#include "widgets/icons/HeadList.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIAudio.h"
#include "widgets/icons/AssetLoad.h"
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
    if (hero != _selectInfo) {
        _selectInfo = std::move(hero);
        refreshSelect();
    }
    if (OnSelectHandler) OnSelectHandler(_selectInfo);
    if (_selectInfo) PlayVoice(_selectInfo->HeroAudioClip());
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

// Answers whether a listed hero had the id, so callers can tell a missing hero.
bool HeadList::SetSelectUid(std::uint32_t uid) {
    auto it =
        std::find_if(heroes_.begin(), heroes_.end(), [&](const HeroPtr& x) { return x && x->uid() == uid; });
    if (it == heroes_.end()) return false;
    Choose(*it);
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
    // Below this the voice would be inaudible; skip the load.
    constexpr float kAudibleVolume = 0.01f;
    if (Engine::UIAudio::soundVolume() < kAudibleVolume || clipName.empty()) return;
    if (voice_ == nullptr && audioSystem) voice_ = &audioSystem->CreateSource("HeadListVoice");
    Engine::Ref<HeadList> self(this);
    LoadWidgetAsset(clipName, true, [self](const std::string&, Engine::AssetPtr asset) {
        HeadList* list = self.Get();
        auto clip = std::dynamic_pointer_cast<Engine::AudioClip>(asset);
        if (!list || !clip || !list->voice_) return;
        list->voice_->Stop();
        list->voice_->priority = 50;
        list->voice_->pitch = 1.f;
        list->voice_->PlayOneShot(clip, Engine::UIAudio::soundVolume());
    });
}

} // namespace Vek::Module::CommonUI
