/*
 * Hands what the battle simulation reports to whichever presenter is installed, and implements the
 * presenter that writes each report down as text. Items that hold the battle open a hold first,
 * then give the presenter a callback carrying only the hold's token; calling it releases the hold.
 * The recording presenter turns a call into one line through Log, which Count later searches. It
 * keeps held releases in its own list, and Tick must be called for them to run.
 */
#include "battle/ai/units/BattlePresenter.h"

#include "battle/core/data/BattleRecord.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleHolds.h"
#include "battle/core/world/BattleUtility.h"

namespace Vek::Module::Battle {

namespace {
// A missing record logs as "-", so callers may pass null and the argument is still filled.
std::string NameOf(const BattleRecord* record) { return record ? std::string(record->Name()) : "-"; }
} // namespace

std::shared_ptr<IBattlePresenter> BattlePresenter::current_;

// The fallback is built on the first call and lives until the program ends, so there is an answer
// even before Use was called. Don't keep the reference across a Use: the replaced presenter lives
// on only while somebody still shares it.
IBattlePresenter& BattlePresenter::Current() {
    static HeadlessPresenter headless;
    return current_ ? *current_ : headless;
}

std::shared_ptr<IBattlePresenter> BattlePresenter::Use(std::shared_ptr<IBattlePresenter> presenter) {
    // After the swap the parameter holds the previous presenter, which goes back to the caller; a
    // test can pass it to Use again to restore it.
    std::swap(current_, presenter);
    return presenter;
}

void BattlePresenter::ShowHold(const std::string& kind, const std::string& what, std::function<void()> then) {
    // The hold must exist before the presenter hears of it, because a presenter may call release
    // inside its own Hold, and the token has to be known by then.
    const int token = BattleHolds::Begin(std::move(then));
    if (BattleUtility::LogicOnly) {
        BattleHolds::Release(token);
        return;
    }
    Current().Hold(kind, what, [token] { BattleHolds::Release(token); });
}

void BattlePresenter::ShowCinema(const CinemaCue& cue, std::function<void()> then) {
    const int token = BattleHolds::Begin(std::move(then));
    if (BattleUtility::LogicOnly) {
        BattleHolds::Release(token);
        return;
    }
    Current().Cinema(cue, [token] { BattleHolds::Release(token); });
}

// holdFrames is read when the hold arrives, so changing it later leaves waiting holds as they are.
// With 2, the first Tick counts down to 1 and the second releases; with 0 the release runs inside
// this call.
void RecordingPresenter::Hold(const std::string& kind, const std::string& what,
                              std::function<void()> release) {
    Log("Hold", 0, kind + " " + what);
    if (holdFrames <= 0) {
        release();
        return;
    }
    holds_.emplace_back(holdFrames, std::move(release));
}

void RecordingPresenter::Tick() {
    // Due releases are moved out first and run after the loop. A release that led to a new Hold
    // would append to holds_, which could invalidate the iterator if it ran during the walk.
    std::vector<std::function<void()>> due;
    for (auto it = holds_.begin(); it != holds_.end();) {
        if (--it->first <= 0) {
            due.push_back(std::move(it->second));
            it = holds_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& release : due) release();
}

void RecordingPresenter::Log(const std::string& call, int id, const std::string& argument) {
    calls.push_back(call + " " + std::to_string(id) + " " + argument);
}

// The space after the name is part of the match, so counting "Aim" passes over "AimGone 3 " and
// takes "Aim 3 12".
int RecordingPresenter::Count(const std::string& call) const {
    int count = 0;
    for (const std::string& line : calls)
        if (line.compare(0, call.size() + 1, call + " ") == 0) ++count;
    return count;
}

void RecordingPresenter::AvatarAction(const UnitAI& unit, const std::string& action) {
    Log("AvatarAction", unit.uniqueId, action);
    // The figure's last action is kept by unit id, so a later one replaces it and ShownAction
    // needs no search through the log.
    actions_[unit.uniqueId] = action;
}
std::string RecordingPresenter::ShownAction(const UnitAI& unit) const {
    const auto shown = actions_.find(unit.uniqueId);
    return shown != actions_.end() ? shown->second : std::string();
}
void RecordingPresenter::Facing(const UnitAI& unit, Engine::Vector3 direction) {
    Log("Facing", unit.uniqueId, std::to_string(direction.x) + "," + std::to_string(direction.z));
}
void RecordingPresenter::Freeze(const UnitAI& unit, bool frozen) {
    Log("Freeze", unit.uniqueId, frozen ? "on" : "off");
}
void RecordingPresenter::Flash(const UnitAI& unit) { Log("Flash", unit.uniqueId, ""); }
void RecordingPresenter::Fade(const UnitAI& unit, bool in) { Log("Fade", unit.uniqueId, in ? "in" : "out"); }
void RecordingPresenter::Layer(const UnitAI& unit, int layer) {
    Log("Layer", unit.uniqueId, std::to_string(layer));
}
void RecordingPresenter::Enlarge(const UnitAI& unit, bool enlarged) {
    Log("Enlarge", unit.uniqueId, enlarged ? "on" : "off");
}
void RecordingPresenter::TweenScale(const UnitAI& unit, float s, float tweenTime, float delay) {
    Log("TweenScale", unit.uniqueId,
        std::to_string(s) + "/" + std::to_string(tweenTime) + "/" + std::to_string(delay));
}
Engine::GameObject* RecordingPresenter::Visual(const FxData* fx, const UnitAI& on) {
    Log("Visual", on.uniqueId, NameOf(fx));
    return nullptr;
}
Engine::GameObject* RecordingPresenter::LastingVisual(const FxData* fx, const UnitAI& on) {
    // Logged under the same call name as a plain visual, so Count("Visual") includes both kinds.
    Log("Visual", on.uniqueId, NameOf(fx) + " lasting");
    return nullptr;
}
void RecordingPresenter::TrackedVisual(const FxData* fx, int objectId, Engine::Vector3) {
    Log("TrackedVisual", objectId, NameOf(fx));
}
void RecordingPresenter::ShowTrackedVisual(int objectId, bool shown) {
    Log("ShowTrackedVisual", objectId, shown ? "on" : "off");
}
void RecordingPresenter::EndTrackedVisual(int objectId, float afterSeconds) {
    // Zero or less leaves the argument empty; 0.5 logs as "0.500000".
    Log("EndTrackedVisual", objectId, afterSeconds > 0.0f ? std::to_string(afterSeconds) : "");
}
void RecordingPresenter::PopUp(const UnitAI& unit, const std::string& text, bool isBonus) {
    Log("PopUp", unit.uniqueId, text + (isBonus ? " bonus" : " malus"));
}
void RecordingPresenter::Shake(float seconds, float delay) {
    Log("Shake", 0, std::to_string(seconds) + "/" + std::to_string(delay));
}
void RecordingPresenter::Darken(float seconds) { Log("Darken", 0, std::to_string(seconds)); }
// A null entry in the chain keeps its place as 0: units 4, null and 9 over half a second log
// "4,0,9/0.500000".
void RecordingPresenter::ChainLightning(const std::vector<const UnitAI*>& chain, float seconds,
                                        const ChainData*) {
    std::string ids;
    for (const UnitAI* unit : chain)
        ids += (ids.empty() ? "" : ",") + std::to_string(unit ? unit->uniqueId : 0);
    Log("ChainLightning", 0, ids + "/" + std::to_string(seconds));
}
void RecordingPresenter::SoldierFigures(const UnitAI& hero, const SoldierData*, int count) {
    Log("SoldierFigures", hero.uniqueId, std::to_string(count));
}
void RecordingPresenter::Soldiers(const UnitAI& hero, const SoldierOrder& order) {
    // Indexed by the numeric value of SoldierOrderKind, so the names must stand in the enum's
    // order, and a new kind needs its name here or the lookup runs past the end.
    static constexpr const char* kKinds[] = {"Follow", "Fight",   "Attack",   "Die",  "Revive",
                                             "Win",    "StateOn", "StateOff", "Place"};
    std::string argument =
        std::string(kKinds[static_cast<int>(order.kind)]) + " " + std::to_string(order.index);
    // The optional parts follow in a fixed order: target id, "hidden", state. Hero 5 telling
    // soldier 2 to fall out of sight, with no target, logs "Soldiers 5 Die 2 hidden".
    if (order.target != nullptr) argument += " " + std::to_string(order.target->uniqueId);
    if (order.hidden) argument += " hidden";
    // The state is written for these two kinds alone, since for the others the field is just its
    // default or unused.
    if (order.kind == SoldierOrderKind::StateOn || order.kind == SoldierOrderKind::StateOff)
        argument += " " + std::to_string(order.state);
    Log("Soldiers", hero.uniqueId, argument);
}
void RecordingPresenter::Aim(const SkillAI& cast, const UnitAI& target, const FxData*) {
    Log("Aim", cast.uniqueId, std::to_string(target.uniqueId));
}
void RecordingPresenter::AimGone(const SkillAI& cast) { Log("AimGone", cast.uniqueId, ""); }
void RecordingPresenter::Link(const void*, const UnitAI& from, const UnitAI& to, const FxData&,
                              const FxData* atFrom, const FxData* atTo) {
    Log("Link", from.uniqueId, std::to_string(to.uniqueId) + "/" + NameOf(atFrom) + "/" + NameOf(atTo));
}
void RecordingPresenter::Unlink(const void*) { Log("Unlink", 0, ""); }

} // namespace Vek::Module::Battle
