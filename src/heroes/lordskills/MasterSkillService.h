#pragma once
// The lord-skill service: mirrors which skills are unlocked, how many of the four
// slots are open and what sits in them, sends the equip and slot-swap requests, and
// marks the lord-skill menu on the main palace whenever the server reports a change.
// The battle set-up reads the equipped slots in slot order.
//
//   service.SendMasterSkillEquip(5, 0, true);   // skill 5 into slot 0

#include "core/Hook.h"
#include "core/IModel.h"
#include "heroes/lordskills/MasterSkillModel.h"
#include "heroes/lordskills/MasterSkillSignals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vek::Core {
class ConfigManager;
class PacketManager;
namespace PB {
class S_MasterSkill_Info_0x130;
class S_MasterSkill_Update_0x131;
class S_MasterSkill_EquipRes_0x132;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::MasterSkill {

// What the service asks of the windows and the home city; unset does nothing.
struct MasterSkillPorts {
    Core::Hook<bool(int menuId)> isMenuOpen{"MasterSkillPorts.isMenuOpen"}; // open to the player (no message)
    Core::Hook<bool(int menuId)> isMenuVisible{"MasterSkillPorts.isMenuVisible"}; // shown now
    Core::Hook<void(int menuId)> closeMenu{"MasterSkillPorts.closeMenu"};
    // Home-city bubble of a menu on a structure (an empty asset clears it).
    Core::Hook<void(int structure, int menuId, const std::string& asset, int priority)> setBubble{
        "MasterSkillPorts.setBubble"};
    Core::Hook<void(int menuId, bool on)> redPoint{"MasterSkillPorts.redPoint"};
};

class MasterSkillService : public Core::IModel {
public:
    static constexpr int kSkillMenu = 16, kSkillInfoMenu = 17, kMainPalace = 0;
    static constexpr const char* kBubble = "T_ImperialCity_BubbleIcon0";

    MasterSkillService();
    ~MasterSkillService() override;

    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    MasterSkillModel& Model() { return *model_; }
    std::shared_ptr<SkillConfigSet> SkillConfigSet_();
    std::shared_ptr<GridConfigSet> GridConfigSet_();
    MasterSkillVO* GetMasterSkillVOById(int skillId);
    MasterSkillGridVO* GetMasterSkillGridVOByPosId(int posId);
    // The equipped skill ids in slot order, empty slots skipped (the battle's lord skills).
    std::vector<int> EquippedSlotSkills() const;

    void SendMasterSkillEquip(int skillId, int posId, bool op);
    void SendMasterSkillSwitchPos(int posId1, int posId2);

    void onMasterSkillInfo(const Core::PB::S_MasterSkill_Info_0x130& message);
    void onMasterSkillUpdate(const Core::PB::S_MasterSkill_Update_0x131& message);
    void onMasterSkillEquipRes(const Core::PB::S_MasterSkill_EquipRes_0x132& message);

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    MasterSkillPorts ports;
    std::shared_ptr<MasterSkillInitSignal> initSignal;
    std::shared_ptr<MasterSkillUpdateSignal> updateSignal;
    std::shared_ptr<MasterSkillEquipSignal> equipSignal;

private:
    void FillSlots(const std::vector<std::uint32_t>& currSkill);
    void MarkEquipped();

    Core::InitState status_ = Core::InitState::None;
    std::unique_ptr<MasterSkillModel> model_;
    std::shared_ptr<SkillConfigSet> skillConfigSet_;
    std::shared_ptr<GridConfigSet> gridConfigSet_;
};

} // namespace Vek::Module::MasterSkill
