#pragma once
// The advice service (menu 202): the guide's section titles from "advice", the advice
// quests from the server's words (id bits 0-31, state 32-39, progress 40-47) kept in
// display order, their claims, the red point of menu 202, whether the main screen shows
// the advice button at all, and the home-city structure of menu 270.

#include "activities/daily/AdviceTables.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
class ConfigManager;
class UserData;
class UserInfoChangeSignal;
namespace PB {
class S_AdviceQuest_List_0x1C8;
class S_AdviceQuest_Update_0x1C9;
class S_AdviceQuest_Complete_0x1CA;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Activity {

struct AqVO {
    Engine::Signal<> Change;
    const AqConfig* config = nullptr;
    int state = 0; // 1 completed, claimable; anything else in progress
    int progress = 0;
    int id() const { return config ? config->id() : 0; }
};

void parseQuest(std::uint64_t word, AqVO& quest);
// Completed first, then lower sortId, then lower id.
bool defaultSort(const AqVO& a, const AqVO& b);

// Where the home city hides structures behind their menus.
struct AdviceCityPorts {
    Core::Hook<void(int menuId)> addStructureHideMenu{"AdviceCityPorts.addStructureHideMenu"};
    Core::Hook<void(int menuId)> removeStructureHideMenu{"AdviceCityPorts.removeStructureHideMenu"};
};

class AdviceManager : public Core::IModel {
public:
    static constexpr int kAdviceMenu = 202, kCityMenu = 270;
    static constexpr int kCloseLevelConst = 460, kOpenLevelConst = 461;

    static inline Core::Hook<AdviceManager*> instance{"AdviceManager.instance"};

    AdviceManager();
    ~AdviceManager() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Core::UserInfoChangeSignal> accInfoChange;
    std::shared_ptr<AdviceConfigSet> adviceConfigSet;
    std::shared_ptr<AqConfigSet> aqConfigSet;
    std::shared_ptr<Core::ConstVarsTable> constvarConfigset;
    AdviceCityPorts city;

    int btnIndex = 1;
    Engine::Signal<int> clickSignal;
    Engine::Signal<int> AdvieceQuestComplete;
    Engine::Signal<> AdviceQuestUpdate;
    Engine::Signal<> AdviceRemove;
    Engine::Signal<int, int, int> rightClickSignal;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override { isShowMenuButton_ = true; }
    Core::InitState Status() const override { return status_; }

    bool IsShowMenuButton() const { return isShowMenuButton_; }
    const std::vector<std::shared_ptr<AqVO>>& voList() const { return list_; }
    const std::vector<const AdviceConfig*>& adviceDic() const { return adviceDic_; }
    AdviceConfigSet* AdviceConfigSet_();
    AqConfigSet* aqConfig();
    int openMinLevel();
    int closeLevel();
    int LordLevel() const;

    void QuestSubmit(int questId);
    bool checkRedPoint();
    void removeVO(int questId);
    void OnAccountInfoChange();

    void questList(const Core::PB::S_AdviceQuest_List_0x1C8& message);
    void questUpdate(const Core::PB::S_AdviceQuest_Update_0x1C9& message);
    void questSubmit(const Core::PB::S_AdviceQuest_Complete_0x1CA& message);

private:
    // The section titles of the guide, in table order.
    void parseConfig();
    void Sort();
    AqVO* Find(int questId);
    Core::ConstVars Consts();

    Core::InitState status_ = Core::InitState::None;
    bool isShowMenuButton_ = true;
    std::vector<const AdviceConfig*> adviceDic_;
    std::vector<std::shared_ptr<AqVO>> list_;
    AqConfig blankRow_;
    int accountListener_ = 0;
    bool listening_ = false;
};

// The go-to action of an advice quest: the forge window on a page for targets 225 to
// 227, else the last menu a quest named by its first argument.
class AdviceOperater {
public:
    static constexpr int kForgeMenu = 79;
    static inline int menuId = 0;
    static void Execute(const AqVO* vo);
};

} // namespace Vek::Module::Activity
