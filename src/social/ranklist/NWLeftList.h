#pragma once
// The nation-war rank window's menu of boards (the siege board and the three honour
// boards): the leaderboard's menu with its entries 85 apart.

#include "social/ranklist/RLLeftList.h"

namespace Vek::Module::NationWar {

class NWLeftList : public Engine::CloneableComponent<NWLeftList, Ranklist::RLLeftList> {
public:
    static constexpr int kNationWarStep = 85;

    NWLeftList() { maxHeight = kNationWarStep; }
    NWLeftList(const NWLeftList& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NWLeftList"; }
};

} // namespace Vek::Module::NationWar
