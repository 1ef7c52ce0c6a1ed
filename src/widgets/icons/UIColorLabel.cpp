/*
 * Turns small colour ids into the gradient, outline or shadow, and text colour that a label draws
 * with. The id setters, the quality look-up and the template reader store ids and then run the
 * parameterless UpdateColorLabel, which brings the ids into range and derives the drawn fields
 * from them. An id written directly to its member changes nothing on screen until that method
 * runs.
 */
#include "widgets/icons/UIColorLabel.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"
#include "ui/util/ColorUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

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

// Stores all four ids before the single refresh, so no mix of old and new ids is ever applied.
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
    // The gradient list is flat, two entries to an id: id n takes 2n for the top and 2n + 1 for
    // the bottom. With 10 entries the last id is 4; id 5 gives 10 >= 10 and becomes 10 / 2 - 1 =
    // 4.
    const int gradientCount = int(gradients.size());
    // Ids come from templates and tables; keep them inside the lists.
    if (2 * mGradientId >= gradientCount) mGradientId = gradientCount / 2 - 1;
    // The clamped id is written back, so the getter reports the id in use. An empty list gives -1,
    // which counts as none.
    if (mOutlineId >= int(outlines.size())) mOutlineId = int(outlines.size()) - 1;
    if (mShadowId >= int(shadows.size())) mShadowId = int(shadows.size()) - 1;
    // Ids above 99 skip the clamp, so FREE_COLOR_ID stays 100 and is not pulled down to the last
    // colour.
    if (mColorId <= 99 && mColorId >= int(colors.size())) mColorId = int(colors.size()) - 1;

    applyGradient = mGradientId >= 1;
    if (applyGradient) {
        gradientTop = gradients[std::size_t(2 * mGradientId)];
        gradientBottom = gradients[std::size_t(2 * mGradientId + 1)];
    }
    // A label has one effect style, and the outline wins: outline 2 with shadow 3 draws the
    // outline only.
    if (mOutlineId >= 1) {
        effectStyle = Effect::Outline;
        effectColor = outlines[std::size_t(mOutlineId)];
    } else if (mShadowId < 1) {
        effectStyle = Effect::None;
    } else {
        effectStyle = Effect::Shadow;
        effectColor = shadows[std::size_t(mShadowId)];
    }
    // An id outside 0..99 leaves the present colour alone, so going back to FREE_COLOR_ID does not
    // bring back an earlier one.
    if (mColorId >= 0 && mColorId <= 99) color = colors[std::size_t(mColorId)];
}

void UIColorLabel::SetQualityColor(int quality) {
    // Qualities past either end use the nearest entry: 13 is read as 10 and gives colour id 18, -1
    // is read as 0.
    const int last = int(qualityMap.size()) - 1;
    mColorId = qualityMap[std::size_t(std::clamp(quality, 0, last))];
    UpdateColorLabel();
}

void RegisterColorLabelTemplate() {
    UI::RegisterTemplateComponentExtending<UIColorLabel>(
        "Vek.Module.CommonUI.UIColorLabel", "UILabel",
        [](UIColorLabel& label, const UI::TemplateTexts& texts) {
            const std::array<std::pair<std::string_view, int UIColorLabel::*>, 4> ids{{
                {"mColorId", &UIColorLabel::mColorId},
                {"mGradientId", &UIColorLabel::mGradientId},
                {"mOutlineId", &UIColorLabel::mOutlineId},
                {"mShadowId", &UIColorLabel::mShadowId},
            }};
            bool named = false;
            for (const auto& [key, text] : texts) {
                // The key is named for the look-up: clang refuses a captured structured binding.
                const std::string_view name = key;
                const auto* id =
                    std::find_if(ids.begin(), ids.end(), [name](const auto& e) { return e.first == name; });
                int value = 0;
                const char* end = text.data() + text.size();
                const auto read = std::from_chars(text.data(), end, value);
                // The whole text has to be a number: "12" is taken, while "12px" stops before the
                // end and an empty text gives an error code.
                if (id == ids.end() || read.ec != std::errc{} || read.ptr != end) {
                    Engine::EngineLog::Write(Engine::LogType::Warning,
                                             label.GetGameObject()->Path() + " (UIColorLabel): \"" + key +
                                                 "\" \"" + text + "\" is not read; skipped");
                    continue;
                }
                // Written to the member and not through the setter, so the label refreshes once
                // after all ids are in.
                label.*(id->second) = value;
                named = true;
            }
            // Without ids the label keeps what its label properties gave it.
            if (named) label.UpdateColorLabel();
        });
}

} // namespace Vek::Module::CommonUI
