#include "ui/text/Localized.h"

#include "engine/log/EngineLog.h"
#include "ui/text/TextAssetSource.h"
#include "ui/text/TextReplace.h"

namespace Vek::Utils {

namespace {
ITextAssetSource* g_source = nullptr;

void Warn(std::string_view text) { Engine::EngineLog::Write(Engine::LogType::Warning, text); }
void Error(std::string_view text) { Engine::EngineLog::Write(Engine::LogType::Error, text); }
// The fixed warning, followed by the key it found no text for.
void WarnMissing(std::string_view key) {
    Warn(std::string(Localized::kNoTranslation) + " " + std::string(key));
}

// The table writes line breaks as "\n"; a doubled backslash before the "n" is one
// line break as well, so the longer form has to go first.
std::string Unescape(std::string text) {
    ReplaceAll(text, "\\\\n", "\n");
    ReplaceAll(text, "\\n", "\n");
    return text;
}
} // namespace

Localized& Localized::Instance() {
    static Localized* instance = [] {
        auto* table = new Localized();
        table->Init();
        return table;
    }();
    return *instance;
}

void Localized::SetAssetSource(ITextAssetSource* source) { g_source = source; }

void Localized::Init() { ReadToDic(path, GetLanguage(), std::nullopt); }

int Localized::GetLanguage() const { return static_cast<int>(GetCodeLanguage()); }

Language Localized::GetCodeLanguage() const {
    std::optional<std::string> text = g_source ? g_source->LoadBuiltIn(codelangPath) : std::nullopt;
    if (!text) {
        Warn("Can't find codeLang.txt");
        return Language::SimpleChinese;
    }
    if (auto language = ParseLanguage(*text)) return *language;
    Warn("codeLang.txt names no language: " + *text);
    return Language::SimpleChinese;
}

void Localized::ReadToDic(std::string_view assetPath, int language, const std::optional<std::string>& ta) {
    dic.clear();
    std::optional<std::string> text = ta;
    if (!text && g_source) text = g_source->LoadBuiltIn(assetPath);
    if (!text) {
        Error("Can't find code_translate2.csv");
        return;
    }
    std::string_view rest = *text;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.empty()) break;

        std::size_t semicolon = line.find(';');
        std::string key(line.substr(0, semicolon));
        std::optional<std::string_view> column;
        if (semicolon != std::string_view::npos && language >= 0) {
            std::string_view columns = line.substr(semicolon + 1);
            for (int i = 0;; ++i) {
                std::size_t next = columns.find(';');
                if (i == language) {
                    column = columns.substr(0, next);
                    break;
                }
                if (next == std::string_view::npos) break;
                columns.remove_prefix(next + 1);
            }
        }
        if (!column) {
            WarnMissing(key);
            continue;
        }
        if (dic.contains(key)) {
            Error("There are same key in the code_translate2.txt :" + key);
            continue;
        }
        dic.emplace(std::move(key), Unescape(std::string(*column)));
    }
}

void Localized::ReadDic() {
    int language = GetLanguage();
    if (!g_source) return;
    g_source->LoadFromBundles(
        path, [this, language](std::optional<std::string> text) { ReadToDic(path, language, text); });
}

void Localized::SwitchLang(Language lang) { ReadToDic(path, static_cast<int>(lang), std::nullopt); }

std::string Localized::Replace(long long index) const { return Replace(std::to_string(index)); }

std::string Localized::Replace(std::string_view index) const {
    if (auto it = dic.find(std::string(index)); it != dic.end()) return it->second;
    WarnMissing(index);
    return {};
}

} // namespace Vek::Utils
