/*
 * Orders and frame steps share one list of men. Apply changes the mode (follow or fight), the
 * target, the dead marks and the figures' actions at once; Step then walks the men who are not
 * dead toward the target or their cell, according to that state. A man's index is his place in the
 * order of Add calls, and orders address him by it. Positions are compared on the ground plane, in
 * world space, while cells are local to the holder.
 */
#include "battle/view/TroopFigures.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/AvatarData.h"
#include "battle/core/data/BattleEnums.h"
#include "battle/core/units/UnitAI.h"
#include "battle/view/AvatarSprite.h"
#include "battle/view/ViewClock.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Battle {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
// A soldier whose share of HP was lost leaves quickly; one thrown back with its dead
// hero fades as the hero does.
constexpr float kLeaveFade = 0.3f;
constexpr float kThrownFade = 1.5f;
constexpr float kThrowBack = 0.6f;
constexpr float kStandUpFade = 0.3f;
constexpr const char* kStun = "stun";
constexpr const char* kWin = "win";

// Degrees from +z toward +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float Bearing(Engine::Vector3 direction) { return std::atan2(direction.x, direction.z) * kDegreesPerRadian; }
float Gap(Engine::Vector3 a, Engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
} // namespace

void TroopFigures::Add(AvatarSprite& figure, Engine::Vector3 cell) {
    figure.GetGameObject()->SetLocalPosition(cell);
    men_.push_back({&figure, cell, false});
}

AvatarSprite* TroopFigures::Figure(std::size_t index) const {
    return index < men_.size() ? men_[index].figure.Get() : nullptr;
}

// An index of 0 or more picks one man, and one past the end does nothing; a negative index means
// the whole troop. The living filter applies to whole-troop orders alone. Men whose figure is gone
// are passed over in both cases.
template <class Visit>
void TroopFigures::EachOrdered(const SoldierOrder& order, bool living, Visit visit) {
    if (order.index >= 0) {
        if (static_cast<std::size_t>(order.index) >= men_.size()) return;
        Man& man = men_[static_cast<std::size_t>(order.index)];
        if (AvatarSprite* figure = man.figure.Get()) visit(man, *figure);
        return;
    }
    for (Man& man : men_)
        if (AvatarSprite* figure = man.figure.Get(); figure != nullptr && (!living || !man.dead))
            visit(man, *figure);
}

void TroopFigures::Apply(const SoldierOrder& order) {
    switch (order.kind) {
        case SoldierOrderKind::Follow:
            fighting_ = false;
            break;
        case SoldierOrderKind::Fight:
            fighting_ = true;
            target_ = const_cast<UnitAI*>(order.target);
            break;
        case SoldierOrderKind::Attack:
            EachOrdered(order, true,
                        [](Man&, AvatarSprite& figure) { figure.SetAction(AvatarActionName::ATTACK, true); });
            break;
        case SoldierOrderKind::Die:
            EachOrdered(order, true, [&order](Man& man, AvatarSprite& figure) {
                // The mark stops Step from walking him and keeps him out of later whole-troop
                // orders for the living, until Revive clears it.
                man.dead = true;
                figure.SetAction(AvatarActionName::DIE, true);
                Engine::GameObject& object = *figure.GetGameObject();
                if (order.hidden) {
                    figure.FadeOut(kLeaveFade, true);
                    return;
                }
                // Local to the holder, so he is thrown toward its back whatever way it faces:
                // local z 2.0 becomes 1.4. Revive sets the cell position again, which undoes the
                // shift.
                object.SetLocalPosition(object.LocalPosition() + Engine::Vector3{0.0f, 0.0f, -kThrowBack});
                figure.FadeOut(kThrownFade, true);
            });
            break;
        case SoldierOrderKind::Revive:
            if (order.target != nullptr) target_ = const_cast<UnitAI*>(order.target);
            EachOrdered(order, false, [](Man& man, AvatarSprite& figure) {
                man.dead = false;
                figure.GetGameObject()->SetLocalPosition(man.cell);
                figure.SetAction(AvatarActionName::IDEL, true);
                figure.FadeIn(kStandUpFade);
            });
            break;
        case SoldierOrderKind::Place:
            EachOrdered(order, false, [](Man& man, AvatarSprite& figure) {
                figure.GetGameObject()->SetLocalPosition(man.cell);
            });
            break;
        case SoldierOrderKind::Win:
            EachOrdered(order, false, [](Man&, AvatarSprite& figure) { figure.SetAction(kWin, true); });
            fighting_ = false;
            break;
        case SoldierOrderKind::StateOn:
        case SoldierOrderKind::StateOff: {
            const bool on = order.kind == SoldierOrderKind::StateOn;
            const bool frozen = order.state == static_cast<int>(StateEffectType::Freezed);
            EachOrdered(order, true, [on, frozen](Man&, AvatarSprite& figure) {
                // Freezing leaves the action as it is and works through the figure's own switch;
                // the other states replace the action with the stun, and with idle when they end.
                if (frozen)
                    on ? figure.Freeze() : figure.UnFreeze();
                else
                    figure.SetAction(on ? kStun : AvatarActionName::IDEL, true);
            });
            break;
        }
    }
}

