/*
 * Evaluates the war rules on the client and drives the world's windows, the map position and
 * leaving. Start finds the world; Setup copies its model and service pointers and hooks the end of
 * loading, which leads into ShowMainUIView. The move, rush and call checks read the model, and the
 * methods built on them raise a system message, open a window, or hand the request to the service
 * or a world signal. City windows go through OpenBound, which keeps one unbinding function per
 * menu in viewBindings_ until ReleaseCityView or OnDestroy runs it. Map moves pass through
 * SetMapLocalPosition, which clamps them to mapBorder.
 */
#include "nationwar/map/NationWarMaster.h"

#include "nationwar/map/NationWarDefeatView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "nationwar/map/EnterCityView.h"
#include "nationwar/map/INationWarCityView.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarLoadingPanelView.h"
#include "nationwar/map/NationWarMainUIView.h"
#include "nationwar/map/NationWarMap.h"
#include "nationwar/map/NationWarMiniMap.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarNewsRoller.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarSiegeModel.h"
#include "nationwar/map/NationWarSysmsg.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/map/PathSearchWithAStar.h"
#include "nationwar/union/NWUnionService.h"
#include "player/account/UserData.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::NationWar {
namespace {

using UI::MenuType;

constexpr int Id(MenuType menu) { return static_cast<int>(menu); }

// Menu ids as the plain integers that the ports calls take and that key viewBindings_.
constexpr int kChat = Id(MenuType::Chat), kFormation = Id(MenuType::Formation),
              kSiege = Id(MenuType::NationWarSiege), kCityInfo = Id(MenuType::NationWarCityInfo),
              kBuyFood = Id(MenuType::NationWarBuyFood), kWarSituation = Id(MenuType::NationWarWarSituation),
              kCallInCity = Id(MenuType::NationWarCallInCity),
              kCallOutCity = Id(MenuType::NationWarCallOutCity),
              kCallOnCity = Id(MenuType::NationWarCallOnCity), kResult = Id(MenuType::NationWarResult);

// The order in which leaving closes the world's windows (the city information window
// three times over, as the war has always closed it).
constexpr MenuType kExitCloseOrder[] = {MenuType::ImperialDecree,
                                        MenuType::NationWarCallInCity,
                                        MenuType::NationWarCallOutCity,
                                        MenuType::NationWarCallOnCity,
                                        MenuType::NationWarWarSituation,
                                        MenuType::NationWarCityInfo,
                                        MenuType::VIP,
                                        MenuType::NationWarBuyFood,
                                        MenuType::NationWarTask,
                                        MenuType::NationWarRank,
                                        MenuType::Chat,
                                        MenuType::Formation,
                                        MenuType::NationWarCityInfo,
                                        MenuType::NationWarCityInfo,
                                        MenuType::BattlePreview,
                                        MenuType::NationWarSiege,
                                        MenuType::NationWarStrategy,
                                        MenuType::NationWarOneOnOne,
                                        MenuType::NationWar};

constexpr Country kKingdoms[] = {Country::Wei, Country::Shu, Country::Wu};
// Rank limits for CanPublishCall: a lord value of 29 or less is refused for the call and Sos
// types, so 30 is the first to pass, while the king type needs at least 32.
constexpr std::uint32_t kKingLord = 32, kLowLord = 29;

// Counts on the three kingdoms holding the indexes 0 to 2, the same range that indexes playerNums
// in CanPublishCall.
bool IsKingdom(Country country) { return Index(country) < 3; }

} // namespace

void NationWarMaster::Start() {
    if (!world) world = NationWarUtility::world;
    // Runs before the base start, so the pointers and the loading hook are in place when
    // MView::Start begins.
    Setup();
    MView::Start();
}

