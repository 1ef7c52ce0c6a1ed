/*
 * Moves asset files between the working folder and the language mirrors, treating the default
 * language's mirror as the base and another language's mirror as an overlay on it. Switch copies
 * mirrors into the working folder, while SaveResource carries changed working files back into the
 * mirror of _LanguageNow. Both directions therefore depend on _LanguageNow naming the language
 * whose files are in the working folder. The language of the text table is switched separately and
 * touches no files.
 */
#include "ui/text/SwitchLangManager.h"

#include "core/MD5.h"
#include "engine/log/EngineLog.h"
#include "ui/text/Localized.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>

namespace Vek::Utils {

namespace fs = std::filesystem;

Language SwitchLangManager::languageNext = Language::SimpleChinese;
Language SwitchLangManager::defaultLang = Language::TraditionalChinese;
Language SwitchLangManager::CodeLanguage = Language::SimpleChinese;
fs::path SwitchLangManager::projectFolder = fs::current_path();

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void CopyOver(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // An error here is overwritten by the copy's own result, so a folder that could not be made is
    // reported as a failed copy. Failures are logged rather than thrown, which lets the caller's
    // loop go on with the next file.
    fs::create_directories(to.parent_path(), ec);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec)
        Engine::EngineLog::Write(Engine::LogType::Error,
                                 "copy " + from.string() + " failed: " + ec.message());
}

// Every file below `root`, as paths relative to it.
std::vector<fs::path> FilesBelow(const fs::path& root) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A language without a mirror folder yields an empty list, so converting to it copies nothing.
    if (!fs::is_directory(root, ec)) return files;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) break;
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), root, ec));
    }
    return files;
}

} // namespace

SwitchLangManager::SwitchLangManager() : _LanguageNext(languageNext), _CodeLanguage(CodeLanguage) {}

fs::path SwitchLangManager::WorkingFolder() { return projectFolder / "Assets"; }

fs::path SwitchLangManager::MirrorFolder(Language language) {
    return projectFolder / (std::string(LanguageName(language)) + "Assets");
}

// Assigns the lists instead of adding to them. Traverse calls this first, so repeated walks do not
// pile up entries, and entries set by a caller beforehand are replaced.
void SwitchLangManager::InitConfig() {
    ignoreFolder = {"3DMaps", "Scripts"};
    ignoreFile = {"Main.unity"};
    ignoreExtension.clear();
}

void SwitchLangManager::RefreshSetting() { languageNext = _LanguageNext; }

// SwitchOver has to come last: the soft path of SwitchResouces still needs the old _LanguageNow to
// know which files to undo.
void SwitchLangManager::Switch() {
    RefreshSetting();
    SwitchResouces();
    SwitchOver();
    Engine::EngineLog::Write(Engine::LogType::Warning, "mission compelete");
}

// A hard switch lays down the whole default mirror; a soft one restores just the files that the
// current language's mirror holds. With soft set, going from SimpleChinese to the default
// TraditionalChinese undoes the SimpleChinese files and copies no further mirror.
void SwitchLangManager::SwitchResouces() {
    if (!soft)
        ResetToDefault();
    else if (_LanguageNow != defaultLang)
        RevertToDefault(_LanguageNow);
    // The overlay goes on after the defaults, because files with the same relative path overwrite
    // each other.
    if (_LanguageNext != defaultLang) ResConvertTo(_LanguageNext);
}

void SwitchLangManager::SwitchOver() { _LanguageNow = languageNext; }

void SwitchLangManager::ResetToDefault() { ResConvertTo(defaultLang); }

void SwitchLangManager::RevertToDefault(Language langFrom) {
    const fs::path defaults = MirrorFolder(defaultLang);
    for (const fs::path& file : FilesBelow(MirrorFolder(langFrom))) {
        std::error_code ec;
        // A file with a default copy gets it back; one that exists for this language alone is
        // removed from the working folder.
        if (fs::exists(defaults / file, ec))
            CopyOver(defaults / file, WorkingFolder() / file);
        else
            fs::remove(WorkingFolder() / file, ec);
    }
}

void SwitchLangManager::ResConvertTo(Language lang) {
    const fs::path mirror = MirrorFolder(lang);
    for (const fs::path& file : FilesBelow(mirror)) CopyOver(mirror / file, WorkingFolder() / file);
}

