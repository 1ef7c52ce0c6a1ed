/*
 * Plays a step-up as a chain of timed steps, each one booking the next through Pend. A single show
 * runs Play, Stop, playMove and PlayEnd; a one-press run enters at autoMoveInit, lights the stars
 * in LightAndMove and slides, once per level. After a slide the chain goes on only if onSlideEnd
 * leads to PlayEnd, which either starts the next pass or ends the show. The widgets must be lent
 * and the hero set beforehand, and Cancel breaks the chain at any point.
 */
#include "heroes/window/StarAnimation.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "heroes/core/HeroVO.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/upstep/UpstepVO.h"
#include "heroes/window/GrowthIcons.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/StarContainer.h"
#include "heroes/window/UIHeroStarPanel.h"
#include "items/core/UIHuDTween.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "widgets/icons/UIImage.h"

#include <memory>

namespace Vek::Module::Hero {

namespace {
void Show(Engine::GameObject* node, bool shown) {
    if (node) node->SetActive(shown);
}
void Show(Engine::Component* part, bool shown) {
    if (part) part->GetGameObject()->SetActive(shown);
}
// Rewinds the clip and plays it, stopping whatever else the player had running.
void Replay(Engine::Animation* player, const char* clip) {
    if (!player) return;
    player->Stop();
    player->Play(clip);
}
} // namespace

void StarAnimation::Lend(const Lent& widgets) {
    lent_ = widgets;
    // The places are taken once, the first time both containers are there, because a later call
    // could find them moved by a slide. The order is old container, new container, old parent, new
    // parent; RestorePlaces relies on it.
    if (placesKept_ || !lent_.oldCountainer || !lent_.newCountainer) return;
    Engine::GameObject* oldNode = lent_.oldCountainer->GetGameObject();
    Engine::GameObject* newNode = lent_.newCountainer->GetGameObject();
    places_ = {oldNode->LocalPosition(), newNode->LocalPosition(),
               oldNode->Parent() ? oldNode->Parent()->LocalPosition() : Engine::Vector3{},
               newNode->Parent() ? newNode->Parent()->LocalPosition() : Engine::Vector3{}};
    placesKept_ = true;
}

void StarAnimation::Pend(std::function<void()> call, float seconds) {
    // The timer's id is known only once SetTimeOut has returned, yet the callback needs it to
    // strike itself off the pending list, so both share it through a pointer.
    auto id = std::make_shared<int>(0);
    *id = Core::CallUtil::Instance().SetTimeOut(
        [self = Engine::Ref<StarAnimation>(this), call = std::move(call), id] {
            // A timer that outlives the show does nothing. The id is struck off before the call,
            // which may itself book a new step or cancel the show.
            if (!self.Get()) return;
            std::erase(self->pending_, *id);
            call();
        },
        seconds);
    pending_.push_back(*id);
}

void StarAnimation::After(float seconds, void (StarAnimation::*step)()) {
    Pend([this, step] { (this->*step)(); }, seconds);
}

// The timers go first, so no step can run on the half-reset show, and the hero is let go last. The
// lent widgets and their recorded places stay for the next show.
void StarAnimation::Cancel() {
    for (int id : pending_) Core::CallUtil::Instance().ClearTimeOut(id);
    pending_.clear();
    num = 0;
    endMoveReInit();
    Show(lent_.mask, false);
    GetGameObject()->SetActive(false);
    hero_ = nullptr;
}

// A missing player or clip counts as 0 seconds, so the chain moves on without waiting instead of
// getting stuck.
float StarAnimation::ClipLength(const Engine::Animation* player, const char* clip) const {
    if (!player) return 0.f;
    if (player->clipName == clip) return player->clipLength;
    const auto found = player->clips.find(clip);
    return found == player->clips.end() ? 0.f : found->second;
}

// The step comes from the old container's icon, which keeps showing it until PlayEnd gives that
// container the hero again. It is null when the container, the icon or its step is missing.
UpstepVO* StarAnimation::OldStep() const {
    UIHeroStartUpstepIcon* icon = lent_.oldCountainer ? lent_.oldCountainer->upsetIcon() : nullptr;
    return icon ? icon->upstepVO() : nullptr;
}

void StarAnimation::Play() {
    Show(lent_.mask, true);
    if (UpstepVO* step = OldStep()) {
        SetLabel(GetGameObject(), kSkillNamePath, step->skillVO().skillName);
        if (auto* icon = GetGameObject()->GetComponentAt<CommonUI::UIImage>(kSkillAssetsPath))
            icon->AssetName(step->skillVO().asset);
    }
    auto* player = GetGameObject()->GetComponent<Engine::Animation>();
    Replay(player, kSkillClip);
    After(ClipLength(player, kSkillClip), &StarAnimation::Stop);
}

void StarAnimation::FloatProps(UpstepVO& step) {
    const auto& props = step.config().props;
    // Text i starts at (i + 1) * 0.5 s: 0.5, 1.0, 1.5 and so on. A prop that cannot be converted
    // is skipped but its time slot stays empty.
    for (std::size_t i = 0; i < props.size() && lent_.tweenView && lent_.avatar; ++i) {
        const auto prop = Props::PropStatic::ToProp(props[i]);
        if (!prop) continue;
        lent_.tweenView
            ->HuD(lent_.avatar, prop->Name() + " " + Props::PlusValue(prop->ValueStr()), kFloatColor)
            .PositionOff(kFloatRise)
            .Play(static_cast<float>(i + 1) * kFloatStep);
    }
}

void StarAnimation::Stop() {
    UpstepVO* step = OldStep();
    if (step) FloatProps(*step);
    HeroUpstepModel* model = hero_ ? HeroUpstepModel::Of(*hero_) : nullptr;
    UpstepVO* reached = model ? model->MaxOpenedUpstepVO() : nullptr;
    // The rows show the highest step the hero has opened, and only the first row twinkles.
    for (std::size_t row = 0; row < lent_.stars.size(); ++row)
        if (lent_.stars[row]) lent_.stars[row]->refreshStar(reached, row == 0);
    if (lent_.newCountainer) lent_.newCountainer->SetHero(hero_, true);
    GetGameObject()->SetActive(false);
    // After an end step, or with no step at all, there is no slide and the show finishes directly.
    if (!step || step->isEnd())
        PlayEnd();
    else
        After(kPause, &StarAnimation::playMove);
}

void StarAnimation::playMove() {
    Show(lent_.oldCountainer, true);
    Show(lent_.newCountainer, true);
    Replay(lent_.starContainerAnimation, kSlideClip);
    // The slide's end goes through the panel, which also redraws its one-press button.
    Pend(
        [this] {
            if (onSlideEnd) onSlideEnd();
        },
        ClipLength(lent_.starContainerAnimation, kSlideClip));
}

// Closes one pass. RepeatedlyPlay(3, 4) plays levels 4, 5 and 6: num drops to 2, then 1, each
// starting another pass, and at 0 the show ends. A single show has no passes left to count and
// ends here at once.
void StarAnimation::PlayEnd() {
    --num;
    ++startLevel;
    if (num > 0) {
        endMoveReInit();
        autoMoveInit(startLevel);
        return;
    }
    // The old container takes over the hero's new state before the reset hides the new one, so the
    // reached state stays in view.
    if (lent_.oldCountainer) lent_.oldCountainer->SetHero(hero_, true);
    endMoveReInit();
    After(kPause, &StarAnimation::HideMask);
}

void StarAnimation::HideMask() { Show(lent_.mask, false); }

void StarAnimation::RestorePlaces() {
    if (!placesKept_) return;
    const std::array<UIStarContainer*, 2> containers{lent_.oldCountainer, lent_.newCountainer};
    for (std::size_t i = 0; i < containers.size(); ++i) {
        if (!containers[i]) continue;
        Engine::GameObject* node = containers[i]->GetGameObject();
        node->SetLocalPosition(places_[i]);
        // A container's parent is stored two places after the container itself.
        if (node->Parent()) node->Parent()->SetLocalPosition(places_[i + 2]);
    }
}

// The clip is stopped before the places are restored, otherwise it could move the containers
// again.
void StarAnimation::endMoveReInit() {
    if (lent_.starContainerAnimation) lent_.starContainerAnimation->Stop();
    RestorePlaces();
    Show(lent_.newCountainer, false);
    Show(lent_.oldCountainer, true);
}

// With n of 0 or less the counters are set but nothing plays, and the mask stays as it was.
void StarAnimation::RepeatedlyPlay(int n, int level) {
    num = n;
    startLevel = level;
    if (n > 0) autoMoveInit(level);
}

void StarAnimation::autoMoveInit(int level) {
    for (UIStarContainer* container : {lent_.oldCountainer, lent_.newCountainer})
        if (container) container->SetHero(hero_, false);
    Show(lent_.mask, true);
    if (lent_.newCountainer) lent_.newCountainer->DisableAll(level);
    if (lent_.oldCountainer) lent_.oldCountainer->PlayAll(level);
    // Kept in a field because a step booked through After takes no arguments.
    pendingLevel_ = level;
    After(kPause, &StarAnimation::LightAndMove);
}

// Lights the stars of this pass's level, not the highest opened one as Stop does, so the rows
// climb pass by pass. Without a model or step they all go unlit.
void StarAnimation::LightAndMove() {
    HeroUpstepModel* model = hero_ ? HeroUpstepModel::Of(*hero_) : nullptr;
    UpstepVO* step = model ? model->GetUpstepVO(pendingLevel_) : nullptr;
    for (std::size_t row = 0; row < lent_.stars.size(); ++row)
        if (lent_.stars[row]) lent_.stars[row]->refreshStar(step, row == 0);
    playMove();
}

} // namespace Vek::Module::Hero
