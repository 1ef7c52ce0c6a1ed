/*
 * Holds the arena values and derives the arena type from the server's state; that type then picks
 * which of the two sets of limits and prices the getters return.
 */
#include "pvp/arena/ContestModel.h"

#include "data/config/ConstVars.h"
#include "ui/text/Localized.h"

namespace Vek::Module::NationWar {

const std::array<std::string, ContestModel::kTeams>& ContestModel::TEAM_NAMES() {
    // The texts are looked up once, at the first call, and kept from then on.
    static const std::array<std::string, kTeams> names{Utils::Localized::Instance().Replace(105),
                                                       Utils::Localized::Instance().Replace(106),
                                                       Utils::Localized::Instance().Replace(107)};
    return names;
}

std::string ContestModel::TeamName(int team) {
    return team >= 0 && team < static_cast<int>(kTeams) ? TEAM_NAMES()[static_cast<std::size_t>(team)]
                                                        : std::string();
}

void ContestModel::ReadConstants(const Core::ConstVars& consts) {
    // A missing row reads 0, as a row without integers does.
    freeBattleNum0 = consts.GetIntValue(150);
    battleLimit0 = consts.GetIntValue(151);
    buyGolds0 = consts.GetIntValue(152);
    freeBattleNum1 = consts.GetIntValue(157);
    battleLimit1 = consts.GetIntValue(158);
    buyGolds1 = consts.GetIntValue(159);
    refreshCopper = consts.GetIntValue(161);
}

void ContestModel::state(int value) {
    state_ = value;
    static constexpr int kTypeOfState[] = {kNoType, kPreliminary, kFinal, kFinal, kFinal};
    // State 4 selects the final, and a following 0 leaves that type in place; the guard also keeps
    // the table index in range.
    if (value >= 1 && value <= 4) type_ = kTypeOfState[value];
    // Both values are stored before the dispatch, so listeners that read the model see the new
    // state.
    StateChange.Dispatch(type_);
}

} // namespace Vek::Module::NationWar