void NationWarMaster::Setup() {
    // Ports and union service are filled even without a world, and values assigned earlier are
    // kept.
    if (!ports) ports = &NationWarPorts::Shared();
    if (!unionService) unionService = ports->unionService;
    if (!world) return;
    worldAlive_ = world;
    model = world->model;
    service = world->service;
    // Zero means not yet registered, so a repeated Setup does not add a second listener and show
    // the main interface twice.
    if (loadingListener_ == 0)
        loadingListener_ = world->signals.onLoadingFinished.Add([this] { ShowMainUIView(); });
    if (model && model->tables.constant) {
        // A constant is a list whose first value counts; an empty list gives 0.
        const auto first = [this](int id) {
            const std::vector<int> values = model->tables.constant(id);
            return values.empty() ? 0 : values.front();
        };
        model->clearCdCost = first(kClearCdCost);
        model->retreatCost = first(kRetreatCost);
        model->atkCd = static_cast<float>(first(kAtkCd));
    }
}

void NationWarMaster::OnDestroy() {
    // The unbindings just remove listeners and leave viewBindings_ itself alone, which this loop
    // depends on while it walks the map.
    for (auto& [menu, unbind] : viewBindings_) unbind();
    viewBindings_.clear();
    if (NationWar* alive = worldAlive_.Get()) alive->signals.onLoadingFinished.Remove(loadingListener_);
    MView::OnDestroy();
}

// Without a model the open mode is assumed, in which the rules below look up neither an ally nor a
// target country.
bool NationWarMaster::IsOpenNW() const { return model ? model->IsOpenNW : true; }

// Falls back to 3 without a status. That lies outside the kingdom indexes 0 to 2, so no kingdom is
// taken for the target.
int NationWarMaster::Target() const {
    const NationWarStatus* status = model ? model->Status() : nullptr;
    return status ? status->targetCountry() : 3;
}

// Gives -1 without a siege model; callers read a negative value as having no ally.
int NationWarMaster::Ally(int country) const {
    return model && model->siegeModel ? model->siegeModel->GetAllyId(country) : -1;
}

// Lists who stands with the given country. A kingdom gets Neutral, itself and, outside the open
// mode, its ally: index 0 allied with 2 gives Neutral, 0 and 2. Outside the open mode Union gets
// Neutral plus the allies named in the status. The remaining cases, Union in the open mode
// included, give an empty list.
std::vector<Country> NationWarMaster::GetAllianceCountries(Country owner) const {
    if (IsKingdom(owner)) {
        std::vector<Country> countries{Country::Neutral, owner};
        const int ally = IsOpenNW() ? -1 : Ally(Index(owner));
        if (ally >= 0) countries.push_back(static_cast<Country>(ally));
        return countries;
    }
    if (owner == Country::Neutral) return {Country::Neutral};
    if (owner == Country::Union && !IsOpenNW()) {
        const NationWarStatus* status = model ? model->Status() : nullptr;
        std::vector<Country> countries{Country::Neutral};
        if (status)
            for (const int ally : status->allyCountry) countries.push_back(static_cast<Country>(ally));
        return countries;
    }
    return {};
}

// For a kingdom this keeps the kingdoms that are neither itself nor its ally: index 0 allied with
// 2 leaves 1. Having no ally is -1, which matches no kingdom, so both others stay.
std::vector<Country> NationWarMaster::GetEnemyCountries(Country owner) const {
    if (IsKingdom(owner)) {
        std::vector<Country> countries;
        const int ally = IsOpenNW() ? -1 : Ally(Index(owner));
        for (const Country other : kKingdoms)
            if (other != owner && Index(other) != ally) countries.push_back(other);
        return countries;
    }
    if (owner == Country::Neutral) return {Country::Wei, Country::Shu, Country::Wu};
    if (owner == Country::Union && !IsOpenNW()) return {static_cast<Country>(Target())};
    return {};
}

// The attacking side in a city held by `owner`, as CanPlayerRush counts it. The kingdoms other
// than the owner are listed together whichever one `own` is; `own` merely rules out a unit in its
// own country's city. A Neutral owner excludes none, so all three are listed.
std::vector<Country> NationWarMaster::GetAllianceCountries(Country own, Country owner) const {
    if (own == owner || owner == Country::Union || owner == Country::Barbarian) return {};
    std::vector<Country> countries;
    for (const Country other : kKingdoms)
        if (other != owner) countries.push_back(other);
    return countries;
}