void TroopFigures::Update() { Step(ViewClock::StepTime()); }

void TroopFigures::FollowPause() {
    const UnitAI* leader = hero.Get();
    const bool paused = leader != nullptr && leader->isPaused();
    // Acts on a change alone, so the figures get one Pause or Resume per switch rather than one
    // per frame.
    if (paused == paused_) return;
    paused_ = paused;
    for (Man& man : men_)
        if (AvatarSprite* figure = man.figure.Get()) paused ? figure->Pause() : figure->Resume();
}

void TroopFigures::Step(float deltaTime) {
    // Comes before the early return, because the frame time may be 0 just when the pause begins,
    // and the figures must still be told.
    FollowPause();
    if (deltaTime <= 0.0f || paused_) return;
    for (Man& man : men_)
        if (!man.dead) Walk(man, deltaTime);
}

void TroopFigures::Walk(Man& man, float deltaTime) {
    AvatarSprite* figure = man.figure.Get();
    // Frozen, stunned and cheering men stay put. The stun and the cheer are recognised by the
    // action's name, so they hold a man until another order changes his action.
    if (figure == nullptr || figure->isFrozen || figure->action() == kStun || figure->action() == kWin)
        return;
    Engine::GameObject& object = *figure->GetGameObject();
    const UnitAI* target = target_.Get();
    const bool fight = fighting_ && target != nullptr && target->IsAlive();
    // Without a living target a fighting man heads for his cell. TransformPoint puts the cell in
    // world space anew in each step, so the formation follows the holder as it moves and turns.
    const Engine::Vector3 goal =
        fight ? target->GetGameObject()->Position() : GetGameObject()->TransformPoint(man.cell);
    const Engine::Vector3 at = object.Position();
    const float stop = fight ? kReach : 0.0f;
    const float gap = Gap(at, goal);
    // The 0.01 margin keeps a man from trembling at his goal. It also keeps gap above zero for the
    // division below.
    if (gap <= stop + 0.01f) {
        // On arrival a run or a finished strike turns to idle; a strike still playing is left to
        // end.
        const bool struck = figure->action() == AvatarActionName::ATTACK && figure->isActionComplete;
        if (figure->action() == AvatarActionName::RUN || struck) figure->action(AvatarActionName::IDEL);
        return;
    }
    // The step is capped so that he never passes the stopping point: at 0.02 s he may walk 0.06,
    // but with a gap of 1.03 and a reach of 1 he moves just 0.03.
    const float step = std::min(kSpeed * deltaTime, gap - stop);
    const Engine::Vector3 way{(goal.x - at.x) / gap, 0.0f, (goal.z - at.z) / gap};
    object.SetPosition({at.x + way.x * step, at.y, at.z + way.z * step});
    // The figure turns on its own object, relative to the holder's facing.
    const Engine::Vector3 forward =
        GetGameObject()->TransformPoint({0.0f, 0.0f, 1.0f}) - GetGameObject()->Position();
    // Local angles add to the holder's turn, so its bearing is taken off: walking at 90 under a
    // holder that faces 90 gives 0.
    object.SetLocalEulerAngles({0.0f, Bearing(way) - Bearing(forward), 0.0f});
    // A strike in progress is not cut short by the run, though the man keeps moving while it
    // plays.
    if (figure->action() != AvatarActionName::ATTACK || figure->isActionComplete)
        figure->action(AvatarActionName::RUN);
}

} // namespace Vek::Module::Battle
