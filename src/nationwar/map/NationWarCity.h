#pragma once
// A city of the world map: the object placed in the map's template with its id and its
// roads to the neighbouring cities ("neighbours": "2:120,5:80", city id and road
// weight), bound by the map to its record. It shows its owner's flag and name and
// follows the record's owner changes.

#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/MView.h"

#include <string>
#include <vector>

namespace Vek::Engine {
struct Vector3;
}

namespace Vek::Module::NationWar {

class NationWarCity : public Engine::CloneableComponent<NationWarCity, UI::MView> {
public:
    struct Neighbour {
        NationWarCity* city = nullptr;
        float roadWeight = 1.f;
    };

    NationWarCity() = default;
    NationWarCity(const NationWarCity& other)
        : CloneableComponent(other),
          id(other.id),
          cityName(other.cityName),
          neighbourText(other.neighbourText),
          EffectIndex(other.EffectIndex) {}

    int id = 0;
    std::string cityName;
    bool isCapital = false;
    std::string neighbourText;
    std::vector<Neighbour> neighbours;
    CityPtr cityVO;
    bool isCurrCityNeighbor = false;
    int EffectIndex = 0;

    // Binds the record and shows its owner; resolves the neighbour text against the map's cities.
    void Bind(CityPtr record, const std::vector<NationWarCity*>& cities);
    void LoadCityFlag(Country country);
    float X() const;
    float Y() const;

protected:
    void OnDestroy() override;

private:
    int ownerListener_ = 0;
};

} // namespace Vek::Module::NationWar
