/*
 * Turns what the battle reports into calls on its view, on the figures the view keeps for units,
 * and on the battle's shared screen helpers. The view is looked up again at each use, so a request
 * that needs it is dropped once it is gone, while pop-ups and cut-scene items go out without it.
 * Two calls carry a release that the battle waits for: a banner passes it to whatever shows the
 * banner, and a cut-scene item parks it in a completion table that the overlay's callbacks reach
 * later. Each path through those two has to run the release or hand it on, or the battle stays
 * held.
 */
#include "battle/view/BattleViewPresenter.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/world/BattleScreen.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/view/AvatarSprite.h"
#include "battle/view/BattleView.h"
#include "battle/view/DarkScreen.h"
#include "battle/view/ShakeScreen.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <charconv>
#include <cmath>

namespace Vek::Module::Battle {

namespace {
constexpr float kFadeTime = 0.3f;
// 180 divided by pi, to turn the radians of atan2 into the degrees that Euler angles take.
constexpr float kPresenterDegreesPerRadian = 57.29578f;

// The height from the hero's record, or 1 for a unit that is no hero or has no record. It leaves
// out the unit's height multiplier, which PopUp does count.
float Height(const UnitAI& unit) {
    const HeroAI* hero = unit.AsHero();
    return hero != nullptr && hero->unitData != nullptr ? hero->unitData->height : 1.0f;
}
} // namespace

void BattleViewPresenter::AvatarAction(const UnitAI& unit, const std::string& action) {
    // Only the picture takes it: the unit's Avatar is the battle's own record.
    if (BattleView* view = view_.Get())
        if (AvatarSprite* figure = view->FigureOf(unit)) figure->action(action);
}

// Returns an empty string without a view or figure. Although const, the query can make the figure,
// since FigureOf does so on first use.
std::string BattleViewPresenter::ShownAction(const UnitAI& unit) const {
    BattleView* view = view_.Get();
    const AvatarSprite* figure = view != nullptr ? view->FigureOf(unit) : nullptr;
    return figure != nullptr ? figure->action() : std::string();
}

void BattleViewPresenter::Facing(const UnitAI& unit, Engine::Vector3 direction) {
    BattleView* view = view_.Get();
    AvatarSprite* figure = view != nullptr ? view->FigureOf(unit) : nullptr;
    // A direction with no horizontal part has no bearing, so the figure keeps the way it faces;
    // the y part is ignored throughout.
    if (figure == nullptr || (direction.x == 0.0f && direction.z == 0.0f)) return;
    // The figure turns on its own object, relative to the unit's facing.
    const float bearing = std::atan2(direction.x, direction.z) * kPresenterDegreesPerRadian;
    // The unit's own yaw is taken off because the figure's angle is local to it. A direction of
    // (1, 0, 0) has a bearing of 90 degrees; on a unit turned by 30 the figure gets 60.
    figure->GetGameObject()->SetLocalEulerAngles(
        {0.0f, bearing - unit.GetGameObject()->LocalEulerAngles().y, 0.0f});
}

void BattleViewPresenter::Freeze(const UnitAI& unit, bool frozen) {
    if (BattleView* view = view_.Get())
        if (AvatarSprite* figure = view->FigureOf(unit)) frozen ? figure->Freeze() : figure->UnFreeze();
}

void BattleViewPresenter::Flash(const UnitAI& unit) {
    if (BattleView* view = view_.Get())
        if (AvatarSprite* figure = view->FigureOf(unit)) BattleView::ShowHit(*figure, unit);
}

void BattleViewPresenter::Fade(const UnitAI& unit, bool in) {
    if (BattleView* view = view_.Get())
        if (AvatarSprite* figure = view->FigureOf(unit))
            in ? figure->FadeIn(kFadeTime) : figure->FadeOut(kFadeTime, false);
}

void BattleViewPresenter::Layer(const UnitAI& unit, int layer) {
    if (BattleView* view = view_.Get())
        if (AvatarSprite* figure = view->FigureOf(unit)) figure->SetSortingOrder(layer);
}

void BattleViewPresenter::Enlarge(const UnitAI& unit, bool enlarged) {
    if (BattleView* view = view_.Get())
        if (AvatarSprite* figure = view->FigureOf(unit))
            enlarged ? figure->Enlarge() : figure->EnlargeComplete();
}

void BattleViewPresenter::TweenScale(const UnitAI& unit, float s, float tweenTime, float delay) {
    if (BattleView* view = view_.Get())
        if (AvatarSprite* figure = view->FigureOf(unit)) figure->TweenScale(s, tweenTime, delay);
}

// The visual sits at half the unit's height, its middle: a hero of height 1.8 gets it 0.9 above
// its origin.
Engine::GameObject* BattleViewPresenter::Visual(const FxData* fx, const UnitAI& on) {
    BattleView* view = view_.Get();
    return view != nullptr ? view->ShowVisual(fx, *on.GetGameObject(), {0.0f, Height(on) * 0.5f, 0.0f})
                           : nullptr;
}

Engine::GameObject* BattleViewPresenter::LastingVisual(const FxData* fx, const UnitAI& on) {
    BattleView* view = view_.Get();
    return view != nullptr ? view->ShowLastingVisual(fx, *on.GetGameObject()) : nullptr;
}

// Shows the visual on one unit but can tie its life to another, the caster. Only a record flagged
// for it gets the handlers; otherwise the visual is returned with no link to the caster.
Engine::GameObject* BattleViewPresenter::CasterVisual(const FxData* fx, const UnitAI& on, UnitAI& caster) {
    BattleView* view = view_.Get();
    if (view == nullptr) return nullptr;
    Engine::GameObject* shown = view->ShowVisual(fx, *on.GetGameObject(), {0.0f, Height(on) * 0.5f, 0.0f});
    if (fx == nullptr || !fx->isBreakOrDieClearEffect) return shown;
    // Whichever of the two comes first ends the visual and drops both handlers.
    struct Watch {
        Engine::Ref<Engine::GameObject> visual;
        Engine::Ref<UnitAI> caster;
        Engine::ListenerId broken = 0, died = 0;

        void OnBreakOrDieClearEffect() const {
            if (UnitAI* hero = caster.Get()) {
                hero->OnBreakAction.RemoveListener(broken);
                hero->OnDie.RemoveListener(died);
            }
            if (Engine::GameObject* object = visual.Get()) Engine::Object::Destroy(object);
        }
    };
    // Shared by both handlers because the listener ids are known only after each handler is added,
    // and whichever runs first needs both ids to remove the pair.
    auto watch = std::make_shared<Watch>();
    watch->visual = Engine::Ref<Engine::GameObject>(shown);
    watch->caster = Engine::Ref<UnitAI>(&caster);
    watch->broken = caster.OnBreakAction.AddListener([watch](UnitAI*) { watch->OnBreakOrDieClearEffect(); });
    watch->died = caster.OnDie.AddListener([watch](UnitAI*) { watch->OnBreakOrDieClearEffect(); });
    return shown;
}

void BattleViewPresenter::TrackedVisual(const FxData* fx, int objectId, Engine::Vector3 at) {
    if (BattleView* view = view_.Get()) view->TrackVisual(fx, objectId, at);
}

void BattleViewPresenter::TrackedAvatar(const FxData* fx, int objectId, Engine::Vector3 at) {
    if (BattleView* view = view_.Get()) view->TrackAvatar(fx, objectId, at);
}

void BattleViewPresenter::ShowTrackedVisual(int objectId, bool shown) {
    if (BattleView* view = view_.Get()) view->ShowTrackedVisual(objectId, shown);
}

void BattleViewPresenter::EndTrackedVisual(int objectId, float afterSeconds) {
    if (BattleView* view = view_.Get()) view->EndTrackedVisual(objectId, afterSeconds);
}

void BattleViewPresenter::PopUp(const UnitAI& unit, const std::string& text, bool isBonus) {
    // Over the figure as it stands, enlarged or not, keyed by the unit's own object.
    Engine::Vector3 at = unit.GetGameObject()->Position();
    at.y += unit.height * unit.heightMul + 0.5f;
    BattleUtility::PlayTextEffect(text, isBonus, at, unit.GetGameObject()->Name(), unit.side);
}

void BattleViewPresenter::Shake(float seconds, float delay) {
    if (BattleView* view = view_.Get())
        if (view->shakeScreen != nullptr) view->shakeScreen->Shake(seconds, delay);
}

void BattleViewPresenter::Darken(float seconds) {
    if (BattleView* view = view_.Get())
        if (view->darkScreen != nullptr) view->darkScreen->Enter(seconds);
}

void BattleViewPresenter::ChainLightning(const std::vector<const UnitAI*>& chain, float seconds,
                                         const ChainData* data) {
    if (BattleView* view = view_.Get()) view->ShowChain(chain, seconds, data);
}

void BattleViewPresenter::SoldierFigures(const UnitAI& hero, const SoldierData* soldier, int count) {
    if (BattleView* view = view_.Get()) view->ShowSoldiers(hero, soldier, count);
}

void BattleViewPresenter::Soldiers(const UnitAI& hero, const SoldierOrder& order) {
    if (BattleView* view = view_.Get()) view->OrderSoldiers(hero, order);
}

// The marker is keyed by the cast's unique id, so AimGone has to be given the same cast to remove
// it. The visual record is not used.
void BattleViewPresenter::Aim(const SkillAI& cast, const UnitAI& target, const FxData*) {
    if (BattleView* view = view_.Get()) view->ShowAim(cast.uniqueId, target);
}

void BattleViewPresenter::AimGone(const SkillAI& cast) {
    if (BattleView* view = view_.Get()) view->HideAim(cast.uniqueId);
}

void BattleViewPresenter::Link(const void* key, const UnitAI& from, const UnitAI& to, const FxData& line,
                               const FxData* atFrom, const FxData* atTo) {
    if (BattleView* view = view_.Get()) view->ShowLink(key, from, to, line, atFrom, atTo);
}

// Takes the same key that Link was given; the pointer serves only to identify the link.
void BattleViewPresenter::Unlink(const void* key) {
    if (BattleView* view = view_.Get()) view->HideLink(key);
}

void BattleViewPresenter::Hold(const std::string& kind, const std::string& what,
                               std::function<void()> release) {
    Core::Debugger::Log("Battle hold " + kind + " " + what);
    BattleView* view = view_.Get();
    // Only a banner with a view to show it may hold the battle. Anything else is released before
    // returning, and a release may be empty, hence the check.
    if (kind != "Banner" || view == nullptr) {
        if (release) release();
        return;
    }
    int style = -1;
    const auto [end, error] = std::from_chars(what.data(), what.data() + what.size(), style);
    // The whole text has to be a number: "2" gives style 2, while "2x" stops early and an empty
    // text fails to parse, so both give -1.
    if (error != std::errc() || end != what.data() + what.size()) style = -1; // no banner, still released
    // Over a battle screen the banner is the screen's full-screen text.
    if (BattleScreen* screen = BattleUtility::quxo(); screen != nullptr && style >= 0) {
        screen->PlayFullscreenText(static_cast<FullTextStyle>(style), std::move(release));
        return;
    }
    view->ShowBanner(style, std::move(release));
}

// An empty release is queued too, so that each completion still matches one item; Complete skips
// it when it runs the list.
void CinemaCompletions::Hold(Step step, std::function<void()> release) {
    held_[step].push_back(std::move(release));
}

// With three items held, a plain completion releases the first and leaves two, and a whole-step
// one releases all three. A step's entry is erased as soon as its queue is empty, so a queue that
// is found always has a front to take.
void CinemaCompletions::Complete(Step step, bool wholeStep) {
    const auto found = held_.find(step);
    if (found == held_.end()) return;
    std::deque<std::function<void()>> released;
    if (wholeStep) {
        released = std::move(found->second);
        held_.erase(found);
    } else {
        released.push_back(std::move(found->second.front()));
        found->second.pop_front();
        if (found->second.empty()) held_.erase(found);
    }
    // The releases run only after the table is up to date, since one may come back here to hold or
    // complete further items.
    for (const auto& release : released)
        if (release) release();
}

// The new step is stored before the old one is completed, so a release that starts another bubble
// finds the current talk. A second bubble of the same step releases nothing here.
void CinemaCompletions::Talk(Step step) {
    const std::optional<Step> cleared = talk_;
    talk_ = step;
    if (cleared && *cleared != step) Complete(*cleared, true);
}

std::size_t CinemaCompletions::Held(Step step) const {
    const auto found = held_.find(step);
    return found == held_.end() ? 0 : found->second.size();
}

void BattleViewPresenter::Cinema(const CinemaCue& cue, std::function<void()> release) {
    Core::Debugger::Log("Battle hold " + cue.kind + " " + cue.what);
    // Scene address and step index together form the key, so equal step numbers of two scenes stay
    // apart.
    const CinemaCompletions::Step step{cue.scene, cue.stepIndex};
    // The item is held before anything is shown, because the overlay, or the fallback at the end,
    // may complete it before this call returns.
    completions_->Hold(step, std::move(release));
    // The callbacks keep only a weak reference, so one that arrives after the presenter is gone
    // finds no table and does nothing.
    std::weak_ptr<CinemaCompletions> weak = completions_;
    const bool talk = cue.kind == "Bubble";
    if (talk) completions_->Talk(step);
    auto done = [weak, step, talk] {
        if (const auto alive = weak.lock()) alive->Complete(step, talk);
    };
    // For the overlay calls whose callback passes a number, which is not needed here.
    auto doneWithStep = [done](int) { done(); };
    const CinemaStepData* data = cue.step;
    const UnitAI* hero = cue.hero;
    bool shown = false;
    if (data != nullptr && cue.kind == "Bust") {
        shown = BattleUtility::ShwoDialogue(data->bustId, doneWithStep);
    } else if (data != nullptr && hero != nullptr) {
        // The speech point is the top of the hero, at its full height above its position.
        Engine::Vector3 speaker = hero->GetGameObject()->Position();
        speaker.y += Height(*hero);
        const bool mine = hero->side == 0;
        if (cue.kind == "Bubble")
            shown = BattleUtility::ShowGuideTalk(hero->heroId, speaker, mine, cue.text, done, data->lastTime,
                                                 data->isFlip, data->audioKey);
        else if (cue.kind == "Face")
            shown = BattleUtility::ShowGuidePhiz(speaker, data->bustId, done, mine, data->lastTime);
        else if (cue.kind == "SkillStep")
            shown = BattleUtility::ShowSKillStep(data->bustId, doneWithStep, hero);
        else if (cue.kind == "MasterSkillStep")
            shown = BattleUtility::ShowMasterSkillStep(data->bustId, doneWithStep, cue.skillId);
    }
    // An unknown kind, missing step data, a missing hero where one is needed, or an overlay that
    // shows nothing all end here, and the item is completed at once so the scene goes on.
    if (!shown) done();
}

} // namespace Vek::Module::Battle
