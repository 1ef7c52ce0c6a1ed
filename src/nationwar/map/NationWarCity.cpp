/*
 * Ties a city on the map to its server record and keeps flag, fire, markers, box and minimap spot
 * in step with it. Bind attaches the record, subscribes to its hooks and builds the fire effect;
 * LinkRoads then adds roads to the neighbours, and Start draws the first state. Later changes
 * arrive through the hooks, the world's rush signal and the time counter. Most handlers read the
 * shared cityVO, and rule questions go through a fresh RuleContext. The hooks hold listeners that
 * point back here, so they must be removed before the city goes.
 */
#include "nationwar/map/NationWarCity.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "nationwar/map/NationWarBoxCell.h"
#include "nationwar/map/NationWarCityEffect.h"
#include "nationwar/map/NationWarFactory.h"
#include "nationwar/map/NationWarMap.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarMiniCity.h"
#include "nationwar/map/NationWarMiniMap.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarRoad.h"
#include "nationwar/map/NationWarSiege.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/union/NWUnionService.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace Vek::Module::NationWar {
namespace {

// The country's index is appended, so country 2 uses "T_CommonUI_SmallCountryFlag2".
constexpr const char* kFlagPrefix = "T_CommonUI_SmallCountryFlag";
constexpr const char* kRuinSprite = "ruin";
// The flag's tint by country, so that the flag reads without its atlas.
constexpr std::uint32_t kFlagTints[] = {0x3f6fd8ff, 0x3fa84aff, 0xc8453aff, 0xffffffff, 0xd7bd70ff};
constexpr Engine::Vector3 kCallMarkerAt{0, 61, 0}, kCallMarkerRise{0, 10, 0};
constexpr float kBoxLeft = 55, kBoxDown = 20;

// Accepts a null object, so callers need to test only the result.
template <class W>
W* ChildWidget(Engine::GameObject* object, std::string_view path) {
    return object ? object->GetComponentAt<W>(path) : nullptr;
}

void ShowChild(Engine::GameObject* object, std::string_view path, bool shown) {
    if (Engine::GameObject* child = object ? object->FindChild(path) : nullptr) child->SetActive(shown);
}

} // namespace

// Gives the entry that leads back to owner at the same cost over the same road. On a road of 5
// nodes, index 0 turns into 4, and any other index turns into 0.
NationWarCity::Neighbour NationWarCity::Neighbour::Reverse(NationWarCity* owner) const {
    const int spots = road ? road->nodeCount() : 0;
    // The way back takes the spots the other way round; a road without spots still
    // reads "from this city" with index 1.
    const int lastSpot = spots > 1 ? spots - 1 : 1;
    return {owner, roadWeight, road, roadDirectionIndex != 0 ? 0 : lastSpot};
}

NationWar* NationWarCity::world() const { return NationWarUtility::world; }

// Built anew on each call, so the rules see the present stage and status. Without a union service
// the nation war counts as open and the thousand-people war as closed; without a model, faction
// and target keep their defaults.
CityRuleContext NationWarCity::RuleContext() const {
    CityRuleContext war;
    war.isCapital = isCapital;
    const NationWar* running = world();
    const NationWarModel* model = running ? running->model : nullptr;
    const NWUnionService* union_ = model ? model->unionService : nullptr;
    war.isOpenNW = !union_ || union_->IsOpenNW;
    war.thpOpen = union_ && union_->thpStage == ThousPeopleStage::Open;
    if (model) {
        war.ownFaction = model->SelfCountry();
        if (const NationWarStatus* status = model->Status()) war.targetCountry = status->targetCountry();
    }
    return war;
}

void NationWarCity::OnCityClicked() {
    NationWar* touched = world();
    if (!touched || !touched->master) return;
    // Capitals and ruins take no orders, nor does the map under the city battle.
    const NationWarPorts* ports = touched->master->ports;
    if (isCapital || (cityVO && cityVO->status() == CityStatus::Ruin) ||
        (ports && ports->Visible(NationWarSiege::kMenuId)))
        return;
    // Reached only by a touch that is accepted; a refused one leaves moveMap as it was.
    touched->moveMap = false;
    touched->master->OpenNationWarEnterCity(this);
}

