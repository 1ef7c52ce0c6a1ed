/*
 * Mirrors the server's lord-skill state in one model and announces changes through signals. The
 * info message rebuilds the skill and slot records; the update and equip-result messages edit
 * those records in place, so they have nothing to work on until an info message has arrived. The
 * two Send methods leave the model alone, and the change shows when a server message reports it.
 * Slots are the source for the list of equipped ids, and that list is the source for each skill's
 * equipped mark, so they are refreshed in that order.
 */
#include "heroes/lordskills/MasterSkillService.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "net/PacketManager.h"
#include "proto/C_MasterSkill_Equip_0x132.h"
#include "proto/C_MasterSkill_SwitchPos_0x133.h"
#include "proto/S_MasterSkill_EquipRes_0x132.h"
#include "proto/S_MasterSkill_Info_0x130.h"
#include "proto/S_MasterSkill_Update_0x131.h"

#include <algorithm>

namespace Vek::Module::MasterSkill {
namespace {

// A state list shorter than the tables need reads as 0 past its end.
std::uint32_t Word(const std::vector<std::uint32_t>& words, std::size_t index) {
    return index < words.size() ? words[index] : 0u;
}

// One bit per skill, lowest bit first, 32 to a word. Index 37 (skill 38) is bit 5 of word 1.
bool UnlockBit(const std::vector<std::uint32_t>& skillsInfo, std::size_t index) {
    return ((Word(skillsInfo, index / 32) >> (index % 32)) & 1u) != 0;
}

// Four slots share a word, one byte each, slot 0 in the lowest byte. A first word of 0x0305 puts
// skill 5 in slot 0, skill 3 in slot 1 and leaves slots 2 and 3 empty. A byte limits the skill id
// to 255.
int SlotSkill(const std::vector<std::uint32_t>& currSkill, std::size_t pos) {
    return static_cast<int>((Word(currSkill, pos / 4) >> (8 * (pos % 4))) & 0xFFu);
}

} // namespace

// The signals and an empty model exist from construction on, so listeners can attach and Model()
// can be dereferenced before Initialize has run.
MasterSkillService::MasterSkillService()
    : initSignal(std::make_shared<MasterSkillInitSignal>()),
      updateSignal(std::make_shared<MasterSkillUpdateSignal>()),
      equipSignal(std::make_shared<MasterSkillEquipSignal>()),
      model_(std::make_unique<MasterSkillModel>()) {}

MasterSkillService::~MasterSkillService() {
    // The packet callbacks capture this, so they have to be removed before the object goes.
    // packetManager is a plain pointer and must still be valid here, or null.
    if (status_ != Core::InitState::None) Cleanup();
}

// Set packetManager and configManager before calling this. Without a packet manager no message is
// listened to, yet the status still becomes Inited.
void MasterSkillService::Initialize() {
    if (status_ != Core::InitState::None) Cleanup(); // never listen twice
    SkillConfigSet_();
    GridConfigSet_();
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_MasterSkill_Info_0x130>(
            this, [this](const auto& m) { onMasterSkillInfo(m); });
        packetManager->AddCallback<Core::PB::S_MasterSkill_Update_0x131>(
            this, [this](const auto& m) { onMasterSkillUpdate(m); });
        packetManager->AddCallback<Core::PB::S_MasterSkill_EquipRes_0x132>(
            this, [this](const auto& m) { onMasterSkillEquipRes(m); });
    }
    status_ = Core::InitState::Inited;
}

// Removes the callbacks from whichever packetManager is set now, so it must be the one Initialize
// used. The model is kept; Logout is what empties it.
void MasterSkillService::Cleanup() {
    skillConfigSet_.reset();
    gridConfigSet_.reset();
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_MasterSkill_Info_0x130>(this);
        packetManager->RemoveCallback<Core::PB::S_MasterSkill_Update_0x131>(this);
        packetManager->RemoveCallback<Core::PB::S_MasterSkill_EquipRes_0x132>(this);
    }
    status_ = Core::InitState::None;
}

// Replaces the whole model, which ends the life of every record pointer handed out earlier. The
// callbacks stay registered, so the next info message fills the new model.
void MasterSkillService::Logout() { model_ = std::make_unique<MasterSkillModel>(); }

// Fetched on first need and then kept. The service's own manager goes before the global one; with
// neither, the result is null and the next call tries again, so callers check for null.
std::shared_ptr<SkillConfigSet> MasterSkillService::SkillConfigSet_() {
    Core::ConfigManager* manager = configManager ? configManager : Core::ConfigManager::instance;
    if (!skillConfigSet_ && manager) skillConfigSet_ = manager->GetConfig<std::int32_t, MasterSkillConfig>();
    return skillConfigSet_;
}