// The defending side of the same city: the owner plus Neutral, whose heads strengthen the defence.
// A Neutral owner is listed once, so its heads are not counted twice.
std::vector<Country> NationWarMaster::GetEnemyCountries(Country own, Country owner) const {
    if (own == owner || owner == Country::Union || owner == Country::Barbarian) return {};
    if (owner == Country::Neutral) return {Country::Neutral};
    return {Country::Neutral, owner};
}

// Derives war or peace from the head counts, while a ruin stays a ruin whoever is inside. In the
// open mode a single head of a kingdom other than the owner means war.
CityStatus NationWarMaster::EvaluateCityStatus(const NationWarCityVO& city) const {
    if (city.status() == CityStatus::Ruin) return CityStatus::Ruin;
    if (IsOpenNW()) {
        for (const Country country : kKingdoms)
            if (city.heads(country) > 0 && city.owner != country) return CityStatus::War;
        return CityStatus::Peace;
    }
    // Outside the open mode there are two camps, the target country and everyone else. With target
    // 1 and an owner of index 0, heads of country 2 leave the city at peace because neither is the
    // target, while one head of country 1 makes it war.
    const int target = Target();
    for (const Country country : kKingdoms) {
        if (city.heads(country) <= 0) continue;
        const bool ownerIsTarget = Index(city.owner) == target;
        const bool countryIsTarget = Index(country) == target;
        if (ownerIsTarget != countryIsTarget) return CityStatus::War;
    }
    return CityStatus::Peace;
}

CityBarStatus NationWarMaster::EvaluateCityBarStatus(const NationWarCityVO& city) const {
    if (!model || !model->selfPlayer || city.status() == CityStatus::Ruin) return CityBarStatus::None;
    // King is taken over from the record and comes before the Npc test, so barbarian heads do not
    // turn it into Npc.
    if (city.barStatus() == CityBarStatus::King) return CityBarStatus::King;
    // Barbarian heads count while barTimeLeft is running; once it has run out the result is None
    // even with heads left.
    if (city.heads(Country::Barbarian) > 0 && model->barTimeLeft.Get() > 0) return CityBarStatus::Npc;
    return CityBarStatus::None;
}

// Without a unit the own one is judged. The city the unit stands in decides, not the goal: a unit
// in a city at war is held there, but from a quiet city it may set out for one at war. Choosing
// the current city gives InCityNow for a unit at rest; for a moving one the war is tested first,
// then the capital, and None is left.
CanMoveResult NationWarMaster::CanPlayerMove(NationWarCity* city, const NationWarPlayer* unit) const {
    if (!unit && model) unit = model->selfPlayer.get();
    if (!unit || !unit->currCity || !city) return CanMoveResult::None;
    const NationWarCity* current = unit->currCity;
    const bool atWar = current->cityVO && current->cityVO->status() == CityStatus::War;
    const bool moving = unit->state == NationWarPlayer::playerState::Move;
    if (city != current) return atWar ? CanMoveResult::CityInWar : CanMoveResult::Can;
    if (!moving) return CanMoveResult::InCityNow;
    if (atWar) return CanMoveResult::CityInWar;
    return city->isCapital ? CanMoveResult::TargetCityIsCaptial : CanMoveResult::None;
}

void NationWarMaster::MoveToCity(NationWarCity* city, int menuToClose) {
    const NationWarPlayer* self = model ? model->selfPlayer.get() : nullptr;
    // A dead unit is turned away here because CanPlayerMove does not look at isDie.
    if (self && self->isDie) {
        ports->Sysmsg(kDead);
        return;
    }
    switch (CanPlayerMove(city)) {
        case CanMoveResult::Can:
            // A menu of 0 means there is nothing to close.
            if (menuToClose != 0) ports->Close(menuToClose);
            if (world) world->signals.onMoveToCity(city);
            break;
        case CanMoveResult::CityInWar:
            ports->Sysmsg(kCityInWar);
            break;
        case CanMoveResult::TargetCityIsCaptial:
            Core::Debugger::Log("nation war: the target city is a capital");
            break;
        case CanMoveResult::InCityNow:
            // The city is not null here, since CanPlayerMove answers None for a null one. Choosing
            // the city where the unit rests opens the siege view instead of moving, except in a
            // capital.
            if (!city->isCapital) OpenNationWarSeigeView(city);
            break;
        case CanMoveResult::None:
            Core::Debugger::LogError("nation war: no move to this city");
            break;
    }
}

