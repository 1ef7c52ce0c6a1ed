#pragma once
// A city of the world map: the object placed in the map's template with its id and its
// roads to the neighbouring cities ("neighbours": "2:120:1,5:80", city id, road weight
// and, optionally, the road's direction index), bound by the map to its record. From
// then on it follows the record's events: its owner's flag, its fire, surround and rush
// marks, its call marker, its barbarians and, in the union war, its treasure box.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "nationwar/map/NationWarCityRules.h"
#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/MView.h"

#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::NationWar {

class NationWar;
class NationWarBoxCell;
class NationWarCityEffect;
class NationWarMiniCity;
class NationWarRoad;

// The server's answer to the own unit's arrival.
enum class ArriveResult : int { Success = 0 };

class NationWarCity : public Engine::CloneableComponent<NationWarCity, UI::MView> {
public:
    struct Neighbour {
        NationWarCity* city = nullptr;
        float roadWeight = 1.f;
        NationWarRoad* road = nullptr;
        // 0: the road's spots run from the neighbour towards this city.
        int roadDirectionIndex = 1;

        Neighbour Clone() const { return {city, roadWeight, road, 0}; }
        // The entry of `neighbour`'s array that leads back to `owner` along the same road.
        Neighbour Reverse(NationWarCity* owner) const;
    };

    NationWarCity() = default;
    // A city on a map that was never shown is never woken, so it never hears OnDestroy:
    // it still leaves the process-wide hooks when it goes.
    ~NationWarCity() override;
    NationWarCity(const NationWarCity& other)
        : CloneableComponent(other),
          id(other.id),
          cityName(other.cityName),
          citySpriteBg(other.citySpriteBg),
          neighbourText(other.neighbourText),
          EffectIndex(other.EffectIndex) {}

    int id = 0;
    std::string cityName;
    // The sprite of the city window's background.
    std::string citySpriteBg;
    bool isCapital = false;
    std::string neighbourText;
    std::vector<Neighbour> neighbours;
    CityPtr cityVO;
    bool isCurrCityNeighbor = false;
    bool canRush = false;
    bool isVisible = true;
    int EffectIndex = 0;
    // The city's effect (none when its index has no fire template), call marker, NPC
    // group and treasure box.
    NationWarCityEffect* effect = nullptr;
    Engine::GameObject* callSprite = nullptr;
    // The task marks, made on first need.
    Engine::GameObject* taskDefenseEffect = nullptr;
    Engine::GameObject* taskAttackEffect = nullptr;
    Engine::GameObject* bNPC = nullptr;
    // The union war's treasure box and the cell that shows its record.
    Engine::GameObject* UnionBox = nullptr;
    NationWarBoxCell* boxCell = nullptr;
    std::optional<int> callMarker;
    // The lords standing in the city: those of the owner's country defend it, the others
    // attack it.
    std::vector<std::shared_ptr<CommonUI::CommonPlayer>> playersAtk, playersDef;

    // Binds the record, resolves the neighbour text, loads the effects and follows the
    // record's events.
    void Bind(CityPtr record, const std::vector<NationWarCity*>& cities);
    // Gives each neighbour without a road the marching road between the two cities, if any,
    // walked from its start city's end.
    void LinkRoads(const std::vector<NationWarRoad*>& roads);
    // Shows or hides the task mark of the side (Attack or Defense; others do nothing).
    void SetTaskEffectActive(Side side, bool active);
    void LoadCityFlag(Country country);
    void LoadCityEffect();
    // Into the defenders when the lord's faction owns the city, else into the attackers,
    // unless that side already lists it.
    void AddPlayerDistinct(const std::shared_ptr<CommonUI::CommonPlayer>& player);
    float X() const;
    float Y() const;
    NationWar* world() const;
    // The city's marker on the minimap, when the minimap has one.
    NationWarMiniCity* miniCity() const;
    CityRuleContext RuleContext() const;

    void OnCityOwnerChanged();
    void OnCitySurroundChanged();
    void OnCityPlayerNumChanged();
    void OnCityStatusChanged();
    void OnBarStatusChange();
    void OnPlayerCanRush();
    void LoadBox();
    // An envoy changed cities: the minimap's cart marker of this city follows.
    void OnCartCityChange();
    // The call marker of the record's calls, every second and on every call change.
    void UpdateTime();
    void SetChildActive(bool active);
    // A touch on the city: the action ring on it, except on a capital, on a ruin or under
    // the city battle; the map stops following the own unit.
    void OnCityClicked();
    // The server took the own unit's arrival here: a city neither capital nor ruined opens
    // its battle.
    void OnPlayerArriveCity(ArriveResult result, int cityId);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateCall(std::optional<int> index);
    void UpdateOwnRush();
    void Unsubscribe();
    std::vector<std::pair<UI::Hook*, int>> recordListeners_;
    int rushListener_ = 0;
    Engine::Ref<NationWar> rushWorld_;
    Engine::Subscription counter_;
};

} // namespace Vek::Module::NationWar
