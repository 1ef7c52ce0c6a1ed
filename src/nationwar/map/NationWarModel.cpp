/*
 * Keeps the client-side records of a nation-war visit and derives display data from them. Start
 * fills in collaborators and tables that were not given, then Setup builds the cards, buffs, king
 * record and siege model. After that, the update methods write server values into the records, and
 * views are told through record callbacks and signals. The victory counts are adjusted step by
 * step as owners change, so each change has to remove the old owner before adding the new one.
 */
#include "nationwar/map/NationWarModel.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarFactory.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/union/NWUnionService.h"
#include "player/account/UserData.h"
#include "proto/NationWarCityConfig.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::NationWar {
namespace {

// A constant list that is missing or too short reads as 0.
int Element(const std::vector<int>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0;
}

// Guards the five slots of victories: a country with a higher index is not counted.
bool Counted(Country country) { return Index(country) < 5; }

} // namespace

NationWarModel::NationWarModel() : tables(NationWarPorts::Shared().tables) {}

// A copy takes its tables from the shared ports and leaves the other model's records behind, so it
// starts with default state.
NationWarModel::NationWarModel(const NationWarModel& other)
    : CloneableComponent(other), tables(NationWarPorts::Shared().tables) {}

// Values set beforehand win over the injected ones. The tables must be read before Setup, which
// builds the cards and buffs from them.
void NationWarModel::Start() {
    if (!world && GetGameObject()) world = GetGameObject()->GetComponent<NationWar>();
    const NationWarPorts& injected = NationWarPorts::Shared();
    if (!userData) userData = injected.userData;
    if (!unionService) unionService = injected.unionService;
    if (!sysmsgTable && injected.sysmsgTable) sysmsgTable = injected.sysmsgTable();
    if (tables.cards.empty() && tables.cardRows) tables.cards = tables.cardRows();
    if (tables.buffs.empty() && tables.buffRows) tables.buffs = tables.buffRows();
    Setup();
    MView::Start();
}

// May run more than once: cards, buffs and the king record are rebuilt each time, which drops buff
// counts and invalidates pointers into those containers.
void NationWarModel::Setup() {
    cardDict.clear();
    cardList.clear();
    for (const NationWarCardConfig& row : tables.cards) {
        cardDict[row.id] = NationWarCardVO{row};
        // The list keeps the table's row order, which the dictionary, sorted by id, does not.
        cardList.push_back(row.id);
    }
    const std::vector<int> kingTimes = tables.constant ? tables.constant(kKingTimes) : std::vector<int>{};
    bKingVO = {};
    bKingVO.state = BKingState::None;
    bKingVO.timeInCity = Element(kingTimes, 2);
    bKingVO.timeOnRoad = Element(kingTimes, 1);
    buffList.clear();
    // Rows with ids up to 10 are left out except the burn buff, so 2 and 11 are kept while 10 is
    // dropped.
    for (const NationWarBuffConfig& row : tables.buffs)
        if (row.id > 10 || row.id == kBurnBuff) buffList.push_back({row, 0});
    // Kept when set up again (the component's start after an early set-up): the city
    // screens hold it, and what the server reported in between (duel lines, fights) must
    // survive, so only a new model is reset.
    const bool created = !siegeModel;
    if (created) siegeModel = std::make_unique<NationWarSiegeModel>();
    // These links are renewed on each set-up, also for a kept siege model. The account is passed
    // as a plain pointer, so userData has to outlive its use there.
    siegeModel->userData = userData.get();
    siegeModel->IsOpenNW = unionService ? unionService->IsOpenNW : IsOpenNW;
    siegeModel->nationWarStatus = Status();
    siegeModel->sysmsgConfigSet = sysmsgTable;
    if (created) siegeModel->Reset();
}

NationWarStatus* NationWarModel::Status() const {
    return unionService ? &unionService->nationWarStatus() : nullptr;
}

