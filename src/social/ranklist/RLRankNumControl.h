#pragma once
// A rank drawn in sprites: ranks 1 to 3 as one medal ("T_TrialRank_Rank" + rank,
// 72 × 62), larger ranks as one digit sprite per decimal digit ("T_TrialRank_Number" +
// digit), centred on the origin: 35 apart for one or two digits, 25 apart at scale 0.7
// for three or more. The sprites are copies of the child "rankSp".

#include "engine/scene/Component.h"

#include <string_view>

namespace Vek::Module::Ranklist {

class RLRankNumControl : public Engine::CloneableComponent<RLRankNumControl> {
public:
    static constexpr const char* kTemplatePath = "rankSp";
    static constexpr int kMedalRanks = 3;

    std::string_view TypeName() const override { return "RLRankNumControl"; }

    void UpDateRankSp(int rank);
    void ClearRankSp();
    void CreatRankSps(int rank);
};

} // namespace Vek::Module::Ranklist
