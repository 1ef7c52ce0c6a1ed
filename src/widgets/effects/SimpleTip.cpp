/*
 * Places small interface helpers according to the state of other widgets. ShowTip sizes its box
 * from the text and then sets it against the widget's corners, HoverTip follows press messages,
 * and PointMaskMove reacts to a changed fill amount.
 */
#include "widgets/effects/SimpleTip.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <any>
#include <cmath>

namespace Vek::Module::Effects {

using Engine::Vector3;

void SimpleTip::ShowTip(const Engine::UIWidget& widget, const std::string& text) {
    if (!content || !container) return;
    // The text is set first because the box takes its size from the label's resulting width and
    // height.
    content->text(text);
    container->SetDimensions(content->width() + 2 * wpadding, content->height() + 2 * hpadding);
    content->GetGameObject()->SetLocalPosition(
        {static_cast<float>(wpadding), static_cast<float>(-hpadding), 0.f});
    GetGameObject()->SetActive(true);
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto corners = widget.worldCorners();
    const Vector3 topLeft = GetGameObject()->InverseTransformPoint(corners[1]);
    const Vector3 topRight = GetGameObject()->InverseTransformPoint(corners[2]);
    const float width = static_cast<float>(container->width());
    const float height = static_cast<float>(container->height());
    // With corners at x -40 and 40 and a box 100 wide, x becomes -50, so the box spans -50 to 50.
    container->GetGameObject()->SetLocalPosition(
        {(topLeft.x + topRight.x - width) * 0.5f, topLeft.y + height, 0.f});
}

void SimpleTip::OnClick() { GetGameObject()->SetActive(false); }

void SimpleTip::RemapReferences(const Engine::CloneMap& map) {
    content = map.Map(content);
    container = map.Map(container);
}

void HoverTip::Awake() {
    RegisterMessage("OnPress", [this](const std::any& argument) {
        // The pointer form of any_cast gives null for an argument that is not a bool, and the
        // message is then ignored.
        const bool* pressed = std::any_cast<bool>(&argument);
        if (tip && pressed) tip->SetActive(*pressed);
    });
}

void PointMaskMove::Update() {
    if (!masterImage || masterImage->fillAmount == masterAount) return;
    masterAount = masterImage->fillAmount;
    constexpr float kRimInset = 5.f;
    constexpr float kFullTurn = 6.2831855f;
    const float radius = static_cast<float>(masterImage->width() / 2) - kRimInset;
    const float angle = masterAount * kFullTurn;
    // The angle runs clockwise from the top: a fill of 0.25 gives x = radius, y = 0.
    GetGameObject()->SetLocalPosition({radius * std::sin(angle), radius * std::cos(angle), 0.f});
}

} // namespace Vek::Module::Effects