int NationWarModel::SelfCountry() const { return userData ? static_cast<int>(userData->Account.faction) : 0; }

CityPtr NationWarModel::GetNationWarCityVO(int cityId) const {
    const auto it = cities.find(cityId);
    return it == cities.end() ? nullptr : it->second;
}

// A record can exist before its view does; both a missing record and a missing view log a warning
// and give null.
NationWarCity* NationWarModel::GetNationWarCity(int cityId) const {
    const CityPtr record = GetNationWarCityVO(cityId);
    if (!record || !record->city) {
        Core::Debugger::LogWarning("Missing city " + std::to_string(cityId));
        return nullptr;
    }
    return record->city;
}

CityPtr NationWarModel::currCityVO() const {
    if (!selfPlayer || !selfPlayer->currCity) return nullptr;
    return GetNationWarCityVO(selfPlayer->currCity->id);
}

NationWarCardVO* NationWarModel::GetCard(int cardId) {
    const auto it = cardDict.find(cardId);
    if (it == cardDict.end()) {
        Core::Debugger::LogError("Invalid NationWar Strategy Card id=" + std::to_string(cardId));
        return nullptr;
    }
    return &it->second;
}

// A hero without a reported value counts as having full health, 1.
float NationWarModel::GetHeroHp(int heroId) const {
    const auto it = heros.find(heroId);
    return it == heros.end() ? 1.f : it->second;
}

// Points into buffList, so the result must not be held across a Setup.
NationWarBuffVO* NationWarModel::burnBuff() {
    for (NationWarBuffVO& buff : buffList)
        if (buff.config.id == kBurnBuff) return &buff;
    return nullptr;
}

int NationWarModel::CurrentBurn() const {
    const CityPtr current = currCityVO();
    return current ? current->burn : 0;
}

// The burn count comes from the current city and is refreshed before filtering, so that the burn
// buff appears or vanishes with the city the player stands in. The pointers lead into buffList.
std::vector<NationWarBuffVO*> NationWarModel::GetUIBuffList() {
    if (NationWarBuffVO* burn = burnBuff()) burn->count = CurrentBurn();
    std::vector<NationWarBuffVO*> list;
    for (NationWarBuffVO& buff : buffList)
        if ((buff.count > 0 || buff.config.alwaysShow) && !buff.config.uiAsset.empty()) list.push_back(&buff);
    return list;
}

std::vector<NationWarBuffVO*> NationWarModel::GetPlayerBuffList() {
    std::vector<NationWarBuffVO*> list;
    for (NationWarBuffVO& buff : buffList)
        if (buff.count > 0 && !buff.config.modelAsset.empty()) list.push_back(&buff);
    if (NationWarBuffVO* burn = burnBuff()) burn->count = CurrentBurn();
    return list;
}

void NationWarModel::SetBuffWord(std::uint32_t word) {
    for (NationWarBuffVO& buff : buffList) buff.FromWord(word);
}

// The flag is turned round for the target country: with isWin true, the target's own players get
// false and others get true.
bool NationWarModel::isAllyWin() const {
    const NationWarStatus* status = Status();
    const bool isTarget = status && SelfCountry() == status->targetCountry();
    return isTarget ? !isWin : isWin;
}

// Ruin overrides the master's evaluation. The bar status follows the city status, so the master is
// given the city with its new status. Without a master, a city that is not a ruin keeps both
// values.
void NationWarModel::EvaluateStatus(NationWarCityVO& city, bool isRuin) const {
    NationWarMaster* master = world ? world->master : nullptr;
    if (isRuin)
        city.status(CityStatus::Ruin);
    else if (master)
        city.status(master->EvaluateCityStatus(city));
    if (master) city.barStatus(master->EvaluateCityBarStatus(city));
}