// A charge is open to an attacker in a city at war that is not a capital, and needs at least twice
// the defenders' heads: against 5 enemies, 10 allies pass and 9 do not.
bool NationWarMaster::CanPlayerRush(const NationWarPlayer* unit) const {
    if (!unit && model) unit = model->selfPlayer.get();
    if (!unit || !unit->currCity || !unit->currCity->cityVO) return false;
    const NationWarCityVO& city = *unit->currCity->cityVO;
    if (city.status() != CityStatus::War || unit->country == city.owner || unit->currCity->isCapital)
        return false;
    const auto sum = [&city](const std::vector<Country>& countries) {
        int total = 0;
        for (const Country country : countries) total += city.heads(country);
        return total;
    };
    const int allies = sum(GetAllianceCountries(unit->country, city.owner));
    const int enemies = sum(GetEnemyCountries(unit->country, city.owner));
    // The zero test is needed because 0 allies against 0 enemies would satisfy the doubling too,
    // which is also the case when the owner is Union or Barbarian and both lists are empty.
    return enemies != 0 && allies >= 2 * enemies;
}

// Answers 0 when the call may go out, else the id of the system message that gives the reason;
// `show` decides whether that message is also raised. Cooldowns are tested before rank or job, so
// a player who fails both hears of the cooldown.
int NationWarMaster::CanPublishCall(CallType type, const NationWarCityVO& city, bool show) const {
    const auto refuse = [this, show](int id, std::optional<int> seconds = std::nullopt) {
        if (show) {
            std::vector<Utils::FormatArg> args;
            if (seconds) args.emplace_back(Utils::StringUtils::SecondsToString(*seconds));
            ports->Sysmsg(id, std::move(args));
        }
        return id;
    };
    const NationWarPlayerVO* self = model ? model->selfPlayerVO.get() : nullptr;
    const int own = model ? model->SelfCountry() : 0;
    // The city qualifies if the own country holds it, if Union holds it outside the open mode and
    // the own country is not the target, or if own players are counted in it. The range test must
    // stay ahead of the playerNums access that uses `own` as its index.
    const bool belongs = Index(city.owner) == own ||
                         (!IsOpenNW() && own != Target() && city.owner == Country::Union) ||
                         (own >= 0 && own < 3 && city.playerNums[static_cast<std::size_t>(own)] > 0);
    if (!belongs || !self) return refuse(kNotInCity);
    // Without a comPlayer the lord value is 0, which fails the rank tests below.
    const std::uint32_t lord = self->comPlayer ? self->comPlayer->lord() : 0;
    switch (type) {
        case CallType::call:
            // A call still valid on this city blocks another one, whatever the player's own
            // cooldown says.
            if (city.callVO && !city.callVO->inValid()) return refuse(kCallHeld);
            if (self->callCD.Get() >= 1) return refuse(kCallCd, self->callCD.Seconds());
            return lord <= kLowLord ? refuse(kNoLordRank) : 0;
        case CallType::group:
            if (self->groupCD.Get() >= 1) return refuse(kGroupCd, self->groupCD.Seconds());
            // A missing guildJob port is refused in the same way as a job of 1 or lower.
            return ports->guildJob && ports->guildJob() > 1 ? 0 : refuse(kNoGuildJob);
        case CallType::Sos:
            if (self->sosCD.Get() >= 1) return refuse(kGroupCd, self->sosCD.Seconds());
            return lord <= kLowLord ? refuse(kNoLordRank) : 0;
        case CallType::Champions:
            if (self->campsCD.Get() >= 1) return refuse(kChampionCd, self->campsCD.Seconds());
            return self->isChampions ? 0 : refuse(kNotChampion);
        case CallType::king:
            if (self->kingCD.Get() >= 1) return refuse(kKingCd, self->kingCD.Seconds());
            return lord >= kKingLord ? 0 : refuse(kNotKing);
    }
    return 0;
}