// Opens the battle only for a successful arrival in this very city; capitals and ruins are left
// out, as they are for touches.
void NationWarCity::OnPlayerArriveCity(ArriveResult result, int cityId) {
    NationWar* arrived = world();
    if (result != ArriveResult::Success || cityId != id || isCapital || !arrived || !arrived->master) return;
    if (cityVO && cityVO->status() == CityStatus::Ruin) return;
    arrived->master->OpenNationWarSeigeView(this);
}

void NationWarCity::Bind(CityPtr record, const std::vector<NationWarCity*>& cities) {
    // A touch on the city (its picture takes the touches) opens the action ring on it.
    Engine::GameObject* picture = GetGameObject()->FindChild("sprite");
    Engine::UIEventListener::Get(picture ? picture : GetGameObject())->onClick = {
        [this](Engine::GameObject*) { OnCityClicked(); }, this, "OnCityClicked"};
    // Must come before the record is replaced: the stored hooks belong to the old record, which
    // may be released by the assignment below.
    Unsubscribe();
    cityVO = std::move(record);
    // With a null record the city stays without listeners, and its neighbour list is not rebuilt.
    if (!cityVO) return;
    cityVO->city = this;
    // Calls the server listed before the map was built name their city now.
    for (const CallPtr& call :
         {cityVO->callVO, cityVO->groupVO, cityVO->sosVO, cityVO->campsVO, cityVO->kingVO})
        if (call) {
            call->cityName = cityName;
            call->fireIndex = EffectIndex;
        }
    // Stores each hook with its listener id, the pair Unsubscribe needs to take the handler off
    // again.
    const auto follow = [this](UI::Hook& hook, void (NationWarCity::*handler)()) {
        recordListeners_.emplace_back(&hook, hook.Add([this, handler] { (this->*handler)(); }));
    };
    if (NationWar* running = world(); running && running->model && running->model->siegeModel) {
        NationWarSiegeModel* siege = running->model->siegeModel.get();
        recordListeners_.emplace_back(&cityVO->OnBarStatusChange,
                                      cityVO->OnBarStatusChange.Add([siege] { siege->OnBarStatusChange(); }));
    }
    follow(cityVO->OnChangeOwner, &NationWarCity::OnCityOwnerChanged);
    follow(cityVO->OnSurroundChange, &NationWarCity::OnCitySurroundChanged);
    follow(cityVO->OnPlayerNumChange, &NationWarCity::OnCityPlayerNumChanged);
    follow(cityVO->OnStatusChange, &NationWarCity::OnCityStatusChanged);
    follow(cityVO->OnBarStatusChange, &NationWarCity::OnBarStatusChange);
    follow(cityVO->OnCallChange, &NationWarCity::UpdateTime);
    // This signal and the next are not part of the record, so they reach the city whatever it is
    // about; LoadBox finds its own box by id.
    follow(NationWarSignals::onAppearTreasure(), &NationWarCity::LoadBox);
    follow(NationWarSignals::onCartCityChanged(), &NationWarCity::OnCartCityChange);
    neighbours.clear();
    // Entries are split by commas and their fields by colons: id, cost, direction index.
    // "12:1.5:0,15" gives city 12 with cost 1.5 and index 0, and city 15 with the defaults 1 and
    // 1. Ids not found among the cities are dropped, and roads stay null until LinkRoads.
    std::istringstream entries(neighbourText);
    std::string entry;
    while (std::getline(entries, entry, ',')) {
        std::istringstream fields(entry);
        std::string other, weight, direction;
        std::getline(fields, other, ':');
        std::getline(fields, weight, ':');
        std::getline(fields, direction, ':');
        const int otherId = std::atoi(other.c_str());
        const float cost = weight.empty() ? 1.f : std::strtof(weight.c_str(), nullptr);
        const int index = direction.empty() ? 1 : std::atoi(direction.c_str());
        for (NationWarCity* city : cities)
            if (city->id == otherId) neighbours.push_back({city, cost, nullptr, index});
    }
    if (auto* label = ChildWidget<Engine::UILabel>(GetGameObject(), "name")) label->text(cityName);
    // Creates the effect that the handlers run by Start write to; they skip it while it is null.
    LoadCityEffect();
    LoadCityFlag(cityVO->owner);
}

