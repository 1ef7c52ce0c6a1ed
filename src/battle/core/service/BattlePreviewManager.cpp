/*
 * Answers the server's battle requests for the types in a table built at initialisation and
 * decides how a fight reaches the player. onBattleRequest builds a battle record, hangs the
 * handler for its mode on OnBattleQuit and starts it; that handler replays the fight, opens a
 * preview or closes the record. The three ways normally end in battleExit, which announces the
 * close and gives the record up. In between served_ holds the records, because the callbacks
 * capture plain pointers. Inject must run before Initialize, since the table is read from the
 * battle model and the requests come through the packet manager.
 */
#include "battle/core/service/BattlePreviewManager.h"

#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattlePreviewConfig.h"
#include "battle/core/model/BattleType.h"
#include "battle/core/model/BattleTypeConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigSet.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "startup/AppSignals.h"
#include "widgets/icons/CommonPlayer.h"

#include <charconv>

namespace Vek::Module::Battle {

namespace {
constexpr int kShown = 3;
constexpr int kPreview = 2;
constexpr int kQuick = 1;
// The faction of a computer side.
constexpr std::uint32_t kNeutralFaction = 3;

// The heroes a player summary lists, with its battle points summed again.
void ShowHeroes(CommonUI::CommonPlayer& player, const BattleVO::HeroInfos& heroes) {
    player.heroes.emplace(heroes.begin(), heroes.end());
    player.UpdateBattlePoint();
}

// The whole text has to be a decimal number that fits 32 bits: "12" gives 12, while an empty text,
// "-1", " 12", "12a" and "4294967296" give nothing. from_chars stops quietly at the first foreign
// character, so the end pointer is compared as well as the error.
std::optional<std::uint32_t> UnsignedOf(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
} // namespace

void BattlePreviewManager::Inject(Engine::Injector& injector) {
    if (auto packets = injector.Get<Core::PacketManager>()) packetManager = packets.get();
    if (auto configs = injector.Get<Core::ConfigManager>()) configManager = configs.get();
    Engine::InjectionBinder& binder = injector.Binder();
    battleManager = binder.GetOrBindSingle<BattleManager>().get();
    battleModel = binder.GetOrBindSingle<BattleModel>().get();
    battleExitSignal = binder.GetOrBindSingle<BattleExitSignal>();
    previewCloseSignal = binder.GetOrBindSingle<Core::BattlePreviewCloseSignal>();
}

void BattlePreviewManager::initConfigs() {
    _table.clear();
    if (battleModel == nullptr || battleModel->configs == nullptr) return;
    battleModel->configs->Each([this](const BattleTypeConfig& row) {
        const int type = Key(row);
        // A row with a positive quickResultType gets in without asking the scripts; containType is
        // asked for the rest. The table stores the address of the row itself, so the config set
        // has to outlive it, and on a repeated type the first row stays, as emplace does not
        // overwrite.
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
    // at() throws for a type outside the table, so both callers check the table first.
    const BattleTypeConfig* row = _table.at(static_cast<int>(message->battleSys));
    std::shared_ptr<BattleVO> battle;
    if (row->ispvp()) {
        battle = battleManager->CreatePvPBattle(std::move(message));
    } else {
        std::vector<int> legions(message->para.begin(), message->para.end());
        int optionalDataId = 0;
        // With para {7, 101, 102} a story gets optional data 7 and the legions 101 and 102. A
        // single value is kept as a legion, so the erase cannot empty the list.
        if (static_cast<int>(message->battleSys) == static_cast<int>(BattleType::STORY) &&
            legions.size() > 1) {
            // A story names its optional data first, then its legions.
            optionalDataId = legions.front();
            legions.erase(legions.begin());
        }
        battle = battleManager->CreatePVEBattle(legions, 0, std::move(message), 0);
        battle->optionalDataId = optionalDataId;
    }
    battle->config = row;
    // This reference keeps the record alive for the callbacks set on it later; quickResult and
    // battleExit drop it again.
    served_.push_back(battle);
    return battle;
}

void BattlePreviewManager::onBattleRequest(const Core::PB::S_Battle_Request_0x210& message) {
    const auto served = _table.find(static_cast<int>(message.battleSys));
    if (served == _table.end() || message.result != 1 || battleManager == nullptr) return;
    // The message is only borrowed for this call, so it is cloned into shared ownership:
    // quickResult builds its second battle from the record's msg after this method has returned.
    std::shared_ptr<const Core::PB::S_Battle_Request_0x210> kept(
        static_cast<Core::PB::S_Battle_Request_0x210*>(Core::PB::Clone(message).release()));
    std::shared_ptr<BattleVO> battle = createBattle(kept);
    int q = quickResultType(*served->second);
    // Another value is a day limit. With 10 in the row, day 12 gives the preview and day 9 the
    // shown battle. Without a serverOpenDay hook the day counts as 0, so 10 means shown, while a
    // claimed type with 0 in its row is previewed, as 0 >= 0.
    if (q != kShown && q != kPreview && q != kQuick)
        q = (serverOpenDay ? serverOpenDay() : 0) >= q ? kPreview : kShown;
    switch (q) {
        case kPreview:
            battle->isSendHp = true;
            battle->isQuickResult = true;
            if (battle->playerA == nullptr) battle->playerA = std::make_shared<CommonUI::CommonPlayer>();
            ShowHeroes(*battle->playerA, battle->heroInfosA);
            if (battle->playerB == nullptr) {
                battle->playerB = std::make_shared<CommonUI::CommonPlayer>();
                ShowHeroes(*battle->playerB, battle->heroInfosB);
            }
            if (kept->enemyLevel() != 0)
                battle->playerB->level = static_cast<std::int32_t>(kept->enemyLevel());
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
    // Start comes last, so that the mode flags and the OnBattleQuit handler are in place before
    // the fight can end.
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

const BattlePreviewConfig* BattlePreviewManager::getPreviewConfig(const BattleVO& battle) const {
    Core::ConfigManager* configs = configManager != nullptr
                                       ? configManager
                                       : (battleModel != nullptr ? battleModel->configManager : nullptr);
    const auto table = configs != nullptr ? configs->GetConfig<std::int32_t, BattlePreviewConfig>() : nullptr;
    // Against the computer without a named legion only the rows of any legion (0) serve.
    const bool named = battle.msg != nullptr && !battle.msg->para.empty();
    const int firstLegion = named ? static_cast<int>(battle.msg->para.front()) : 0;
    return PreviewRowFor(table.get(), battle.battleType, battle.isPvP, firstLegion);
}

void BattlePreviewManager::battleBattlePreview(BattleVO& battle) {
    const BattlePreviewConfig* row = getPreviewConfig(battle);
    battle.OnBattleQuit = nullptr;
    const int win = battle.resultVO.isWin ? 1 : 0;
    const std::vector<std::string> optArgs =
        getOptArgs ? getOptArgs(battle.battleType, battle.resultVO.isWin,
                                static_cast<float>(battle.resultVO.doHarm / 100), battle.resultVO.isCancel)
                   : std::vector<std::string>{};
    // The scripts' first value changes the own faction if it reads as a number: "2" sets 2, other
    // text leaves the faction as it was.
    if (!optArgs.empty() && battle.playerA != nullptr)
        if (const std::optional<std::uint32_t> faction = UnsignedOf(optArgs.front()))
            battle.playerA->faction = *faction;
    // The closure holds the record by plain pointer; served_ keeps that record alive until
    // battleExit removes it. The preview-close signal goes out ahead of the exit signal, with win
    // already fixed as 1 or 0 when the preview opens.
    battle.OnPreviewClose = [this, win, record = &battle] {
        // Clearing the callback ends this closure: what it needs is taken first.
        BattlePreviewManager* self = this;
        BattleVO& closed = *record;
        if (self->previewCloseSignal) self->previewCloseSignal->Dispatch(win);
        closed.OnPreviewClose = nullptr;
        self->battleExit(closed);
    };
    if (battle.playerB == nullptr) battle.playerB = std::make_shared<CommonUI::CommonPlayer>();
    CommonUI::CommonPlayer& enemy = *battle.playerB;
    if (battle.isPvP) {
        if (battle.msg != nullptr && !battle.msg->para.empty()) enemy.faction = battle.msg->para.front();
        enemy.name = CommonUI::CommonPlayer::ParseFullName(enemy);
    } else {
        enemy.faction = kNeutralFaction;
        // The row's name goes before the scripts' second value. With neither, the enemy keeps the
        // name it already has.
        if (row != nullptr && !row->npcName().empty())
            enemy.name = row->npcName();
        else if (optArgs.size() >= 2)
            enemy.name = optArgs[1];
    }
    Core::Debugger::Log("BattlePreviewManager: preview of battle " + std::to_string(battle.id) + " against " +
                        enemy.name +
                        (row != nullptr ? " (row " + std::to_string(row->id()) + ")" : std::string()));
    // With no service to open the window nothing would close the preview, so it is closed at once
    // and the exit is still announced. The record may be gone after the call, hence the immediate
    // return.
    if (battleManager == nullptr) {
        battle.OnPreviewClose();
        return;
    }
    if (row == nullptr)
        battleManager->PreviewBattle(battle, kPreviewMenuId);
    else
        battleManager->PreviewBattle(battle, row->menuId(), row);
}

void BattlePreviewManager::battleExit(BattleVO& battle) {
    battle.OnBattleQuit = nullptr;
    // Listeners get a reference to the record, so the signal is dispatched before the held
    // reference is erased.
    if (battleExitSignal) battleExitSignal->Dispatch(battle);
    // Inside the record's exit the battle service still holds it; after a preview, nothing else does.
    std::erase_if(served_, [&](const std::shared_ptr<BattleVO>& held) { return held.get() == &battle; });
}

} // namespace Vek::Module::Battle