void NationWarMaster::SendNationWarCall(CallType type, const NationWarCityVO& city, bool show) {
    if (CanPublishCall(type, city, show) != 0 || !service || !model || !model->selfPlayerVO) return;
    // Copied because the confirmation callback below may run after the `city` reference has ended.
    const int cityId = city.id;
    // Just the call type draws on canCallCount. The other types, and a call with count left, are
    // sent at once; a call with none left goes on to the price in food.
    if (type != CallType::call || model->selfPlayerVO->canCallCount > 0) {
        service->SendNationWarCall(static_cast<int>(type), cityId);
        return;
    }
    const std::vector<int> prices =
        model->tables.constant ? model->tables.constant(kCallPrice) : std::vector<int>{};
    const int price = prices.empty() ? 0 : prices.front();
    // Food equal to the price is enough: at a price of 50, 50 passes and 49 is refused.
    if (model->selfPlayerVO->food() < price) {
        ports->Sysmsg(kFoodShort);
        return;
    }
    // Nothing is sent at this point; the request leaves from the callback handed to the message.
    ports->Sysmsg(kPayCall, {price}, [this, type, cityId] {
        if (service) service->SendNationWarCall(static_cast<int>(type), cityId);
    });
}

// Picks up to three cities: first those at war with the most own heads, then reachable Neutral
// ones to fill the list. Own heads of 5, 9, 7 and 2 give the cities with 9, 7 and 5. Fewer than
// three come back when no more qualify.
std::vector<std::shared_ptr<NationWarCityVO>> NationWarMaster::GetTheMostThreeFirestCities(
    INationWarPathSearch& search) const {
    std::vector<std::shared_ptr<NationWarCityVO>> found;
    if (!model) return found;
    const Country own = static_cast<Country>(model->SelfCountry());
    for (const auto& [id, city] : model->cities)
        if (city->status() == CityStatus::War && IsKingdom(own) && city->heads(own) > 0)
            found.push_back(city);
    // The sort is stable, so cities with equal heads keep their order from the model.
    std::stable_sort(found.begin(), found.end(),
                     [own](const auto& a, const auto& b) { return a->heads(own) > b->heads(own); });
    if (found.size() >= 3) {
        found.resize(3);
        return found;
    }
    const CityPtr current = model->currCityVO();
    NationWarCity* start = current ? current->city : nullptr;
    for (const auto& [id, city] : model->cities) {
        // A Neutral city at war with own heads in it may already be listed and must not be added
        // twice.
        if (city->owner != Country::Neutral || std::find(found.begin(), found.end(), city) != found.end())
            continue;
        // An empty path means the city cannot be reached. Without a current city there is no
        // starting point, so no Neutral city is added.
        if (!start || search.SearchPath(start, city->city, own).empty()) continue;
        found.push_back(city);
        if (found.size() == 3) break;
    }
    return found;
}

void NationWarMaster::OpenBound(int menu, NationWarCity* city, int type,
                                const std::function<std::function<void()>(ViewOf)>& bind) {
    if (!ports->openMenuThen) return;
    ports->openMenuThen(menu, [this, menu, city, type, bind](UI::Window& window) {
        auto* view = dynamic_cast<INationWarCityView*>(&window);
        // A window that is no city view is left unbound, and an earlier binding of this menu stays
        // as it was.
        if (!view) return;
        if (auto earlier = viewBindings_.find(menu); earlier != viewBindings_.end()) {
            earlier->second();
            viewBindings_.erase(earlier);
        }
        // Set before the listeners are added, so the view has its city when the first event
        // arrives.
        view->SetCityData(city, type);
        // The listeners get the raw view pointer through this reference, so one that fires after
        // the window is gone receives null.
        const Engine::Ref<UI::Window> alive(&window);
        viewBindings_[menu] = bind([alive, view]() -> INationWarCityView* { return alive ? view : nullptr; });
    });
}

