/*
 * Fills the tavern's notice label and lays out the tip panel. When the tip starts it fetches its
 * title and lines through the window ports and hands them to `Build`, which places one cell per
 * line, stretches the backing and sets the title. The cell found at "content" serves both as the
 * first line and as the template the others are cloned from.
 */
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

void HeroGrogTipCell::SetLabel(const std::string& text) {
    Hero::SetLabel(GetGameObject(), "contentLabel", text);
}

void HeroGrogTipView::Start() {
    TavernWindowPorts* ports = TavernWindowPorts::current;
    // Without ports, or with the hook unset, the tip is still built, with no lines and an empty
    // title.
    const auto texts = [ports](int row) {
        return ports && ports->constTexts ? ports->constTexts(row) : std::vector<std::string>{};
    };
    const auto titles = texts(kTitleConst);
    Build(texts(kLinesConst), titles.empty() ? std::string() : titles.front());
}

void HeroGrogTipView::Build(const std::vector<std::string>& lines, const std::string& title) {
    Engine::GameObject* self = GetGameObject();
    auto* content = self->GetComponentAt<HeroGrogTipCell>("content");
    if (!content) return;
    const std::string copyName = content->GetGameObject()->Name() + "_copy";
    // The list starts afresh with the template, then picks up copies from an earlier run by their
    // name, so a second `Build` reuses them instead of cloning more.
    cells_ = {content};
    for (Engine::GameObject* child : self->Children())
        if (child != content->GetGameObject() && child->Name() == copyName)
            if (auto* cell = child->GetComponent<HeroGrogTipCell>()) cells_.push_back(cell);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k >= cells_.size()) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*content->GetGameObject(), self);
            copy->SetName(copyName);
            cells_.push_back(copy->GetComponent<HeroGrogTipCell>());
        }
        HeroGrogTipCell* cell = cells_[k];
        cell->GetGameObject()->SetActive(true);
        cell->SetLabel(lines[k]);
        cell->GetGameObject()->SetLocalPosition(TipLayout::LineAt(static_cast<int>(k)));
    }
    // Four lines give a height of 75 + 30 * 4 + 10 = 205; the width stays.
    if (auto* back = self->GetComponentAt<Engine::UISprite>("back"))
        back->SetDimensions(back->width(),
                            static_cast<int>(TipLayout::BackHeight(static_cast<int>(lines.size()))));
    SetLabel(self, "tileLabel", title);
}

} // namespace Vek::Module::Hero
