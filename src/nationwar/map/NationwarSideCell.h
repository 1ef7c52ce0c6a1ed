#pragma once
// One country on a side of a city: its flag, the side's mark and its number of players,
// shown only while the number is not 0.

#include "engine/scene/Component.h"
#include "nationwar/map/NationWarTypes.h"

#include <string>

namespace Vek::Engine {
class UISprite;
}

namespace Vek::Module::NationWar {

class NationwarSideCell : public Engine::CloneableComponent<NationwarSideCell> {
public:
    NationwarSideCell() = default;
    NationwarSideCell(const NationwarSideCell& other)
        : CloneableComponent(other), numFormat(other.numFormat) {}

    int num = 0;
    Country country = Country::Neutral;
    std::string numFormat = "({0})";

    void Initialize(const std::string& flag, const std::string& side, int number, int colourId);
    // The flag and the count as plain text, shown whatever the count.
    void Initialize(const std::string& flag, int number);
    // The count in round brackets; the cell is hidden at 0.
    void UpdateNum(int number);

private:
    Engine::UISprite* FlagSprite() const;
    int colourId_ = 0;
};

} // namespace Vek::Module::NationWar
