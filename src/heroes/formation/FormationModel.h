#pragma once
// The client's mirror of the player's battle formation: the current formation (named
// by the server), the team of five in formation order, the nine field cells of the
// formation window, the formation technology levels and the formation skill at the
// current level. The battle set-up reads the layout, the skill and the level.
//
//   model.ConfirmTeam(working, chosenId);        // the formation window's confirm
//   auto effects = model.CurrentSkill();          // the player's side's global effects

#include "core/Hook.h"
#include "core/IModel.h"
#include "heroes/formation/FormationSignals.h"
#include "heroes/formation/FormationTables.h"
#include "heroes/formation/HeroFormationProp.h"
#include "proto/C_Formation_IntoBattle_0x223.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class ConfigManager;
class PacketManager;
namespace PB {
class S_Formation_Info_0x220;
class S_Formation_UpLvl_0x221;
class S_Formation_Active_0x222;
class S_Formation_IntoBattle_0x223;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Battle {
class FormationData;
}

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::BarrackTech {
class BarrackTechService;
}

namespace Vek::Module::UIFormation {

using HeroPtr = std::shared_ptr<Hero::HeroInfo>;
using Team = std::array<HeroPtr, 5>;
using Field = std::array<HeroPtr, 9>;

// What the model asks of the battle data, the windows and the account; unset reads
// as "nothing there" and does nothing.
struct FormationPorts {
    Core::Hook<const Battle::FormationData*(int formationId)> layoutOf{"FormationPorts.layoutOf"};
    Core::Hook<void(int menuId)> closeMenu{"FormationPorts.closeMenu"};
    Core::Hook<void(int sysmsgId)> showSysmsg{"FormationPorts.showSysmsg"};
    Core::Hook<int()> accountLevel{"FormationPorts.accountLevel"};
    // Clears the retained assets and keeps the battle avatars of the fighting heroes loaded.
    Core::Hook<void()> retainFightingAvatars{"FormationPorts.retainFightingAvatars"};
};

class FormationModel : public Core::IModel {
public:
    static constexpr int kFormationMenu = 55;
    static constexpr int kEmptyTeamMessage = 150;
    // The layout-grid position each field cell shows.
    static constexpr std::array<int, 9> mapping{0, 2, 4, 15, 17, 19, 25, 27, 29};

    FormationModel();
    ~FormationModel() override;

    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    // Team and field.
    const Team& CurrentHeroes();
    const Team& GetHeroes() { return CurrentHeroes(); }
    const Field& GetFieldHeroes() const { return heroField; }
    const Core::PB::FormationConfig* CurrentFormation() const { return currentFormation; }
    const Battle::FormationData* CurrentFormationData() const { return GetFormationData(currentId); }
    const Battle::FormationData* GetFormationData(int id) const;
    const Core::PB::FormationConfig* FormationRow(int id) const;
    int CurrentId() const { return currentId; }
    int TeamSize();

    // Levels and skills.
    int CurrentLevel() const { return GetFormationLevel(currentId); }
    int GetFormationLevel(int fid) const;
    std::optional<std::string> CurrentSkill();
    std::optional<std::string> CurrentSkillDesc();
    std::optional<std::string> GetFormationSkills(int formationId, int formationLevel);
    const Core::PB::FormationSkillConfig* GetSkillData(int fid);
    const std::vector<const Core::PB::FormationConfig*>& FormationOpened();

    // Technologies.
    const std::vector<int>& TechList() const { return techList; }
    const std::vector<int>& TechLimit() const { return techLimit; }
    int TechMax() const { return techMax; }
    // False for a missing row.
    bool CheckAvail(int up, int lv);
    // The top level rows of the technologies that depend on `techId`.
    const std::vector<int>& Referrals(int techId) const;
    HeroFormationProp& GetFormationProp(int uid);

