#include "nationwar/cards/StrategyCardList.h"

#include "engine/scene/GameObject.h"
#include "nationwar/cards/StrategyCardCell.h"
#include "widgets/effects/CameraAnim.h"

namespace Vek::Module::NationWar {
namespace {

constexpr float kFanTurn = 90.f;

} // namespace

void StrategyCardList::Start() {
    // The arc is made here rather than kept on the template: it holds its list by pointer.
    if (circleRadius > 0 && !circleBridge_) {
        auto* bridge = GetGameObject()->AddComponent<Effects::CircleRotationBridge>();
        bridge->list = GetGameObject();
        bridge->circleRadius = circleRadius;
        bridge->cellWidth = cellWidth;
        circleBridge_ = bridge;
        // The arc is laid around the list's x axis: turned a quarter, the fan opens upwards.
        GetGameObject()->SetLocalEulerAngles({0, 0, kFanTurn});
    }
    UpdateCells();
}

void StrategyCardList::UpdateCells() {
    cells_.clear();
    for (Engine::GameObject* child : GetGameObject()->Children())
        if (auto* cell = child->GetComponent<StrategyCardCell>(); cell && child->ActiveSelf())
            cells_.push_back(cell);
    if (Effects::CircleRotationBridge* bridge = circleBridge_.Get()) bridge->Reposition();
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->SetDepthIndex(depth, static_cast<int>(i));
}

} // namespace Vek::Module::NationWar
