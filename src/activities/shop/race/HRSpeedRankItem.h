#pragma once
// One cell of the race window's side list: a horse's name, its icon, and the star when
// the player bet on its lane, on the background of its place in the list.

#include "activities/shop/race/RaceWords.h"
#include "engine/scene/Component.h"

namespace Vek::Module::HorseRacing {

class HRModel;

// Children: "cellBg", "Name", "StarSp", "Icon1", "Icon2".
class HRSpeedRankItem : public Engine::CloneableComponent<HRSpeedRankItem> {
public:
    static constexpr const char* kBackPrefix = "HRace_Rank_";

    const HRModel* model = nullptr;
    int iconIndex = 1;

    // The horse and its place in the list (0 to 5).
    void SetUp(const HorseRaceVO& horse, int slot);
    void ShowHorse(const HorseRaceVO& horse);
    std::string_view TypeName() const override { return "HRSpeedRankItem"; }
};

} // namespace Vek::Module::HorseRacing
