/*
 * Draws one ranking row from a GPRankVO: player icon, name, captioned figure, place badge and
 * background. Setting source stores the record and triggers UpdateView, which rebuilds the badge
 * sprites from the atlas. The badge objects are kept in list, so the next rebuild can destroy them
 * before making new ones.
 */
#include "guild/clash/view/GuildPldRankItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "guild/view/GuildViewKit.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <cstdio>

namespace Vek::Module::GuildPlunder {
namespace {

using Utils::Text;

} // namespace

std::string RankFigure(const GPRankVO& vo) {
    if (vo.ver == 1) return std::to_string(vo.value);
    if (vo.ver != 0) return {};
    char buffer[32];
    // The value is in hundredths and %g drops trailing zeros: 1234 gives "12.34%" and 1250 gives
    // "12.5%". %g keeps six significant digits, so 1234567 gives "12345.7%".
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(vo.value) / 100.0);
    return std::string(buffer) + "%";
}

void GuildPldRankItem::source(const GPRankVO& record) {
    // An equal record is skipped, which spares destroying and recreating the badges when a list
    // hands the same record over again.
    if (vo_ && vo_->player == record.player && vo_->value == record.value && vo_->ver == record.ver &&
        vo_->rank == record.rank)
        return;
    vo_ = record;
    UpdateView();
}

void GuildPldRankItem::UpdateView() {
    if (!vo_ || !GetGameObject()) return;
    Engine::GameObject* self = GetGameObject();
    if (auto* icon = self->GetComponentAt<CommonUI::PlayerIcon>("playerIcon")) {
        // Supplies the icon's sprite and label when they are unset, before the player is handed to
        // it.
        if (!icon->headSprite) icon->headSprite = icon->GetGameObject()->GetComponent<Engine::UISprite>();
        if (!icon->levelLabel)
            icon->levelLabel = self->GetComponentAt<Engine::UILabel>("playerIcon/levelLabel");
        icon->source(vo_->player);
    }
    Guild::SetLabel(self, "nameLabel", vo_->player ? vo_->player->StepAndName() : std::string());
    // Versions other than 0 and 1 get this second caption with an empty figure after it.
    const int caption = vo_->ver == 1 ? kFigureText : kDamageText;
    Guild::SetLabel(self, "valueLabel", Text(caption) + RankFigure(*vo_));
    MakeRankSprite(vo_->rank);
    SetRankBack(vo_->rank);
}

Engine::GameObject* GuildPldRankItem::AddBadge(const std::string& name, float x) {
    Engine::GameObject* badge = Engine::GameObject::Create(name, GetGameObject());
    auto* sprite = badge->AddComponent<Engine::UISprite>();
    sprite->atlas = atlas;
    sprite->spriteName = name;
    // Takes the sprite's own size from the atlas; a name the atlas lacks leaves the default size.
    if (const Engine::UISpriteData* data = atlas ? atlas->GetSprite(name) : nullptr) {
        sprite->width(data->width);
        sprite->height(data->height);
    }
    sprite->depth(kBadgeDepth);
    badge->SetLocalPosition({x, 0.f, 0.f});
    list.push_back(badge);
    return badge;
}

void GuildPldRankItem::MakeRankSprite(int r) {
    for (Engine::GameObject* old : list) Engine::Object::Destroy(old);
    list.clear();
    // Places up to kTopRanks use one ready-made badge; from 4 on the number is put together from
    // digits.
    if (r < kTopRanks + 1) {
        AddBadge("T_TrialRank_Rank" + std::to_string(r), kBadgeX);
        return;
    }
    std::vector<std::string> digits; // lowest first
    // Takes the digits from the right, so 12 gives "2" and then "1".
    for (int rest = r; rest > 0; rest /= 10)
        digits.push_back("T_TrialRank_Number" + std::to_string(rest % 10));
    auto widthOf = [this](const std::string& name) {
        const Engine::UISpriteData* data = atlas ? atlas->GetSprite(name) : nullptr;
        return data ? static_cast<float>(data->width) : 0.f;
    };
    float total = 0;
    for (const std::string& digit : digits) total += widthOf(digit);
    // Starts at the right edge and walks left, which centres the number on kBadgeX. For 12 with
    // digits 20 wide, total is 40 and x starts at 20: the "2" lands at 20 - 10 - 200 = -190, then
    // x is 0 and the "1" lands at -210.
    float x = total / 2.f;
    for (const std::string& digit : digits) {
        const float width = widthOf(digit);
        AddBadge(digit, x - width / 2.f + kBadgeX);
        x -= width;
    }
}

void GuildPldRankItem::SetRankBack(int rank) {
    Engine::GameObject* back = Guild::ChildAt(GetGameObject(), "background");
    auto* sprite = back ? back->GetComponent<Engine::UISprite>() : nullptr;
    if (!sprite) return;
    sprite->spriteName = rank <= kTopRanks ? "T_TrialRank_Item" + std::to_string(rank) : "T_TrialRank_Item";
}

} // namespace Vek::Module::GuildPlunder
