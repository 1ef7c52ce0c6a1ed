#pragma once
// The activity schedule: for every activity the server announces (S_Player_ActCtr_0x27)
// whether it is open at this minute of the server's day, announced on
// ActControlSignal.actStateChangeSignal when it opens or closes; and the push tags of
// the activities the player wants pushed, with the account's push alias.

#include "activities/schedule/ActControlConfig.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "core/TimeManager.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
class ConfigManager;
namespace PB {
class S_Player_ActCtr_0x27;
}
} // namespace Vek::Core

namespace Vek::Module::Activity {

class ActControlService;

// One announced activity.
struct ActControlVO {
    int actId = 0;
    std::uint32_t openTime = 0;     // minute of the day; 0 = not scheduled today
    std::uint32_t durationTime = 0; // minutes; 0 = open to the end of the day and beyond
    std::uint32_t closeTime = 0;    // may lie past 1439
    bool isOpen = false;
    std::uint32_t toOpenDay = 0; // days until it opens, when openTime is 0
    const ActControlConfig* config = nullptr;

    // The per-second tick (the argument is not used).
    void OnTimeCount(std::uint32_t elapsedSeconds);

    ActControlService* owner = nullptr;
    // The entry's listener on the time manager's counter while it ticks.
    Engine::ListenerId tickHook = 0;
    bool ticking = false;
};

// One activity offered for push, with the player's switch.
struct PushVO {
    int actId = 0;
    bool isPushOpen = true;
    const ActControlConfig* config = nullptr;
};

struct ActControlModel {
    std::vector<std::unique_ptr<ActControlVO>> vos;
    std::vector<PushVO> pushVos;
};

// What the schedule needs of the platform and the stored settings; unset ones do nothing.
struct SchedulePorts {
    // Reads the stored push switches again (the system settings' map, shared with the
    // settings' push rows, which write it).
    Core::Hook<void()> loadPushSwitches{"SchedulePorts.loadPushSwitches"};
    // That shared map as it stands; null when nothing is stored (every switch is on).
    Core::Hook<const std::map<int, bool>*()> pushSwitches{"SchedulePorts.pushSwitches"};
    Core::Hook<void()> startPush{"SchedulePorts.startPush"};
    Core::Hook<void(const std::vector<std::string>& tags)> setPushTags{"SchedulePorts.setPushTags"};
    Core::Hook<void(const std::string& alias)> setPushAlias{"SchedulePorts.setPushAlias"};
    // The current account's uid (may be empty) and the SDK channel id.
    Core::Hook<std::string()> accountUid{"SchedulePorts.accountUid"};
    Core::Hook<std::string()> channelId{"SchedulePorts.channelId"};
};

class ActControlService : public Core::IModel {
public:
    // Shared with the push back end, which targets notifications by these tags.
    static constexpr const char* kPushTagPrefix = "act_";

    static inline Core::Hook<ActControlService*> instance{"ActControlService.instance"};

    ActControlService();
    ~ActControlService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    // Weak: the time manager sits on the scene root, which may go before this service.
    Engine::Ref<Core::TimeManager> timeManager;
    // The server's date and time: the time manager's unless a caller plugs its own.
    Core::Hook<Core::DateTime()> now{"ActControlService.now"};
    SchedulePorts ports;
    std::shared_ptr<ActControlConfigSet> actControlConfigSet;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    ActControlConfigSet* ActControlConfigSet_();
    // The name of weekday 0..6 from the text table (ids 661 to 667); empty otherwise.
    static std::string ConvertWeekDayToString(int weekday);
    // Null without a model.
    const std::vector<PushVO>* PushVOs();
    const ActControlVO* FindActVOByID(int actId) const;
    bool CheckActOpenByActId(int actId) const;
    bool CheckActOpenByMenuId(int menuId) const;
    const ActControlModel& Model() const { return *model_; }

    void OnActControlInit(const Core::PB::S_Player_ActCtr_0x27& message);
    void SetPush() { InitPush(); }
    void InitPush();

    // The entry's minute of the server day now.
    std::uint32_t MinuteOfDay();
    void Hook(ActControlVO& vo);
    void Unhook(ActControlVO& vo);

private:
    Core::InitState status_ = Core::InitState::None;
    std::unique_ptr<ActControlModel> model_;
    int pushListener_ = 0;
    bool pushListening_ = false;
};

} // namespace Vek::Module::Activity
