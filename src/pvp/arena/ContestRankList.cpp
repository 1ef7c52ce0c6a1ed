/*
 * Fills one row of the arena's rank lists from a shared player record. Assigning a record through
 * source() redraws the row, and the text under the name comes from the virtual LevelLine(), so the
 * preliminary row changes only that line. ContestRankDigits decides which sprites form the rank
 * and where they stand, while the row supplies the picture widths and moves its digit objects to
 * match.
 */
#include "pvp/arena/ContestRankList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "pvp/arena/ContestRankDigits.h"
#include "pvp/arena/LadderViewKit.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
constexpr int kScoreText = 118, kBattlePointText = 499;
} // namespace

// Compares pointers, not contents: a record changed in place does not redraw the row, while a new
// object with equal values does.
void ContestRankItem::source(const RankRecord& player) {
    if (player == player_) return;
    player_ = player;
    UpdateView();
}

// Reads player_ unchecked; UpdateView() calls it only after its null test.
std::string ContestRankItem::LevelLine() const {
    return LV::Text(kBattlePointText) + ": " + std::to_string(player_->battlePoint);
}

// The score travels above the team's two bits.
std::string ContestPreRankItem::LevelLine() const {
    // Drops the two team bits: a params2 of 50 gives a score of 12, and its low bits give team 2.
    return LV::Text(kScoreText) + ":" + std::to_string(player_->params2 >> 2);
}

void ContestRankItem::UpdateView() {
    Engine::GameObject* at = GetGameObject();
    if (!at || !player_) return;
    const int rank = static_cast<int>(player_->params1);
    // The name and the flag of the player's faction beside it.
    LV::SetLabel(at, "playerName", player_->name);
    LV::SetSprite(at, "factionFlag", "T_CommonUI_SmallCountryFlag" + std::to_string(player_->faction));
    if (auto* icon = at->GetComponentAt<CommonUI::PlayerIcon>("playerIcon")) icon->source(player_);
    LV::SetLabel(at, "trialLevelLabel", LevelLine());
    LV::SetSprite(at, "background", ContestRankDigits::Background(rank));
    // Each badge or digit has the width of its own picture; without one, the width the row gives it.
    const auto* first = at->GetComponentAt<Engine::UISprite>("digit0");
    // Looks all names up in the atlas of digit0, so the layout is measured from that one atlas. A
    // missing picture falls back to the width of digit0, and a row without digit0 gives 0.
    const auto widthOf = [first](const std::string& name) {
        const Engine::UISpriteData* picture = first && first->atlas ? first->atlas->GetSprite(name) : nullptr;
        return picture ? picture->width : first ? first->width() : 0;
    };
    const std::vector<RankSprite> sprites = ContestRankDigits::Sprites(rank, widthOf);
    for (std::size_t d = 0; d < kDigits; ++d) {
        Engine::GameObject* digit = at->FindChild("digit" + std::to_string(d));
        if (!digit) continue;
        // Rows are reused, so digits left from a longer rank must be switched off: with two
        // sprites, digit0 and digit1 show and the other two are hidden.
        digit->SetActive(d < sprites.size());
        if (d >= sprites.size()) continue;
        LV::SetSprite(digit, "", sprites[d].name);
        // Sizes the sprite to its own picture, the width the layout was computed with. Only x is
        // then replaced; y and z stay as the row has them.
        if (auto* picture = digit->GetComponent<Engine::UISprite>()) picture->MakePixelPerfect();
        const Engine::Vector3 pos = digit->LocalPosition();
        digit->SetLocalPosition({static_cast<float>(sprites[d].x), pos.y, pos.z});
    }
}

} // namespace Vek::Module::NationWar
