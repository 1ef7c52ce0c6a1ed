/*
 * Follows the quiz status packet and the user's level, keeps the last status and raises
 * answerStateUpdate on both.
 */
#include "activities/daily/AnswerManager.h"

#include "activities/daily/DailyModel.h"
#include "core/Debugger.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserSignals.h"
#include "proto/S_Quiz_Status_0x9C8.h"

namespace Vek::Module::Activity {

AnswerManager::~AnswerManager() {
    // Skipped when Cleanup has already run or Initialize never did.
    if (status_ != Core::InitState::None) Cleanup();
    // The board may point to another manager by now, whose link must stay.
    if (dailyModel && dailyModel->answerManager == this) dailyModel->answerManager = nullptr;
}

void AnswerManager::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) pm = found.get();
    accountUserLevelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
}

void AnswerManager::Initialize() {
    // Starting twice would otherwise register the callbacks twice.
    if (status_ != Core::InitState::None) Cleanup();
    if (pm)
        pm->AddCallback<Core::PB::S_Quiz_Status_0x9C8>(this, [this](const auto& m) { OnAnswerState(m); });
    else
        Core::Debugger::LogError("AnswerManager: no packet manager, the quiz state is not followed");
    if (accountUserLevelChangeSignal)
        levelListener_ =
            accountUserLevelChangeSignal->AddListener([this](int, int) { InitializeShowMenuIcon(); });
    // Set even without a packet manager, since level changes are still followed.
    status_ = Core::InitState::Inited;
}

void AnswerManager::Cleanup() {
    if (pm) pm->RemoveCallback<Core::PB::S_Quiz_Status_0x9C8>(this);
    if (accountUserLevelChangeSignal && levelListener_)
        accountUserLevelChangeSignal->RemoveListener(levelListener_);
    // 0 means no listener, so a repeated Cleanup removes nothing twice.
    levelListener_ = 0;
    status_ = Core::InitState::None;
}

void AnswerManager::OnAnswerState(const Core::PB::S_Quiz_Status_0x9C8& message) {
    state = static_cast<int>(message.status);
    // Status 0 opens nothing, but the signal still goes out so that the card can hide.
    if (state != 0 && dailyModel) dailyModel->OpenActivityAnswer(state);
    answerStateUpdate.Dispatch();
}

} // namespace Vek::Module::Activity
