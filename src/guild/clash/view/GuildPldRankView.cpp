#include "guild/clash/view/GuildPldRankView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UISprite.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/view/GuildPldRankItem.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "player/account/UserData.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::GuildPlunder {
namespace {

using Utils::Text;

} // namespace

void GuildPldRankList::SetData(const std::vector<GPRankVO>& records) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* item = self->FindChild("item");
    Engine::GameObject* grid = self->FindChild("grid");
    if (!item || !grid) return;
    for (Engine::GameObject* child : grid->Children()) Engine::Object::Destroy(child);
    rows.clear();
    // The badges come from the atlas of the row's background.
    const auto* background = item->GetComponentAt<Engine::UISprite>("background");
    for (std::size_t k = 0; k < records.size(); ++k) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*item, grid);
        copy->SetName("Row" + std::to_string(k));
        copy->SetActive(true);
        copy->SetLocalPosition({0.f, -kRowHeight * static_cast<float>(k), 0.f});
        auto* row = copy->GetComponent<GuildPldRankItem>();
        if (!row) continue;
        if (!row->atlas && background) row->atlas = background->atlas;
        row->source(records[k]);
        rows.push_back(row);
    }
}

void GuildPldRankView::Awake() {
    if (!views) views = GuildPldViews::current;
    Guild::BindClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    // Each rank reply opens the window again with its records.
    OnShow.Add([this] { Fill(); });
    Window::Awake();
}

void GuildPldRankView::Fill() {
    if (views && views->service) {
        std::vector<GPRankVO>& records = views->service->model().rankVOs;
        const std::uint32_t own = views->userData ? views->userData->Account.playerId : 0;
        selfVO.reset();
        for (std::size_t k = 0; k < records.size(); ++k) {
            records[k].rank = static_cast<int>(k) + 1;
            if (records[k].player && records[k].player->playerId == own) selfVO = records[k];
        }
        if (auto* list = GetGameObject()->GetComponentAt<GuildPldRankList>("list")) list->SetData(records);
    }
    updateLabel();
}

void GuildPldRankView::updateLabel() {
    Engine::GameObject* self = GetGameObject();
    if (!selfVO) {
        Guild::SetLabel(self, "selfRankValue", Text(kNotRankedText));
        return;
    }
    Guild::SetLabel(self, "selfRankValue", std::to_string(selfVO->rank));
    if (selfVO->ver != 0 && selfVO->ver != 1) return;
    Guild::SetLabel(self, "selfHurtConst", Text(selfVO->ver == 1 ? kFigureText : kDamageText));
    Guild::SetLabel(self, "selfHurtValue", RankFigure(*selfVO));
}

} // namespace Vek::Module::GuildPlunder