// Fills in the first road that joins the two cities in either direction and replaces the index
// read from the text. For city 3 and neighbour 7, a road from 3 to 7 gives index 1, one from 7 to
// 3 gives 0. Entries that already have a road are kept, so a repeated call does no harm.
void NationWarCity::LinkRoads(const std::vector<NationWarRoad*>& roads) {
    for (Neighbour& entry : neighbours) {
        if (entry.road || !entry.city) continue;
        for (NationWarRoad* road : roads) {
            const bool outward = road->StartCity == id && road->EndCity == entry.city->id;
            if (!outward && !(road->EndCity == id && road->StartCity == entry.city->id)) continue;
            entry.road = road;
            entry.roadDirectionIndex = outward ? 1 : 0;
            break;
        }
    }
}

void NationWarCity::SetTaskEffectActive(Side side, bool active) {
    if (side != Side::Attack && side != Side::Defense) return;
    // A reference to the member pointer, so the mark created below is stored for the side in
    // question and reused by later calls.
    Engine::GameObject*& mark = side == Side::Attack ? taskAttackEffect : taskDefenseEffect;
    if (!mark) {
        NationWar* running = world();
        NationWarMap* map = running ? running->mapView : nullptr;
        Engine::GameObject* shape =
            map ? (side == Side::Attack ? map->taskAttackTemplate : map->taskDefenseTemplate) : nullptr;
        if (!shape || !effect) {
            Core::Debugger::LogError("nation war: no task mark for city " + std::to_string(id));
            return;
        }
        // Hangs under the fire effect, so the mark is hidden along with it when SetChildActive
        // turns the city off. This is why a city without an effect gets no mark.
        mark = Engine::Object::Instantiate(*shape, effect->GetGameObject());
        mark->SetName(shape->Name());
        const std::vector<Engine::Vector3>* places =
            running->model ? (side == Side::Attack ? &running->model->taskAttackShowPosition
                                                   : &running->model->taskDefenseShowPosition)
                           : nullptr;
        // An index outside the list of positions puts the mark at the effect's origin.
        const bool placed =
            places && EffectIndex >= 0 && static_cast<std::size_t>(EffectIndex) < places->size();
        mark->SetLocalPosition(placed ? (*places)[static_cast<std::size_t>(EffectIndex)]
                                      : Engine::Vector3::Zero());
        mark->SetActive(false);
    }
    if (mark->ActiveSelf() != active) mark->SetActive(active);
}

void NationWarCity::Start() {
    NationWar* running = world();
    // Settled before the handlers below run, as several of them return early for a capital.
    if (running && running->model && running->model->unionService)
        isCapital = running->model->unionService->IsCapital(id);
    if (cityVO) {
        LoadBox();
        LoadCityFlag(cityVO->owner);
        // Comes before the status handlers because it works out status and barStatus, which they
        // then draw.
        OnCityPlayerNumChanged();
        OnCityStatusChanged();
        OnBarStatusChange();
        OnCitySurroundChanged();
        OnCartCityChange();
        UpdateTime();
    }
    // A zero id means not yet subscribed. The world is remembered so that OnDestroy removes the
    // listener from the same one, even if another world is running by then.
    if (running && rushListener_ == 0) {
        rushWorld_ = running;
        rushListener_ = running->signals.onPlayerCanRushChanged.Add([this] { OnPlayerCanRush(); });
    }
    OnPlayerCanRush();
    // Calls run out with time and not only through record changes, so the marker is checked again
    // at each count.
    if (Core::TimeManager* time = Core::TimeManager::Instance())
        counter_ = Engine::Subscription(&time->OnCounter,
                                        time->OnCounter.AddListener([this](std::uint32_t) { UpdateTime(); }));
    MView::Start();
}

// Null while there is no minimap or it has no marker for this id, so callers test the result each
// time.
NationWarMiniCity* NationWarCity::miniCity() const {
    const NationWar* running = world();
    const NationWarMiniMap* mini = running ? running->miniMap : nullptr;
    if (!mini) return nullptr;
    const auto marker = mini->cities.find(id);
    return marker == mini->cities.end() ? nullptr : marker->second.Get();
}

