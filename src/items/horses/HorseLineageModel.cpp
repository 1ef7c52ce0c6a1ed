/*
 * Follows the server's free inheritance count, loads the material table, hides or reveals the
 * lineage menu and carries an inheritance from request to result. Inject has to run before
 * Initialize, because a pointer still null there means no subscription. SendLineage returns at
 * once; the answer arrives in OnHorseInherit, which reports success and failure through one shared
 * signal. Cleanup undoes the subscriptions.
 */
#include "items/horses/HorseLineageModel.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/core/ItemFactory.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSignals.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserSignals.h"
#include "proto/C_Horse_Inherit_0x508.h"
#include "proto/S_Horse_InfoChg_0x509.h"
#include "proto/S_Horse_Info_0x500.h"
#include "proto/S_Horse_Inherit_0x508.h"
#include "startup/AppSignals.h"

namespace Vek::Module::Horse {

namespace {
// Looked up on each call, not cached; null without a configuration manager.
const Core::ConstVarsTable* LineageConstants() {
    return Core::ConfigManager::instance
               ? Core::ConfigManager::instance->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>().get()
               : nullptr;
}
} // namespace

// The packet manager and the factory are held as plain pointers and not kept alive by this model,
// while the two signals are shared.
void HorseLineageModel::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<Inventory::ItemFactory>()) factory = found.get();
    accountUserLevelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    userChange = Core::ContextSignal<Core::AccountInfoInitSignal>(injector);
}

// Without a hook the message is dropped silently.
void HorseLineageModel::Tell(int id) const {
    if (showSysmsg) showSysmsg(id);
}

// Pair each call with Cleanup: a second run would overwrite the listener ids needed to remove the
// first listeners.
void HorseLineageModel::Initialize() {
    InitializeConfig();
    if (packetManager) {
        // The first argument, this, is the key under which Cleanup removes the callbacks again.
        packetManager->AddCallback<Core::PB::S_Horse_Inherit_0x508>(
            this, [this](const auto& reply) { OnHorseInherit(reply); });
        packetManager->AddCallback<Core::PB::S_Horse_InfoChg_0x509>(
            this, [this](const auto& change) { OnHorseInfoChg(change); });
    } else {
        Core::Debugger::LogError("HorseLineageModel: no packet manager; the inheritance replies go unheard");
    }
    // The signal's two numbers are ignored, since the level is read afresh through accountLevel.
    if (accountUserLevelChangeSignal)
        levelListener_ =
            accountUserLevelChangeSignal->AddListener([this](int, int) { InitializeShowMenuIcon(); });
    if (userChange) userListener_ = userChange->AddListener([this] { onUserChange(); });
    // Sets the menu once now, without waiting for a level or account signal.
    InitializeShowMenuIcon();
    status = Core::InitState::Inited;
}

void HorseLineageModel::Cleanup() {
    hlFreeCount = 0;
    hlItemList.clear();
    // The callbacks and listeners capture this, so they must go before the model does.
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_Horse_Inherit_0x508>(this);
        packetManager->RemoveCallback<Core::PB::S_Horse_InfoChg_0x509>(this);
    }
    if (accountUserLevelChangeSignal && levelListener_ >= 0)
        accountUserLevelChangeSignal->RemoveListener(levelListener_);
    if (userChange && userListener_ >= 0) userChange->RemoveListener(userListener_);
    // -1 marks no listener, so a repeated Cleanup does not remove an id twice.
    levelListener_ = userListener_ = -1;
    status = Core::InitState::None;
}

void HorseLineageModel::InitializeConfig() {
    hlItemList.clear();
    const std::span<const std::int32_t> pairs =
        Core::ConstVars(LineageConstants()).GetIntValues(kMaterialConst);
    // Stops at the last full pair: five values give entries from 0,1 and 2,3, and the fifth is
    // ignored.
    for (std::size_t k = 0; 2 * k + 1 < pairs.size(); ++k)
        hlItemList.push_back({pairs[2 * k], pairs[2 * k + 1]});
}

