/*
 * Resets a set of objects and then runs tweeners in a chain, each started by time or by another's
 * end. Begin collects the tweeners, applies the resets and starts one routine, which polls every
 * tweener's status once a frame, starts those that are due and passes finished ids to
 * CheckStartTime. The status and startTime fields of the tweeners carry the state between these
 * steps.
 */
#include "widgets/effects/TweenPlayerEx.h"

#include "engine/log/EngineLog.h"
#include "engine/ui/UIWidget.h"
#include "widgets/effects/ParticleEffects.h"
#include "widgets/effects/TweenerEx.h"

namespace Vek::Module::TweenEx {

void TweenPlayerEx::OnEnable() {
    if (startOnEnable) Begin(true);
}

void TweenPlayerEx::Begin(bool restart) {
    if (!collected_ && tweeners.empty() && GetGameObject())
        tweeners = GetGameObject()->GetComponents<TweenerEx>();
    // Set even when nothing was found, so the object is searched at the first Begin only.
    collected_ = true;
    if (!restart && running) return;
    // One timeline at a time: a second routine would drive the same tweeners and end twice.
    StopRoutine(timeline_);
    Initialize();
    timeline_ = StartRoutine(RunTimeline());
}

void TweenPlayerEx::RemapReferences(const Engine::CloneMap& map) {
    for (InitItem& item : inits) item.target = map.Map(item.target);
    for (TweenerEx*& tweener : tweeners) tweener = map.Map(tweener);
}

void TweenPlayerEx::Cancel() {
    StopRoutine(timeline_);
    running = false;
    for (TweenerEx* tweener : tweeners)
        if (tweener) tweener->Cancel();
}

void TweenPlayerEx::Initialize() {
    for (const InitItem& item : inits) {
        if (!item.target) continue;
        item.target->SetLocalPosition(item.position);
        item.target->SetLocalScale(item.scale);
        item.target->SetLocalEulerAngles(item.euler);
        if (auto* widget = item.target->GetComponent<Engine::UIWidget>()) widget->alpha(item.alpha);
        // Comes after position, scale, rotation and alpha, so that an object switched on here
        // appears in its reset state.
        item.target->SetActive(item.isActived);
        for (auto* particle : item.target->GetComponentsInChildren<Effects::ScalableParticle>(true))
            particle->scale = item.scale.x;
    }
}

namespace {
// Only the low six bits count, which keeps the shift below 64: ids 1 and 65 share bit 1, and -1
// maps to bit 63.
std::uint64_t IdBit(int id) { return std::uint64_t(1) << (unsigned(id) & 63u); }
} // namespace

float TweenPlayerEx::StartTimeAfterTrigger(const TweenerEx& tweener) const {
    return GameNow() + (tweener.delay < 0.f ? 0.f : 1.f);
}

void TweenPlayerEx::InitStartTime() {
    for (TweenerEx* tweener : tweeners) {
        if (!tweener) continue;
        // -1 marks a tweener not yet triggered: RunTimeline starts one only when startTime is 0 or
        // more.
        tweener->startTime = tweener->afterId != 0 ? -1.f : StartTimeAfterTrigger(*tweener);
        tweener->status = TweenerStatus::Standby;
    }
}

// A tweener with afterId 0 starts with the run and waits for no id: a finished tweener
// whose id is 0 in its low six bits would otherwise start the run's first tweeners again at
// each of its ends, and a timeline the client builds of one such tweener would never end.
void TweenPlayerEx::CheckStartTime(std::uint64_t mask) {
    for (TweenerEx* tweener : tweeners) {
        if (!tweener || tweener->afterId == 0 || (mask & IdBit(tweener->afterId)) == 0) continue;
        tweener->startTime = StartTimeAfterTrigger(*tweener);
        if (tweener->delay < 0.f) tweener->Begin();
    }
}

Engine::Routine TweenPlayerEx::RunTimeline() {
    InitStartTime();
    bool going = true;
    while (going) {
        const float now = GameNow();
        going = false;
        std::uint64_t mask = 0;
        for (TweenerEx* tweener : tweeners) {
            if (!tweener) continue;
            switch (tweener->status) {
                case TweenerStatus::Finish1:
                    // Moved on to Finish2 at once, so that one end does not enter the mask again
                    // in the next frame.
                    tweener->status = TweenerStatus::Finish2;
                    mask |= IdBit(tweener->tweenId);
                    break;
                case TweenerStatus::Running:
                    going = true;
                    break;
                case TweenerStatus::Standby:
                    if (tweener->startTime >= 0.f && now >= tweener->startTime) {
                        // Set before Begin, so that a status set inside Begin is not overwritten.
                        tweener->status = TweenerStatus::Running;
                        tweener->Begin();
                    }
                    // Waiting tweeners keep the run alive too, so an afterId that no tweener
                    // answers keeps it from ending.
                    going = true;
                    break;
                case TweenerStatus::Finish2:
                    break;
            }
        }
        // Done after the pass, so that the ids of all ends seen in this frame go out in one mask.
        if (mask != 0) CheckStartTime(mask);
        co_await Engine::NextFrame{};
    }
    Engine::EngineLog::Write(Engine::LogType::Info, "all tween play end");
    if (OnAllTweenComplete) OnAllTweenComplete();
}

} // namespace Vek::Module::TweenEx
