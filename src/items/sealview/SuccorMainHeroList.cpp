/*
 * Keeps the chosen main hero and the open or closed state of the hero list. resetHeroIcon deals
 * the candidates out to the icons and picks the starting hero; a touch goes through reSelected,
 * which changes the choice and starts the closing. move_ spans a running clip: it is set when a
 * clip starts and cleared by OpenFinish or CloseFinish, and touches are ignored in between. Marks
 * and the large icon are both updated in MarkSelected, so they agree.
 */
#include "items/sealview/SuccorMainHeroList.h"

#include "engine/ui/Animation.h"
#include "heroes/core/HeroInfo.h"
#include "items/seals/SealManager.h"
#include "items/sealview/SealViews.h"
#include "items/sealview/SuccorMainHero.h"

namespace Vek::Module::Seal {

std::vector<std::shared_ptr<Hero::HeroInfo>> SuccorMainHeroList::Candidates(
    const std::vector<std::shared_ptr<Hero::HeroInfo>>& heroes, SealManager& manager) {
    std::vector<std::shared_ptr<Hero::HeroInfo>> list;
    for (const auto& hero : heroes)
        if (hero && hero->state() == Hero::HeroState::Fight &&
            manager.model().ContainMainRange(static_cast<int>(hero->config.id())))
            list.push_back(hero);
    return list;
}

void SuccorMainHeroList::Awake() {
    // An icon that is not found still takes its place in the vector, so element numbers keep
    // matching the child names.
    for (int i = 0; i < kIcons; ++i)
        heroIcons.emplace_back(GetGameObject()->GetComponentAt<SuccorMainHero>("Icon" + std::to_string(i)));
    SealViews::OnClick(
        GetGameObject(), "BtnMove", [this] { MoveHerosToOpen(); }, this);
    if (auto* animation = GetGameObject()->GetComponent<Engine::Animation>()) {
        Engine::Ref<SuccorMainHeroList> self(this);
        animation->onClipEnd = [self] {
            auto* list = self.Get();
            if (!list) return;
            auto* clip = list->GetGameObject()->GetComponent<Engine::Animation>();
            // Any clip other than the closing one counts as an opening.
            if (clip && clip->clipName == kCloseClip)
                list->CloseFinish();
            else
                list->OpenFinish();
        };
    }
}

void SuccorMainHeroList::OnDestroy() {
    for (const auto& held : heroIcons)
        if (SuccorMainHero* icon = held.Get()) icon->onClick = nullptr;
}

void SuccorMainHeroList::resetHeroIcon(SealManager& manager) {
    const auto candidates = Candidates(SealViews::heroes(), manager);
    const auto& paired = manager.model().reforceHero.mainHero();
    // The hero already paired wins even when he is not among the candidates; otherwise the first
    // candidate is taken, or none if the list is empty.
    selectedMainHero_ = paired ? paired : candidates.empty() ? nullptr : candidates.front();
    Engine::Ref<SuccorMainHeroList> self(this);
    for (std::size_t k = 1; k < heroIcons.size(); ++k) {
        SuccorMainHero* icon = heroIcons[k].Get();
        if (!icon) continue;
        const std::size_t index = k - 1;
        // Icon k shows candidate k - 1: with three candidates, icons 1 to 3 are filled, while 4
        // and 5 get null and hide.
        icon->hero(index < candidates.size() ? candidates[index] : nullptr);
        icon->onClick = [self](std::shared_ptr<Hero::HeroInfo> hero) {
            if (auto* list = self.Get()) list->reSelected(std::move(hero));
        };
    }
    MarkSelected();
}

void SuccorMainHeroList::MarkSelected() {
    for (std::size_t k = 1; k < heroIcons.size(); ++k)
        if (SuccorMainHero* icon = heroIcons[k].Get())
            icon->selected(icon->hero() && icon->hero() == selectedMainHero_);
    if (SuccorMainHero* big = heroIcons.empty() ? nullptr : heroIcons.front().Get())
        big->hero(selectedMainHero_);
}

void SuccorMainHeroList::reSelected(std::shared_ptr<Hero::HeroInfo> hero) {
    if (move_) return;
    selectedMainHero_ = std::move(hero);
    MarkSelected();
    Close();
}

void SuccorMainHeroList::MoveHerosToOpen() {
    if (move_) return;
    if (isOpen_) {
        Close();
        return;
    }
    auto* animation = GetGameObject()->GetComponent<Engine::Animation>();
    // move_ is set only when the clip really starts, since the clip's end is what clears it;
    // without a clip the state switches at once.
    if (animation && animation->Play(kOpenClip))
        move_ = true;
    else
        OpenFinish();
}

void SuccorMainHeroList::Close() {
    auto* animation = GetGameObject()->GetComponent<Engine::Animation>();
    if (animation && animation->Play(kCloseClip))
        move_ = true;
    else
        CloseFinish();
}

void SuccorMainHeroList::OpenFinish() {
    move_ = false;
    isOpen_ = true;
}

void SuccorMainHeroList::CloseFinish() {
    move_ = false;
    isOpen_ = false;
}

} // namespace Vek::Module::Seal