void NationWarCity::LoadCityEffect() {
    if (NationWarMiniCity* mini = miniCity()) mini->LoadAnimations();
    NationWar* running = world();
    NationWarMap* map = running ? running->mapView : nullptr;
    // The minimap animations are loaded on each call, the effect just once.
    if (!map || effect) return;
    // A city whose index names no fire template goes without its effect.
    if (EffectIndex < 0 || static_cast<std::size_t>(EffectIndex) >= map->fireTemplates.size()) return;
    Engine::GameObject* fire = map->fireTemplates[static_cast<std::size_t>(EffectIndex)];
    Engine::GameObject* parent = map->fxPanel ? map->fxPanel : map->GetGameObject();
    Engine::GameObject* copy = Engine::Object::Instantiate(*fire, parent);
    copy->SetName(fire->Name() + "_fx_" + cityName);
    // The fire hangs under the effects panel and not under the city, so it needs the city's
    // position copied and its visibility set separately.
    if (GetGameObject()) copy->SetLocalPosition(GetGameObject()->LocalPosition());
    copy->SetLocalScale(Engine::Vector3::One());
    copy->SetActive(isVisible);
    effect = copy->GetComponent<NationWarCityEffect>();
    if (!effect) effect = copy->AddComponent<NationWarCityEffect>();
    if (map->callSprite) {
        // The call marker is a child of the fire copy and stays hidden until UpdateCall finds a
        // call to show.
        callSprite = Engine::Object::Instantiate(*map->callSprite, copy);
        callSprite->SetName("callSprite");
        callSprite->SetLocalPosition(kCallMarkerAt);
        callSprite->SetLocalScale(Engine::Vector3::One());
        // The marker bobs above the city from its place to a little higher.
        if (auto* bob = callSprite->GetComponent<Engine::TweenPosition>()) {
            bob->from = kCallMarkerAt;
            bob->to = kCallMarkerAt + kCallMarkerRise;
        }
        callSprite->SetActive(false);
    }
}

// The present owner decides the side: with owner 2, a player of faction 2 joins the defenders and
// one of faction 1 the attackers. A player already on that side isn't added twice.
void NationWarCity::AddPlayerDistinct(const std::shared_ptr<CommonUI::CommonPlayer>& player) {
    if (!player || !cityVO) return;
    auto& side = static_cast<int>(player->faction) == Index(cityVO->owner) ? playersDef : playersAtk;
    if (std::find(side.begin(), side.end(), player) == side.end()) side.push_back(player);
}

void NationWarCity::LoadCityFlag(Country country) {
    const NationWar* running = world();
    const auto owner = static_cast<std::size_t>(Index(country));
    // The minimap gets its owner sprite for neutral cities and ruins too; only the flag on the map
    // is hidden for them.
    if (NationWarMiniCity* mini = miniCity();
        mini && running && running->model && owner < running->model->miniCitySprites.size())
        mini->SetOwnerSprite(running->model->miniCitySprites[owner]);
    auto* ownerSprite = ChildWidget<Engine::UISprite>(GetGameObject(), "flag");
    if (!ownerSprite) return;
    const bool shown = country != Country::Neutral && !(cityVO && cityVO->status() == CityStatus::Ruin);
    ownerSprite->spriteName = shown ? kFlagPrefix + std::to_string(Index(country)) : std::string();
    // The tint table ends at index 4; a higher index keeps the sprite's colour.
    if (shown && Index(country) < static_cast<int>(std::size(kFlagTints)))
        ownerSprite->color = Engine::Color::FromRgba32(kFlagTints[Index(country)]);
    ownerSprite->GetGameObject()->SetActive(shown);
}

void NationWarCity::UpdateOwnRush() {
    const NationWar* running = world();
    if (!running || !running->model || !running->master) return;
    NationWarPlayer* self = running->model->selfPlayer.get();
    // Only the city the own player stands in may change the player's rush state; the others leave
    // it alone.
    if (self && self->currCity == this) self->SetCanRush(running->master->CanPlayerRush());
}

