/*
 * Fills one row of the statistics list. Awake looks up the row's parts and notes the bar's full
 * width; Init then writes into them, so it has to come after Awake, or its null checks skip the
 * missing parts.
 */
#include "battle/results/BattleResultDataItem.h"

#include "battle/results/BattleStatistics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/NumberUtil.h"
#include "widgets/icons/HeroContentO.h"

#include <algorithm>

namespace Vek::Module::Battle {

void BattleResultDataItem::Awake() {
    Engine::GameObject* self = GetGameObject();
    heroContent = self->GetComponentAt<CommonUI::HeroContentO>(kHeroPath);
    if (heroContent != nullptr) heroContent->FindParts();
    nameLabel = self->GetComponentAt<Engine::UILabel>(kNamePath);
    progressBar = self->GetComponentAt<Engine::UISprite>(kBarPath);
    progressBarLabel = self->GetComponentAt<Engine::UILabel>(kSharePath);
    valueLabel = self->GetComponentAt<Engine::UILabel>(kValuePath);
    // Init scales from this first width rather than the bar's current one, so filling a row again
    // does not shrink the bar further.
    if (progressBar != nullptr) barWidth_ = progressBar->width();
}

void BattleResultDataItem::Init(const CommonUI::IHeadHero* hero, const std::string& name, int kind,
                                std::int64_t total, std::int64_t value) {
    if (heroContent != nullptr && hero != nullptr) heroContent->UpdateHeroIcon(*hero);
    if (nameLabel != nullptr) nameLabel->text(BattleStatistics::Caption(kind, name));
    if (progressBarLabel != nullptr) progressBarLabel->text(BattleStatistics::Share(value, total));
    if (progressBar != nullptr) {
        // The bar is left-pivoted: the share is also drawn as its width.
        const float fraction = std::clamp(BattleStatistics::Fraction(value, total), 0.f, 1.f);
        progressBar->fillAmount = fraction;
        // The product is cut to a whole number: a bar 150 wide at a share of 0.25 becomes 37. The
        // width stays at least 1, so a share of zero is hidden by switching the sprite off.
        progressBar->width(std::max(1, static_cast<int>(static_cast<float>(barWidth_) * fraction)));
        progressBar->SetEnabled(fraction > 0.f);
    }
    if (valueLabel != nullptr) valueLabel->text(Utils::NumberUtil::FormatNumber(value));
}

} // namespace Vek::Module::Battle
