#pragma once
// Lives on the scene root for the whole run: every message the engine logs on the
// main thread goes on to the shared logger (whose ring feeds the log console), the
// first four errors, asserts and exceptions after each enabling become error reports
// to the game server (and, outside play, lines of the shared file "logError.log"),
// and the stored game-master mode sets the log front's level switches.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vek::Core {
class IPreferences;
class PacketManager;
class PersistService;
class PrintLogAppender;
} // namespace Vek::Core

namespace Vek::Module::DevTools {

class DebugLogManager final : public Engine::Component {
public:
    // The report's numbering of the engine's log types.
    enum class ReportType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

    static constexpr const char* GM_KEY_PREFS = "gm_key";
    static constexpr const char* GM_KEY_OPEN = "TRbnLUPmfzeXZlift";
    static constexpr const char* GM_KEY_CLOSE = "TRbnLUPmfzeXZpause";
    static constexpr const char* GM_KEY_CLEAR = "TRbnLUPmfzeXZwipes";
    // What the preference records for the two modes (never an access code).
    static constexpr const char* kModeOn = "gm_mode_on";
    static constexpr const char* kModeOff = "gm_mode_off";
    static constexpr int kReportsPerPeriod = 4;
    static constexpr int kRingCapacity = 6000;
    static constexpr int kPlayingState = 17;
    static constexpr const char* kErrorFile = "logError.log";

    static Core::Hook<DebugLogManager*> instance;
    static int ErrorNum;

    // Collaborators, set by the wiring (or tests).
    Core::PacketManager* packetManager = nullptr;
    Core::PersistService* persistService = nullptr;
    Core::IPreferences* prefs = nullptr;
    Core::Hook<int()> flowStatus{"DebugLogManager.flowStatus"}; // the game flow's current state
    Core::Hook<bool()> isGameServerLogined{
        "DebugLogManager.isGameServerLogined"}; // false without a platform manager
    Core::Hook<void(const std::string& errorId, const std::string& message)> logErrorAnalytic{
        "DebugLogManager.logErrorAnalytic"};

    bool isShowLog = true, isShowWarning = true, isShowError = true, isShowException = true;
    std::shared_ptr<Core::PrintLogAppender> logAppender;
    std::string commonString;

    DebugLogManager();
    ~DebugLogManager() override;
    std::string_view TypeName() const override { return "DebugLogManager"; }

    void SwitchLogGM();
    void CatchLogInfo(std::string_view logString, std::string_view stackTrace, ReportType type);
    void SendMessage(std::string_view logString, std::string_view stackTrace, ReportType type);

    static ReportType ReportTypeOf(Engine::LogType type);
    // Whether the preferences record the switch-on mode (the developer tools' gate).
    static bool IsGmModeOn(const Core::IPreferences* prefs);
    // Raised after every switch, so what the mode gates can follow it at once.
    static Engine::Signal<>& GmModeChanged();

protected:
    void Awake() override;
    void OnEnable() override { ErrorNum = 0; }
    void OnDestroy() override;

private:
    bool reporting_ = false;
};

} // namespace Vek::Module::DevTools
