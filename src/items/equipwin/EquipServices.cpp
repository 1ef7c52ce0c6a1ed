/*
 * Wraps the service hooks so that callers need not test them: an unset hook turns a call into a
 * no-op, or into zero or an empty list where a value is returned. The two senders fill a request
 * and name the reply to wait for.
 */
#include "items/equipwin/EquipServices.h"

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "net/PacketManager.h"
#include "proto/C_Item_Enchant_0x33.h"
#include "proto/C_Item_Equip_0x32.h"

namespace Vek::Module::Inventory {

namespace {
constexpr int kRelocateReply = 0x32, kChangeReply = 0x31;
constexpr std::uint32_t kTenLevels = 10;
} // namespace

void EquipServices::Message(int id) const {
    if (showMessage) showMessage(id);
}

// Without the hook the question is not shown and onAccept never runs.
void EquipServices::Ask(int id, std::function<void()> onAccept) const {
    if (ask) ask(id, std::move(onAccept));
}

std::int64_t EquipServices::Held(std::uint32_t itemId) const {
    return items && items->pack ? items->pack->GetItemCountByID(itemId, 0) : 0;
}

void EquipServices::Sound(const std::string& clip) const {
    if (playSound) playSound(clip);
}

std::vector<std::int32_t> EquipServices::Constant(int id) const {
    if (!configs) return {};
    const auto table = configs->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    // The entry is a pointer and may be null when the table has no such id.
    const Core::PB::ConstVarsConfig* row = table ? (*table)[id] : nullptr;
    return row ? row->value : std::vector<std::int32_t>{};
}

// A missing row and a stored 0 look the same to the caller.
int EquipServices::ConstantFirst(int id) const {
    const auto values = Constant(id);
    return values.empty() ? 0 : values.front();
}

void EquipServices::SendEquip(std::uint32_t target, std::uint32_t position) const {
    if (!packets) return;
    Core::PB::C_Item_Equip_0x32 request;
    request.target = target;
    request.position(position);
    request.type = 0;
    packets->Session().Proto(request).Wait({kRelocateReply}).Exec();
}

void EquipServices::SendEnchant(std::uint32_t target, bool tenLevels) const {
    if (!packets) return;
    Core::PB::C_Item_Enchant_0x33 request;
    request.target = target;
    // The level is set only for ten; a single-level request leaves the field unset.
    if (tenLevels) request.level(kTenLevels);
    packets->Session().Proto(request).Wait({kChangeReply}).Exec();
}

} // namespace Vek::Module::Inventory
