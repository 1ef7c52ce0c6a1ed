/*
 * Listens for the quest list packet and turns the first one of a login into the game-start signal.
 * Inject supplies the collaborators, Initialize adds the packet callback and Cleanup removes it,
 * so they run in that order.
 */
#include "activities/events/QuestManager.h"

#include "core/Debugger.h"
#include "engine/inject/Injector.h"
#include "flow/FlowCommands.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "proto/S_Quest_List_0x1C0.h"
#include "startup/AppSignals.h"

namespace Vek::Module::Activity {

// Starts with a signal of its own, so dispatching works even if Inject was not called.
QuestManager::QuestManager() : gameStart(std::make_shared<Core::GameStartSignal>()) {}

QuestManager::~QuestManager() {
    // The status check skips the removal when Cleanup has already run or Initialize never did.
    if (packetManager && status != Core::InitState::None) Cleanup();
}

void QuestManager::Inject(Engine::Injector& injector) {
    // Kept as a plain pointer without ownership, so the packet manager has to outlive this object.
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    userData = injector.Get<Core::UserData>();
    gameStart = Core::ContextSignal<Core::GameStartSignal>(injector);
}

void QuestManager::Initialize() {
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_Quest_List_0x1C0>(this,
                                                                 [this](const auto& m) { OnQuestList(m); });
    } else {
        Core::Debugger::LogError("QuestManager: no packet manager, quest lists are not followed");
    }
    status = Core::InitState::Inited;
}

void QuestManager::Cleanup() {
    if (packetManager) packetManager->RemoveCallback<Core::PB::S_Quest_List_0x1C0>(this);
    status = Core::InitState::None;
}

void QuestManager::OnQuestList(const Core::PB::S_Quest_List_0x1C0&) {
    // Only the first list after a login starts the game: the game-start command moves
    // the game state to Start, and later lists (after a reconnect) find it there.
    if (Core::GameState::state != Core::GameState::None) return;
    // Set before the dispatch, so handlers of the signal already find it true.
    if (userData) userData->isGameInfoInited = true;
    gameStart->Dispatch();
}

} // namespace Vek::Module::Activity