void NationWarMaster::ReleaseCityView(int menu) {
    const auto bound = viewBindings_.find(menu);
    if (bound == viewBindings_.end()) return;
    // Moved out and erased before it runs, so a repeated release of the same menu, even from
    // within the unbinding, finds no entry and does nothing.
    const std::function<void()> unbind = std::move(bound->second);
    viewBindings_.erase(bound);
    unbind();
}

void NationWarMaster::OpenNationWarEnterCity(NationWarCity* city) {
    if (!city || !world) return;
    EnterCityView* ring = enterCityView_.Get();
    if (!ring && world->enterCityView) {
        // Among the cities, so that the ring moves with the map.
        Engine::GameObject* cities = city->GetGameObject()->Parent();
        Engine::GameObject* made =
            Engine::Object::Instantiate(*world->enterCityView, cities ? cities : GetGameObject());
        made->SetName("enterCityView");
        made->SetLocalScale({1, 1, 1});
        made->SetActive(true);
        ring = made->GetComponent<EnterCityView>();
        enterCityView_ = ring;
    }
    // Still null if the world has no template or the copy carries no EnterCityView.
    if (!ring) return;
    ring->GetGameObject()->SetActive(true);
    ring->SetCity(city);
    // Copied unchanged, which puts the ring on the city as long as both hang under the same
    // parent.
    ring->GetGameObject()->SetLocalPosition(city->GetGameObject()->LocalPosition());
    ring->Show();
}

void NationWarMaster::CloseEnterCityView() {
    if (EnterCityView* ring = enterCityView_.Get(); ring && ring->GetGameObject()->ActiveSelf()) ring->Hide();
}

void NationWarMaster::OpenNationWarWarSituation() { ports->Open(kWarSituation); }

void NationWarMaster::OpenFormationView() { ports->Open(kFormation); }

void NationWarMaster::OpenNationWarCityInfoView(NationWarCity* city) {
    if (!city || !city->cityVO) return;
    // The record is captured by value, so the unbinding addresses the one the two listeners were
    // added to, whatever city->cityVO holds by then.
    OpenBound(kCityInfo, city, 0, [record = city->cityVO](const ViewOf& view) {
        const int nums = record->OnPlayerNumChange.Add([view] {
            if (INationWarCityView* shown = view()) shown->OnCityPlayerNumChange();
        });
        const int owner = record->OnChangeOwner.Add([view] {
            if (INationWarCityView* shown = view()) shown->OnCityChangeOwner();
        });
        return std::function<void()>([record, nums, owner] {
            record->OnPlayerNumChange.Remove(nums);
            record->OnChangeOwner.Remove(owner);
        });
    });
}

// The handler does not ask which city changed, so the view refreshes on each raising of the
// world's signal. `world` must be set, as it is dereferenced without a check; both callers test it
// before opening.
std::function<void()> NationWarMaster::FollowCallChanges(const ViewOf& view) {
    const int id = world->signals.onCityCallChanged.Add([view] {
        if (INationWarCityView* shown = view()) shown->UpdatePanel();
    });
    // The world may be gone first when the world object is torn down.
    return [alive = Engine::Ref<NationWar>(world), id] {
        if (alive) alive->signals.onCityCallChanged.Remove(id);
    };
}

void NationWarMaster::OpenNationWarCallInCity(NationWarCity* city) {
    if (!world) return;
    OpenBound(kCallInCity, city, 0, [this](const ViewOf& view) { return FollowCallChanges(view); });
}

void NationWarMaster::OpenNationWarCallOutCity() {
    if (!world) return;
    OpenBound(kCallOutCity, nullptr, 0, [this](const ViewOf& view) { return FollowCallChanges(view); });
}

