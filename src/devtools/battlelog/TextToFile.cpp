/*
 * Keeps the developer logs' paths, derives new ones from the application data path, and closes the
 * stream if one is held.
 */
#include "devtools/battlelog/TextToFile.h"

#include "core/Debugger.h"

namespace Vek::Module::DevTools {

std::string TextToFile::FILE_PATH = ".\\EffectsLog.txt";
std::string TextToFile::FILE_PATH_Discrete = ".\\EffectLog\\EffectsLog";
std::string TextToFile::timestamp;
std::string TextToFile::path = ".\\EffectLog\\EffectsLog1.txt";
std::string TextToFile::folderPath = ".\\EffectLog";
std::string TextToFile::SERVER_LOG_PATH = ".\\S_Battle_PrintAttr_0x213.txt";
std::string TextToFile::SpriteLogPath;
std::unique_ptr<std::ofstream> TextToFile::sw;

void TextToFile::UseDataPath(std::string_view dataPath) {
    // "/app/game/Data" gives the prefix "/app/game/" and the folder "/app/game/EffectLog". Without
    // a slash the prefix is empty and the paths are relative.
    const std::size_t slash = dataPath.rfind('/');
    const std::string prefix(slash == std::string_view::npos ? std::string_view()
                                                             : dataPath.substr(0, slash + 1));
    FILE_PATH = prefix + "EffectLog.txt";
    folderPath = prefix + "EffectLog";
    FILE_PATH_Discrete = folderPath + "/EffectLog";
    Core::Debugger::Log(std::string(dataPath) + "  \n" + folderPath);
}

void TextToFile::SetSpriteLogPath(std::string_view dataPath) {
    // The ".." steps out of the data folder, so the file lands beside it.
    SpriteLogPath = std::string(dataPath) + "/../SpriteLog.txt";
}

void TextToFile::CloseDebug() {
    // Dropping the stream after closing it makes a repeated call harmless.
    if (sw) sw->close();
    sw.reset();
}

} // namespace Vek::Module::DevTools