void NationWarCity::OnCityPlayerNumChanged() {
    if (!cityVO) return;
    const NationWar* running = world();
    if (running && running->master) {
        // Both statuses are worked out from the new head counts before the rush check and the call
        // check below read the record.
        cityVO->status(running->master->EvaluateCityStatus(*cityVO));
        cityVO->barStatus(running->master->EvaluateCityBarStatus(*cityVO));
    }
    UpdateOwnRush();
    const CityRuleContext war = RuleContext();
    // Gathering calls lose their point once a foreign city holds none of the own country's
    // players: with owner 2 and own faction 1, they end when the heads of country 1 reach 0.
    if (!isCapital && Index(cityVO->owner) != war.ownFaction &&
        cityVO->heads(static_cast<Country>(war.ownFaction)) == 0)
        InvalidateGatheringCalls(*cityVO);
}

void NationWarCity::OnCityOwnerChanged() {
    if (!cityVO) return;
    UpdateOwnRush();
    const CityRuleContext war = RuleContext();
    // Ends the calls only when the own country has just lost the city. A change between two other
    // countries leaves them standing.
    if (!isCapital && Index(cityVO->owner) != war.ownFaction && Index(cityVO->lastOwner) == war.ownFaction)
        InvalidateGatheringCalls(*cityVO);
}

void NationWarCity::OnCityStatusChanged() {
    if (!cityVO || isCapital) return;
    // The fire burns for war, ruin or any barbarian status, while the minimap spot below marks war
    // alone.
    const bool burning = cityVO->status() == CityStatus::War || cityVO->status() == CityStatus::Ruin ||
                         cityVO->barStatus() != CityBarStatus::None;
    if (effect) effect->IsInWar(burning);
    if (NationWarMiniCity* mini = miniCity()) mini->ShowSpot(cityVO->status() == CityStatus::War);
    if (cityVO->status() == CityStatus::Ruin)
        if (auto* sprite = ChildWidget<Engine::UISprite>(GetGameObject(), "sprite"))
            sprite->spriteName = kRuinSprite;
}

void NationWarCity::OnBarStatusChange() {
    if (!cityVO) return;
    NationWar* running = world();
    if (cityVO->barStatus() == CityBarStatus::Npc) {
        // Created at the first NPC status and then kept, so later changes only switch it on or
        // off.
        if (!bNPC && running && running->creator) bNPC = running->creator->CreateBNPC(*this);
        if (bNPC && !bNPC->ActiveSelf()) bNPC->SetActive(true);
    } else if (cityVO->barStatus() == CityBarStatus::None && bNPC) {
        bNPC->SetActive(false);
    }
    if (NationWarMiniCity* mini = miniCity()) mini->LoadBkingOrNpc(cityVO->barStatus());
    // The fire also depends on barStatus, so it has to be redrawn here.
    OnCityStatusChanged();
}

void NationWarCity::OnCitySurroundChanged() {
    if (!cityVO || isCapital) return;
    const bool surrounded = cityVO->surrounded();
    ShowChild(GetGameObject(), "labelSurround", surrounded);
    if (effect) effect->IsSurrounded(surrounded);
}

// Without a record or an own player the city can't be rushed, and the effect is told so.
void NationWarCity::OnPlayerCanRush() {
    const NationWar* running = world();
    const NationWarPlayer* self = running && running->model ? running->model->selfPlayer.get() : nullptr;
    canRush = cityVO && self && CanRushCity(*cityVO, self->canRush, isCurrCityNeighbor, RuleContext());
    if (effect) effect->CanRush(canRush);
}

void NationWarCity::UpdateTime() {
    if (!cityVO || isCapital) return;
    UpdateCall(CallMarkerIndex(*cityVO, RuleContext()));
}

