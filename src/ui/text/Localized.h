#pragma once
// The one text table: every fixed text a player reads is looked up here by key in
// the current language. Numbered texts use the decimal form of their number as key.

#include "ui/text/Language.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vek::Utils {

class ITextAssetSource;

class Localized {
public:
    static constexpr std::string_view path = "code_translate2";
    static constexpr std::string_view codelangPath = "codeLang";
    static constexpr std::string_view kNoTranslation = "Error: no translation ! Program interruptted !";

    // Created on first use and filled from the built-in copy in the built-in language.
    static Localized& Instance();

    // The source of the two text assets; the table does not own it. Without a source
    // both assets count as missing.
    static void SetAssetSource(ITextAssetSource* source);

    void Init();
    int GetLanguage() const;
    Language GetCodeLanguage() const;
    // Refills the table from `ta`, or from the built-in resource `assetPath` when `ta` is absent.
    void ReadToDic(std::string_view assetPath, int language, const std::optional<std::string>& ta);
    // Refills the table from the asset bundles' copy, which may be newer than the built-in one.
    void ReadDic();
    void SwitchLang(Language lang);

    std::string Replace(long long index) const;
    std::string Replace(std::string_view index) const;

    std::size_t Count() const { return dic.size(); }

private:
    Localized() = default;

    std::unordered_map<std::string, std::string> dic;
};

// The text of `id` (a number or a key) in the current language, the form most callers want.
inline std::string Text(long long id) { return Localized::Instance().Replace(id); }
inline std::string Text(std::string_view key) { return Localized::Instance().Replace(key); }

} // namespace Vek::Utils