    // Changes.
    void ChangeFormation(int formId);
    void ChangeHeroes(const std::vector<HeroPtr>& heroes);
    void CacheHero(const std::vector<HeroPtr>& infos, int fid);
    std::uint32_t NextFlag() { return ++flagCache; }
    void PrepareFormationProp(HeroFormationProp&, bool) {}
    // The request of the formation window's confirm: the heroes that join and leave
    // and a new formation id. Nothing for an empty team (system message 150) or when
    // nothing changed (the window closes); its flag is not yet set.
    std::optional<Core::PB::C_Formation_IntoBattle_0x223> TeamChangeRequest(const Team& working,
                                                                            int chosenFormationId);
    // Sends that request with the next flag and remembers the team; false when there was none.
    bool ConfirmTeam(const Team& working, int chosenFormationId);
    // Present heroes first, by their row's formation value: the team order of the field.
    // Negative when a goes first: present heroes before empty slots, then by the row's
    // formation value.
    static int HeroCompare(const HeroPtr& a, const HeroPtr& b);
    static void SortTeam(Team& team);
    // The nine field cells a layout gives a team (none without a layout).
    static Field FieldOf(const Battle::FormationData* layout, const Team& heroes);

    // Server messages (public as the server reaches them).
    void OnFormationInfo(const Core::PB::S_Formation_Info_0x220& message);
    void OnFormationUpgrade(const Core::PB::S_Formation_UpLvl_0x221& message);
    void OnFormationActive(const Core::PB::S_Formation_Active_0x222& message);
    void OnFormationHeroChange(const Core::PB::S_Formation_IntoBattle_0x223& message);
    void TechUpdate(int techId, int techLevel);
    // A hero became a legend: its extended battle avatar is the one to keep loaded.
    void OnLegendChange(std::uint32_t heroUid);

    Core::ConfigManager* cm = nullptr;
    Core::PacketManager* pm = nullptr;
    BarrackTech::BarrackTechService* barrack = nullptr;
    FormationPorts ports;
    std::shared_ptr<FormationChangeSignal> formationChange;
    std::shared_ptr<FormationTechChangeSignal> formationTechChange;
    std::shared_ptr<FormationHeroChangeSignal> formationHeroChange;
    // The hero service's legend activations (hero uid), followed from Initialize.
    Engine::Signal<std::uint32_t>* heroLegendChange = nullptr;

private:
    void FillField(int fid, const Team& heroes);
    void InitTechList(const std::vector<std::uint32_t>& words);
    const Core::PB::FormationSkillConfig* SkillRow(int id, int level) const;
    HeroFormationProp* FindProp(const HeroPtr& hero);

    Core::InitState status_ = Core::InitState::None;
    Engine::ListenerId legendListener_ = 0;
    std::shared_ptr<FormationConfigSet> formationCfg;
    std::shared_ptr<FormationUpgradeConfigSet> upgradeCfg;
    std::shared_ptr<FormationSkillConfigSet> formationSkill;
    // A layout missing at start is asked again when read (the battle data may come later).
    mutable std::map<int, const Battle::FormationData*> formationDatas;
    int currentId = 0;
    int currentLevel = 1;
    Team currentHeroes{};
    const Core::PB::FormationConfig* currentFormation = nullptr;
    // Cached skill row; empty means the next read looks it up again.
    std::optional<const Core::PB::FormationSkillConfig*> currentSkill;
    Field heroField{};
    std::vector<int> techList;
    std::vector<int> techLimit;
    int techMax = 0;
    std::map<int, std::vector<int>> referrals_;
    std::optional<std::vector<HeroPtr>> heroCache;
    int formationCache = 0;
    std::uint32_t flagCache = 0;
    std::map<int, std::unique_ptr<HeroFormationProp>> formationProp;
    bool bInitHero = false;
    int levelCached = 0;
    std::optional<std::vector<const Core::PB::FormationConfig*>> cachedOpened;
};

} // namespace Vek::Module::UIFormation
