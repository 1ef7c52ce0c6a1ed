#pragma once
// The quiz's activity state, for its card on the daily board: the last quiz status from
// the server (0 hides the card, 2 marks the quiz as running). The quiz itself is played
// by the scripts. Also the two main-screen switches the scripts set for the anniversary
// and western-treasure buttons.

#include "core/IModel.h"
#include "engine/inject/Signal.h"

#include <memory>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
class UserLevelChangeSignal;
namespace PB {
class S_Quiz_Status_0x9C8;
}
} // namespace Vek::Core

namespace Vek::Module::Activity {

class DailyModel;

class AnswerManager : public Core::IModel {
public:
    // Raised after every quiz status and level change; never destroyed, as the board's
    // entries may be torn down after the program's statics.
    static inline Engine::Signal<>& answerStateUpdate = *new Engine::Signal<>();

    AnswerManager() = default;
    ~AnswerManager() override;

    Core::PacketManager* pm = nullptr;
    // The board hands itself over when it is injected (the two need each other).
    DailyModel* dailyModel = nullptr;
    std::shared_ptr<Core::UserLevelChangeSignal> accountUserLevelChangeSignal;
    int state = 0;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    void OnAnswerState(const Core::PB::S_Quiz_Status_0x9C8& message);
    void InitializeShowMenuIcon() { answerStateUpdate.Dispatch(); }

private:
    Core::InitState status_ = Core::InitState::None;
    int levelListener_ = 0;
};

// Process-wide switches of the anniversary (menu 755) and western-treasure (menu 815)
// buttons, set by the scripts.
struct AnniversaryManager {
    static inline bool isShowMenuButton = false;
    static inline bool isShowWTMenuButton = false;
    static void IsShowAnniversaryMenu(int count) { isShowMenuButton = count > 0; }
    static void IsShowWesternTreasureMenu(int count) { isShowWTMenuButton = count > 0; }
};

} // namespace Vek::Module::Activity
