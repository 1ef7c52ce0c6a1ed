#pragma once
// One row of the clash's member ranking: the member's name, figure and place, the top
// three with their own place badge and background, higher places as digit sprites.

#include "engine/ui/UIAtlas.h"
#include "guild/clash/model/GuildPldRecords.h"
#include "ui/framework/MView.h"

#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::GuildPlunder {

class GuildPldRankItem : public Engine::CloneableComponent<GuildPldRankItem, UI::MView> {
public:
    static constexpr int kTopRanks = 3, kBadgeDepth = 30;
    static constexpr float kBadgeX = -200.f;
    static constexpr int kFigureText = 821, kDamageText = 819;

    GuildPldRankItem() = default;
    GuildPldRankItem(const GuildPldRankItem& other) : CloneableComponent(other), atlas(other.atlas) {}
    std::string_view TypeName() const override { return "GuildPldRankItem"; }

    // The atlas of the badge, digit and background sprites.
    Engine::AtlasPtr atlas;
    std::vector<Engine::GameObject*> list;

    const std::optional<GPRankVO>& source() const { return vo_; }
    void source(const GPRankVO& record);

    void UpdateView();
    void MakeRankSprite(int r);
    void SetRankBack(int rank);

private:
    Engine::GameObject* AddBadge(const std::string& name, float x);

    std::optional<GPRankVO> vo_;
};

// The figure of a rank record as shown: an integer (version 1) or hundredths of a
// percent (version 0); empty for other versions.
std::string RankFigure(const GPRankVO& vo);

} // namespace Vek::Module::GuildPlunder
