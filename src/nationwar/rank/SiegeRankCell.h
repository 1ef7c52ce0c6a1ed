#pragma once
// The country block of the nation-war rank window: one row per country of the siege
// board with its flag, rank badge and cities taken. In the union war the two allies
// against the target are one side: each ally row also shows the side's city total and
// names its partner.
//
// Rows are the children "row0".."row2"; each holds "flage", "mengSp", "bg", "titleSp",
// "cityNum", "countyName", "countyNum", "cityTotalName" and "cityTotalNum".

#include "engine/scene/Component.h"
#include "social/ranklist/NWRankModel.h"

#include <array>
#include <string>
#include <vector>

namespace Vek::Module::NationWar {

class NationWarStatus;

class SiegeRankCell : public Engine::CloneableComponent<SiegeRankCell> {
public:
    static constexpr int kRows = 3;
    static constexpr const char* kBadgePrefix = "T_TrialRank_Rank";
    static constexpr const char* kFlagPrefix = "T_CommonUI_CountryFlag";

    SiegeRankCell() = default;
    SiegeRankCell(const SiegeRankCell& other) : CloneableComponent(other), bgWidths(other.bgWidths) {}
    std::string_view TypeName() const override { return "SiegeRankCell"; }

    // Row background heights: entry 0 in the union war, entry 1 otherwise.
    std::array<int, 2> bgWidths{150, 100};
    const NationWarStatus* userData = nullptr;
    const NWRankModel* model = nullptr;

    void refershCells(std::vector<NWSiegeRankVO> list);
    // The partner's country name in its faction colour, empty without a partner.
    static std::string GetCountyName(const NWSiegeRankVO& entry, const std::vector<NWSiegeRankVO>& list,
                                     int target);
    const std::vector<NWSiegeRankVO>& shown() const { return shown_; }

protected:
    void OnDestroy() override;

private:
    void AlliesDisplay(Engine::GameObject* row, bool allies, int total);

    std::vector<NWSiegeRankVO> shown_;
};

} // namespace Vek::Module::NationWar