// Creates a city's record on its first report and overwrites it later. A known city first gives
// back its old owner's victory: from Wei to Shu, Wei loses one and Shu gains one, while an
// unchanged owner nets to zero.
void NationWarModel::InitializeNationWarCityVO(int cityId, int burn, bool surrounded, Country owner, int wei,
                                               int shu, int wu, int npc, int barbarians, bool isRuin) {
    CityPtr record = GetNationWarCityVO(cityId);
    const bool known = record != nullptr;
    if (known) {
        if (Counted(record->owner)) --victories[static_cast<std::size_t>(Index(record->owner))];
    } else {
        record = std::make_shared<NationWarCityVO>();
        record->id = cityId;
        // The row's `country` column: 0 Neutral, 1 Wei, 2 Shu, 3 Wu.
        const Core::PB::NationWarCityConfig* row = tables.cityConfig ? tables.cityConfig(cityId) : nullptr;
        const int column = row ? row->country() : 0;
        // The range check protects the lookup; a missing row or a column outside 0 to 3 makes the
        // city Neutral by default.
        record->defaultOwner =
            column >= 0 && column < 4 ? configCountries[static_cast<std::size_t>(column)] : Country::Neutral;
        cities[cityId] = record;
    }
    record->owner = owner;
    record->burn = burn;
    record->surrounded(surrounded);
    if (Counted(owner)) ++victories[static_cast<std::size_t>(Index(owner))];
    record->playerNums = {wei, shu, wu, npc, 0, barbarians};
    // Runs once the new owner, burn and numbers are stored, but before the status is evaluated
    // again.
    if (known) record->OnCityVOChange();
    EvaluateStatus(*record, isRuin);
}

// Builds a fresh record and replaces the old one at the end, so holders of the earlier pointer
// keep stale data. In freeCallWord the low seven bits are the call count and the rest the
// cooldown: 1283 is 10 * 128 + 3, so 3 calls and a cooldown of 10.
void NationWarModel::InitializeSelfPlayerVO(int cityId, int tiredTime, bool tiredProtected, int deathCD,
                                            int callUpCount, int groupCount, int food, int foodBuyCount,
                                            std::uint32_t freeCallWord, int honor, int chains,
                                            bool champion) {
    auto record = std::make_shared<NationWarPlayerVO>();
    record->cityID = cityId;
    // Without an account the record has no id, name or summary set here. The summary pointer
    // shares ownership of the whole userData, which keeps the account alive as long as the record
    // uses it.
    if (userData) {
        record->id = userData->Account.playerId;
        record->playerName = userData->Account.name;
        // The own record is the account's own summary.
        record->comPlayer = std::shared_ptr<CommonUI::CommonPlayer>(userData, &userData->Account);
    }
    record->isSelf = true;
    record->food(food);
    record->isTiredProtected = tiredProtected;
    record->tiredCD.Set(tiredTime);
    record->deathCD(deathCD);
    record->callUpCount = callUpCount;
    record->groupCount = groupCount;
    record->foodBuyCount = foodBuyCount;
    record->canCallCount = static_cast<int>(freeCallWord & 0x7Fu);
    record->callCD.Set(static_cast<double>(freeCallWord >> 7));
    record->honor(honor);
    record->chains(chains);
    record->isChampions = champion;
    // Comes after the setters, so the initial values do not count as changes.
    record->dirtyType = PlayerVoDirtyType::None;
    selfPlayerVO = std::move(record);
}

// Percent becomes the fraction that GetHeroHp returns: 75 is stored as 0.75.
void NationWarModel::UpdatePlayerHeros(int heroId, int hpPercent) { heros[heroId] = hpPercent / 100.f; }

void NationWarModel::SetPlayerHerosHp(int hpPercent, const std::vector<int>& rosterHeroIds) {
    for (const int heroId : rosterHeroIds) UpdatePlayerHeros(heroId, hpPercent);
}

