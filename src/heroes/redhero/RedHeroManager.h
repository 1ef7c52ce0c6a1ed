#pragma once
// The red-hero service: the training, growth and gift replies of each hero, the
// account's spell line, the line catalogues built from the red-hero tables on first
// use, the requests of the red-hero windows, and each hero's red-hero attribute list.
// The per-hero state lives in the hero's RedHeroModel; the hero service feeds it from
// the hero messages and asks for PropCalculator.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "heroes/redhero/RedHeroGiftLine.h"
#include "heroes/redhero/RedHeroSpellLine.h"
#include "heroes/redhero/RedHeroStarLines.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class PacketManager;
namespace PB {
class S_RedHero_Evolve_0x240;
class S_RedHero_Gow_0x241;
class S_RedHero_GiftAsign_0x242;
class S_RedHero_GiftReset_0x243;
class S_RedHero_Chg_0x244;
class S_RedHero_SpellRelease_0x245;
class S_Squad_Info_0x12E;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Props {
class PropSet;
}

namespace Vek::Module::Hero {

class HeroInfo;
class RedHeroModel;
class UserHeroData;

// What the service asks of the windows and messages. Unset ports do nothing.
struct RedHeroPorts {
    Core::Hook<void(int messageId)> showSystemMessage{"RedHeroPorts.showSystemMessage"};
    Core::Hook<void(int menuId)> openMenu{"RedHeroPorts.openMenu"};
    Core::Hook<void(int menuId)> closeMenu{"RedHeroPorts.closeMenu"};
};

class RedHeroManager : public Core::IModel {
public:
    static constexpr int kEntryMenu = 345, kGrowUpMenu = 346, kItemDetailMenu = 350;
    static constexpr int kTrainNamesConst = 830;
    static constexpr std::uint32_t kSuccess = 1, kFailed = 5, kGrowNoStar = 6;
    static constexpr int kFailedMessage = 5, kGrowNoStarMessage = 1104, kGiftFailedMessage = 1105,
                         kEntryRefusedMessage = 1106;
    // The entry window wants five fighting heroes of this potential and up.
    static constexpr int kEntryPotential = 150;
    static constexpr std::size_t kEntryFighters = 5;
    static constexpr int kTrainingStar = 1;

    ~RedHeroManager() override;
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    void redHeroEvolve(const Core::PB::S_RedHero_Evolve_0x240& reply);
    void redHeroGow(const Core::PB::S_RedHero_Gow_0x241& reply);
    void redHeroGiftAsign(const Core::PB::S_RedHero_GiftAsign_0x242& reply);
    void redHeroGiftReset(const Core::PB::S_RedHero_GiftReset_0x243& reply);
    void RedHeroChg(const Core::PB::S_RedHero_Chg_0x244& push);
    void onSpellRelease(const Core::PB::S_RedHero_SpellRelease_0x245& reply);
    void onSquadInfo(const Core::PB::S_Squad_Info_0x12E& message);
    void resetSpellIndex(std::uint32_t spell);

    void SendRedHeroEvolve(std::uint32_t uid, std::uint32_t pos,
                           const std::vector<std::shared_ptr<HeroInfo>>& heros,
                           const std::vector<std::uint32_t>& items);
    void SendRedHeroGow(std::uint32_t uid, int type);
    void SendRedHeroGiftAssign(int uid, int pos, int type);
    void SendRedHeroResetGif(std::uint32_t uid);
    void SendRedHeroSpellRelease(int id);

    // Refills the hero's red-hero list from its training, growth and gift levels.
    void PropCalculator(HeroInfo& hero);
    // The summed attributes of the hero's activated growth stars.
    std::unique_ptr<Props::PropSet> GrowupPropSet(HeroInfo& hero);
    // The gains of the training modules from `startState` up to `endState` (excluded),
    // one marked-up line per attribute, in attribute id order.
    std::vector<std::string> GetTrainProgressPropStr(HeroInfo& hero, int startState, int endState);
    std::string GetTrainName(int id);
    const RedHeroTrainModule* getTrainModule(int trainLine, int trainState);
    const RedHeroGrowUpModule* getGrowUpModule(int growLine, int growState);
    const RedHeroGrowUpLine* getGrowUpLine(int growLine);
    RedHeroGiftLine* getGiftLine(HeroInfo& hero);
    RedHeroSpellLine& spellLine();
    void OpenRedHeroEnterView();
    void Clean();

    Core::PacketManager* packetManager = nullptr;
    UserHeroData* userHeroData = nullptr;
    RedHeroPorts ports;

    Engine::Signal<int, bool> evolveChange;
    Engine::Signal<int, int, bool> growChange;
    Engine::Signal<int> StateChange;
    Engine::Signal<RedHeroSpellVO*> spellChange;
    Engine::Signal<int> redPointChange;

private:
    void heroChange();
    void initVOs();
    HeroInfo* Owned(std::uint32_t uid) const;
    void ShowMessage(int id) const;

    Core::InitState status_ = Core::InitState::None;
    bool isInit_ = false;
    std::map<int, RedHeroTrainLine> trainLines_;
    std::map<int, RedHeroGrowUpLine> growLines_;
    std::map<int, RedHeroGiftLine> giftLines_;
    std::unique_ptr<RedHeroSpellLine> spellLine_;
    std::map<int, std::string> trainNames_;
    std::vector<std::string> effects_;
    Engine::ListenerId formationListener_ = 0;
};

} // namespace Vek::Module::Hero