std::shared_ptr<GridConfigSet> MasterSkillService::GridConfigSet_() {
    Core::ConfigManager* manager = configManager ? configManager : Core::ConfigManager::instance;
    if (!gridConfigSet_ && manager)
        gridConfigSet_ = manager->GetConfig<std::int32_t, MasterSkillGridConfig>();
    return gridConfigSet_;
}

// The pointer leads into the model's vector and holds until the next info message or Logout. An
// unknown id gives null.
MasterSkillVO* MasterSkillService::GetMasterSkillVOById(int skillId) {
    for (MasterSkillVO& vo : model_->skillVOs)
        if (vo.skillId == skillId) return &vo;
    return nullptr;
}

MasterSkillGridVO* MasterSkillService::GetMasterSkillGridVOByPosId(int posId) {
    for (MasterSkillGridVO& vo : model_->gridVOs)
        if (vo.posId == posId) return &vo;
    return nullptr;
}

// Walks the slots rather than equipSkillIds, because that list can fall out of slot order after an
// equip result. With skill 5 in slot 2 and skill 3 then put into slot 0, the list reads 5, 3 while
// this returns 3, 5.
std::vector<int> MasterSkillService::EquippedSlotSkills() const {
    std::vector<int> skills;
    for (const MasterSkillGridVO& grid : model_->gridVOs)
        if (grid.isEquip) skills.push_back(grid.skillId);
    return skills;
}

// op is true to equip and false to take the skill out. The reply waited for is the equip result,
// which onMasterSkillEquipRes handles.
void MasterSkillService::SendMasterSkillEquip(int skillId, int posId, bool op) {
    if (!packetManager) return;
    Core::PB::C_MasterSkill_Equip_0x132 request;
    request.skillId = static_cast<std::uint32_t>(skillId);
    request.pos = static_cast<std::uint32_t>(posId);
    request.op = op;
    packetManager->Session().Proto(request).Wait({0x132}).Exec();
}

// A swap waits for the general update 0x131 and not for an equip result, so the new slot contents
// come in through onMasterSkillUpdate.
void MasterSkillService::SendMasterSkillSwitchPos(int posId1, int posId2) {
    if (!packetManager) return;
    Core::PB::C_MasterSkill_SwitchPos_0x133 request;
    request.pos1 = static_cast<std::uint32_t>(posId1);
    request.pos2 = static_cast<std::uint32_t>(posId2);
    packetManager->Session().Proto(request).Wait({0x131}).Exec();
}

// Needs skillVOs and openGridCount to be current, since it looks up the one and compares with the
// other. The id list is rebuilt from nothing, which brings it back into slot order.
void MasterSkillService::FillSlots(const std::vector<std::uint32_t>& currSkill) {
    model_->equipSkillIds.clear();
    for (MasterSkillGridVO& grid : model_->gridVOs) {
        grid.skillId = SlotSkill(currSkill, static_cast<std::size_t>(grid.posId));
        // Slots open from 0 upwards: with a count of 2, slots 0 and 1 are open and 2 and 3 are
        // locked.
        grid.isOpen = grid.posId < model_->openGridCount;
        grid.isEquip = grid.skillId != 0;
        // An id that has no skill record leaves this null although isEquip is true, so readers
        // test both.
        grid.skillVo = grid.isEquip ? GetMasterSkillVOById(grid.skillId) : nullptr;
        if (grid.isEquip) model_->equipSkillIds.push_back(grid.skillId);
    }
}

// Derived wholly from equipSkillIds, so call it after FillSlots; run earlier, it would mark the
// previous set.
void MasterSkillService::MarkEquipped() {
    const auto& ids = model_->equipSkillIds;
    for (MasterSkillVO& vo : model_->skillVOs)
        vo.isEquip = std::find(ids.begin(), ids.end(), vo.skillId) != ids.end();
}

void MasterSkillService::onMasterSkillInfo(const Core::PB::S_MasterSkill_Info_0x130& message) {
    model_->openGridCount = static_cast<int>(message.skillGrid);
    model_->skillVOs.clear();
    const auto skills = SkillConfigSet_();
    const int count = skills ? skills->Count() : 0;
    // Skill ids run from 1 without gaps, so the row count is also the last id, and bit i belongs
    // to skill i + 1. Without the table there are no skill records at all.
    for (int i = 0; i < count; ++i) {
        MasterSkillVO vo;
        vo.skillId = i + 1;
        vo.isOpen = UnlockBit(message.skillsInfo, static_cast<std::size_t>(i));
        vo.config = (*skills)[i + 1];
        model_->skillVOs.push_back(vo);
    }
    model_->gridVOs.clear();
    const auto grids = GridConfigSet_();
    for (int p = 0; p < MasterSkillModel::MAX_GRID_COUNT; ++p) {
        MasterSkillGridVO grid;
        grid.posId = p;
        grid.config = grids ? (*grids)[p] : nullptr;
        model_->gridVOs.push_back(grid);
    }
    // Slots store pointers to skill records, so this waits until skillVOs has its final size; a
    // later push_back could move the records and leave the pointers dangling.
    FillSlots(message.currSkill);
    MarkEquipped();
    const auto unlocked = std::count_if(model_->skillVOs.begin(), model_->skillVOs.end(),
                                        [](const MasterSkillVO& vo) { return vo.isOpen; });
    Core::Debugger::Log("MasterSkill: " + std::to_string(unlocked) + " of " +
                        std::to_string(model_->skillVOs.size()) + " skills unlocked, " +
                        std::to_string(model_->openGridCount) + " slots open, " +
                        std::to_string(model_->equipSkillIds.size()) + " equipped");
    initSignal->Dispatch();
}

