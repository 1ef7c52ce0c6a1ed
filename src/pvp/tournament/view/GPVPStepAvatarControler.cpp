/*
 * Sets out the arena's figures and moves the player's own figure by a fixed step on each frame.
 * UpdateAvatar and EnterSence fill the opponents from the model. A click that passes the checks in
 * ClickAvatar only records the opponent and starts the challenge walk; Update carries the walk on,
 * and its end hands the opponent to ClickPlayerAction. HideEnemyAvatar reuses that same walk with
 * isAutoMove set, which keeps the end from raising the action. isMove and isEnterMove are the
 * switches of the two walks.
 */
#include "pvp/tournament/view/GPVPStepAvatarControler.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "player/account/UserData.h"
#include "pvp/tournament/model/GlobalPVPModel.h"
#include "pvp/tournament/view/GPVPStep1Avatar.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/icons/CommonPlayer.h"

#include <cmath>

namespace Vek::Module::NationWar {

namespace {

// The params2 value of an opponent whose click is ignored.
constexpr std::uint32_t kAvatarBeaten = 1;
// With exactly this many opponents the places3 set is used; any other count takes places4.
constexpr std::size_t kThreePlaces = 3;

float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    const Engine::Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// One step of `step` units from the object's place towards `target`.
void StepTowards(Engine::GameObject& object, Engine::Vector3 target, float step) {
    // The step is not cut to the distance left, so the callers decide when the figure is near
    // enough to stop.
    const Engine::Vector3 from = object.LocalPosition();
    const float d = Distance(from, target);
    // On the target itself there is no direction, and the divisions below would be by zero.
    if (d <= 0.f) return;
    const Engine::Vector3 delta = target - from;
    object.SetLocalPosition(from +
                            Engine::Vector3{delta.x / d * step, delta.y / d * step, delta.z / d * step});
}

// The children of `root` named prefix0, prefix1, ... in order, while they exist.
std::vector<Engine::GameObject*> Numbered(Engine::GameObject* root, const std::string& prefix) {
    // The first missing number ends the search: with place0, place1 and place3 only two places are
    // found.
    std::vector<Engine::GameObject*> found;
    for (int i = 0;; ++i) {
        Engine::GameObject* child = Child(root, prefix + std::to_string(i));
        if (!child) return found;
        found.push_back(child);
    }
}

} // namespace

void GPVPStepAvatarControler::Awake() { FindParts(); }

// Runs once and is also called by the entry methods, so that they can be used before Awake. The
// flag is what keeps a second call from adding the same figures to avatars again.
void GPVPStepAvatarControler::FindParts() {
    if (found_) return;
    found_ = true;
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* own = Child(self, "myAvatar")) myAvatar = own->GetComponent<GPVPStep1Avatar>();
    moveMyPosition = Child(self, "moveMyPosition");
    myAvatarPosition = Child(self, "myAvatarPosition");
    toMyAvatarPosition = Child(self, "toMyAvatarPosition");
    // A numbered child without the figure component is passed over, and the figures after it move
    // down one index in avatars.
    for (Engine::GameObject* object : Numbered(self, "avatar"))
        if (auto* figure = object->GetComponent<GPVPStep1Avatar>()) avatars.push_back(figure);
    avatarPosition3 = Numbered(Child(self, "places3"), "place");
    avatarPosition4 = Numbered(Child(self, "places4"), "place");
}

const std::vector<Engine::GameObject*>& GPVPStepAvatarControler::PlacesFor(std::size_t opponents) const {
    return opponents == kThreePlaces ? avatarPosition3 : avatarPosition4;
}

// With opponentsOnly the own figure keeps its place and a challenge walk under way goes on,
// because HideAvatar then leaves isMove alone. Otherwise that walk is dropped and the figure is
// put back on myAvatarPosition.
void GPVPStepAvatarControler::UpdateAvatar(const GlobalPVPModel& shown, const Core::UserData& user,
                                           bool opponentsOnly) {
    FindParts();
    isAutoMove = false;
    HideAvatar(opponentsOnly);
    // Kept as a bare pointer and read again on later clicks, so the model must outlive the
    // figures' use.
    model = &shown;
    UpdateEnemyposition(PlacesFor(shown.stage1_opponents.size()), shown.stage1_opponents);
    if (opponentsOnly || !myAvatar) return;
    myAvatar->UpdateMyAvatar(user);
    SetShown(myAvatar->GetGameObject(), true);
    if (myAvatarPosition) myAvatar->GetGameObject()->SetLocalPosition(myAvatarPosition->LocalPosition());
}

// Puts the own figure at moveMyPosition, running, and leaves the way to myAvatarPosition to
// StepEnterWalk.
void GPVPStepAvatarControler::EnterSence(const GlobalPVPModel& shown, const Core::UserData& user,
                                         bool keepOwn) {
    FindParts();
    HideAvatar(keepOwn);
    model = &shown;
    UpdateEnemyposition(PlacesFor(shown.stage1_opponents.size()), shown.stage1_opponents);
    if (myAvatar) {
        myAvatar->UpdateMyAvatar(user);
        SetShown(myAvatar->GetGameObject(), true);
        if (moveMyPosition) myAvatar->GetGameObject()->SetLocalPosition(moveMyPosition->LocalPosition());
        myAvatar->PlayMyAvatarRun();
    }
    isAutoMove = false;
    isEnterMove = true;
}

