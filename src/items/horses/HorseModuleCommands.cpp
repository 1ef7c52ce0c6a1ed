/*
 * Turns the summon and identify commands into requests to the server. Inject must run before
 * Execute, as it supplies the packet manager and the identify kind; without a packet manager
 * Execute sends nothing.
 */
#include "items/horses/HorseModuleCommands.h"

#include "engine/inject/Injector.h"
#include "items/core/ItemSignals.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "proto/C_Horse_Identify_0x502.h"
#include "proto/C_Horse_Summon_0x501.h"

namespace Vek::Module::Horse {
namespace {

// Prefers the injector's packet manager and falls back to the global instance, which may be null,
// hence the tests in Execute.
Core::PacketManager* Packets(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) return found.get();
    return Core::PacketManager::Instance();
}

} // namespace

void HorseSummonCommand::Inject(Engine::Injector& injector) { packetManager = Packets(injector); }

void HorseSummonCommand::Execute() {
    if (packetManager) packetManager->Session().Empty<Core::PB::C_Horse_Summon_0x501>().Exec();
}

void HorseIdentifyCommand::Inject(Engine::Injector& injector) {
    packetManager = Packets(injector);
    // If the injector has no int, type keeps its earlier value, 0 in a new command.
    if (auto found = injector.Get<int>()) type = *found;
}

void HorseIdentifyCommand::Execute() {
    if (!packetManager) return;
    Core::PB::C_Horse_Identify_0x502 request;
    request.type = static_cast<std::uint32_t>(type);
    packetManager->Session().Proto(request).Exec();
}

void HorseChangeCommand::Inject(Engine::Injector& injector) {
    updateHeroHorseSignal = Core::ContextSignal<Inventory::UpdateHeroHorseSignal>(injector);
}

void HorseSoulChangeCommand::Inject(Engine::Injector& injector) {
    updateHeroHorseSignal = Core::ContextSignal<Inventory::UpdateHeroHorseSignal>(injector);
}

} // namespace Vek::Module::Horse
