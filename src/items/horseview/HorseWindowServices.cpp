/*
 * Looks up constants, sends the horse and soul requests and follows pack changes, all through
 * hooks that may be unset. Each function tests the hook it needs first, and without it does
 * nothing or returns something empty. The senders and Constant work on their own instance, while
 * KeptConstant and FollowPack go through the shared current one.
 */
#include "items/horseview/HorseWindowServices.h"

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "items/core/EquipCommands.h"
#include "items/horses/HorseIdentify.h"
#include "items/horseview/SoulMergeRules.h"
#include "net/PacketManager.h"
#include "proto/C_Horse_Soulwake_0x503.h"
#include "proto/C_Item_Assemble_0x39.h"
#include "proto/C_Item_JewelDevour_0x35.h"

namespace Vek::Module::Horse {

void HorseWindowServices::Message(int id) const {
    if (showMessage) showMessage(id);
}

std::vector<std::int32_t> HorseWindowServices::Constant(int id) const {
    if (!configs) return {};
    const auto table = configs->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    // Missing configs, a missing table and a missing row all end in an empty list, so callers
    // cannot tell them from a row without values.
    const Core::PB::ConstVarsConfig* row = table ? (*table)[id] : nullptr;
    return row ? row->value : std::vector<std::int32_t>{};
}

const std::vector<std::int32_t>& HorseWindowServices::KeptConstant(
    std::optional<std::vector<std::int32_t>>& kept, int id) {
    static const std::vector<std::int32_t> none;
    if (kept) return *kept;
    const HorseWindowServices* services = current;
    std::vector<std::int32_t> values = services ? services->Constant(id) : std::vector<std::int32_t>{};
    // An empty result is not stored in kept, so the next call looks again; storing it would leave
    // the constant empty for good. The static list lets a reference be returned here without
    // pointing to a local.
    if (values.empty()) return none;
    // The reference now points into the caller's kept and is valid only as long as that value is.
    return kept.emplace(std::move(values));
}

void HorseWindowServices::SendHorseEquip(std::uint32_t target, std::optional<std::uint32_t> position,
                                         bool soul) const {
    if (!packetManerger) return;
    Inventory::SendEquip(*packetManerger, target, position,
                         soul ? Inventory::EquipType::HorseSoul : Inventory::EquipType::Horse);
}

void HorseWindowServices::SendSoulAwake(std::uint32_t soulUid) const {
    constexpr int kSoulAwakeReply = 0x503;
    if (!packetManerger) return;
    Core::PB::C_Horse_Soulwake_0x503 request;
    request.uid = soulUid;
    packetManerger->Session().Proto(request).Wait({kSoulAwakeReply}).Infi().Exec();
}

void HorseWindowServices::SendSoulFeed(std::uint32_t soulUid,
                                       const std::vector<std::uint32_t>& materials) const {
    constexpr int kItemChange = 0x31;
    constexpr std::uint32_t kSoulFeed = 1;
    if (!packetManerger) return;
    Core::PB::C_Item_JewelDevour_0x35 request;
    request.target = soulUid;
    request.material = materials;
    request.type = kSoulFeed;
    packetManerger->Session().Proto(request).Wait({kItemChange}).Exec();
}

void HorseWindowServices::SendSoulMerge(std::uint32_t materialId, int branch) const {
    constexpr int kAssembleReply = 0x39;
    if (!packetManerger) return;
    Core::PB::C_Item_Assemble_0x39 request;
    request.item.push_back(HorseIdentify::SoulAssembleWord(materialId, branch, 0));
    packetManerger->Session().Proto(request).Wait({kAssembleReply}).Exec();
}

Engine::Subscription FollowPack(std::function<void()> onChange) {
    // The services are read once, at the call. Replacing current later leaves the listener on the
    // old signal, and a call made before current was set must be repeated to follow the pack.
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !services->packChange) return {};
    return Engine::Subscription(services->packChange.get(),
                                services->packChange->AddListener(std::move(onChange)));
}

} // namespace Vek::Module::Horse