// Each part of the message is optional, and a part that is absent leaves its share of the model as
// it was.
void MasterSkillService::onMasterSkillUpdate(const Core::PB::S_MasterSkill_Update_0x131& message) {
    // The count can grow here but not shrink; an equal or smaller value is ignored. Going from 2
    // to 3 opens slot 2.
    if (message.skillGridSpecified() && static_cast<int>(message.skillGrid()) > model_->openGridCount) {
        for (MasterSkillGridVO& grid : model_->gridVOs)
            if (grid.posId < static_cast<int>(message.skillGrid())) grid.isOpen = true;
        // Raised before FillSlots runs below, which works out isOpen again from this count.
        model_->openGridCount = static_cast<int>(message.skillGrid());
    }
    // An empty list means no news about unlocks. A list that is present replaces all the states,
    // and skills past its end become locked.
    if (!message.skillsInfo.empty()) {
        for (std::size_t i = 0; i < model_->skillVOs.size(); ++i) {
            MasterSkillVO& vo = model_->skillVOs[i];
            const bool unlocked = UnlockBit(message.skillsInfo, i);
            // Compared before isOpen is overwritten, so that only a change from locked to unlocked
            // counts as new. Nothing here clears the mark.
            if (unlocked && !vo.isOpen) vo.isNew = true;
            vo.isOpen = unlocked;
        }
    }
    // Runs for every update, whatever it changed. Bubble and red point both depend on whether the
    // menu is open to the player.
    if (ports.setBubble) {
        const bool open = ports.isMenuOpen && ports.isMenuOpen(kSkillMenu);
        ports.setBubble(kMainPalace, kSkillMenu, open ? kBubble : "", 0);
        if (ports.redPoint) ports.redPoint(kSkillMenu, open);
    }
    if (!message.currSkill.empty()) FillSlots(message.currSkill);
    MarkEquipped();
    updateSignal->Dispatch();
}

// Applies the result to one skill and one slot without rebuilding the rest. The current fields are
// written first, so they hold the latest result even when a lookup below fails.
void MasterSkillService::onMasterSkillEquipRes(const Core::PB::S_MasterSkill_EquipRes_0x132& message) {
    model_->currentEquipSkillId = static_cast<int>(message.skillId);
    model_->currentEquipPosId = static_cast<int>(message.pos);
    model_->currentEquipStats = message.op;
    MasterSkillVO* skill = GetMasterSkillVOById(static_cast<int>(message.skillId));
    // An unknown skill ends the handling here: slots and id list stay as they are and no signal
    // goes out.
    if (!skill) {
        Core::Debugger::LogWarning(
            "MasterSkillService onMasterSkillEquipRes : Cannot Find The MasterSkillVO : " +
            std::to_string(message.skillId));
        return;
    }
    skill->isEquip = message.op;
    MasterSkillGridVO* grid = GetMasterSkillGridVOByPosId(static_cast<int>(message.pos));
    if (!grid) {
        Core::Debugger::LogWarning(
            "MasterSkillService onMasterSkillEquipRes : Cannot Find The MasterSkillGridVO : " +
            std::to_string(message.pos));
        return;
    }
    grid->isEquip = message.op;
    // An empty slot has id 0 and a null skillVo, so the two change together.
    grid->skillId = message.op ? skill->skillId : 0;
    grid->skillVo = message.op ? skill : nullptr;
    auto& ids = model_->equipSkillIds;
    // A newly equipped id goes to the end whatever its slot. Taking out an id that is not in the
    // list changes nothing.
    if (message.op) {
        ids.push_back(model_->currentEquipSkillId);
    } else if (const auto at = std::find(ids.begin(), ids.end(), model_->currentEquipSkillId);
               at != ids.end()) {
        ids.erase(at);
    }
    // The info window is closed before the signal, so listeners run after the close request.
    if (ports.isMenuVisible && ports.isMenuVisible(kSkillInfoMenu) && ports.closeMenu)
        ports.closeMenu(kSkillInfoMenu);
    equipSignal->Dispatch();
}

} // namespace Vek::Module::MasterSkill
