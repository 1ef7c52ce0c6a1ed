#pragma once
// Builds the world once the server's city list is in: binds the map's cities to their
// records, computes the map border, makes the own unit and centres the map on it, sets
// up the minimap, activates the map, makes the carts and the barbarian king, and raises
// the end of loading one frame later. It also makes a city's barbarian group on demand.

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "nationwar/citybattle/NationWarBundle.h"
#include "nationwar/map/NationWarTypes.h"
#include "ui/framework/MView.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::NationWar {

class NationWar;
class NationWarBKing;
class NationWarCity;
class NationWarEnvoy;
class NationWarMap;
class NationWarModel;
class NationWarPlayer;
class NationWarPlayerVO;
struct NationWarBKingVO;
struct NationWarEnvoyVO;

class NationWarFactory : public Engine::CloneableComponent<NationWarFactory, UI::MView> {
public:
    static constexpr int kChampionText = 876;
    static constexpr std::uint32_t kNamedLord = 32;
    static constexpr const char* kUnknownCountryColor = "ffe11a";
    static constexpr const char* kBundleAsset = "NationWarBundle";

    NationWarFactory() = default;
    NationWarFactory(const NationWarFactory& other) : CloneableComponent(other) {}

    NationWar* world = nullptr;
    NationWarModel* model = nullptr;
    // The object templates, handed over by the world's window.
    Engine::GameObject *playerTemplate = nullptr, *mapTemplate = nullptr, *envoyTemplate = nullptr,
                       *bKingTemplate = nullptr, *bNPCTemplate = nullptr;
    // The map instance, once made.
    NationWarMap* map = nullptr;

    void Setup();
    // Whether a unit carries its name plate: a champion while the thousand-people war is open,
    // otherwise the king.
    static bool ShowsName(const NationWarModel* model, const NationWarPlayer& player);
    // The build without the deferred end of loading (tests raise it themselves).
    void LoadAssetAvatar();
    // Builds the scene, loading the figures' looks first when the world has none yet.
    void OnLoadFromServerFinished();
    // The map instance: made from the map template on the first build (inactive until the
    // build shows it), kept for later ones, with its cities bound to their records; a map
    // the world already holds is taken as it is. None without either.
    Engine::GameObject* CreateNaitonWarMap();
    std::shared_ptr<NationWarPlayer> CreatePlayer(const std::shared_ptr<NationWarPlayerVO>& playerVO);
    // A unit from the pool, or a new one, for a lord who starts to march.
    std::shared_ptr<NationWarPlayer> GetPlayer(const std::shared_ptr<NationWarPlayerVO>& playerVO);
    // Back to the pool once arrived.
    void DisablePlayer(const std::shared_ptr<NationWarPlayer>& player);
    // A cart for a walking record; none without a record, a map, a walking time or a
    // route; the record's own cart when it has one.
    NationWarEnvoy* CreateEnvoy(NationWarEnvoyVO* envoyVO);
    NationWarBKing* CreateBKing(NationWarBKingVO& record);
    Engine::GameObject* CreateBNPC(NationWarCity& city);
    void InitializeMiniMap();

    // The name in its country's colour, or in "ffe11a" for a country outside the table.
    static std::string GetPlayerName(Country country, const std::string& name);
    // The rank line of a named lord in the colour id of its nobility row: the format filled
    // with the rank's grade name, or the champion's title during the thousand-people war.
    // Empty for a lord without a row, except a champion, whose title then has no colour.
    static std::string GetPlayerRank(std::uint32_t lord, const std::string& format, bool champion);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using ListOfLooks = std::vector<std::shared_ptr<Battle::AvatarData>> NationWarBundle::*;
    // An entry of a list of the world's looks, or none (no bundle, or past the list).
    std::shared_ptr<Battle::AvatarData> Looks(ListOfLooks list, long long index) const;
    // A lord's looks on the map, by sex.
    std::shared_ptr<Battle::AvatarData> PlayerLooks(const NationWarPlayerVO& playerVO) const;
    void Build();
    Engine::Routine OnLoadingFinished();
    void ShowPlayerLabels(NationWarPlayer& player);
    int loadListener_ = 0;
    // The world as it was at set-up: it may be freed first when the world object goes.
    Engine::Ref<NationWar> worldAlive_;
};

} // namespace Vek::Module::NationWar