void NationWarMaster::OpenNationWarCallOnCity(NationWarCity* city, int type) {
    if (!city || !city->cityVO) return;
    // Listens to this one city's record instead of the world signal behind the other two call
    // windows, so calls on other cities do not refresh it.
    OpenBound(kCallOnCity, city, type, [record = city->cityVO](const ViewOf& view) {
        const int id = record->OnCallChange.Add([view] {
            if (INationWarCityView* shown = view()) shown->UpdatePanel();
        });
        return std::function<void()>([record, id] { record->OnCallChange.Remove(id); });
    });
}

void NationWarMaster::CloseNationWarCallView() {
    for (const int menu : {kCallInCity, kCallOnCity, kCallOutCity})
        if (ports->Visible(menu)) ports->Close(menu);
}

void NationWarMaster::OpenNationWarSeigeView(NationWarCity* city) {
    if (!city) return;
    if (model && model->selfPlayer) model->selfPlayer->OnStateChange(false);
    // The siege model gets its city before the siege window opens, so the window does not start on
    // the previous one.
    if (model && model->siegeModel) model->siegeModel->ChangeCity(city->cityVO);
    ports->Close(kFormation);
    ports->Close(kChat);
    ports->Open(kSiege);
}

void NationWarMaster::CloseNationWarSeigeView() { ports->Close(kSiege, false); }

void NationWarMaster::ShowTaskOnCity(int cityId, bool active) {
    // This local hides the member `model` and is read from the world, so it does not depend on
    // Setup having copied the pointer.
    NationWarModel* model = world ? world->model : nullptr;
    NationWarCity* city = model ? model->GetNationWarCity(cityId) : nullptr;
    if (!city) {
        Core::Debugger::LogWarning("city is null and its id is:" + std::to_string(cityId));
        return;
    }
    // Compares defaultOwner and not the present owner, so a city of the own country keeps the
    // defence mark after another has taken it. Without a record the attack mark is used.
    const bool own = city->cityVO && Index(city->cityVO->defaultOwner) == model->SelfCountry();
    city->SetTaskEffectActive(own ? Side::Defense : Side::Attack, active);
}

void NationWarMaster::OpenNationWarResult() { ports->Open(kResult); }

void NationWarMaster::OpenNationWarPlayerDefeatView(const NationWarDefeatReport& report) {
    if (!ports->openMenuThen) return;
    // The low seven bits of report.city serve as the city id: a value of 130 would give 2. An
    // unknown city leaves the name empty.
    const CityPtr city = model ? model->GetNationWarCityVO(static_cast<int>(report.city & 127)) : nullptr;
    const std::string cityName = city && city->city ? city->city->cityName : std::string();
    ports->openMenuThen(NationWarDefeatView::kMenuId, [report, cityName](UI::Window& window) {
        if (auto* view = dynamic_cast<NationWarDefeatView*>(&window)) view->Fill(report, cityName);
    });
}

void NationWarMaster::ShowMainUIView() {
    if (!world) return;
    if (world->map) world->map->SetActive(true);
    // Must be set before the loading panel test further down, which requires it.
    world->isMapShown = true;
    ports->askTasks();
    if (world->mainUI) {
        world->mainUI->SetActive(true);
        if (auto* view = world->mainUI->GetComponent<NationWarMainUIView>()) {
            view->model = model;
            view->ports = ports;
            view->Show();
        }
        if (auto* roller = world->mainUI->GetComponentAt<NationWarNewsRoller>("newsRoller")) {
            NationWarSiegeModel* siege = model ? model->siegeModel.get() : nullptr;
            roller->siegeModel = siege;
            // The queue is the siege model's own, shared by address and not copied, so the siege
            // model has to outlive the roller's use of it.
            roller->queue = siege ? &siege->pendingWorldNews : nullptr;
        }
    }
    if (world->miniMap) world->miniMap->Show();
    AllowMapDrag();
    const auto& list = world->mAssetList;
    // With remain at 1 this step settles the count to 0 and hides the loading panel; at 2 both are
    // left as they are.
    if (list && list->remain == 1 && world->isMapShown) {
        list->remain = 0;
        if (NationWarLoadingPanelView* panel = world->loadingPanel.Get()) panel->Hide();
        Core::Debugger::Log("nationwar master load panel hide");
    }
}

