#pragma once
// The nation-war world's controller: the rules the client evaluates itself (which
// countries stand together in a city, whether a city is at war or holds barbarians,
// whether the own unit may move or charge, whether a call may be published), the
// world's windows, the map border, the main interface once loading ends, and leaving.

#include "engine/scene/Object.h"
#include "nationwar/map/NationWarTypes.h"
#include "ui/framework/MView.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::NationWar {

class EnterCityView;
class INationWarCityView;
class INationWarPathSearch;
class NationWar;
class NationWarCity;
class NationWarCityVO;
struct NationWarDefeatReport;
class NationWarModel;
class NationWarPlayer;
class NationWarService;
class NWUnionService;
struct NationWarPorts;

class NationWarMaster : public Engine::CloneableComponent<NationWarMaster, UI::MView> {
public:
    static constexpr int kRetreatCost = 308, kClearCdCost = 313, kCallPrice = 319, kAtkCd = 332;

    NationWarMaster() = default;
    NationWarMaster(const NationWarMaster& other) : CloneableComponent(other) {}

    NationWar* world = nullptr;
    NationWarModel* model = nullptr;
    NationWarService* service = nullptr;
    NWUnionService* unionService = nullptr;
    const NationWarPorts* ports = nullptr;
    // minimum x, maximum x, minimum y, maximum y
    std::array<float, 4> mapBorder{-1348, 1352, -1041, 1024};
    float mapX = 0, mapY = 0;

    // The start-up steps: the world's parts, the loading-finished hook, the constants.
    void Setup();

    std::vector<Country> GetAllianceCountries(Country owner) const;
    std::vector<Country> GetEnemyCountries(Country owner) const;
    std::vector<Country> GetAllianceCountries(Country own, Country owner) const;
    std::vector<Country> GetEnemyCountries(Country own, Country owner) const;
    CityStatus EvaluateCityStatus(const NationWarCityVO& city) const;
    CityBarStatus EvaluateCityBarStatus(const NationWarCityVO& city) const;
    CanMoveResult CanPlayerMove(NationWarCity* city, const NationWarPlayer* unit = nullptr) const;
    void MoveToCity(NationWarCity* city, int menuToClose);
    bool CanPlayerRush(const NationWarPlayer* unit = nullptr) const;
    int CanPublishCall(CallType type, const NationWarCityVO& city, bool show) const;
    void SendNationWarCall(CallType type, const NationWarCityVO& city, bool show);
    std::vector<std::shared_ptr<NationWarCityVO>> GetTheMostThreeFirestCities(
        INationWarPathSearch& search) const;

    // The action ring on a touched city, made from the world's template on first use.
    void OpenNationWarEnterCity(NationWarCity* city);
    void CloseEnterCityView();
    void OpenNationWarWarSituation();
    void OpenFormationView();
    void OpenNationWarCityInfoView(NationWarCity* city);
    // The city window of the menu no longer follows its city's events (it hid).
    void ReleaseCityView(int menu);
    void OpenNationWarCallInCity(NationWarCity* city);
    void OpenNationWarCallOutCity();
    void OpenNationWarCallOnCity(NationWarCity* city, int type);
    void CloseNationWarCallView();
    void OpenNationWarSeigeView(NationWarCity* city);
    void CloseNationWarSeigeView();
    void OpenNationWarResult();
    // The task mark of a city: the defence mark on a city of the own country by default,
    // else the attack mark.
    void ShowTaskOnCity(int cityId, bool active);
    void OpenNationWarPlayerDefeatView(const NationWarDefeatReport& report);
    void ShowMainUIView();

    // Closes the food purchase (menu 156).
    void CloseBuyFoodView();
    // The main interface's task button, where the decree's scroll flies to; none before
    // the interface is there.
    Engine::GameObject* GetTaskBtn() const;

    static float CullingBorder(float value, float minimum, float maximum);
    void SetMapBorder();
    void SetMapLocalPosition(float x, float y);
    // The map centres on the own unit, kept inside its border; the mini map's view
    // rectangle follows at the end of the frame.
    void SelfPlayerInCameraCenter();
    // The map centres on the city, kept inside its border, and the mini map's view
    // rectangle follows.
    void PointToCity(const NationWarCity& city);

    void ExitNationWar();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Opens a city window and binds it; an earlier binding of the same menu is removed
    // first, so that reopening a window does not pile its handlers up.
    // `bind` gets the view while its window lives (null after) and answers the unbinding.
    using ViewOf = std::function<INationWarCityView*()>;
    void OpenBound(int menu, NationWarCity* city, int type,
                   const std::function<std::function<void()>(ViewOf)>& bind);
    std::function<void()> FollowCallChanges(const ViewOf& view);
    bool IsOpenNW() const;
    int Target() const;
    void AllowMapDrag();
    int Ally(int country) const;
    int loadingListener_ = 0;
    // The world as it was at set-up: it may be freed first when the world object goes.
    Engine::Ref<NationWar> worldAlive_;
    std::map<int, std::function<void()>> viewBindings_;
    Engine::Ref<EnterCityView> enterCityView_;
};

} // namespace Vek::Module::NationWar
