#pragma once
// Authoring tool: swaps the project's language-specific asset files between the
// working folder "Assets" and the per-language mirror folders ("VietnamAssets", ...)
// and switches the column of the text table. Nothing in the client's play calls it.

#include "ui/text/Language.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Utils {

class SwitchLangManager {
public:
    static Language languageNext;
    static Language defaultLang;
    static Language CodeLanguage;
    // The project folder that holds "Assets" and the mirrors.
    static std::filesystem::path projectFolder;

    SwitchLangManager();

    Language _LanguageNext;
    Language _LanguageNow = defaultLang;
    Language _CodeLanguage;
    bool soft = false;
    std::vector<std::string> ignoreFolder;
    std::vector<std::string> ignoreFile;
    std::vector<std::string> ignoreExtension;

    void InitConfig();
    void RefreshSetting();
    void Switch();
    void SwitchResouces();
    void SwitchOver();
    void ResetToDefault();
    void RevertToDefault(Language langFrom);
    void ResConvertTo(Language lang);
    void SaveResource();
    void SavePath(const std::filesystem::path& path);
    void SaveResourceSelected() {}
    void SwitchCodeLanguage();
    // The walk over every window template belongs to the authoring tool; here it only
    // reports that it is done, so the per-template steps below change no template.
    static void FindAllTemplates();
    // Lists the templates that hold a label in "HasText.txt" of the project folder.
    void HasText();
    void AddScript();
    void SaveAllTemplates();
    void SwitchAllTemplates();

    using FileAction = std::function<void(const std::filesystem::path& fullPath)>;
    using FolderAction = std::function<void(const std::filesystem::path& folder)>;
    void Traverse(const std::filesystem::path& path, const FileAction& file, const FolderAction& folder = {});

    static std::string GetMD5HashFromFile(const std::filesystem::path& file);
    static std::string ChangeSourceDirectory(std::string_view path, std::string_view scrDirectory,
                                             std::string_view desDirectory);
    static std::filesystem::path applicationPath() { return projectFolder; }
    static std::filesystem::path MirrorFolder(Language language);
    static std::filesystem::path WorkingFolder();
};

} // namespace Vek::Utils
