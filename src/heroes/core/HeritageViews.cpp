/*
 * Fills the heritage confirmation panel and the two hero slots. The panel takes its names and cost
 * from the heritage view, and confirming sends the request through that view. A slot shows its own
 * hero's name and figure but the base hero's stars, so updating either slot also redraws the
 * derived one.
 */
#include "heroes/core/HeritageViews.h"

#include "battle/view/UIAvatar.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "ui/text/Localized.h"
#include "ui/util/TransformUtils.h"

#include <string>

namespace Vek::Module::Hero {
namespace {

// An empty slot gives an empty name, so the guide text can still be put together.
std::string NameOf(HeritageSelector* slot) {
    return slot && slot->heroInfo ? slot->heroInfo->config.name() : "";
}

} // namespace

void HeritageConfirm::ShowUp(int freetime) {
    Show();
    ChangeText();
    // Must follow ChangeText, which switches the cost panel on again.
    if (freetime > 0) HideConsumePanel();
}

void HeritageConfirm::ChangeText() {
    // An earlier showing with free uses may have left the panel hidden.
    if (consumePanel) consumePanel->SetActive(true);
    if (!heritageView) return;
    const Utils::Localized& texts = Utils::Localized::Instance();
    if (GuideLabel)
        GuideLabel->text(texts.Replace(kGuideText1) + NameOf(heritageView->baseSelector()) +
                         texts.Replace(kGuideText2) + NameOf(heritageView->deriveSelector()) +
                         texts.Replace(kGuideText3));
    if (ConsumeLabel) ConsumeLabel->text(std::to_string(heritageView->CalculateConsume()));
}

void HeritageConfirm::HideConsumePanel() {
    if (consumePanel) consumePanel->SetActive(false);
}

void HeritageConfirm::OnConfirm() {
    if (heritageView) heritageView->SendMessage();
    Hide();
}

void HeritageConfirm::OnCancel() { Hide(); }

void HeritageSelector::ShowHide(Engine::GameObject* shown, Engine::GameObject* hidden) {
    if (shown) shown->SetActive(true);
    if (hidden) hidden->SetActive(false);
}

void HeritageSelector::UpdateHero() {
    if (heroInfo) {
        ShowHide(HeroSelectedObj.Get(), HeroDefault.Get());
        UpdateIcon();
    } else {
        ShowHide(HeroDefault.Get(), HeroSelectedObj.Get());
    }
    // Runs for the base slot's sake: its new stars must reach the derived slot. When this slot is
    // the derived one, its icon is simply drawn twice.
    if (HeritageSelector* derived = heritageView ? heritageView->deriveSelector() : nullptr)
        derived->UpdateIcon();
}

void HeritageSelector::UpdateIcon() {
    if (!heroInfo) return;
    HeritageSelector* base = heritageView ? heritageView->baseSelector() : nullptr;
    // With a base hero of 3 stars and a derived hero of 1, both slots show 3. Without a base hero
    // the slot falls back to its own hero's stars.
    const HeroInfo& starsOf = base && base->heroInfo ? *base->heroInfo : *heroInfo;
    const int count = starsOf.starLevel();
    const int colour = starsOf.starColor();
    if (nameLabel) nameLabel->text(heroInfo->config.name());
    std::vector<Engine::UIWidget*> shown;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        Engine::UISprite* star = stars[i].Get();
        if (!star) continue;
        // A count of 3 lights indexes 0 to 2. Only lit stars join the list that is aligned below,
        // so the row is laid out anew for each count.
        const bool on = static_cast<int>(i) < count;
        if (Engine::GameObject* object = star->GetGameObject()) object->SetActive(on);
        star->spriteName = "T_CommonUI_Star" + std::to_string(colour);
        if (on) shown.push_back(star);
    }
    if (CommonUI::UIAvatar* figure = uiAvatar.Get())
        figure->UpdateViewOpt(static_cast<int>(heroInfo->config.id()), true);
    Utils::TransformUtils::HorizonQueueAlignCenter(shown, 0, static_cast<int>(shown.size()), 0, kStarsCentre);
}

} // namespace Vek::Module::Hero
