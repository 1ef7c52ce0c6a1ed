#include "nationwar/cards/StrategyCardCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <string>

namespace Vek::Module::NationWar {

void StrategyCardCell::source(std::shared_ptr<NationWarCardVO> card) {
    source_ = std::move(card);
    UpdateView();
}

void StrategyCardCell::UpdateView() {
    auto* name = GetGameObject()->GetComponentAt<Engine::UILabel>("nameLabel");
    auto* free = GetGameObject()->GetComponentAt<Engine::UILabel>("freeLabel");
    if (name) name->text(source_ ? source_->config.name : std::string());
    if (free)
        free->text(source_ ? std::to_string(std::max(source_->config.freeCount - source_->usedCount, 0))
                           : std::string());
}

void StrategyCardCell::RefreshFrame() {
    auto* fill = GetGameObject()->GetComponentAt<Engine::UISprite>("cdFill");
    if (!fill) return;
    const bool cooling = source_ && source_->cd > 0.f && source_->config.cd > 0.f;
    fill->GetGameObject()->SetActive(cooling);
    if (cooling) fill->fillAmount = std::min(source_->cd / source_->config.cd, 1.f);
}

} // namespace Vek::Module::NationWar
