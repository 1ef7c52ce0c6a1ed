#pragma once
// One cart of the clash's cart map: the model of its quality running, its guild's name
// and flag, and a fire once its crew has been robbed often. A click opens the crew
// window to rob its members.

#include "engine/inject/Signal.h"
#include "guild/clash/model/GuildPldRecords.h"
#include "ui/framework/MView.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class Animator;
}

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;
class GuildCartAI;

class CartCell : public Engine::CloneableComponent<CartCell, UI::MView> {
public:
    static constexpr int kFireAbove = 8;

    CartCell() = default;
    CartCell(const CartCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CartCell"; }

    GuildPldViews* views = nullptr;
    std::string guildName, serverName;
    std::uint32_t faction = 0;
    std::vector<GuildPldCartVO> list;
    int quality = 0;
    int _index = 0;
    Engine::Animator* anm = nullptr;

    void SetData(int index);
    void PackCar();
    void LoadFlag();
    void UpdateFire();
    void updateRob(const GuildPldCartVO& vo);
    void IsHideSelfCart(bool show);
    void OnClickCar();
    GuildCartAI* cartAI() const;
    // The guild of a "server%guild" name as the map shows it, and its server.
    static std::string ShownGuildName(const std::string& joined);
    static std::string ServerOf(const std::string& joined);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool OwnCountry() const;
    void Run();

    Engine::Subscription robListener_;
};

} // namespace Vek::Module::GuildPlunder
