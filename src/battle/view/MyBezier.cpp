#include "battle/view/MyBezier.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Renderer.h"

namespace Vek::Module::Battle {

void MyBezier::Start() {
    Engine::GameObject* self = GetGameObject();
    if (Yellowline == nullptr) Yellowline = self->FindChild(kLinePath);
    Engine::GameObject** marks[] = {&mark0, &mark1, &mark2, &mark3};
    for (int i = 0; i < 4; ++i)
        if (*marks[i] == nullptr) *marks[i] = self->FindChild(kMarkPaths[i]);
    if (Yellowline != nullptr) YellowlineRenderer = Yellowline->GetComponent<Engine::LineRenderer>();
    if (YellowlineRenderer == nullptr) return;
    // The markers' local positions are the curve's: the line draws in its own object's space.
    YellowlineRenderer->useWorldSpace = false;
    YellowlineRenderer->positionCount(MAXCOUNT);
}

void MyBezier::Rebuild() {
    if (YellowlineRenderer == nullptr || mark0 == nullptr || mark1 == nullptr || mark2 == nullptr ||
        mark3 == nullptr)
        return;
    const Engine::Vector3 m0 = mark0->LocalPosition(), m1 = mark1->LocalPosition();
    const Engine::Vector3 m2 = mark2->LocalPosition(), m3 = mark3->LocalPosition();
    myBezier.emplace(m0, Engine::Vector3{m1.x - m0.x, m1.y, 0.f}, Engine::Vector3{m2.x - m3.x, m2.y, 0.f},
                     m3);
    // The start point itself is no line point: the samples run from one step in to the end.
    for (int i = 1; i <= MAXCOUNT; ++i)
        YellowlineRenderer->SetPosition(i - 1, myBezier->GetPointAtTime(num * static_cast<float>(i)));
}

} // namespace Vek::Module::Battle