// No index means no call to show: marker and minimap are cleared, and the city's calls are taken
// out of the model's list. Expects cityVO to be set, which UpdateTime has checked, and an index
// within callNames.
void NationWarCity::UpdateCall(std::optional<int> index) {
    callMarker = index;
    if (callSprite) {
        callSprite->SetActive(index.has_value());
        if (auto* sprite = callSprite->GetComponent<Engine::UISprite>(); sprite && index)
            sprite->spriteName = callNames[static_cast<std::size_t>(*index)];
    }
    if (NationWarMiniCity* mini = miniCity()) mini->ShowCallMarker(index);
    if (index) return;
    NationWar* running = world();
    if (!running || !running->model) return;
    std::vector<CallPtr>& calls = running->model->Calls;
    for (const CallPtr* call :
         {&cityVO->callVO, &cityVO->groupVO, &cityVO->sosVO, &cityVO->campsVO, &cityVO->kingVO})
        if (*call) std::erase(calls, *call);
}

void NationWarCity::LoadBox() {
    NationWar* running = world();
    // A missing union service counts as open in RuleContext and returns here, so the service
    // handed to the box cell below isn't null.
    if (!running || !running->model || RuleContext().isOpenNW) return;
    const std::vector<NationWarBoxVO>& boxes = running->model->boxVOs;
    const auto box =
        std::find_if(boxes.begin(), boxes.end(), [this](const NationWarBoxVO& b) { return b.cityID == id; });
    if (box == boxes.end()) return;
    if (NationWarMiniCity* mini = miniCity()) mini->ShowBox(box->SecondsLeft() != 0);
    const NationWarMap* map = running->mapView;
    // The box is built once, under the effect; until map, template and effect are all there, later
    // calls try again.
    if (!UnionBox && map && map->unionBox && effect) {
        UnionBox = Engine::Object::Instantiate(*map->unionBox, effect->GetGameObject());
        UnionBox->SetName("UnionBox");
        // Left of and below the call marker: (0 - 55, 61 - 20) gives (-55, 41).
        UnionBox->SetLocalPosition({kCallMarkerAt.x - kBoxLeft, kCallMarkerAt.y - kBoxDown, 0});
        UnionBox->SetLocalScale(Engine::Vector3::One());
    }
    if (!UnionBox) return;
    UnionBox->SetActive(true);
    if (!boxCell) boxCell = UnionBox->GetComponent<NationWarBoxCell>();
    if (!boxCell) boxCell = UnionBox->AddComponent<NationWarBoxCell>();
    boxCell->service = running->model->unionService;
    // Comes after the box was switched on, because the cell has the last word and hides it again
    // when no seconds are left.
    boxCell->vo(*box);
}

void NationWarCity::OnCartCityChange() {
    if (NationWarMiniCity* mini = miniCity()) mini->LoadMiniCart();
}

void NationWarCity::SetChildActive(bool active) {
    // isVisible is also read when the effect is created, so a city hidden earlier gets a hidden
    // fire.
    if (isVisible == active) return;
    isVisible = active;
    ShowChild(GetGameObject(), "sprite", active);
    // Repeats the rule of LoadCityFlag, so that a neutral city or a ruin doesn't regain a flag
    // when it comes back into view.
    ShowChild(GetGameObject(), "flag",
              active && cityVO && cityVO->owner != Country::Neutral && cityVO->status() != CityStatus::Ruin);
    if (effect && effect->GetGameObject()) effect->GetGameObject()->SetActive(active);
}

float NationWarCity::X() const { return GetGameObject() ? GetGameObject()->LocalPosition().x : 0.f; }
float NationWarCity::Y() const { return GetGameObject() ? GetGameObject()->LocalPosition().y : 0.f; }

// Each stored hook must still be alive here. The list is emptied, so a second call does nothing.
void NationWarCity::Unsubscribe() {
    for (const auto& [hook, listener] : recordListeners_) hook->Remove(listener);
    recordListeners_.clear();
}

// Covers a city destroyed without OnDestroy; the record is still held at this point, so its hooks
// can be reached.
NationWarCity::~NationWarCity() { Unsubscribe(); }

void NationWarCity::OnDestroy() {
    Unsubscribe();
    counter_.Remove();
    // Get() is tested first, as the world may have gone before the city.
    if (NationWar* alive = rushWorld_.Get()) alive->signals.onPlayerCanRushChanged.Remove(rushListener_);
    // Cleared only if the record still names this city, since another city may have been bound to
    // it meanwhile.
    if (cityVO && cityVO->city == this) cityVO->city = nullptr;
    MView::OnDestroy();
}

} // namespace Vek::Module::NationWar
