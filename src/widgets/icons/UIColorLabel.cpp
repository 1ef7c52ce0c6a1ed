#include "widgets/icons/UIColorLabel.h"

#include "ui/util/ColorUtil.h"

#include <algorithm>

namespace Vek::Module::CommonUI {

using Utils::ColorUtil;

void UIColorLabel::MGradientId(int id) {
    mGradientId = id;
    UpdateColorLabel();
}
void UIColorLabel::MOutlineId(int id) {
    mOutlineId = id;
    UpdateColorLabel();
}
void UIColorLabel::MShadowId(int id) {
    mShadowId = id;
    UpdateColorLabel();
}
void UIColorLabel::MColorId(int id) {
    mColorId = id;
    UpdateColorLabel();
}

void UIColorLabel::UpdateColorLabel(int gradientId, int outlineId, int shadowId, int colorId) {
    mGradientId = gradientId;
    mOutlineId = outlineId;
    mShadowId = shadowId;
    mColorId = colorId;
    UpdateColorLabel();
}

void UIColorLabel::UpdateColorLabel() {
    const auto& gradients = ColorUtil::GRADIENT_COLOR_BY_ID();
    const auto& outlines = ColorUtil::OUTLINE_EFFECT_COLOR_BY_ID();
    const auto& shadows = ColorUtil::SHADOW_EFFECT_COLOR_BY_ID();
    const auto& colors = ColorUtil::COLOR_BY_ID();
    const int gradientCount = int(gradients.size());
    // Ids come from templates and tables; keep them inside the lists.
    if (2 * mGradientId >= gradientCount) mGradientId = gradientCount / 2 - 1;
    if (mOutlineId >= int(outlines.size())) mOutlineId = int(outlines.size()) - 1;
    if (mShadowId >= int(shadows.size())) mShadowId = int(shadows.size()) - 1;
    if (mColorId <= 99 && mColorId >= int(colors.size())) mColorId = int(colors.size()) - 1;

    applyGradient = mGradientId >= 1;
    if (applyGradient) {
        gradientTop = gradients[std::size_t(2 * mGradientId)];
        gradientBottom = gradients[std::size_t(2 * mGradientId + 1)];
    }
    if (mOutlineId >= 1) {
        effectStyle = Effect::Outline;
        effectColor = outlines[std::size_t(mOutlineId)];
    } else if (mShadowId < 1) {
        effectStyle = Effect::None;
    } else {
        effectStyle = Effect::Shadow;
        effectColor = shadows[std::size_t(mShadowId)];
    }
    if (mColorId >= 0 && mColorId <= 99) color = colors[std::size_t(mColorId)];
}

void UIColorLabel::SetQualityColor(int quality) {
    const int last = int(qualityMap.size()) - 1;
    mColorId = qualityMap[std::size_t(std::clamp(quality, 0, last))];
    UpdateColorLabel();
}

} // namespace Vek::Module::CommonUI
