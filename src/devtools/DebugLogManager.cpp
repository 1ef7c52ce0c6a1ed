/*
 * Takes the engine's main-thread log messages, passes each to the shared logger at a matching
 * level, and turns early errors into reports. Awake installs the engine handler, CatchLogInfo logs
 * and counts, and SendMessage builds the report text and offers it to its outlets. `instance`
 * marks which component currently owns the handler, so teardown clears it only for that one.
 * SwitchLogGM stands apart from this path: it copies the stored mode into the debugger's global
 * level switches and signals listeners.
 */
#include "devtools/DebugLogManager.h"

#include "core/Debugger.h"
#include "core/Logger.h"
#include "core/PrintLogAppender.h"
#include "data/Preferences.h"
#include "data/persist/PersistService.h"
#include "engine/log/SystemInfo.h"
#include "net/PacketManager.h"
#include "proto/C_Error_Report_0x560.h"

namespace Vek::Module::DevTools {

Core::Hook<DebugLogManager*> DebugLogManager::instance{"DebugLogManager.instance"};
// Static, so it outlives a single component; OnEnable sets it back to zero and thereby opens a new
// reporting period.
int DebugLogManager::ErrorNum = 0;

DebugLogManager::DebugLogManager() = default;

DebugLogManager::~DebugLogManager() {
    // A component that a later Awake has replaced must not remove its successor's handler. After
    // OnDestroy has run for the owner, `instance` no longer matches and this does nothing.
    if (instance == this) {
        Engine::EngineLog::SetMainThreadHandler(nullptr);
        instance = nullptr;
    }
}

DebugLogManager::ReportType DebugLogManager::ReportTypeOf(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Error:
            return ReportType::Error;
        case Engine::LogType::Assert:
            return ReportType::Assert;
        case Engine::LogType::Warning:
            return ReportType::Warning;
        case Engine::LogType::Exception:
            return ReportType::Exception;
        case Engine::LogType::Info:
            break;
    }
    return ReportType::Log;
}

void DebugLogManager::Awake() {
    instance = this;
    SwitchLogGM();
    // The handler captures `this`, so it has to be removed before the object dies; OnDestroy and
    // the destructor both see to that.
    Engine::EngineLog::SetMainThreadHandler(
        [this](std::string_view message, std::string_view stack, Engine::LogType type) {
            CatchLogInfo(message, stack, ReportTypeOf(type));
        });
    logAppender = std::make_shared<Core::PrintLogAppender>(kRingCapacity);
    Core::Logger::addAppender(logAppender);
}

void DebugLogManager::OnDestroy() {
    if (instance == this) {
        Engine::EngineLog::SetMainThreadHandler(nullptr);
        instance = nullptr;
    }
    // Outside the ownership test on purpose: the appender belongs to this component, so it comes
    // off even when another one is the instance.
    if (logAppender) Core::Logger::removeAppender(logAppender);
}

void DebugLogManager::SwitchLogGM() {
    // Without preferences the mode is empty and matches neither branch. The flags then keep their
    // values but are still copied to the debugger and signalled.
    const std::string mode = prefs ? prefs->GetString(GM_KEY_PREFS) : std::string();
    if (mode == kModeOn || mode == GM_KEY_OPEN) {
        isShowLog = isShowWarning = isShowError = isShowException = true;
    } else if (mode == kModeOff || mode == GM_KEY_CLOSE) {
        isShowLog = isShowWarning = isShowError = isShowException = false;
    }
    Core::Debugger::isLogEnable = isShowLog;
    Core::Debugger::isWarningEnable = isShowWarning;
    Core::Debugger::isErrorEnable = isShowError;
    Core::Debugger::isExceptionEnable = isShowException;
    GmModeChanged().Dispatch();
}

bool DebugLogManager::IsGmModeOn(const Core::IPreferences* prefs) {
    return prefs && prefs->GetString(GM_KEY_PREFS) == kModeOn;
}

Engine::Signal<>& DebugLogManager::GmModeChanged() {
    // Never destroyed: HUD controls leave it from their OnDestroy, which may run while
    // the process's statics are already going away.
    static auto* changed = new Engine::Signal<>();
    return *changed;
}

void DebugLogManager::CatchLogInfo(std::string_view logString, std::string_view stackTrace, ReportType type) {
    switch (type) {
        case ReportType::Error:
        case ReportType::Assert:
        case ReportType::Exception:
            // Logged before the count is tested, so errors past the limit still reach the logger.
            // The fifth error of a period makes ErrorNum 5 and is only logged. Errors raised
            // during a send are counted too and use up places.
            Core::Logger::error({std::string(logString), std::string(stackTrace)});
            // A report's own log lines (the send) must not report again.
            if (++ErrorNum <= kReportsPerPeriod && !reporting_) SendMessage(logString, stackTrace, type);
            break;
        case ReportType::Warning:
            Core::Logger::warn({std::string(logString)});
            break;
        case ReportType::Log:
            Core::Logger::info({std::string(logString)});
            break;
    }
}

void DebugLogManager::SendMessage(std::string_view logString, std::string_view stackTrace, ReportType type) {
    // Stays set until the last line; an early return in between would stop all later reports.
    reporting_ = true;
    // The device description is built for the first report and reused afterwards.
    if (commonString.empty()) {
        const Engine::SystemInfo& info = Engine::SystemInfo::Current();
        commonString = "OperatingSystem : " + info.operatingSystem + "DeviceModel : " + info.deviceModel +
                       "NpotSupport : " + std::string(Engine::NPOTSupportName(info.npotSupport)) +
                       "SystemMemorySize : " + std::to_string(info.systemMemorySize) + "MB ";
    }
    std::string content = commonString;
    // Uses ReportType's own numbers, so an exception is written as "type = 4".
    content += "\ntype = " + std::to_string(static_cast<int>(type));
    content += " logString ";
    content += logString;
    content += " stackTrace ";
    content += stackTrace;
    Core::PB::C_Error_Report_0x560 report;
    report.content = content;
    // Without a flowStatus hook the line is written; with one, only kPlayingState holds it back.
    if (persistService && (!flowStatus || flowStatus() != kPlayingState))
        persistService->LogShared(kErrorFile, content);
    if (packetManager) packetManager->SendMessage(report);
    // A missing login hook counts as not logged in, so analytics then receives the error as well.
    if ((!isGameServerLogined || !isGameServerLogined()) && logErrorAnalytic)
        logErrorAnalytic("Error", content);
    reporting_ = false;
}

} // namespace Vek::Module::DevTools
