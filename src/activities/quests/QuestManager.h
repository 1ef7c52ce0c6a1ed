#pragma once
// The quest service: mirrors the player's quests from the server's quest words in five
// lists (quest types 0 to 4), keeps the red point of the quest button (menu 66), sends
// single and batch claims and shows a batch claim's rewards. The first quest list of a
// login also completes the initial game data: it starts the game while the game state
// is still None.

#include "activities/quests/QuestVO.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
class UserData;
class GameStartSignal;
class GuestChangeSignal;
namespace PB {
class S_Quest_List_0x1C0;
class S_Quest_Update_0x1C1;
class S_Quest_Complete_0x1C2;
class S_Quest_BatchSubmit_0x1C3;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Activity {

class ActControlService;
class QuestConfigManager;

using QuestList = std::vector<std::shared_ptr<QuestVO>>;

class QuestManager : public Core::IModel {
public:
    static constexpr int kQuestMenu = 66;
    static constexpr int kTypes = 5;
    static constexpr int kBindAccountQuest = 9999;
    static constexpr std::uint32_t kTrialDupMark = 16;

    // Shared with the quest window: a claim was accepted; the lists changed. Never
    // destroyed, as listeners may be torn down after the program's statics.
    static inline Engine::Signal<int>& QuestComplete = *new Engine::Signal<int>();
    static inline Engine::Signal<>& QuestReset = *new Engine::Signal<>();
    static inline Core::Hook<QuestManager*> instance{"QuestManager.instance"};

    QuestManager();
    ~QuestManager() override;

    Core::PacketManager* packetManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    QuestConfigManager* configManager = nullptr;
    ActControlService* actService = nullptr;
    // Raised by the first quest list of a login; its command starts the game.
    std::shared_ptr<Core::GameStartSignal> gameStart;
    std::shared_ptr<Core::GuestChangeSignal> guestChangeSignal;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override { hasRadPoint_ = false; }
    Core::InitState Status() const override { return status_; }

    std::map<int, QuestList>& QuestVOs() { return questVOs_; }
    void QuestSubmit(int questId);
    void SubminAll();
    // Bits 0 to 2: a claimable, unlocked quest in the list of that type.
    std::uint32_t checkRadPoint();
    void removeVO(int questId);
    std::uint32_t CheckTrialDupRed(int chapterId);
    bool hasSealAnimation();
    int LordLevel() const;

    void OnQuestList(const Core::PB::S_Quest_List_0x1C0& message);
    void OnQuestUpdate(const Core::PB::S_Quest_Update_0x1C1& message);
    void OnQuestComplete(const Core::PB::S_Quest_Complete_0x1C2& message);
    void OnBatchSubmit(const Core::PB::S_Quest_BatchSubmit_0x1C3& message);
    void OnActStateChange(int actId, bool isOpen);
    void OnGuestChange();

private:
    void AddQuest(std::uint64_t word);
    void SortAll();
    bool Claimable(const QuestVO& vo) const;
    QuestVO* Find(int questId);

    Core::InitState status_ = Core::InitState::None;
    std::map<int, QuestList> questVOs_;
    bool hasRadPoint_ = false;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::Activity
