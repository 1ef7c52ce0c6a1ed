#include "social/ranklist/NWRankModel.h"

#include "proto/S_Leadboard_MyRank_0x601.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "social/ranklist/RanklistCopies.h"

namespace Vek::Module::NationWar {

void NWRankModel::CreatRanklsitBaseVO() {
    ranklsit_.clear();
    const auto entry = [this](std::uint32_t type) {
        auto cell = std::make_shared<Ranklist::RanklistCellVO>();
        auto list = std::make_shared<Ranklist::RLCellPlayerinfos>();
        list->type = type;
        list->plays.emplace();
        cell->cells.push_back(std::move(list));
        ranklsit_.push_back(std::move(cell));
    };
    entry(kSiegeType);
    for (std::uint32_t type : kHonourTypes) entry(type);
}

Ranklist::ListPtr NWRankModel::Find(std::uint32_t type) const {
    for (const auto& cell : ranklsit_)
        for (const Ranklist::ListPtr& list : cell->cells)
            if (list->type == type) return list;
    return nullptr;
}

void NWRankModel::OnRanklistRank(const Core::PB::S_Leadboard_Rank_0x600& message) {
    if (const Ranklist::ListPtr list = Find(message.type)) Ranklist::TakePlayerList(*list, message, userData);
}

void NWRankModel::OnMyRank(const Core::PB::S_Leadboard_MyRank_0x601& message) {
    if (const Ranklist::ListPtr list = Find(message.type)) Ranklist::TakeOwnEntry(*list, message, userData);
}

} // namespace Vek::Module::NationWar
