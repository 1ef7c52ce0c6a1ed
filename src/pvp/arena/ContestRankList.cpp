#include "pvp/arena/ContestRankList.h"

#include "engine/scene/GameObject.h"
#include "pvp/arena/ContestRankDigits.h"
#include "pvp/arena/ContestRankView.h"
#include "pvp/arena/LadderViewKit.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
constexpr int kScoreText = 118, kBattlePointText = 499;
// The digit sprites are drawn at one width; the atlas has no other.
constexpr int kDigitWidth = 20;
} // namespace

void ContestRankItem::source(const RankRecord& player) {
    if (player == player_) return;
    player_ = player;
    UpdateView();
}

void ContestRankItem::UpdateView() {
    Engine::GameObject* at = GetGameObject();
    if (!at || !player_) return;
    const auto* window = at->GetComponentInParent<ContestRankView>();
    const bool preliminary = window && window->preliminary();
    const int rank = static_cast<int>(player_->params1);
    LV::SetLabel(at, "playerName", player_->name);
    LV::SetLabel(at, "trialLevelLabel",
                 preliminary ? LV::Text(kScoreText) + ":" + std::to_string(player_->params2 >> 2)
                             : LV::Text(kBattlePointText) + ": " + std::to_string(player_->battlePoint));
    LV::SetSprite(at, "background", ContestRankDigits::Background(rank));
    const std::vector<RankSprite> sprites =
        ContestRankDigits::Sprites(rank, [](const std::string&) { return kDigitWidth; });
    for (std::size_t d = 0; d < kDigits; ++d) {
        Engine::GameObject* digit = at->FindChild("digit" + std::to_string(d));
        if (!digit) continue;
        digit->SetActive(d < sprites.size());
        if (d >= sprites.size()) continue;
        LV::SetSprite(digit, "", sprites[d].name);
        const Engine::Vector3 pos = digit->LocalPosition();
        digit->SetLocalPosition({static_cast<float>(sprites[d].x), pos.y, pos.z});
    }
}

} // namespace Vek::Module::NationWar
