#include "heroes/tavernview/TavernNotices.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "heroes/tavernview/TavernRules.h"
#include "heroes/tavernview/TavernWindowPorts.h"
#include "heroes/window/HeroViewKit.h"

namespace Vek::Module::Hero {

void HeroGrogshopGetReward::SetGoldNum(int num, int count) {
    SetLabel(GetGameObject(), "noticeTipLabel", SpecialNotice(num, count));
}

void HeroGrogTipView::Start() {
    TavernWindowPorts* ports = TavernWindowPorts::current;
    const auto texts = [ports](int row) {
        return ports && ports->constTexts ? ports->constTexts(row) : std::vector<std::string>{};
    };
    const auto titles = texts(kTitleConst);
    Build(texts(kLinesConst), titles.empty() ? std::string() : titles.front());
}

void HeroGrogTipView::Build(const std::vector<std::string>& lines, const std::string& title) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* content = self->FindChild("content");
    if (!content) return;
    cells_ = {content};
    for (Engine::GameObject* child : self->Children())
        if (child != content && child->Name() == content->Name() + "_copy") cells_.push_back(child);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k >= cells_.size()) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*content, self);
            copy->SetName(content->Name() + "_copy");
            cells_.push_back(copy);
        }
        Engine::GameObject* cell = cells_[k];
        cell->SetActive(true);
        SetLabel(cell, "contentLabel", lines[k]);
        cell->SetLocalPosition(TipLayout::LineAt(static_cast<int>(k)));
    }
    if (auto* back = self->GetComponentAt<Engine::UISprite>("back"))
        back->SetDimensions(back->width(),
                            static_cast<int>(TipLayout::BackHeight(static_cast<int>(lines.size()))));
    SetLabel(self, "tileLabel", title);
}

} // namespace Vek::Module::Hero
