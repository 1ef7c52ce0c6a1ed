#include "activities/signin/RegisterAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"

namespace Vek::Module::Activity {

void RegisterAnim::Awake() {
    Engine::GameObject* leftContain = GetGameObject();
    playTween = leftContain->GetComponent<Engine::UIPlayTween>();
    pos = leftContain->GetComponent<Engine::TweenPosition>();
    if (!pos) pos = leftContain->AddComponent<Engine::TweenPosition>();
    pos2 = leftContain->AddComponent<Engine::TweenPosition>();
    // The settling move waits for the drop: run now, it would pull the part to its own
    // unset end point while the drop is still under way.
    pos2->from = pos2->to = kDrop;
    pos2->delay = kSettleDelay;
    pos2->duration = kSettleSeconds;
    pos2->SetEnabled(false);
    pos->from = kStart;
    pos->to = kDrop;
    pos->onFinished.push_back({[this] { OnDropFinished(); }, this, "OnDropFinished"});
    if (playTween) playTween->SetEnabled(true);
    pos->ResetToBeginning();
    pos->PlayForward();
}

void RegisterAnim::OnDropFinished() {
    pos->SetEnabled(false);
    pos->onFinished.clear();
    pos2->from = pos->to;
    pos2->to = kRest;
    pos2->delay = 0.f;
    pos2->duration = kFinalSeconds;
    pos2->ResetToBeginning();
    pos2->PlayForward();
}

} // namespace Vek::Module::Activity