// Moves one victory from the recorded owner to the new country. The record itself is not changed,
// so the call must come while it still names the old owner. If either side has no slot, neither
// count moves.
void NationWarModel::UpdateVitcory(Country country, int cityId) {
    const CityPtr record = GetNationWarCityVO(cityId);
    if (!record || !Counted(record->owner) || !Counted(country)) return;
    --victories[static_cast<std::size_t>(Index(record->owner))];
    ++victories[static_cast<std::size_t>(Index(country))];
}

// The first report of a path creates its record; later ones change only pause, leave time and
// city, and ignore the route. The id packs the fixed traits: 13 is binary 1101, so path type 1,
// country 2 and envoy type 1.
void NationWarModel::UpdateEnvoy(int pathId, bool paused, int cityId, int leaveTime,
                                 const std::vector<int>& routeCities) {
    auto it = envoys.find(pathId);
    if (it != envoys.end()) {
        it->second.isPause = paused;
        it->second.timeLeaveCity(leaveTime);
        // Only a real change of city is passed on, so repeated reports of the same city do not
        // count as a move.
        if (cityId != it->second.prevCityId) it->second.OnCityChanged(cityId);
    } else {
        NationWarEnvoyVO envoy;
        envoy.pathId = pathId;
        envoy.prevCityId = cityId;
        envoy.isPause = paused;
        envoy.timeLeaveCity(leaveTime);
        const std::vector<int> walk = tables.constant
                                          ? tables.constant(IsOpenNW ? kEnvoyWalkNormal : kEnvoyWalkUnion)
                                          : std::vector<int>{};
        envoy.timeToWalk = Element(walk, 2);
        envoy.pathType = pathId & 1;
        // Country bits 3 name no country: such an envoy is kept as Wu's, the last one.
        envoy.country = static_cast<Country>(std::min((pathId >> 1) & 3, 2));
        envoy.envoyType = (pathId >> 3) & 1;
        envoy.cityList = routeCities;
        it = envoys.emplace(pathId, std::move(envoy)).first;
    }
    NationWarEnvoyVO& record = it->second;
    // The view gets a pointer into the map, which stays valid when other envoys are added. Sync
    // follows, so a view made here is already there when it runs.
    if (record.IsActive() && world && world->creator) world->creator->CreateEnvoy(&record);
    record.Sync();
    NationWarSignals::onCartCityChanged()();
}

void NationWarModel::UpdateBKingState(int currCity, int nextCity, int moveTime, BKingState state) {
    bKingVO.currCityId = currCity;
    bKingVO.nextCityId = nextCity;
    bKingVO.cd.Set(moveTime);
    // The state is stored before OnUpdate, which therefore sees all four new values together.
    bKingVO.state = state;
    bKingVO.OnUpdate();
}

void NationWarModel::UpdateBKingHP(int hp) {
    bKingVO.hp = hp;
    // Health may be reported before Setup has made the siege model; the value is then just stored.
    if (siegeModel) siegeModel->OnBKingHPChange();
}

// Refills the given call record in place, or makes one for null, so existing holders see the new
// values. For a city without a view, a reused record keeps its earlier name and pictures.
CallPtr NationWarModel::OnParseCallVO(CallPtr call, const NationWarCityVO& city, int country, int type,
                                      int rank, const std::string& name, int timeLeft) {
    if (!call) call = std::make_shared<NationWarCallVO>();
    call->cityId = city.id;
    call->countryId = country;
    if (const NationWarCity* view = city.city) {
        call->cityBg = view->citySpriteBg;
        call->cityName = view->cityName;
        // The city's picture on the map.
        if (const auto* picture = view->GetGameObject()->GetComponentAt<Engine::UISprite>("sprite"))
            call->citySprite = picture->spriteName;
        call->fireIndex = view->EffectIndex;
    }
    call->playerName = Utils::StringUtils::GetServerFullName(name, '%');
    call->leftTime.Set(timeLeft);
    call->rank = rank;
    call->type = type;
    call->Revalidate();
    return call;
}

} // namespace Vek::Module::NationWar