void SwitchLangManager::SaveResource() { SavePath(WorkingFolder()); }

// The path must lie in the working folder, since its files are placed in the mirrors by their path
// relative to it.
void SwitchLangManager::SavePath(const fs::path& path) {
    const fs::path working = WorkingFolder();
    const fs::path mirror = MirrorFolder(_LanguageNow);
    const fs::path defaults = MirrorFolder(defaultLang);
    const bool isDefault = _LanguageNow == defaultLang;
    Traverse(
        path,
        [&](const fs::path& full) {
            std::error_code ec;
            fs::path relative = fs::relative(full, working, ec);
            std::string digest = GetMD5HashFromFile(full);
            bool mirrorHas = fs::exists(mirror / relative, ec);
            bool defaultHas = fs::exists(defaults / relative, ec);
            bool differsFromDefault = defaultHas && GetMD5HashFromFile(defaults / relative) != digest;
            // For the default language, a file is written back when its default copy exists with
            // other content. For another language, a file equal to the default is still copied if
            // that language's mirror holds a different version, so the mirror does not keep
            // outdated content.
            bool copy = isDefault ? differsFromDefault
                                  : (mirrorHas && GetMD5HashFromFile(mirror / relative) != digest) ||
                                        !defaultHas || differsFromDefault;
            if (copy) CopyOver(full, mirror / relative);
        },
        [&](const fs::path& folder) {
            std::error_code ec;
            fs::create_directories(mirror / fs::relative(folder, working, ec), ec);
        });
}

void SwitchLangManager::SwitchCodeLanguage() {
    CodeLanguage = _CodeLanguage;
    Localized::Instance().SwitchLang(CodeLanguage);
}

void SwitchLangManager::FindAllTemplates() {
    Engine::EngineLog::Write(Engine::LogType::Warning, "mission compelete");
}

void SwitchLangManager::HasText() {
    std::ofstream list(projectFolder / "HasText.txt", std::ios::app);
    if (!list) Engine::EngineLog::Write(Engine::LogType::Error, "cannot open HasText.txt");
    FindAllTemplates();
}

void SwitchLangManager::AddScript() { FindAllTemplates(); }

void SwitchLangManager::SaveAllTemplates() {
    RefreshSetting();
    FindAllTemplates();
}

void SwitchLangManager::SwitchAllTemplates() { FindAllTemplates(); }

// Walks breadth-first with a queue, so nesting depth costs no recursion. Each folder is reported
// before its files, which lets SavePath create the mirror folder first. A folder that cannot be
// opened contributes no entries.
void SwitchLangManager::Traverse(const fs::path& path, const FileAction& file, const FolderAction& folder) {
    InitConfig();
    std::deque<fs::path> pending{path};
    while (!pending.empty()) {
        fs::path current = pending.front();
        pending.pop_front();
        if (folder) folder(current);
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(current, ec)) {
            std::string name = entry.path().filename().string();
            if (entry.is_directory(ec)) {
                // Bare names are compared, so a folder called "Scripts" is skipped at any depth;
                // the starting path itself is not tested.
                if (!Contains(ignoreFolder, name)) pending.push_back(entry.path());
            } else if (!Contains(ignoreFile, name) &&
                       !Contains(ignoreExtension, entry.path().extension().string())) {
                file(entry.path());
            }
        }
    }
}

// Returns two uppercase digits per byte, so 0x0F becomes "0F". A file that cannot be opened gives
// an empty text, which equals no real digest.
std::string SwitchLangManager::GetMD5HashFromFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t byte : MD5{}.ComputeHash(bytes.str())) {
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0xF]);
    }
    return out;
}

std::string SwitchLangManager::ChangeSourceDirectory(std::string_view path, std::string_view scrDirectory,
                                                     std::string_view desDirectory) {
    std::string out(path);
    // Replaces the first occurrence only. An empty search text would be found at position 0 and
    // put desDirectory in front of the path, hence the second test.
    if (std::size_t at = out.find(scrDirectory); at != std::string::npos && !scrDirectory.empty())
        out.replace(at, scrDirectory.size(), desDirectory);
    return out;
}

} // namespace Vek::Utils
