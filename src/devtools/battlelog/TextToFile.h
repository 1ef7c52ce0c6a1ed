#pragma once
// The writer meant for the battle log and a few other developer logs. It has no sink
// in this client: every write does nothing; only its paths are kept, and the battle
// clock moves them beside the application data folder when it wakes.

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace Vek::Module::DevTools {

struct TextToFile {
    static std::string FILE_PATH;
    static std::string FILE_PATH_Discrete;
    static std::string timestamp;
    static std::string path;
    static std::string folderPath;
    static std::string SERVER_LOG_PATH;
    static std::string SpriteLogPath;
    static std::unique_ptr<std::ofstream> sw;

    // The battle clock's paths: beside the data folder (up to and including its last '/').
    static void UseDataPath(std::string_view dataPath);
    static void SetSpriteLogPath(std::string_view dataPath);
    static void CloseDebug();
    static void Reset(int logType) { (void)logType; }
    static void WriteToFile(std::string_view text, int logType) { (void)text, (void)logType; }
    static void WriteServerLogToFile(std::string_view text) { (void)text; }
    static void WriteLogToFile(std::string_view text, std::string_view file) { (void)text, (void)file; }
    static void WriteLogToFileContinued(std::string_view text, std::string_view file) {
        (void)text, (void)file;
    }
    static void SpriteOperationLogToFile(std::string_view text) { (void)text; }
};

} // namespace Vek::Module::DevTools
