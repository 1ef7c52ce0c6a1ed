#include "battle/core/service/BattlePreviewManager.h"

#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattleTypeConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "core/Debugger.h"
#include "data/config/ConfigSet.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"

namespace Vek::Module::Battle {

namespace {
constexpr int kShown = 3;
constexpr int kPreview = 2;
constexpr int kQuick = 1;
} // namespace

void BattlePreviewManager::Inject(Engine::Injector& injector) {
    if (auto packets = injector.Get<Core::PacketManager>()) packetManager = packets.get();
    Engine::InjectionBinder& binder = injector.Binder();
    battleManager = binder.GetOrBindSingle<BattleManager>().get();
    battleModel = binder.GetOrBindSingle<BattleModel>().get();
    battleExitSignal = binder.GetOrBindSingle<BattleExitSignal>();
    previewCloseSignal = binder.GetOrBindSingle<BattlePreviewCloseSignal>();
}

void BattlePreviewManager::initConfigs() {
    _table.clear();
    if (battleModel == nullptr || battleModel->configs == nullptr) return;
    battleModel->configs->Each([this](const BattleTypeConfig& row) {
        const int type = Key(row);
        if (quickResultType(row) > 0 || (containType && containType(type))) _table.emplace(type, &row);
    });
}

void BattlePreviewManager::Initialize() {
    initConfigs();
    if (packetManager != nullptr)
        packetManager->AddCallback<Core::PB::S_Battle_Request_0x210>(
            this, [this](const Core::PB::S_Battle_Request_0x210& message) { onBattleRequest(message); });
    Core::Debugger::Log("BattlePreviewManager serves " + std::to_string(_table.size()) + " battle types");
    status_ = Core::InitState::Inited;
}

void BattlePreviewManager::Cleanup() {
    if (packetManager != nullptr) packetManager->RemoveCallback<Core::PB::S_Battle_Request_0x210>(this);
    _table.clear();
    served_.clear();
    status_ = Core::InitState::None;
}

std::shared_ptr<BattleVO> BattlePreviewManager::createBattle(
    std::shared_ptr<const Core::PB::S_Battle_Request_0x210> message) {
    const BattleTypeConfig* row = _table.at(static_cast<int>(message->battleSys));
    std::shared_ptr<BattleVO> battle;
    if (row->ispvp()) {
        battle = battleManager->CreatePvPBattle(std::move(message));
    } else {
        std::vector<int> legions(message->para.begin(), message->para.end());
        int optionalDataId = 0;
        if (static_cast<int>(message->battleSys) == kStoryType && legions.size() > 1) {
            // A story names its optional data first, then its legions.
            optionalDataId = legions.front();
            legions.erase(legions.begin());
        }
        battle = battleManager->CreatePVEBattle(legions, 0, std::move(message), 0);
        battle->optionalDataId = optionalDataId;
    }
    battle->config = row;
    served_.push_back(battle);
    return battle;
}

void BattlePreviewManager::onBattleRequest(const Core::PB::S_Battle_Request_0x210& message) {
    const auto served = _table.find(static_cast<int>(message.battleSys));
    if (served == _table.end() || message.result != 1 || battleManager == nullptr) return;
    std::shared_ptr<const Core::PB::S_Battle_Request_0x210> kept(
        static_cast<Core::PB::S_Battle_Request_0x210*>(Core::PB::Clone(message).release()));
    std::shared_ptr<BattleVO> battle = createBattle(kept);
    int q = quickResultType(*served->second);
    if (q != kShown && q != kPreview && q != kQuick)
        q = serverOpenDay && serverOpenDay() >= q ? kPreview : kShown;
    switch (q) {
        case kPreview:
            battle->isSendHp = true;
            battle->isQuickResult = true;
            battle->OnBattleQuit = [this](BattleVO& done) { battleBattlePreview(done); };
            break;
        case kQuick:
            battle->isQuickResult = true;
            battle->OnBattleQuit = [this](BattleVO& done) { quickResult(done); };
            break;
        default:
            battle->OnBattleQuit = [this](BattleVO& done) { battleExit(done); };
            break;
    }
    Core::Debugger::Log("BattlePreviewManager: battle " + std::to_string(battle->id) + " of type " +
                        std::to_string(battle->battleType) + " as " + std::to_string(q));
    battle->Start();
}

void BattlePreviewManager::quickResult(BattleVO& battle) {
    battle.OnBattleQuit = nullptr;
    std::erase_if(served_, [&](const std::shared_ptr<BattleVO>& held) { return held.get() == &battle; });
    if (battle.msg == nullptr || !_table.contains(battle.battleType)) return;
    // The shown copy replays the reported fight: same data, same seed, no second report.
    std::shared_ptr<BattleVO> copy = createBattle(battle.msg);
    copy->bCustomSeed = true;
    copy->seed = battle.seed;
    copy->bSendResult = false;
    copy->OnBattleQuit = [this](BattleVO& done) { battleExit(done); };
    copy->Start();
}

void BattlePreviewManager::battleBattlePreview(BattleVO& battle) {
    battle.OnBattleQuit = nullptr;
    const int win = battle.resultVO.isWin ? 1 : 0;
    battle.OnPreviewClose = [this, win, record = &battle] {
        // Clearing the callback ends this closure: what it needs is taken first.
        BattlePreviewManager* self = this;
        BattleVO& closed = *record;
        if (self->previewCloseSignal) self->previewCloseSignal->Dispatch(win);
        closed.OnPreviewClose = nullptr;
        self->battleExit(closed);
    };
    if (openPreview)
        openPreview(battle);
    else
        battle.OnPreviewClose();
}

void BattlePreviewManager::battleExit(BattleVO& battle) {
    battle.OnBattleQuit = nullptr;
    if (battleExitSignal) battleExitSignal->Dispatch(battle);
    // Inside the record's exit the battle service still holds it; after a preview, nothing else does.
    std::erase_if(served_, [&](const std::shared_ptr<BattleVO>& held) { return held.get() == &battle; });
}

} // namespace Vek::Module::Battle
