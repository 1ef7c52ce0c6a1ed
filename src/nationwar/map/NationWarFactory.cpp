/*
 * Builds the map and its figures from the model's records once the server data is in. The load
 * signal leads through the optional bundle of looks to Build, which creates the map, the own
 * player, the carts and the barbarian king, then signals the end of loading from a routine. The
 * map comes first because figures are placed in its panels and at its cities' positions. Players
 * used for moves are recycled through the model's cache, while a cart or king is looked up on its
 * record first, so that one record does not get two figures.
 */
#include "nationwar/map/NationWarFactory.h"

#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "nationwar/citybattle/NationWarBundle.h"
#include "nationwar/map/NationWarAvatars.h"
#include "nationwar/map/NationWarBKing.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarDragObject.h"
#include "nationwar/map/NationWarEnvoy.h"
#include "nationwar/map/NationWarMap.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarMiniMap.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarRoad.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/map/NationwarFlag.h"
#include "nationwar/union/NWUnionService.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerNeighbours.h"

namespace Vek::Module::NationWar {
namespace {

constexpr int kRankFormat = 321;

Engine::GameObject* Place(const Engine::GameObject& original, Engine::GameObject* parent,
                          const std::string& name) {
    Engine::GameObject* copy = Engine::Object::Instantiate(original, parent);
    copy->SetName(name);
    copy->SetLocalScale(original.LocalScale());
    // Makes the copy visible even when the template is kept hidden.
    copy->SetActive(true);
    return copy;
}

bool ThousandPeopleOpen(const NationWarModel* model) {
    return model && model->unionService && model->unionService->thpStage == ThousPeopleStage::Open;
}

Engine::Vector3 FactoryCityPosition(const NationWarCity* city) {
    const Engine::GameObject* object = city ? city->GetGameObject() : nullptr;
    return object ? object->LocalPosition() : Engine::Vector3::Zero();
}

Engine::GameObject* PanelOr(Engine::GameObject* panel, const NationWar* world) {
    // A missing panel falls back to the map itself, so the figure still moves with the map.
    return panel ? panel : world ? world->map : nullptr;
}

} // namespace

void NationWarFactory::Start() {
    Setup();
    MView::Start();
}

void NationWarFactory::Setup() {
    if (!world && GetGameObject()) world = GetGameObject()->GetComponent<NationWar>();
    if (!world) return;
    // OnDestroy goes through this reference instead of `world`, because the world may be gone by
    // then.
    worldAlive_ = world;
    model = world->model;
    world->creator = this;
    // Setup can run again without adding a second listener, which would build everything twice.
    if (loadListener_ == 0)
        loadListener_ = world->signals.onLoadFromServerFinished.Add([this] { OnLoadFromServerFinished(); });
}

void NationWarFactory::OnDestroy() {
    if (NationWar* alive = worldAlive_.Get()) alive->signals.onLoadFromServerFinished.Remove(loadListener_);
    MView::OnDestroy();
}

void NationWarFactory::OnLoadFromServerFinished() {
    // With the bundle already there, or no asset manager to load it, the build starts at once.
    if (!world || world->bundle || !world->am) {
        Build();
        return;
    }
    // The load may finish after the factory is gone, so the callback holds a reference it can test
    // rather than `this`.
    const Engine::Ref<NationWarFactory> self = this;
    world->am->Load(kBundleAsset, true, [self](const std::string&, Engine::AssetPtr asset) {
        NationWarFactory* factory = self.Get();
        if (!factory || !factory->world) return;
        // A failed load or an asset of another type only costs the looks; the build goes on either
        // way.
        if (auto loaded = std::dynamic_pointer_cast<NationWarBundle>(asset))
            factory->world->bundle = std::move(loaded);
        else
            Core::Debugger::LogWarning(
                "NationWarBundle did not load: the map's figures keep their template looks");
        factory->Build();
    });
}

void NationWarFactory::Build() {
    LoadAssetAvatar();
    // Started last, so the finished signal follows the whole synchronous build.
    StartRoutine(OnLoadingFinished());
}

std::shared_ptr<Battle::AvatarData> NationWarFactory::Looks(ListOfLooks list, long long index) const {
    // `list` is a pointer to one of the bundle's lists, which lets players, carts and barbarians
    // share this lookup. Without a bundle the result is null.
    return world && world->bundle ? NationWarBundle::At((*world->bundle).*list, index) : nullptr;
}

std::shared_ptr<Battle::AvatarData> NationWarFactory::PlayerLooks(const NationWarPlayerVO& playerVO) const {
    // The list is indexed by sex; a player without a summary uses entry 0.
    return Looks(&NationWarBundle::nationPlayerAvatars, playerVO.comPlayer ? playerVO.comPlayer->sex : 0);
}

Engine::GameObject* NationWarFactory::CreateNaitonWarMap() {
    // An existing map is reused, so calling this again only reconnects its parts. World and model
    // must be set, which LoadAssetAvatar checks.
    if (!world->map && mapTemplate) {
        // Hidden until the build has placed the own unit and centred the map on it.
        world->map = Engine::Object::Instantiate(*mapTemplate, GetGameObject());
        world->map->SetName("map");
        world->map->SetLocalPosition(Engine::Vector3::Zero());
        world->map->SetLocalScale(Engine::Vector3::One());
        world->map->SetActive(false);
    }
    if (!world->map) {
        Core::Debugger::LogError("the map template is missing");
        return nullptr;
    }
    map = world->map->GetComponent<NationWarMap>();
    if (!map) map = world->map->AddComponent<NationWarMap>();
    map->world = world;
    map->miniMap = world->miniMap;
    map->FindParts();
    // Published here because the player, cart and king builders find their panels through
    // world->mapView.
    world->mapView = map;
    // Drags of the layer and of the cities move the new map.
    if (world->dragLayer)
        if (auto* drag = world->dragLayer->GetComponent<NationWarDragObject>()) drag->target = world->map;
    for (NationWarDragObject* drag : world->map->GetComponentsInChildren<NationWarDragObject>(true))
        drag->target = world->map;
    // The cities come from the map if it has them, else from the world, and only then are they
    // loaded. The result is stored back so that both hold the same list.
    if (map->cities.empty()) map->cities = world->cities;
    if (map->cities.empty()) map->LoadingCity();
    world->cities = map->cities;
    const NWUnionService* union_ = model->unionService;
    // Without a union service no city counts as a capital.
    for (NationWarCity* city : world->cities) city->isCapital = union_ && union_->IsCapital(city->id);
    map->InjectCityVOAndMiniCityToCity();
    return world->map;
}

void NationWarFactory::LoadAssetAvatar() {
    if (!world || !model) return;
    CreateNaitonWarMap();
    // The borders must be known before SetMapLocalPosition below, which keeps the map within them.
    if (world->master) world->master->SetMapBorder();
    if (world->mAssetList) world->mAssetList->remain -= 1;
    if (model->selfPlayerVO) {
        model->selfPlayer = CreatePlayer(model->selfPlayerVO);
        model->selfPlayer->StartSelf();
        // Moving the map by the negated city position brings the city to the middle: a city at
        // (300, -120) puts the map at (-300, 120), unless the borders stop it.
        if (world->master && model->selfPlayer->currCity)
            world->master->SetMapLocalPosition(-model->selfPlayer->currCity->X(),
                                               -model->selfPlayer->currCity->Y());
        // Comes after the map has moved, since the minimap's rectangle is placed from the map's
        // position.
        InitializeMiniMap();
    }
    if (world->map) world->map->SetActive(true);
    // Each cart keeps a pointer to its record inside this container, so the records must not move
    // or vanish while their carts exist.
    for (auto& entry : model->envoys) CreateEnvoy(&entry.second);
    CreateBKing(model->bKingVO);
}

std::shared_ptr<NationWarPlayer> NationWarFactory::CreatePlayer(
    const std::shared_ptr<NationWarPlayerVO>& playerVO) {
    auto player = std::make_shared<NationWarPlayer>();
    player->world = world;
    player->playerVO = playerVO;
    player->isSelf = playerVO->isSelf;
    player->currCity = world ? world->FindCity(playerVO->cityID) : nullptr;
    // The city also counts this player among those in it; without a city the figure stands at the
    // map's origin.
    if (player->currCity) player->currCity->AddPlayerDistinct(playerVO->comPlayer);
    if (playerVO->comPlayer) player->country = static_cast<Country>(playerVO->comPlayer->faction);
    // The player is returned even without a figure, so callers must allow for a null one.
    if (!playerTemplate) {
        Core::Debugger::LogError("player template is missing");
        return player;
    }
    Engine::GameObject* panel =
        PanelOr(world && world->mapView ? world->mapView->playerPanel : nullptr, world);
    player->figure = Place(*playerTemplate, panel, playerVO->playerName);
    player->figure->SetLocalPosition(FactoryCityPosition(player->currCity));
    DressFigure(player->figure, PlayerLooks(*playerVO), player->action);
    if (Engine::GameObject* mark = player->selfMarkEffect()) mark->SetActive(player->isSelf);
    ShowPlayerLabels(*player);
    return player;
}

std::shared_ptr<NationWarPlayer> NationWarFactory::GetPlayer(
    const std::shared_ptr<NationWarPlayerVO>& playerVO) {
    // Takes the most recently retired player if there is one. The `playerVO` must not be null on
    // either path.
    if (!model || model->cachedMovePlayers.empty()) return CreatePlayer(playerVO);
    std::shared_ptr<NationWarPlayer> player = model->cachedMovePlayers.top();
    model->cachedMovePlayers.pop();
    player->playerVO = playerVO;
    player->isSelf = playerVO->isSelf;
    player->currCity = world ? world->FindCity(playerVO->cityID) : nullptr;
    // Set in both cases, unlike in CreatePlayer: a recycled player would otherwise keep the
    // country of its previous record.
    player->country =
        playerVO->comPlayer ? static_cast<Country>(playerVO->comPlayer->faction) : Country::Neutral;
    // Players made without a template have no figure and can still end up in the cache.
    if (Engine::GameObject* figure = player->figure) {
        figure->SetName(playerVO->playerName);
        figure->SetLocalPosition(FactoryCityPosition(player->currCity));
        DressFigure(figure, PlayerLooks(*playerVO), "idle");
        figure->SetActive(true);
    }
    ShowPlayerLabels(*player);
    return player;
}

void NationWarFactory::DisablePlayer(const std::shared_ptr<NationWarPlayer>& player) {
    if (!player || !model) return;
    // The figure is hidden, not destroyed, because GetPlayer dresses it again for another record.
    if (player->figure) player->figure->SetActive(false);
    std::erase(model->movePlayers, player);
    // Pushed without a check for duplicates, so retire a player once per use; otherwise two
    // records would share one figure.
    model->cachedMovePlayers.push(player);
}

bool NationWarFactory::ShowsName(const NationWarModel* model, const NationWarPlayer& player) {
    if (!player.playerVO) return false;
    // While the thousand-people war is open only champions are named, and a lord's rank does not
    // matter.
    if (ThousandPeopleOpen(model)) return player.playerVO->isChampions;
    const std::shared_ptr<CommonUI::CommonPlayer>& summary = player.playerVO->comPlayer;
    return summary && summary->lord() == kNamedLord;
}

void NationWarFactory::ShowPlayerLabels(NationWarPlayer& player) {
    // A recycled figure may still carry another country's flag, so the country is set anew before
    // the flag is loaded.
    if (NationwarFlag* flag = player.Flag()) {
        flag->country = Index(player.country);
        flag->lastIndex = -1;
    }
    player.LoadPlayerFlag();
    Engine::UILabel* name = player.playerName();
    Engine::UILabel* rank = player.playerRank();
    const std::shared_ptr<CommonUI::CommonPlayer>& summary = player.playerVO->comPlayer;
    // A player without a summary counts as lord 0.
    const std::uint32_t lord = summary ? summary->lord() : 0;
    const bool thpOpen = ThousandPeopleOpen(model);
    const bool named = ShowsName(model, player);
    if (name) {
        name->GetGameObject()->SetActive(named);
        // A hidden label keeps its old text, which is replaced before it is shown again.
        if (named) name->text(GetPlayerName(player.country, player.playerVO->playerName));
    }
    if (!rank) return;
    const std::string format = Utils::Localized::Instance().Replace(kRankFormat);
    std::string line;
    if (named) line = GetPlayerRank(lord, format, thpOpen);
    rank->text(line);
    // A named player can still lack a rank line, when the nobility table has no row for the lord;
    // the label is then hidden.
    rank->GetGameObject()->SetActive(named && !line.empty());
}

std::string NationWarFactory::GetPlayerName(Country country, const std::string& name) {
    // A negative index becomes a huge unsigned number and so also falls through to the unknown
    // colour.
    const auto index = static_cast<std::size_t>(Index(country));
    const std::string_view colour = index < Utils::ColorUtil::FACTION_COLOR.size()
                                        ? Utils::ColorUtil::FACTION_COLOR[index]
                                        : kUnknownCountryColor;
    return Utils::StringUtils::AddColor(name, colour);
}

std::string NationWarFactory::GetPlayerRank(std::uint32_t lord, const std::string& format, bool champion) {
    const CommonUI::INobilityModel* nobility = CommonUI::CommonPlayer::nobilityModel;
    const auto row = nobility ? nobility->GetNobilityConfig(lord) : nullptr;
    // A champion gets the title even without a nobility row, just uncoloured; an ordinary lord
    // without one gets an empty text.
    if (champion) {
        const std::string title = Utils::Localized::Instance().Replace(kChampionText);
        return row ? Utils::StringUtils::AddColor(title, Utils::ColorPalette::ColorTextById(row->color))
                   : title;
    }
    if (!row) return {};
    const std::string text =
        Utils::StringUtils::Format(format, {Utils::FormatArg(row->stepName)}).value_or(row->stepName);
    return Utils::StringUtils::AddColor(text, Utils::ColorPalette::ColorTextById(row->color));
}

NationWarEnvoy* NationWarFactory::CreateEnvoy(NationWarEnvoyVO* envoyVO) {
    if (!envoyVO || !world || !world->mapView) return nullptr;
    // A record that already has a cart gets that one back.
    if (envoyVO->envoy) return envoyVO->envoy;
    // A route without a walking time, off its cities or at its end has no leg to walk.
    const int index = envoyVO->GetCurIndex();
    if (envoyVO->timeToWalk <= 0 || index < 0 ||
        static_cast<std::size_t>(index) + 1 >= envoyVO->cityList.size()) {
        Core::Debugger::LogError("envoy " + std::to_string(envoyVO->pathId) + " has no route to walk");
        return nullptr;
    }
    if (!envoyTemplate) return nullptr;
    Engine::GameObject* panel = PanelOr(world->mapView ? world->mapView->envoyPanel : nullptr, world);
    Engine::GameObject* object = Place(*envoyTemplate, panel, "envoy" + std::to_string(envoyVO->pathId));
    NationWarEnvoy* envoy = object->GetComponent<NationWarEnvoy>();
    if (!envoy) envoy = object->AddComponent<NationWarEnvoy>();
    // Linked in both directions before the cart's Start, which reads its route from envoyVO.
    envoy->envoyVO = envoyVO;
    envoyVO->envoy = envoy;
    envoy->action = "idle";
    DressFigure(object, Looks(&NationWarBundle::carriageAvatars, 0), envoy->action);
    envoy->LoadFlag();
    if (model) {
        const auto path = model->activePaths.find(envoyVO->country);
        // The pieces must come in the order of the route, because the cart matches piece i to leg
        // i.
        if (path != model->activePaths.end() && path->second)
            envoyVO->cartRoad(path->second->GetComponentsInChildren<NWCartRoad>(false));
    }
    return envoy;
}

NationWarBKing* NationWarFactory::CreateBKing(NationWarBKingVO& record) {
    if (!bKingTemplate || !world) return nullptr;
    if (record.bKing) return record.bKing;
    Engine::GameObject* panel = PanelOr(world->mapView ? world->mapView->bKingPanel : nullptr, world);
    Engine::GameObject* object = Place(*bKingTemplate, panel, "bKing");
    NationWarBKing* king = object->GetComponent<NationWarBKing>();
    if (!king) king = object->AddComponent<NationWarBKing>();
    king->action = "attack";
    // Entry 1 of the barbarian looks is the king's; CreateBNPC uses entry 0 for the groups in
    // cities.
    DressFigure(object, Looks(&NationWarBundle::barbarianAvatars, 1), king->action);
    if (world->mapView) {
        king->xfactor = world->mapView->xfactor();
        king->yfactor = world->mapView->yfactor();
    }
    king->miniBoss = world->miniMap ? world->miniMap->Mini_Boss : nullptr;
    // Comes last, when the factors and the minimap mark are already in place.
    king->Follow(record);
    return king;
}

Engine::GameObject* NationWarFactory::CreateBNPC(NationWarCity& city) {
    if (!bNPCTemplate || !city.GetGameObject()) return nullptr;
    // Under the city, so that it stands where the city does and goes with it.
    Engine::GameObject* group = Place(*bNPCTemplate, city.GetGameObject(), "bNPC_" + city.cityName);
    group->SetLocalPosition(Engine::Vector3::Zero());
    DressFigure(group, Looks(&NationWarBundle::barbarianAvatars, 0), "attack");
    return group;
}

void NationWarFactory::InitializeMiniMap() {
    NationWarMiniMap* mini = world ? world->miniMap : nullptr;
    const NationWarMap* map = world ? world->mapView : nullptr;
    const NationWarPlayer* self = model ? model->selfPlayer.get() : nullptr;
    if (!mini || !map || !self) return;
    if (!self->currCity) {
        Core::Debugger::LogError("The mini city of current city is null!");
        return;
    }
    const Engine::Vector3 city = map->MapToMiniMap(FactoryCityPosition(self->currCity), false);
    if (mini->playerLocation) mini->playerLocation->SetLocalPosition(city);
    mini->mapWidth = map->mapWidth;
    mini->mapHeight = map->mapHeight;
    // The rectangle is to the minimap what the window is to the map: a window 1000 wide on a map
    // of 4000 gives 50 on a minimap of 200.
    mini->rectangleWidth = static_cast<float>(world->panelWidth) * mini->panelWidth / map->mapWidth;
    mini->rectangleHeight = static_cast<float>(world->panelHeight) * mini->panelHeight / map->mapHeight;
    if (auto* rectangle = mini->Rectangle ? mini->Rectangle->GetComponent<Engine::UIWidget>() : nullptr) {
        rectangle->width(static_cast<int>(mini->rectangleWidth));
        rectangle->height(static_cast<int>(mini->rectangleHeight));
    }
    if (!mini->Rectangle || !world->map) return;
    // The map's negated position is the map point in the middle of the window: a map at (-300,
    // 120) shows (300, -120) there.
    const Engine::Vector3 p = map->MapToMiniMap(world->map->LocalPosition() * -1.f, true);
    const std::array<float, 4> border = mini->miniBorder();
    // The first two border values limit x, the last two y, which keeps the rectangle within the
    // minimap near the map's edges.
    mini->Rectangle->SetLocalPosition({NationWarMaster::CullingBorder(p.x, border[0], border[1]),
                                       NationWarMaster::CullingBorder(p.y, border[2], border[3]), p.z});
}

Engine::Routine NationWarFactory::OnLoadingFinished() {
    // The signal waits for the end of this frame and then for the next, so listeners do not run in
    // the middle of the build.
    co_await Engine::EndOfFrame{};
    co_await Engine::NextFrame{};
    if (world) world->signals.onLoadingFinished();
}

} // namespace Vek::Module::NationWar
