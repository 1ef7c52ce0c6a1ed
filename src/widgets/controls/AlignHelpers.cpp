#include "widgets/controls/AlignHelpers.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

#include <cmath>
#include <numbers>

namespace Vek::Module::Widgets {

using Engine::Vector3;

void SimpleAlign::Align() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* parent = self->Parent();
    if (!parent || !rely) return;
    const Engine::UIWidget* widget = self->GetComponent<Engine::UIWidget>();
    const int width = widget ? widget->width() : 0;
    const int height = widget ? widget->height() : 0;
    const Engine::Vector2 po = widget ? widget->pivotOffset() : Engine::Vector2{0.f, 1.f};
    // Offsets from the widget's left and top edges to its pivot. y grows upwards, so a
    // pivot below the top edge lies at a negative offset; taking it as positive would put
    // a bottom-pivot widget above a top anchor instead of below it.
    int px = po.x == 0.f ? 0 : po.x == 1.f ? width : width / 2;
    int py = po.y == 1.f ? 0 : po.y == 0.f ? -height : -(height / 2);

    const auto corners = Engine::WorldCornersOf(*rely);
    const Vector3 bottomLeft = parent->InverseTransformPoint(corners[0]);
    const Vector3 topRight = parent->InverseTransformPoint(corners[2]);
    const float left = bottomLeft.x, bottom = bottomLeft.y, right = topRight.x, top = topRight.y;

    Vector3 pos = self->LocalPosition();
    if (horAnchor != HorAnchor::None) {
        if (horAnchor == HorAnchor::Right)
            px -= width;
        else if (horAnchor == HorAnchor::Center)
            px -= width / 2;
        pos.x = left + (right - left) * horBase + static_cast<float>(horOffset + px);
    }
    if (verAnchor != VerAnchor::None) {
        if (verAnchor == VerAnchor::Center)
            py += height / 2;
        else if (verAnchor == VerAnchor::Bottom)
            py += height;
        pos.y = top + (bottom - top) * verBase + static_cast<float>(verOffset + py);
    }
    self->SetLocalPosition(pos);
}

void UILineAligner::Stretch() {
    if (!start || !end || !line) return;
    isDirty = false;
    const Vector3 p0 = start->LocalPosition() + startOffset;
    const Vector3 p1 = end->LocalPosition() + endOffset;
    const Vector3 d = p1 - p0;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    line->SetLocalPosition((p0 + p1) * 0.5f);
    line->SetLocalScale({scaleOffset.x, scaleOffset.y, length});
    if (length == 0.f) return;
    // Forward (+z) along d: yaw about y, then pitch about x (rotation order z, x, y).
    constexpr float kDeg = 180.f / std::numbers::pi_v<float>;
    const float yaw = std::atan2(d.x, d.z) * kDeg;
    const float pitch = -std::asin(d.y / length) * kDeg;
    line->SetLocalEulerAngles({pitch, yaw, 0.f});
}

} // namespace Vek::Module::Widgets
