/*
 * Switches a button's colour effect and its caption together between the usable and the gray look,
 * skipping a part that is null.
 */
#include "nationwar/map/ButtonLook.h"

#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIColorLabel.h"

namespace Vek::Module::NationWar {

namespace {
constexpr int kUsableColour = 0, kUsableGradient = 1, kGrayColour = 8, kGrayGradient = 0;
} // namespace

void SetButtonLook(Widgets::ColorEffect* colour, CommonUI::UIColorLabel* caption, bool usable) {
    if (colour) {
        if (usable)
            colour->ToNormal(true);
        else
            colour->ToGray(true, 0.f, 0.f);
    }
    // The caption's own outline and shadow ids are handed back to it, so only its gradient and
    // colour change.
    if (caption)
        caption->UpdateColorLabel(usable ? kUsableGradient : kGrayGradient, caption->MOutlineId(),
                                  caption->MShadowId(), usable ? kUsableColour : kGrayColour);
}

} // namespace Vek::Module::NationWar
