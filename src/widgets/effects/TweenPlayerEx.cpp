#include "widgets/effects/TweenPlayerEx.h"

#include "engine/log/EngineLog.h"
#include "engine/ui/UIWidget.h"
#include "widgets/effects/TweenerEx.h"

#include <algorithm>

namespace Vek::Module::TweenEx {

void TweenPlayerEx::OnEnable() {
    if (startOnEnable) Begin(true);
}

void TweenPlayerEx::Begin(bool restart) {
    if (!collected_ && tweeners.empty() && GetGameObject())
        tweeners = GetGameObject()->GetComponents<TweenerEx>();
    collected_ = true;
    if (!restart && running) return;
    // One timeline at a time: a second routine would drive the same tweeners and end twice.
    StopRoutine(timeline_);
    Initialize();
    timeline_ = StartRoutine(RunTimeline());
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
        item.target->SetActive(item.isActived);
    }
}

float TweenPlayerEx::StartTimeAfterTrigger(const TweenerEx& tweener) const {
    return GameNow() + std::max(tweener.delay, 0.f);
}

void TweenPlayerEx::InitStartTime() {
    for (TweenerEx* tweener : tweeners) {
        if (!tweener) continue;
        tweener->startTime = tweener->afterId != 0 ? -1.f : StartTimeAfterTrigger(*tweener);
        tweener->status = TweenerStatus::Standby;
    }
}

// Only tweeners still waiting are triggered, so a finished one never plays twice.
void TweenPlayerEx::TriggerSuccessors(const std::vector<int>& finishedIds) {
    for (TweenerEx* tweener : tweeners) {
        if (!tweener || tweener->afterId == 0 || tweener->status != TweenerStatus::Standby) continue;
        if (std::find(finishedIds.begin(), finishedIds.end(), tweener->afterId) == finishedIds.end())
            continue;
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
        std::vector<int> finishedIds;
        for (TweenerEx* tweener : tweeners) {
            if (!tweener) continue;
            switch (tweener->status) {
                case TweenerStatus::Finish1:
                    tweener->status = TweenerStatus::Finish2;
                    finishedIds.push_back(tweener->tweenId);
                    break;
                case TweenerStatus::Running:
                    going = true;
                    break;
                case TweenerStatus::Standby:
                    if (tweener->startTime >= 0.f && now >= tweener->startTime) {
                        tweener->status = TweenerStatus::Running;
                        tweener->Begin();
                    }
                    going = true;
                    break;
                case TweenerStatus::Finish2:
                    break;
            }
        }
        if (!finishedIds.empty()) TriggerSuccessors(finishedIds);
        co_await Engine::NextFrame{};
    }
    Engine::EngineLog::Write(Engine::LogType::Info, "all tween play end");
    if (OnAllTweenComplete) OnAllTweenComplete();
}

} // namespace Vek::Module::TweenEx
