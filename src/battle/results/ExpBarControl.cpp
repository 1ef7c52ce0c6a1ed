/*
 * Animates the experience bar by widths worked out from experience points. UpdateExp takes the
 * battle, sets the start and the gain, and arms isClick; Update then runs Step until no width is
 * left to grow, and Finish disarms it and calls onExpCompelet. Widths are scaled to the need of
 * the current level, so a level-up works them out anew.
 */
#include "battle/results/ExpBarControl.h"

#include "battle/core/record/BattleVO.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"

#include <algorithm>
#include <string>

namespace Vek::Module::Battle {

void ExpBarControl::Awake() {
    Engine::GameObject* self = GetGameObject();
    barBg = self->GetComponentAt<Engine::UISprite>(kBackgroundPath);
    oldDar = self->GetComponentAt<Engine::UISprite>(kOldPath);
    bar_ = self->GetComponentAt<Engine::UISprite>(kBarPath);
    level_ = self->GetComponentAt<Engine::UILabel>(kLevelPath);
    expLabel_ = self->GetComponentAt<Engine::UILabel>(kExpPath);
}

float ExpBarControl::FullWidth() const {
    return barBg != nullptr ? static_cast<float>(barBg->width()) : 300.f;
}

void ExpBarControl::SetCaptions() {
    if (vo == nullptr) return;
    if (level_ != nullptr)
        level_->text(Utils::Localized::Instance().Replace(kLevelText) + std::to_string(vo->preLevel));
    if (expLabel_ != nullptr)
        expLabel_->text(Utils::Localized::Instance().Replace(kExpText) + std::to_string(vo->getExp));
}

// Needs vo set. On the last level maxExp is 0, so code that divides by it has to test lastLevel_
// first.
void ExpBarControl::ReadNeed() {
    const std::optional<double> need = levelExp ? levelExp(vo->preLevel + 1) : std::nullopt;
    // No next level: the bar holds the level, full.
    lastLevel_ = !need || *need <= 0.0;
    maxExp = lastLevel_ ? 0.0 : *need;
}

void ExpBarControl::Initialization() {
    SetCaptions();
    ReadNeed();
    exp = vo->preExp;
    upExp = vo->getExp;
    upBarWidth = lastLevel_ ? 0.f : static_cast<float>(upExp / maxExp) * FullWidth();
}

void ExpBarControl::UpdateExp(BattleVO& battle) {
    vo = &battle;
    levelUps = 0;
    Initialization();
    fillAmount = lastLevel_ ? 1.f : static_cast<float>(exp / maxExp);
    upTotalBarWidth = std::min(fillAmount, 1.f) * FullWidth();
    for (Engine::UISprite* sprite : {oldDar, bar_})
        if (sprite != nullptr) {
            sprite->width(std::max(1, static_cast<int>(upTotalBarWidth)));
            sprite->GetGameObject()->SetActive(true);
        }
    if (barBg != nullptr) barBg->GetGameObject()->SetActive(true);
    isClick = true;
}

void ExpBarControl::Finish() {
    SetCaptions();
    // Disarms before the callback, so a callback that starts the bar again with UpdateExp is not
    // switched off here.
    isClick = false;
    if (onExpCompelet) onExpCompelet();
}

void ExpBarControl::Update() {
    if (isClick) Step(Engine::Time::DeltaTime());
}

void ExpBarControl::Step(float frameTime) {
    if (!isClick || vo == nullptr) return;
    const float full = FullWidth();
    if (upBarWidth <= 0.f) {
        Finish();
        return;
    }
    if (upTotalBarWidth >= full) {
        upTotalBarWidth = 0.f;
        // The old bar shows the starting width within the level just left, so it has no meaning on
        // the new one.
        if (oldDar != nullptr) oldDar->GetGameObject()->SetActive(false);
        vo->preLevel += 1;
        ++levelUps;
        if (playSound) playSound(kLevelUpSound);
        // With 80 held, a gain of 50 and a need of 100, 30 points carry over; if the next level
        // needs 200 and the bar is 300 wide, 45 of width are left to grow.
        upExp = upExp + exp - maxExp;
        exp = 0.0;
        // Must follow the raised preLevel, since the need is looked up from it.
        ReadNeed();
        if (lastLevel_) {
            // The lord reached the last level: the bar ends full and the result goes on.
            fillAmount = 1.f;
            upTotalBarWidth = full;
            // With no width left, the next Step calls Finish.
            upBarWidth = 0.f;
            if (bar_ != nullptr) bar_->width(static_cast<int>(full));
            SetCaptions();
            return;
        }
        upBarWidth = static_cast<float>(upExp / maxExp) * full;
        SetCaptions();
    }
    // The speed is per second: 120 at a frame time of 0.05 grows the bar by 6, or by less if less
    // is left.
    const float grow = std::min(speedWidth * frameTime, upBarWidth);
    upBarWidth -= grow;
    upTotalBarWidth += grow;
    if (upTotalBarWidth > full) {
        fillAmount = 1.f;
        upTotalBarWidth = full;
    }
    if (bar_ != nullptr) bar_->width(std::max(1, static_cast<int>(upTotalBarWidth)));
}

} // namespace Vek::Module::Battle
