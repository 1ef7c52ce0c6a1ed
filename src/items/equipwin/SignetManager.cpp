/*
 * Holds the state that the signet windows share, sends their one request and spreads its reply. A
 * window sets CurrentItem and type, On0x2FSend sends them, and OnSignet unpacks the answer and
 * either shows a refusal or raises SignetUIRefresh. Inject has to run before Initialize, which
 * registers the reply callback and loads the signet table only through managers already set.
 */
#include "items/equipwin/SignetManager.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/inject/Injector.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/SignetRules.h"
#include "net/PacketManager.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "proto/C_Item_Signet_0x2F.h"
#include "proto/S_Item_Signet_0x2F.h"

namespace Vek::Module::Signet {

void SignetManager::Inject(Engine::Injector& injector) {
    // A packet manager from the injector replaces one set earlier, while a config manager set
    // earlier is kept.
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (!packetManager) packetManager = Core::PacketManager::Instance();
    if (!configManager) configManager = Core::ConfigManager::instance;
}

void SignetManager::Initialize() {
    if (packetManager)
        packetManager->AddCallback<Core::PB::S_Item_Signet_0x2F>(this,
                                                                 [this](const auto& m) { OnSignet(m); });
    if (configManager) {
        config = configManager->GetConfig<std::int32_t, Inventory::SignetConfig>();
        const auto constants = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
        const Core::PB::ConstVarsConfig* limit = constants ? (*constants)[kResignetLimitConst] : nullptr;
        // A missing or empty constant gives 0, and SignetView::enterReSiView then finds no
        // re-signet left.
        maxtimes = limit && !limit->value.empty() ? limit->value.front() : 0;
    }
    panelNum = 0;
    status = Core::InitState::Inited;
}

void SignetManager::Cleanup() {
    if (packetManager) packetManager->RemoveCallback<Core::PB::S_Item_Signet_0x2F>(this);
    maxtimes = 0;
    config.reset();
    status = Core::InitState::None;
}

const Inventory::SignetConfig* SignetManager::GetConfig(int signetType, int level, int position) const {
    // Matches one exact wear position; the group rows are looked up by SignetView::wordchange with
    // its own condition.
    return Inventory::FindSignet(config.get(), signetType, level,
                                 [position](int rowPosition) { return rowPosition == position; });
}

std::string SignetManager::ParseWord(const Inventory::SignetConfig* row) {
    std::string text;
    if (!row) return text;
    for (const std::int32_t handle : row->props)
        if (const auto prop = Props::PropStatic::ToProp(handle))
            text += "[d7bd70]" + prop->Name() + "[-][11d311]" + Props::PlusValue(prop->ValueStr()) + "[-] ";
    return text;
}

void SignetManager::On0x2FSend() {
    if (!packetManager || !CurrentItem) return;
    Core::PB::C_Item_Signet_0x2F request;
    request.itemuid = CurrentItem->Key();
    request.SignType = static_cast<std::uint32_t>(type);
    packetManager->Session().Proto(request).Wait({0x2F}).Exec();
}

void SignetManager::OnSignet(const Core::PB::S_Item_Signet_0x2F& reply) {
    Core::Debugger::Log("SignetManager: result " + std::to_string(reply.result));
    // The word carries two values: 770 (0x302) gives count 3 and code 2, which ReplyMessage turns
    // into message 1803.
    times = SignetRules::ReplyTimes(reply.result);
    const int code = SignetRules::ReplyCode(reply.result);
    // A refusal returns before the refresh event, so the operation windows that close on that
    // event stay open.
    if (const auto message = SignetRules::ReplyMessage(code)) {
        if (showMessage) showMessage(*message);
        return;
    }
    if (SignetUIRefresh.Empty()) return;
    if (code == 0) {
        // Set before the event is raised, because SignetView::UIrefresh reads and clears the flag
        // during that call.
        onFX = true;
        typenow = CurrentItem ? CurrentItem->SignetType() : 0;
    }
    SignetUIRefresh();
}

// EquipmentFx fires only on a change between zero and non-zero: 0 to 2 raises true, 2 to 1 raises
// nothing, 1 to 0 raises false. The new value is stored first, so a listener reading PanelNum sees
// it.
void SignetManager::PanelNum(int value) {
    const int old = panelNum;
    panelNum = value;
    if (old == 0 && value != 0) EquipmentFx(true);
    if (value == 0 && old != 0) EquipmentFx(false);
}

} // namespace Vek::Module::Signet
