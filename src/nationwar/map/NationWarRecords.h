#pragma once
// The records of one visit to the nation-war world: cities, calls, the own and other
// players, treasure boxes, the barbarian king, envoys and buffs. Setters that raise an
// event raise it only when the value changes.

#include "nationwar/map/NationWarCountdown.h"
#include "nationwar/map/NationWarTypes.h"
#include "ui/framework/Hook.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class NationWarCity;

struct NationWarCallVO {
    int cityId = 0;
    int countryId = 0;
    std::string cityBg;
    std::string cityName;
    std::string citySprite;
    int fireIndex = 0;
    std::string playerName;
    int rank = 0;
    int type = 0;
    NationWarCountdown leftTime;
    // Once the time left has been read below 1 the call stays invalid.
    bool inValid() const;
    void Invalidate() { invalid_ = true; }
    void Revalidate() { invalid_ = false; }

private:
    mutable bool invalid_ = false;
};
using CallPtr = std::shared_ptr<NationWarCallVO>;

class NationWarCityVO {
public:
    NationWarCity* city = nullptr;
    int id = 0;
    Country owner = Country::Neutral;
    Country lastOwner = Country::Neutral;
    Country defaultOwner = Country::Neutral;
    int burn = 0;
    std::array<int, kCountrySlots> playerNums{};
    CallPtr callVO, groupVO, sosVO, campsVO, kingVO;

    UI::Hook OnCityVOChange, OnStatusChange, OnBarStatusChange, OnSurroundChange, OnPlayerNumChange,
        OnChangeOwner, OnCallChange;

    CityStatus status() const { return status_; }
    void status(CityStatus value);
    CityBarStatus barStatus() const { return barStatus_; }
    void barStatus(CityBarStatus value);
    bool surrounded() const { return surround_ != 0; }
    void surrounded(bool value);
    int heads(Country country) const { return playerNums[static_cast<std::size_t>(Index(country))]; }
    // The own country may fight barbarian NPCs only in its own default city that it holds.
    bool canAtkBar(Country own) const {
        return barStatus_ == CityBarStatus::Npc && defaultOwner == own && owner == own;
    }
    // The call slot of a call type; nothing for a type above 4.
    CallPtr* CallSlot(int type);

private:
    CityStatus status_ = CityStatus::Peace;
    CityBarStatus barStatus_ = CityBarStatus::None;
    int surround_ = 0;
};
using CityPtr = std::shared_ptr<NationWarCityVO>;

// A defeat as the server reports it: the victor's name with its server, the fight's
// numbers, and the city word (city id in bits 0-6, the victor's country from bit 7 on).
struct NationWarDefeatReport {
    int wins = 0, chains = 0, damage = 0, honor = 0;
    std::string name;
    std::uint32_t city = 0;
};

class NationWarPlayerVO {
public:
    int cityID = 0;
    std::uint32_t id = 0;
    std::string playerName;
    bool isSelf = false;
    std::shared_ptr<CommonUI::CommonPlayer> comPlayer;
    bool isChampions = false;
    // A defeat kept until the map can show it.
    std::optional<NationWarDefeatReport> defeatMsg;
    NationWarCountdown tiredCD;
    bool isTiredProtected = false;
    NationWarCountdown callCD, groupCD, sosCD, campsCD, kingCD;
    int callUpCount = 0;
    int groupCount = 0;
    int canCallCount = 0;
    int cannSosCount = 0;
    int campsCallCount = 0;
    int foodBuyCount = 0;
    PlayerVoDirtyType dirtyType = PlayerVoDirtyType::None;
    UI::Hook onAssetChanged, OnChainChange;
    UI::Multicast<bool> onDeathCDChanged;

    // Reading a revival time below 1 raises onDeathCDChanged(false) on every such read.
    int deathCD();
    void deathCD(int seconds);
    int food() const { return food_; }
    void food(int value);
    int honor() const { return honor_; }
    void honor(int value);
    int chains() const { return chains_; }
    void chains(int value);
    void CheckDirty();

private:
    NationWarCountdown deathCD_;
    int food_ = 0;
    int honor_ = 0;
    int chains_ = 0;
};
using PlayerVOPtr = std::shared_ptr<NationWarPlayerVO>;

struct NationWarBoxVO {
    int cityID = 0;
    NationWarCountdown boxTime;
    // The time left, never below 0.
    double TimeLeft() const;
    // The whole seconds left (the time left truncated): the box opens when this reaches 0.
    int SecondsLeft() const { return static_cast<int>(TimeLeft()); }
};

class NationWarBKing;

struct NationWarBKingVO {
    int currCityId = 0;
    int nextCityId = 0;
    BKingState state = BKingState::None;
    int hp = 100;
    // The seconds of the current phase (walk or stay), counted down exactly.
    NationWarCountdown cd;
    int timeInCity = 0;
    int timeOnRoad = 0;
    // The king's figure, once the factory made it.
    NationWarBKing* bKing = nullptr;
    // The king's map object shows while he is in a city or on the move.
    bool Visible() const { return state == BKingState::InCity || state == BKingState::Moving; }
    UI::Hook OnUpdate;
};

class NationWarEnvoy;
class NWCartRoad;

struct NationWarEnvoyVO {
    enum class EnvoyType : int { NationWar = 0, NWUnion = 1, None = 2 };

    int pathId = 0;
    bool isPause = false;
    int prevCityId = 0;
    int timeToWalk = 0;
    Country country = Country::Wei;
    int envoyType = 0;
    int pathType = 0;
    std::vector<int> cityList;
    // The cart's figure while it walks; it clears this when it goes.
    NationWarEnvoy* envoy = nullptr;

    NationWarEnvoyVO();
    // Seconds walked since leaving `prevCityId`: the reported seconds, plus the real time
    // since the report unless paused.
    double timeLeaveCity() const;
    void timeLeaveCity(double seconds);
    // The walked share of the current leg, 0 to 1; 0 for a route without a walking time.
    double Progress() const;
    // The place of `prevCityId` on the route, or -1.
    int GetCurIndex() const;
    // Active while its city is on its route.
    bool IsActive() const { return GetCurIndex() >= 0; }
    const std::vector<NWCartRoad*>& cartRoad() const { return cartRoad_; }
    // Keeps the pieces ordered by the place of their start city on the route.
    void cartRoad(std::vector<NWCartRoad*> pieces);
    void SortRoad();
    void OnCityChanged(int city);
    void Sync();

private:
    double timeLeaveCity_ = 0;
    double leaveCityTimestamp_ = 0;
    std::vector<NWCartRoad*> cartRoad_;
};

struct NationWarBuffConfig {
    int id = 0;
    std::string buffName;
    int bitStart = 0;
    int bitWidth = 0;
    // Most stacks; a count is shown only above 1.
    int maxStack = 0;
    std::string uiAsset;
    std::string modelAsset;
    bool alwaysShow = false;
    // The effect of one stack.
    float value = 0.f;
    // The tip, with the placeholders [PERCENT] and [VALUE].
    std::string description;
    // The tip at a count of 0, when not empty.
    std::string zeroDescription;
};

struct NationWarBuffVO {
    NationWarBuffConfig config;
    int count = 0;
    // The row's bit field of a buff word. A field reaching past bit 31 is cut at it; one
    // starting outside the word counts 0.
    void FromWord(std::uint32_t word);
};

// The buff's tip: its zero text at a count of 0, else its description with [PERCENT]
// and [VALUE] replaced by value x count as a percentage and as a plain number.
std::string GetBuffDescription(const NationWarBuffVO& buff);

} // namespace Vek::Module::NationWar
