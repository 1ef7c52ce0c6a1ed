#pragma once
// The battle log's switches. The battle code composes its detailed log texts only in a
// development build while `debugLog` is not None; the log's one sink is the console,
// while `logToConsole` (or the caller, when the switch does not decide) asks for it. A DebugBattle placed in
// a scene copies its own switches into the shared ones when it starts.

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::DevTools {

class DebugBattle final : public Engine::CloneableComponent<DebugBattle> {
public:
    enum class LogType : int { None = 0, Continuours = 1, Discrete = 2 };

    static LogType debugLog;
    static bool writeToText, logToConsole, logUid, logSkillChange;
    static std::string hitVOLogCaseStr;
    static std::vector<std::string> hitVOLogCase;

    bool _writeToText = false, _logToConsole = false, _logUid = false, _logSkillChange = false;
    LogType _debugLog = LogType::None;
    std::string _hitVOLogCase;

    // Whether the guarded log points compose their texts.
    static bool ComposesLog(bool developmentBuild) { return developmentBuild && debugLog != LogType::None; }
    static void Log(std::string_view log, bool isWriteToText = false, bool controlByInside = true,
                    bool isLogToConsole = false);
    static void Reset(LogType type);
    static void CloseDegbug();
    std::string_view TypeName() const override { return "DebugBattle"; }

protected:
    void Start() override;
};

} // namespace Vek::Module::DevTools
