#pragma once
// The client's copies of the server's leaderboards: a fixed menu of lists, each kept
// with the version of its last copy, its ranked players (or guilds) and the player's
// own entry. A list is asked for with the version held and replaced only when the
// answer's version differs. The model also fetches another guild's members for the
// guild-member window (menu 191) and owns the nation-war rank model, to which the
// nation-war lists go. Copies live from initialisation to clean-up, logouts included.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "social/ranklist/NWRankModel.h"
#include "social/ranklist/RanklistRecords.h"
#include "ui/framework/MenuChangeVO.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class PacketManager;
namespace PB {
class S_Guild_OtherInfo_0x48F;
class S_Leadboard_GuildRank_0x602;
class S_Leadboard_MyRank_0x601;
class S_Leadboard_Rank_0x600;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Ranklist {

class RanklistModel final : public Core::IModel {
public:
    static constexpr int kFamilyMenu = 191;
    static constexpr std::uint32_t kPowerType = 3, kPeerlessType = 4, kArenaType = 5, kGuildType = 6;
    static constexpr int kPowerText = 518, kCourtText = 520, kPeerlessText = 481, kGuildText = 519;
    // Court sub-list titles by country (Wei 0, Shu 1, Wu 2).
    static constexpr int kCourtTexts[] = {374, 375, 376};

    RanklistModel();
    ~RanklistModel() override;

    Core::PacketManager* packetManager = nullptr;
    Core::UserData* userData = nullptr;
    // Opens a window with its parameters (the wiring sets it to the window manager).
    Core::Hook<void(int menuId, UI::Parameters)> openMenu{"RanklistModel.openMenu"};

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status; }

    void CToSRanklist(std::uint32_t type, std::uint32_t version, std::uint32_t param);
    void CToSFamilyList(std::uint32_t version);
    void CToSOpenFamilyPlayers(std::uint32_t guildId);
    void OpenOtherFamilyPlays(std::int32_t guildId);
    // The first sub-list of the type in menu order, or none.
    ListPtr CheckRanklistPlayerInfo(std::uint32_t type) const;

    void OnRanklistRank(const Core::PB::S_Leadboard_Rank_0x600& message);
    void OnGuildRank(const Core::PB::S_Leadboard_GuildRank_0x602& message);
    void OnMyRank(const Core::PB::S_Leadboard_MyRank_0x601& message);
    void OnOtherGuild(const Core::PB::S_Guild_OtherInfo_0x48F& message);

    const Menu& ranklsit() const { return ranklsit_; }
    NationWar::NWRankModel* nationWarRankModel() const { return nationWarRankModel_.get(); }
    // Joined by the leaderboard window while it is shown.
    Engine::Signal<> UpdateRanklist;

private:
    void BuildMenu();
    // Types 10 to 12 belong to the nation war, 13 and 14 to nobody here.
    static bool NationWarType(std::uint32_t type) { return type >= 10 && type <= 12; }
    static bool DroppedType(std::uint32_t type) { return type == 13 || type == 14; }

    Menu ranklsit_;
    std::unique_ptr<NationWar::NWRankModel> nationWarRankModel_;
    Engine::ListenerId familyListener_ = 0;
    Core::InitState status = Core::InitState::None;
};

} // namespace Vek::Module::Ranklist
