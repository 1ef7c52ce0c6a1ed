/*
 * Holds the battle log's shared switches and prints lines to the console when they or the caller
 * allow it.
 */
#include "devtools/battlelog/DebugBattle.h"

#include "devtools/battlelog/TextToFile.h"

#include "core/Debugger.h"

namespace Vek::Module::DevTools {

DebugBattle::LogType DebugBattle::debugLog = DebugBattle::LogType::None;
bool DebugBattle::writeToText = false;
bool DebugBattle::logToConsole = false;
bool DebugBattle::logUid = false;
bool DebugBattle::logSkillChange = false;
std::string DebugBattle::hitVOLogCaseStr;
std::vector<std::string> DebugBattle::hitVOLogCase;

// The shared switches are overwritten as a set, so the last DebugBattle to start decides them.
void DebugBattle::Start() {
    debugLog = _debugLog;
    writeToText = _writeToText;
    logToConsole = _logToConsole;
    logUid = _logUid;
    logSkillChange = _logSkillChange;
}

void DebugBattle::Log(std::string_view log, bool isWriteToText, bool controlByInside, bool isLogToConsole) {
    // The battle log's one sink is the console; its file is never written.
    (void)isWriteToText;
    // Exactly one flag decides: with controlByInside false, isLogToConsole = true prints even
    // while the shared logToConsole is off.
    if (controlByInside ? logToConsole : isLogToConsole) Core::Debugger::Log("[battle] " + std::string(log));
}

void DebugBattle::Reset(LogType type) {
    if (type != LogType::None) TextToFile::Reset(static_cast<int>(LogType::None));
}

void DebugBattle::CloseDegbug() { TextToFile::CloseDebug(); }

} // namespace Vek::Module::DevTools
