/*
 * Draws the large strategy card in two layers. UpdateView fills the texts and the use colour, then
 * RefreshFrame decides which of the cool-down, use button and cost parts show. Both run the list
 * cell's version first, and RefreshFrame can be called alone to follow a cool-down.
 */
#include "heroes/window/MainStrategyCard.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "heroes/window/HeroViewKit.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/UIColorLabel.h"

#include <string>

namespace Vek::Module::Hero {

void MainStrategyCard::UpdateView() {
    StrategyCardCell::UpdateView();
    Engine::GameObject* root = GetGameObject();
    const auto& card = source();
    auto* use = root->GetComponentAt<CommonUI::UIColorLabel>("useLabel");
    if (card) {
        SetLabel(root, "descriptionLabel", card->config.description);
        SetLabel(root, "useLabel",
                 Text(kUsedText) + " " + std::to_string(card->usedCount) + "/" +
                     std::to_string(card->config.maxUse));
        SetLabel(root, "costGO/costLabel", std::to_string(card->config.cost));
        useColorId_ = card->isDisable() ? kUsedUpColor : kUsableColor;
        if (use) {
            use->MColorId(useColorId_);
        } else if (auto* plain = root->GetComponentAt<Engine::UILabel>("useLabel")) {
            // The plain label needs a colour value instead of a palette id, so the palette's text
            // is parsed in base 16, where "ff" gives 255.
            const std::string hex(Utils::ColorPalette::ColorTextById(useColorId_));
            plain->color = Utils::ColorUtil::ToColor(std::stoi(hex, nullptr, 16));
        }
    } else {
        for (const char* label : {"descriptionLabel", "useLabel", "costGO/costLabel"})
            SetLabel(root, label, "");
        // Hidden here because RefreshFrame returns early without a card.
        ShowChild(root, "costGO", false);
    }
    RefreshFrame();
}

void MainStrategyCard::RefreshFrame() {
    StrategyCardCell::RefreshFrame();
    const auto& card = source();
    if (!card) return;
    Engine::GameObject* root = GetGameObject();
    if (card->isDisable()) {
        for (const char* part : {"cdGO", "useButton", "costGO"}) ShowChild(root, part, false);
        return;
    }
    const bool cooling = card->cd > 0.f;
    ShowChild(root, "cdGO", cooling);
    ShowChild(root, "useButton", !cooling);
    // The cost shows once the free uses are spent: with freeCount 2 it is hidden at usedCount 0
    // and 1 and appears from 2 on.
    ShowChild(root, "costGO", !cooling && card->usedCount >= card->config.freeCount);
    if (cooling)
        SetLabel(root, "cdGO/cdLabel",
                 Text(kCdText) + " " + Utils::StringUtils::SecondsToString(static_cast<int>(card->cd)));
}

} // namespace Vek::Module::Hero
