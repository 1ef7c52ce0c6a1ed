#pragma once
// The nation-war rank window's chosen board: the leaderboard's right-hand list, drawn
// from the nation-war rank model's boards.

#include "social/ranklist/NWRankModel.h"
#include "social/ranklist/RLRightList.h"

namespace Vek::Module::NationWar {

class NWRightList : public Engine::CloneableComponent<NWRightList, Ranklist::RLRightList> {
public:
    NWRightList() = default;
    NWRightList(const NWRightList& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NWRightList"; }

    // Redraws the held board as the model now holds it (the model's list of its type).
    void ResetRightList(const NWRankModel* model) {
        if (model) ResetInfo(model->ranklsit());
        RLRightList::ResetRightList(nullptr);
    }
};

} // namespace Vek::Module::NationWar