// Sends the own figure alone from its home place to toMyAvatarPosition. isAutoMove must be set
// before the walk ends, or EndChallengeWalk would report the opponent of an earlier click.
void GPVPStepAvatarControler::HideEnemyAvatar() {
    FindParts();
    isAutoMove = true;
    for (GPVPStep1Avatar* figure : avatars) SetShown(figure->GetGameObject(), false);
    if (myAvatar) {
        SetShown(myAvatar->GetGameObject(), true);
        if (myAvatarPosition) myAvatar->GetGameObject()->SetLocalPosition(myAvatarPosition->LocalPosition());
        myAvatar->PlayMyAvatarRun();
    }
    isMove = true;
}

void GPVPStepAvatarControler::HideAvatar(bool keepOwn) {
    FindParts();
    for (GPVPStep1Avatar* figure : avatars) {
        SetShown(figure->GetGameObject(), false);
        // A figure that gets no opponent in the next fill must not keep the handler of the last
        // one.
        figure->clickAvatarAction = nullptr;
    }
    if (keepOwn) return;
    isMove = false;
    if (myAvatar) SetShown(myAvatar->GetGameObject(), false);
}

void GPVPStepAvatarControler::ResetMyAvatar() {
    if (myAvatar && myAvatarPosition)
        myAvatar->GetGameObject()->SetLocalPosition(myAvatarPosition->LocalPosition());
}

void GPVPStepAvatarControler::HideAllAvatar() {
    isAutoMove = false;
    for (GPVPStep1Avatar* figure : avatars) SetShown(figure->GetGameObject(), false);
    if (myAvatar) SetShown(myAvatar->GetGameObject(), false);
}

void GPVPStepAvatarControler::OnDestroy() { isAutoMove = false; }

void GPVPStepAvatarControler::UpdateEnemyposition(
    const std::vector<Engine::GameObject*>& places,
    const std::vector<std::shared_ptr<CommonUI::CommonPlayer>>& opponents) {
    if (places.empty()) return;
    // The shortest of the three lists decides: four opponents on three places fill slots 0 to 2,
    // and the fourth figure stays hidden.
    for (std::size_t i = 0; i < opponents.size() && i < places.size() && i < avatars.size(); ++i) {
        GPVPStep1Avatar* figure = avatars[i];
        figure->UpdateAvatar(opponents[i], static_cast<int>(i));
        SetShown(figure->GetGameObject(), true);
        figure->GetGameObject()->SetLocalPosition(places[i]->LocalPosition());
        figure->clickAvatarAction = [this](std::shared_ptr<CommonUI::CommonPlayer> opponent, int slot) {
            ClickAvatar(std::move(opponent), slot);
        };
    }
}

// Checks the click and starts the walk; the opponent is handed up only on arrival.
void GPVPStepAvatarControler::ClickAvatar(std::shared_ptr<CommonUI::CommonPlayer> opponent, int slot) {
    if (!myAvatar || !opponent) return;
    // The cooldown bars just the slots from kPromotionSlot on: while it runs, slot 3 gives the
    // message and slot 2 goes on to the next checks.
    if (slot >= kPromotionSlot && model && model->stage1_battleCD != 0) {
        TournamentSysmsg(kCoolDownMessage);
        return;
    }
    // Tested before the challenge count, so a beaten opponent stays silent even when no challenges
    // are left.
    if (opponent->params2 == kAvatarBeaten) return;
    if (model && model->stage1_leftChallengeCount == 0) {
        TournamentSysmsg(kNoChallengeMessage);
        return;
    }
    myAvatar->PlayMyAvatarRun();
    isMove = true;
    // A further accepted click during the walk replaces slot and opponent without restarting the
    // walk, so the last one clicked is handed up.
    attackId = slot;
    attackePlaye = std::move(opponent);
}

void GPVPStepAvatarControler::Update() {
    if (isMove) StepChallengeWalk();
    if (isEnterMove) StepEnterWalk();
}

void GPVPStepAvatarControler::StepChallengeWalk() {
    if (!myAvatar || !toMyAvatarPosition) {
        Core::Debugger::LogError(kMissingError);
        // Ending the walk properly still hands up the chosen opponent when there is nothing to
        // walk, and stops the error from being logged on every frame.
        EndChallengeWalk();
        return;
    }
    Engine::GameObject& own = *myAvatar->GetGameObject();
    const Engine::Vector3 target = toMyAvatarPosition->LocalPosition();
    // Speed is in units per frame, not per second. At speed 4 a figure 10 units away steps to 6,
    // then to 2, and the walk ends on the next frame because 2 is below 4.
    if (Distance(own.LocalPosition(), target) >= speed) {
        StepTowards(own, target, speed);
        return;
    }
    EndChallengeWalk();
}

// The walk stops where it is (not snapped onto the target).
void GPVPStepAvatarControler::EndChallengeWalk() {
    // Cleared before the action is called, so that a walk started from inside the action is not
    // switched off again.
    isMove = false;
    if (!isAutoMove && ClickPlayerAction) ClickPlayerAction(attackePlaye, attackId);
    if (myAvatar) myAvatar->StopMyAvatarStand();
}

void GPVPStepAvatarControler::StepEnterWalk() {
    if (!myAvatar || !myAvatarPosition || !moveMyPosition) {
        Core::Debugger::LogError(kMissingError);
        isEnterMove = false;
        return;
    }
    Engine::GameObject& own = *myAvatar->GetGameObject();
    const Engine::Vector3 target = myAvatarPosition->LocalPosition();
    if (Distance(own.LocalPosition(), target) >= speed) {
        // The step is longer than the stopping distance: at speed 4 it is 6, so a figure 5 units
        // away lands 1 unit past the place and stops there on the next frame. Speed must stay
        // above kEnterExtraStep, or the figure could step back and forth over the place without
        // end.
        StepTowards(own, target, speed + kEnterExtraStep);
        return;
    }
    isEnterMove = false;
    myAvatar->StopMyAvatarStand();
}

} // namespace Vek::Module::NationWar