// Run at start, on a level change and on an account change. With an unlock value of 30, level 29
// hides the menu and level 30 reveals it, unless menuMayOpen says no; then the menu is left as it
// is.
void HorseLineageModel::InitializeShowMenuIcon() {
    const std::span<const std::int32_t> unlock =
        Core::ConstVars(LineageConstants()).GetIntValues(kUnlockLevelConst);
    if (unlock.empty()) {
        Core::Debugger::LogWarning("HorseLineageModel: no unlock level for the lineage window");
        return;
    }
    // Without a level source nothing is hidden or revealed.
    if (!accountLevel) return;
    if (accountLevel() < unlock.front()) {
        if (addStructureHideMenu) addStructureHideMenu(kLineageMenu);
    } else if (removeStructureHideMenu && (!menuMayOpen || menuMayOpen(kLineageMenu))) {
        removeStructureHideMenu(kLineageMenu);
    }
}

void HorseLineageModel::HorseFarmInfo(const Core::PB::S_Horse_Info_0x500& info) {
    hlFreeCount = static_cast<int>(info.inheritCnt);
    HorseAwakeSignal::HLFreeRefreshSignal.Dispatch();
}

void HorseLineageModel::OnHorseInfoChg(const Core::PB::S_Horse_InfoChg_0x509& change) {
    // The push may leave the count out; without this test an absent field would be taken for a new
    // count.
    if (!change.inheritCntSpecified()) return;
    hlFreeCount = static_cast<int>(change.inheritCnt());
    HorseAwakeSignal::HLFreeRefreshSignal.Dispatch();
}

// Codes 2 to 4 log and show a message, 5 just logs, and all four end in HorseLineageFaile below
// the switch. The others succeed only if the item id yields a horse.
void HorseLineageModel::OnHorseInherit(const Core::PB::S_Horse_Inherit_0x508& reply) {
    const std::string line = "HorseLineageModel: inheritance result " + std::to_string(reply.result);
    switch (reply.result) {
        case 2:
            Core::Debugger::LogWarning(line + ": the material is missing");
            Tell(kMaterialMissingMessage);
            break;
        case 3:
            Core::Debugger::LogWarning(line + ": no source horse");
            Tell(kNoSourceMessage);
            break;
        case 4:
            Core::Debugger::LogWarning(line + ": no target horse");
            Tell(kNoTargetMessage);
            break;
        case 5:
            Core::Debugger::LogWarning(line + ": refused");
            break;
        default: {
            // Every code that is not one of the four refusals carries the target's new horse kind.
            auto horse =
                factory ? std::dynamic_pointer_cast<HorseItem>(factory->Make(reply.itemIdTo)) : nullptr;
            // Null when there is no factory or the id makes another kind of item; control then
            // falls through to the failure signal. The return keeps a success from also raising
            // it.
            if (horse) {
                HorseAwakeSignal::horseLineageSuccessSignal.Dispatch(horse, reply.uidTo);
                return;
            }
            Core::Debugger::LogError(line + ": item " + std::to_string(reply.itemIdTo) + " is no horse");
            break;
        }
    }
    HorseLineageFaile();
}

void HorseLineageModel::SendLineage(std::uint32_t suid, std::uint32_t tuid) {
    if (!packetManager) return;
    Core::PB::C_Horse_Inherit_0x508 request;
    request.uidFrom = suid;
    request.uidTo = tuid;
    // Waits on opcode 0x508, which the reply shares with the request; the reply's content is
    // handled by the callback from Initialize.
    packetManager->Session().Proto(request).Wait({0x508}).Exec();
}

// Failure uses the success signal with a null horse and uid 0, so listeners must test the horse
// before using it.
void HorseLineageModel::HorseLineageFaile() {
    HorseAwakeSignal::horseLineageSuccessSignal.Dispatch(nullptr, 0);
}

std::optional<HorseLineageModel::Material> HorseLineageModel::GetMaterialItem(int starNum) const {
    // Both tests protect the next line: starNum 0 or an empty table would make the minimum 0, and
    // subtracting 1 would wrap around.
    if (starNum < 1 || hlItemList.empty()) return std::nullopt;
    // With three entries, 1 gives index 0, 3 gives index 2, and 7 is capped to 3 and also gives
    // index 2.
    return hlItemList[std::min<std::size_t>(static_cast<std::size_t>(starNum), hlItemList.size()) - 1];
}

} // namespace Vek::Module::Horse
