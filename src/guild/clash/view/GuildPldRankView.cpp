/*
 * Fills the ranking window from the service's rank records each time it is shown. Fill numbers the
 * records by their order, copies the player's own one to selfVO, passes the whole set to the list
 * and then updates the player's labels. The list clones its rows from a hidden "item" child that
 * Configure prepares.
 */
#include "guild/clash/view/GuildPldRankView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "player/account/UserData.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::GuildPlunder {
namespace {

using Utils::Text;

} // namespace

void GuildPldRankList::Configure() {
    Engine::GameObject* item = GetGameObject()->FindChild("item");
    if (item) {
        item->SetActive(false);
        auto* row = item->GetComponent<GuildPldRankItem>();
        const auto* background = item->GetComponentAt<Engine::UISprite>("background");
        // Done before the base Configure so that rows cloned from the item carry the atlas, which
        // GuildPldRankItem's copy constructor passes on. An atlas already set is kept.
        if (row && !row->atlas && background) row->atlas = background->atlas;
    }
    CommonProxyList::Configure();
    if (auto* proxy = cellPrefab ? cellPrefab->GetComponent<GuildPldItemProxy>() : nullptr)
        proxy->cellPrefab = item;
}

void GuildPldRankList::resetSource(GuildPldItemProxy* proxy, const GPRankVO* record) {
    CommonProxyList::resetSource(proxy, record);
    // The row number is the record's distance from the start of _items, so record must point into
    // that vector. A proxy without a record keeps its name.
    if (record && !_items.empty())
        proxy->GetGameObject()->SetName("Row" + std::to_string(record - _items.data()));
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
        // Cleared first, so a player who is no longer among the records shows as not ranked.
        selfVO.reset();
        for (std::size_t k = 0; k < records.size(); ++k) {
            // The place is written into the model's own records, with index 0 becoming 1. It
            // precedes the copy to selfVO, which would otherwise miss it.
            records[k].rank = static_cast<int>(k) + 1;
            if (records[k].player && records[k].player->playerId == own) selfVO = records[k];
        }
        if (auto* list = GetGameObject()->GetComponentAt<GuildPldRankList>("list")) list->source(records);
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
    // For other versions the caption and figure labels keep what they showed, and only the place
    // is updated.
    if (selfVO->ver != 0 && selfVO->ver != 1) return;
    Guild::SetLabel(self, "selfHurtConst", Text(selfVO->ver == 1 ? kFigureText : kDamageText));
    Guild::SetLabel(self, "selfHurtValue", RankFigure(*selfVO));
}

} // namespace Vek::Module::GuildPlunder
