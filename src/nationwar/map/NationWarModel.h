#pragma once
// The client's picture of one visit to the nation-war world: every city's record, the own
// record and the lords' records, the marching units, envoys, the barbarian king and
// timers, treasure boxes, calls, strategy cards and buffs, the victory counts and the
// food costs. The service writes it; the controller evaluates the cities on it.

#include "core/Hook.h"
#include "nationwar/cards/NationWarCardVO.h"
#include "nationwar/map/NationWarPlayer.h"
#include "nationwar/map/NationWarRecords.h"
#include "nationwar/map/NationWarSiegeModel.h"
#include "nationwar/status/NationWarStatus.h"
#include "ui/framework/MView.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <stack>
#include <string>
#include <vector>

namespace Vek::Core {
class UserData;
}

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Core::PB {
class NationWarCityConfig;
}

namespace Vek::Module::NationWar {

class NationWar;
class NationWarCity;
class NWUnionService;

// What the model reads of the tables; the wiring fills the shared ports' copy.
struct NationWarModelTables {
    std::vector<NationWarCardConfig> cards;
    std::vector<NationWarBuffConfig> buffs;
    // The table rows, read at the model's start when `cards` or `buffs` are not given.
    Core::Hook<std::vector<NationWarCardConfig>()> cardRows{"NationWarModelTables.cardRows"};
    Core::Hook<std::vector<NationWarBuffConfig>()> buffRows{"NationWarModelTables.buffRows"};
    // The integer list of a constant (empty when missing).
    Core::Hook<std::vector<int>(int id)> constant{"NationWarModelTables.constant"};
    // A city's row of the city table; none for a city the table does not list.
    Core::Hook<const Core::PB::NationWarCityConfig*(int cityId)> cityConfig{
        "NationWarModelTables.cityConfig"};
};

class NationWarModel : public Engine::CloneableComponent<NationWarModel, UI::MView> {
public:
    static constexpr int kBurnBuff = 2;
    static constexpr int kEnvoyWalkNormal = 928, kEnvoyWalkUnion = 930, kKingTimes = 936;

    // The tables are the shared ports' as the wiring filled them; tests set their own.
    NationWarModel();
    NationWarModel(const NationWarModel& other);

    bool IsOpenNW = true;
    ThousPeopleStage thpStage = ThousPeopleStage::Close;
    NationWar* world = nullptr;
    std::shared_ptr<Core::UserData> userData;
    NWUnionService* unionService = nullptr;
    NationWarModelTables tables;
    const Sysmsg::SysmsgTable* sysmsgTable = nullptr;

    std::map<int, CityPtr> cities;
    // The capital city of each country.
    std::map<Country, NationWarCity*> mainCities;
    std::map<int, float> heros;
    std::stack<std::shared_ptr<NationWarPlayer>> cachedMovePlayers;
    std::vector<std::shared_ptr<NationWarPlayer>> movePlayers;
    std::map<std::uint32_t, PlayerVOPtr> seniorPlayerVO;
    std::shared_ptr<NationWarPlayer> selfPlayer;
    PlayerVOPtr selfPlayerVO;
    std::map<int, NationWarEnvoyVO> envoys;
    // The laid cart-path drawing of each country (the cart-path layer writes it).
    std::map<Country, Engine::GameObject*> activePaths;
    NationWarBKingVO bKingVO;
    std::vector<NationWarBoxVO> boxVOs;
    static constexpr std::array<Country, 4> configCountries{Country::Neutral, Country::Wei, Country::Shu,
                                                            Country::Wu};
    std::array<std::string, 3> playerSprite{"WeiFlag", "ShuFlag", "WuFlag"};
    // Where a city's task mark stands on its effect, by the city's effect index (the
    // effect's origin beyond the lists).
    std::vector<Engine::Vector3> taskAttackShowPosition, taskDefenseShowPosition;
    std::array<std::string, 5> miniCitySprites{"WeiSpot", "ShuSpot", "WuSpot", "NeutralSpot", "UnionSpot"};
    std::array<int, 5> victories{};
    int clearCdCost = 0;
    int retreatCost = 0;
    bool isWin = false;
    bool isOver = false;
    bool bBattlePreview = true;
    std::vector<CallPtr> Calls;
    std::unique_ptr<NationWarSiegeModel> siegeModel;
    std::map<int, NationWarCardVO> cardDict;
    std::vector<int> cardList;
    std::vector<NationWarBuffVO> buffList;
    UI::Hook OnBuffListChange;
    UI::Multicast<const NationWarCardVO&> OnCardUse;
    float atkCd = 10.f;
    NationWarCountdown barTimeLeft, barAttackCD, bKingAttackCD;

    // The start-up steps: tables, cards, king, buffs, city battle model.
    void Setup();

    CityPtr GetNationWarCityVO(int cityId) const;
    NationWarCity* GetNationWarCity(int cityId) const;
    CityPtr currCityVO() const;
    NationWarCardVO* GetCard(int cardId);
    float GetHeroHp(int heroId) const;
    std::vector<NationWarBuffVO*> GetUIBuffList();
    std::vector<NationWarBuffVO*> GetPlayerBuffList();
    void SetBuffWord(std::uint32_t word);
    bool isAllyWin() const;
    int SelfCountry() const;
    NationWarStatus* Status() const;

    void InitializeNationWarCityVO(int cityId, int burn, bool surrounded, Country owner, int wei, int shu,
                                   int wu, int npc, int barbarians, bool isRuin);
    void InitializeSelfPlayerVO(int cityId, int tiredTime, bool tiredProtected, int deathCD, int callUpCount,
                                int groupCount, int food, int foodBuyCount, std::uint32_t freeCallWord,
                                int honor, int chains, bool champion);
    void UpdatePlayerHeros(int heroId, int hpPercent);
    // Full health for every hero of the roster that is not out of the team.
    void SetPlayerHerosHp(int hpPercent, const std::vector<int>& rosterHeroIds);
    void UpdateVitcory(Country country, int cityId);
    void UpdateEnvoy(int pathId, bool paused, int cityId, int leaveTime, const std::vector<int>& routeCities);
    void UpdateBKingState(int currCity, int nextCity, int moveTime, BKingState state);
    void UpdateBKingHP(int hp);
    CallPtr OnParseCallVO(CallPtr call, const NationWarCityVO& city, int country, int type, int rank,
                          const std::string& name, int timeLeft);

protected:
    void Start() override;

private:
    void EvaluateStatus(NationWarCityVO& city, bool isRuin) const;
    NationWarBuffVO* burnBuff();
    int CurrentBurn() const;
};

} // namespace Vek::Module::NationWar
