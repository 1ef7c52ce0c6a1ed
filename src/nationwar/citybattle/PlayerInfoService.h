#pragma once
// Batched lookup of other players' records for the name plates of a city-battle stage:
// callers ask for a player id, and once per stage update everything asked for since the
// last update leaves in one message. A record that has arrived is kept for the service's
// whole life and never asked for again; an id that is never answered is asked for once.

#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Core {
class PacketManager;
namespace PB {
class S_Player_BatchInfo_0x2B;
}
} // namespace Vek::Core
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class PlayerInfoService : public Engine::CloneableComponent<PlayerInfoService> {
public:
    static constexpr int kBattlefield = 1;
    using Callback = std::function<void(const std::shared_ptr<CommonUI::CommonPlayer>&)>;

    struct Request {
        std::uint32_t playerId = 0;
        std::shared_ptr<CommonUI::CommonPlayer> player;
        std::vector<Callback> cb;
        bool isLoading = false;
    };

    PlayerInfoService() = default;
    PlayerInfoService(const PlayerInfoService& other) : CloneableComponent(other), type(other.type) {}
    std::string_view TypeName() const override { return "PlayerInfoService"; }

    Core::PacketManager* packetManager = nullptr;
    // 1 in the battlefield scene (its own request, the faction in the info's second word),
    // anything else in the nation-war scene.
    int type = 0;
    std::map<std::uint32_t, Request> requestDict;

    void AddRequest(std::uint32_t playerId, Callback callback);
    void Load();
    void OnPlayerBatchInfo(const Core::PB::S_Player_BatchInfo_0x2B& message);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

} // namespace Vek::Module::NationWar