// Clamps to the two limits: with -1348 and 1352, 1400 gives 1352, -2000 gives -1348 and 10 stays
// 10.
float NationWarMaster::CullingBorder(float value, float minimum, float maximum) {
    if (value > maximum) return maximum;
    if (value < minimum) return minimum;
    return value;
}

void NationWarMaster::SetMapBorder() {
    if (!world) return;
    const int w = world->mapWidth, h = world->mapHeight, width = world->panelWidth,
              height = world->panelHeight;
    // Each limit is the difference of the half sizes, so the map's edge stops at the panel's edge.
    // A map 4000 wide in a panel 1280 wide moves between 640 - 2000 = -1360 and 1360. The halves
    // are whole numbers, cut before the conversion to float.
    mapBorder = {float(width / 2 - w / 2), float(w / 2 - width / 2), float(height / 2 - h / 2),
                 float(h / 2 - height / 2)};
}

void NationWarMaster::SetMapLocalPosition(float x, float y) {
    // mapX and mapY hold the clamped values and are updated even when there is no map object.
    mapX = CullingBorder(x, mapBorder[0], mapBorder[1]);
    mapY = CullingBorder(y, mapBorder[2], mapBorder[3]);
    if (world && world->map) {
        // Read back first so that z keeps its value.
        Engine::Vector3 position = world->map->LocalPosition();
        position.x = mapX;
        position.y = mapY;
        world->map->SetLocalPosition(position);
    }
}

void NationWarMaster::SelfPlayerInCameraCenter() {
    const std::optional<Engine::Vector3> self =
        world && world->mapView ? world->mapView->SelfPosition() : std::nullopt;
    // The map moves opposite to the unit: one at (300, -200) is centred by putting the map at
    // (-300, 200), unless the border cuts that short.
    if (self) SetMapLocalPosition(-self->x, -self->y);
    AllowMapDrag();
}

void NationWarMaster::AllowMapDrag() {
    // Raised as a drag would raise it, so that the mini map's view rectangle follows the map.
    if (world && world->mapView) world->mapView->isDrag(true);
}

void NationWarMaster::PointToCity(const NationWarCity& city) {
    const Engine::Vector3 at = city.GetGameObject()->LocalPosition();
    SetMapLocalPosition(-at.x, -at.y);
    // Places the rectangle directly, where SelfPlayerInCameraCenter leaves it to the drag flag.
    if (world && world->mapView) world->mapView->PlaceMiniRectangle();
}

void NationWarMaster::CloseBuyFoodView() { ports->Close(kBuyFood); }

Engine::GameObject* NationWarMaster::GetTaskBtn() const {
    return world && world->mainUI ? world->mainUI->FindChild(NationWarMainUIView::kTaskButton) : nullptr;
}

void NationWarMaster::ExitNationWar() {
    if (ports->exitBattle) ports->exitBattle();
    // The world's windows close before the entry window opens below, so none of them is left
    // beside it.
    for (const MenuType menu : kExitCloseOrder) ports->Close(Id(menu));
    // Without a union service the type counts as 0 and leads back to the NationWarEntry menu; 1
    // opens NWUnionEntry and any other value NWThpEntry.
    const int type = unionService ? unionService->GetNWType() : 0;
    ports->Open(Id(type == 0   ? MenuType::NationWarEntry
                   : type == 1 ? MenuType::NWUnionEntry
                               : MenuType::NWThpEntry));
    if (ports->hideAlert) ports->hideAlert();
    if (model) model->isOver = false;
    if (ports->chatServer.LeaveGlobalGroup) ports->chatServer.LeaveGlobalGroup();
    if (service) service->RemoveServiceCallBack();
}

} // namespace Vek::Module::NationWar
